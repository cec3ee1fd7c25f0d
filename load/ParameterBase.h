#pragma once

#include "load/HourSeries.h"

#include <QList>
#include <QString>

class CRoom;

// One input text of a load item; its key in the project file is the member's name.
struct ItemInput
{
    const char* key;
    QString* text;
};

// The base of every load item, of rooms and of floors: 24-hour total and sensible cooling
// series and the cooling, heating and sensible load texts (W).
class CParameterBase
{
public:
    CParameterBase() = default;
    CParameterBase(const CParameterBase&) = delete;
    CParameterBase& operator=(const CParameterBase&) = delete;
    virtual ~CParameterBase() = default;

    virtual void Calculate() {}
    // Copies the cooling series and the kind, not the sensible series or the texts.
    virtual void CopyFrom(const CParameterBase& other);

    // The kind's input texts in member order, and its 24-hour schedule (percent of full load)
    // for the kinds that have one.
    virtual QList<ItemInput> Inputs() { return {}; }
    virtual HourSeries* Schedule() { return nullptr; }

    // The largest hourly value, never below 0.
    double GetPeakCoolLoad() const;
    double GetPeakSensibleLoad() const;
    // "%.0f" of the peak, also stored in m_szLoad (m_szSCoolLoad).
    QString FormatPeakCoolLoad();
    QString FormatPeakSensibleLoad();

    HourSeries m_dbCoolLoad = {};
    int m_nStyle = 0;
    HourSeries m_dbSensibleLoad = {};
    CRoom* m_pRoom = nullptr; // not owned
    QString m_szLoad;
    QString m_szHeatLoad;
    QString m_szSCoolLoad;
};
