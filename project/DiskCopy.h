#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

// What a window knows of its project file: the file's bytes as it last read or wrote them,
// to see that another program (or another window) wrote the file since, and the project as it
// was then, to see work that is not on disk yet.
class CDiskCopy
{
public:
    // How the file's bytes are digested, when read, written and looked at again.
    static constexpr QCryptographicHash::Algorithm kFileDigest = QCryptographicHash::Sha256;

    // The file as this window just read or wrote it: the digest of those very bytes (the
    // file on disk may already hold another window's) and the project they hold.
    void Remember(const QString& path, const QByteArray& fileDigest,
                  const QByteArray& projectDigest);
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

    // The automatic saves tell of a changed file once, until the next read or write.
    bool m_bChangeTold = false;

private:
    QString m_szPath;
    QByteArray m_FileDigest;
    QByteArray m_AgreedDigest;
    QByteArray m_ProjectDigest;
};
