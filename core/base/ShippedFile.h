#pragma once

#include <QString>

// A file delivered with the programs that they read as their own (a template), in a folder of
// the program folder that other users may share. It is read only where no other user could
// have put it there or changed it: the file is this user's or root's (an installer's) and no
// other user may write it, in a folder of this user's or root's that no other user may write
// into, or that is sticky (where no one renames or removes what is not theirs). A link at its
// name is not followed. The file checked is the one read, through its descriptor: what takes
// its name meanwhile is not read in its place.
class CShippedFile
{
public:
    explicit CShippedFile(const QString& path);
    ~CShippedFile();
    CShippedFile(const CShippedFile&) = delete;
    CShippedFile& operator=(const CShippedFile&) = delete;

    // Something lies at the path that another user may have put there or changed: it is not
    // to be read (RefusedFileReason tells the user why).
    bool Refused() const { return m_bRefused; }
    // The path by which this process reads the file checked: its descriptor's
    // (/proc/self/fd/N), else, without /proc, its name; the name too where nothing could be
    // opened, so that the reader fails as it does on a missing or unreadable file.
    QString Access() const { return m_access; }

private:
    QString m_access;
    int m_fd = -1;
    bool m_bRefused = false;
};

// Why a refused file is not read, translated.
QString RefusedFileReason();
