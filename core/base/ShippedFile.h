#pragma once

#include <QString>

// A file delivered with the programs that they read as their own (a template), in a folder of
// the program folder that other users may share. It is read only where no other user could
// have put it there or changed it: the file is this user's or root's (an installer's) and no
// other user may write it, in a folder of this user's or root's that no other user may write
// into, or that is sticky (where no one renames or removes what is not theirs). A link at its
// name is not followed, and nothing is waited for. The file checked is the one read, through
// its descriptor; its name is never opened again, so what takes it meanwhile is not read.
class CShippedFile
{
public:
    explicit CShippedFile(const QString& path);
    ~CShippedFile();
    CShippedFile(const CShippedFile&) = delete;
    CShippedFile& operator=(const CShippedFile&) = delete;

    // Nothing lay at the path when it was checked: neither read nor refused.
    bool Missing() const { return m_access.isEmpty() && m_reason.isEmpty(); }
    // Something lies at the path that is not to be read: another user may have put it there or
    // changed it, or it could not be opened and confirmed as checked. Reason tells why.
    bool Refused() const { return !m_reason.isEmpty(); }
    // Why a refused file is not read, translated; empty for a file that is read or missing.
    QString Reason() const { return m_reason; }
    // The path by which this process reads the file checked, its descriptor's
    // (/proc/self/fd/N); empty where it is missing or refused.
    QString Access() const { return m_access; }

private:
    QString m_access;
    QString m_reason;
    int m_fd = -1;
};
