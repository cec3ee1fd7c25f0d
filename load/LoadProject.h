#pragma once

#include "load/SolarData.h"
#include "load/WallStructure.h"

#include <QString>
#include <memory>

class CRoom;

// What rooms and load items read of the project. The load library sits below the project
// model, so the project installs itself through this interface (SetLoadProject); until one is
// installed, the project defaults below answer.
class ILoadProject
{
public:
    virtual ~ILoadProject() = default;

    // 1: rough calculation by load index or typed load; any other value: from load items.
    virtual int LoadCalculationMode() const = 0;
    // Outdoor design texts (°C) and the atmospheric pressure text (Pa), as typed.
    virtual QString SummerDry() const = 0;
    virtual QString SummerWet() const = 0;
    virtual QString WinterDry() const = 0;
    virtual QString WinterWet() const = 0;
    virtual QString Pressure() const = 0;
    virtual const CSolarData* SolarData() const = 0;
    virtual const WallLayers& WallStructure() const = 0;
    // Deletes the project's indoor-unit rows that serve the room, before the room goes.
    virtual void DeleteRoomRows(CRoom* room) {}
    // The room is about to be freed: whoever holds it must forget it.
    virtual void RoomDeleting(CRoom* room) {}
};

// The design data of a project, with the project's defaults: GuangZhou's summer and winter
// design conditions, latitude 23°, longitude 113°, the five default wall layers.
class CLoadDesignData : public ILoadProject
{
public:
    CLoadDesignData();

    int LoadCalculationMode() const override { return m_nLoadCalculation; }
    QString SummerDry() const override { return m_szSummeryDry; }
    QString SummerWet() const override { return m_szSummeryWet; }
    QString WinterDry() const override { return m_szWinterDry; }
    QString WinterWet() const override { return m_szWinterWet; }
    QString Pressure() const override { return m_szPress; }
    const CSolarData* SolarData() const override { return m_pSolarData.get(); }
    const WallLayers& WallStructure() const override { return m_WallAr; }

    // Builds the design day again from latitude, longitude and the summer dry bulb (daily
    // mean and maximum), clearness number 4.
    void RebuildSolarData();

    int m_nLoadCalculation = 1;
    QString m_szSummeryDry = QStringLiteral("35");
    QString m_szSummeryWet = QStringLiteral("24");
    QString m_szWinterDry = QStringLiteral("7");
    QString m_szWinterWet = QStringLiteral("6");
    QString m_szPress = QStringLiteral("98503");
    QString m_szLatitude = QStringLiteral("23");
    QString m_szLongitude = QStringLiteral("113");
    WallLayers m_WallAr;
    std::unique_ptr<CSolarData> m_pSolarData;
};

// The project page's check of a typed barometric pressure (Pa): 1 when it is a plausible one,
// else 0 with the user told the range.
int CheckPressure(const QString& text);

// The installed project, or the defaults when none is installed.
const ILoadProject& LoadProject();
ILoadProject* InstalledLoadProject();
// Not owned; null uninstalls.
void SetLoadProject(ILoadProject* project);
