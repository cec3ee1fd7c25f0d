#pragma once

class QDir;
class QString;

// Vantro's windows for docs/: the start screen, the project page, the step bars and a help
// page, in English and in Chinese. Runs the main window on a copy of the program folder.
bool VantroShots(const QString& programFolder, const QDir& out);
