#pragma once

#include <QString>
#include <QStringList>

// The help pages (.mht) lie in the program folder's help_<language> folder, else in help.
enum class HelpPage
{
    None,
    Welcome, // the start screen's
    Project,
    LoadEstimate,
    RoomEditor,
    IUGroup,
    Piping,
    Controller,
    Wiring,
    Result,
    IUSelection,
    OUSelection,
    Complete,
};

QString HelpFileName(HelpPage page);

// The help folder, with a trailing separator: help_<language> when the language is one of
// those offered and that folder exists, else help. Only an offered name ever becomes part of
// a path, so no setting can point the help window elsewhere.
QString HelpFolder(const QString& language, const QStringList& offered);

// The folder followed by the page's file; the folder alone for no page (which then names no
// file, so the caller reports that there is no help).
QString HelpFilePath(const QString& language, const QStringList& offered, HelpPage page);
