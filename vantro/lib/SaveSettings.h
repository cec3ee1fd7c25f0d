#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class CIDPEx;

// The program's save settings: style 0 "Save Auto" saves by time, style 1 "Save Manual"
// after every edit; the interval in minutes; the periodic saving switch; the time of the last
// save (seconds since the epoch).
struct CSaveSettings
{
    int m_nSaveStyle = 1;
    double m_nMintues = 1.0;
    int m_bSaveAuto = 0;
    qint64 m_tLastSave = 0;

    // The timer's rule, asked at every tick: a project with a file, saving by time switched
    // on, and the interval passed since the last save. An interval of 0 or less saves at
    // every tick.
    bool TimerShouldSave(bool projectHasFile, qint64 now) const;
};

// The main window's keys of default.ini, with their start values.
struct CMainSettings
{
    QString m_szLanguage = QStringLiteral("English");
    CSaveSettings m_Save;
    int m_nDrawMode = 0;

    // Reads the keys present in the tree; a missing key keeps its value.
    void Read(const CIDPEx& tree);
    // Writes the five keys into the tree, keeping every other key of it.
    void Write(CIDPEx& tree) const;
};

// default.ini in the program folder.
QString DefaultIniPath();
// Writes default.ini with the keys `write` sets, every other key kept. The main window and the
// project page each write theirs as the program ends: a failure is told once, and the writes
// that fail after it are quiet until one succeeds.
void UpdateDefaultIni(const std::function<void(CIDPEx& ini)>& write);
