#pragma once

#include "core/base/Interaction.h"

#include <QString>

class CProject;
class QObject;

// The file dialogs for project files (*.csp), through the interaction seam. The filter word
// is a translation key ("Data File", "datafile", "DataFile"); "All Files" stays English.

// A file to save the project in, `proposed` offered: the user may type a new name; an existing
// file is overwritten only after "This file have been existed,Cover?" was answered OK, or,
// when another window has it open, a question that says so. Empty when the user cancelled
// either.
QString ChooseProjectFileToSave(QObject* owner, CProject& project, const QString& filterWord,
                                const QString& proposed);

// The file the save dialog offers: the project's own file, else its name as a file name (no
// separators in it); "*.csp" for a project without a name.
QString ProposedProjectFile(const QString& projectName, const QString& filePath);

// An existing project file to open; empty when the user cancelled.
QString ChooseProjectFileToOpen(QObject* owner);

// Before a save writes the project's own file: Yes writes it, No saves under another name,
// Cancel saves nothing. The user is asked only when another window of this program has the
// file open, or another program (or window) changed it since this window read or wrote it;
// otherwise the answer is Yes.
MessageAnswer MayOverwriteProjectFile(QObject* owner, CProject& project);
