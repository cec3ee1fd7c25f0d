#pragma once

#include "core/base/AppPaths.h"

#include <QString>

// Each window of a program folder writes its results (the results page, its pictures, the
// documents it makes) into a results folder of its own, so that two windows open at once never
// show, send or delete each other's drawings. The first window takes "result" as it is; a
// window that finds it held by another window still open takes "result\window 2", then
// "result\window 3"... A window holds its folder by an flock(2) on the folder for as long as it
// runs: the folder of a window that ended, closed or crashed, is free again.

// The claim of a results folder of the program folder (GetAppDirectory()), held while it lives.
class CResultsClaim
{
public:
    CResultsClaim();
    ~CResultsClaim(); // lets the folder go
    CResultsClaim(const CResultsClaim&) = delete;
    CResultsClaim& operator=(const CResultsClaim&) = delete;

    // The folder claimed, below the program folder: "result", "result\window 2"... "result"
    // also where no folder could be locked (a file system without locks of folders, no folder
    // this user may write), as before windows had folders of their own.
    QString Folder() const { return m_folder; }
    bool Held() const { return m_fd >= 0; }

private:
    QString m_folder;
    int m_fd = -1; // the folder, locked
};

// This run's results folder below the program folder, claimed at the first call and held until
// the process ends; a new program folder (a test's) is claimed anew.
QString ResultsFolder();

// A path below this run's results folder ("result.htm", "image") as ResolveAppPath resolves it.
QString ResolveResultPath(const QString& path, PathUse use = PathUse::Read);

// A picture of the results folder's image\ ("System0.emf"), as AppFileToWrite names it.
QString ResultImagePath(const QString& name);
