#pragma once

#include "core/base/AppPaths.h"

#include <QString>

// Each window of a program folder writes its results (the results page, its pictures, the
// documents it makes) into a results folder of its own, so that two windows open at once never
// show, send or delete each other's drawings. The first window takes "result" itself where it
// is this user's alone (as below); a window that finds it held by another window still open,
// or not this user's alone, takes "result\window 2", then "result\window 3"... A window holds
// its folder by an flock(2) on the folder for as long as it runs: the folder of a window that
// ended, closed or crashed, is free again, and the window that takes it next starts with its
// pictures' folder emptied. Windows that start at once while result\ is missing each take one:
// a folder another made meanwhile is taken as found.
//
// A folder is taken only when it and its image\ are this user's alone: made by this user, and
// no other user may write into them. A folder another user made, or one others may write
// into, is passed by. A link at a window's folder is never followed; one at "result" only
// through links this user or root (an installer) made, its own and every one on its way. Once
// taken, the folder is reached through the descriptor held, never by its name again: what
// other users rename or swap for a link below the program folder leads no write of the window
// elsewhere.

// The claim of a results folder of the program folder (GetAppDirectory()), held while it lives.
class CResultsClaim
{
public:
    CResultsClaim();
    ~CResultsClaim(); // lets the folder go
    CResultsClaim(const CResultsClaim&) = delete;
    CResultsClaim& operator=(const CResultsClaim&) = delete;

    // Which folder was claimed, as the program folder's paths are written: "result",
    // "result\window 2"...; a label for telling and testing, never a path to reach it by (see
    // Access). Empty when no folder may be taken (the program folder or result\ cannot be
    // written, or only into another user's folders): then nothing of the results can be
    // written.
    QString Label() const { return m_label; }
    // False also where the file system keeps no locks of folders: the first folder that may be
    // taken is then shared, as it was before windows had folders of their own.
    bool Held() const { return m_bHeld; }
    // The path by which this process reaches the folder: its descriptor's (/proc/self/fd/N),
    // else, without /proc, its name; a path below which nothing can be made without a folder.
    QString Access() const { return m_access; }
    // The folder's path as other processes find it now.
    QString NamePath() const;
    // Removes everything in its image\, through the folder held (EmptyFolder).
    void EmptyImages() const;
    // Whether the folder taken was removed since (by the user, cleaning up).
    bool Removed() const;

private:
    QString m_label;
    QString m_namePath; // as it was found
    QString m_access;
    int m_fd = -1; // the folder, locked when held
    bool m_bHeld = false;
};

// The label of this run's results folder (CResultsClaim::Label), claimed at the first call and
// held until the process ends; a new program folder (a test's), a folder removed, or none
// found, is claimed anew at the next call.
QString ResultsFolderLabel();

// A path below this run's results folder ("result.htm", "image") as ResolveAppPath resolves
// it, through the folder held (CResultsClaim::Access).
QString ResolveResultPath(const QString& path, PathUse use = PathUse::Read);

// A picture to write into the results folder's image\ ("System0.emf"): the folder made where
// missing, the name taken as it is (FileToWriteBelow).
QString ResultImagePath(const QString& name);

// A path as the user and other programs know it: one below this run's results folder by the
// folder's name now, any other as it is. For every path shown in a message or handed to the
// desktop's applications.
QString ShownPath(const QString& path);

// Removes the pictures of this run's results folder, for the window's close.
void EmptyResultImages();
