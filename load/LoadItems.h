#pragma once

#include "load/ParameterBase.h"

#include <memory>

// Kind ids of the load items, as stored in project files.
enum LoadItemKind
{
    ItemWall = 1,
    ItemWindow,
    ItemGround,
    ItemRoof,
    ItemBody,
    ItemEquipment,
    ItemLight,
    ItemNewAir,
    ItemInWall,
    ItemFood,
    ItemWater,
    ItemAirInflitrated,
};
constexpr int FirstItemKind = ItemWall;
constexpr int LastItemKind = ItemAirInflitrated;

// A new item of a kind 1..12, or null for any other id.
std::unique_ptr<CParameterBase> CreateLoadItem(int kind);
// The room editor's caption of a kind ("Wall", "LoadBody", ...), untranslated; empty for an
// unknown id.
QString LoadItemCaption(int kind);

class CParameterWall : public CParameterBase
{
public:
    CParameterWall() { m_nStyle = ItemWall; }
    void Calculate() override;
    QList<ItemInput> Inputs() override;
    QString m_szArea, m_szK, m_szDirection;
};

class CParameterWindow : public CParameterBase
{
public:
    CParameterWindow() { m_nStyle = ItemWindow; }
    void Calculate() override;
    QList<ItemInput> Inputs() override;
    QString m_szArea, m_szK, m_szDirection, m_szInShadeCo;
};

// Ground, and (kind 9) inner walls: a constant temperature difference in summer and winter.
class CParameterGround : public CParameterBase
{
public:
    CParameterGround() { m_nStyle = ItemGround; }
    void Calculate() override;
    QList<ItemInput> Inputs() override;
    QString m_szArea, m_szK, m_szWinterDifferentTemp, m_szSummerDifferentTemp;
};

class CParameterInWall : public CParameterGround
{
public:
    CParameterInWall() { m_nStyle = ItemInWall; }
};

class CParameterRoof : public CParameterBase
{
public:
    CParameterRoof() { m_nStyle = ItemRoof; }
    void Calculate() override;
    QList<ItemInput> Inputs() override;
    QString m_szArea, m_szK;
};

// An internal gain that follows a 24-hour schedule (percent of full load per hour).
class CScheduledGain : public CParameterBase
{
public:
    HourSeries* Schedule() override { return &m_dbSchedule; }
    HourSeries m_dbSchedule = {};
};

class CParameterBody : public CScheduledGain
{
public:
    CParameterBody() { m_nStyle = ItemBody; }
    void Calculate() override;
    QList<ItemInput> Inputs() override;
    QString m_szBodyCount;
};

class CParameterEquipment : public CScheduledGain
{
public:
    CParameterEquipment() { m_nStyle = ItemEquipment; }
    void Calculate() override;
    QList<ItemInput> Inputs() override;
    QString m_szPower;
};

class CParameterLight : public CScheduledGain
{
public:
    CParameterLight() { m_nStyle = ItemLight; }
    void Calculate() override;
    QList<ItemInput> Inputs() override;
    QString m_szPower;
};

// Outdoor air brought into the room: fresh air (kind 8) and infiltration (kind 12) differ only
// in their air flow.
class COutdoorAirItem : public CParameterBase
{
public:
    void Calculate() override;
    virtual void CalculateSensible();

protected:
    // m³/h
    virtual double AirFlow() const = 0;
};

class CParameterNewAir : public COutdoorAirItem
{
public:
    CParameterNewAir() { m_nStyle = ItemNewAir; }
    QList<ItemInput> Inputs() override;
    QString m_szFrequencyHourly;

protected:
    double AirFlow() const override;
};

class CParameterAirInflitrated : public COutdoorAirItem
{
public:
    CParameterAirInflitrated() { m_nStyle = ItemAirInflitrated; }
    QList<ItemInput> Inputs() override;
    QString m_szHourPeople, m_szInflitratedAirVolumn, m_szFrequencyHourly;

protected:
    double AirFlow() const override;
};

class CParameterFood : public CParameterBase
{
public:
    CParameterFood() { m_nStyle = ItemFood; }
    void Calculate() override;
    virtual void CalculateSensible();
    QList<ItemInput> Inputs() override;
    QString m_szPeopleNum, m_szSensibleHeat, m_szPrecentCo;

private:
    // W, all of it sensible.
    double Heat() const;
};

// m_szK holds the water temperature, kept but not used.
class CParameterWater : public CParameterBase
{
public:
    CParameterWater() { m_nStyle = ItemWater; }
    void Calculate() override;
    QList<ItemInput> Inputs() override;
    QString m_szArea, m_szK;
};
