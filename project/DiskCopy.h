#pragma once

#include "core/base/FileStamp.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QString>

// What a window knows of its project file: the file as it last read or wrote it, to see that
// another program (or another window) wrote the file since, and the project as it was then,
// to see work that is not on disk yet. The file is looked at again by its stamp, which costs
// no read; its bytes are read and digested again only when the stamp differs.
class CDiskCopy
{
public:
    // How the file's bytes are digested, when read, written and looked at again.
    static constexpr QCryptographicHash::Algorithm kFileDigest = QCryptographicHash::Sha256;

    // A file as one window had it: the stamp of that file and the digest of its bytes.
    struct Seen
    {
        FileStamp stamp;
        QByteArray digest;
    };

    // The file as this window just read or wrote it: those very bytes and that very file (the
    // path may already lead to another window's) and the project they hold.
    void Remember(const QString& path, const Seen& file, const QByteArray& projectDigest);
    // The project as it is now counts as the one on disk (a new project, or an opened one
    // after the pages have adjusted it); the file's digest stays.
    void TakeProject(const QByteArray& projectDigest);
    void Forget();
    // The user agreed to write over the file at path as it is now: the next save the user
    // asked for may replace those bytes.
    void AgreeToOverwrite(const QString& path);

    // True when the file at path holds other bytes than this window last read or wrote there.
    // A file this window never read or wrote, and a file that is gone, have not changed.
    bool FileChanged(const QString& path) const;
    // Whether a save may replace the file at path now: it has not changed, or, for a save
    // the user asked for, it holds what the user agreed to write over.
    bool MayReplace(const QString& path, bool asked) const;
    bool Holds(const QByteArray& projectDigest) const;
    // When the file as this window last read or wrote it was written; invalid when unknown.
    QDateTime Written() const;

    // The automatic saves tell of a changed file once, until the next read or write.
    bool m_bChangeTold = false;
    // The automatic saves that found the folder busy since the last read or write: how many,
    // and when the first came.
    int m_nBusySkips = 0;
    QDateTime m_FirstBusySkip;

private:
    QString m_szPath;
    Seen m_File;
    Seen m_Agreed;
    QByteArray m_ProjectDigest;
};
