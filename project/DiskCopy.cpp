#include "project/DiskCopy.h"

#include <QFile>

namespace {

// Empty for a file that is gone or cannot be read; the stamp is unknown when the file
// changed while it was read.
CDiskCopy::Seen Look(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const FileStamp before = FileStamp::Of(file.handle());
    QCryptographicHash hash(CDiskCopy::kFileDigest);
    if (!hash.addData(&file))
        return {};
    const FileStamp after = FileStamp::Of(file.handle());
    return {after == before ? after : FileStamp(), hash.result()};
}

} // namespace

void CDiskCopy::Remember(const QString& path, const Seen& file, const QByteArray& projectDigest)
{
    *this = CDiskCopy();
    m_szPath = path;
    m_File = file;
    m_ProjectDigest = projectDigest;
}

void CDiskCopy::TakeProject(const QByteArray& projectDigest)
{
    m_ProjectDigest = projectDigest;
}

void CDiskCopy::Forget()
{
    *this = CDiskCopy();
}

void CDiskCopy::AgreeToOverwrite(const QString& path)
{
    m_Agreed = path == m_szPath ? Look(path) : Seen();
}

bool CDiskCopy::FileChanged(const QString& path) const
{
    return !MayReplace(path, false);
}

bool CDiskCopy::MayReplace(const QString& path, bool asked) const
{
    if (path.isEmpty() || path != m_szPath || m_File.digest.isEmpty())
        return true;
    // A file put in its place, or written, has another stamp; the same stamp is the same bytes.
    const FileStamp stamp = FileStamp::Of(path);
    if (!stamp.Known() || stamp == m_File.stamp || (asked && stamp == m_Agreed.stamp))
        return true;
    // Another stamp may still be the same bytes: a copy of them, or a file whose rights changed.
    const QByteArray now = Look(path).digest;
    return now.isEmpty() || now == m_File.digest || (asked && now == m_Agreed.digest);
}

bool CDiskCopy::Holds(const QByteArray& projectDigest) const
{
    return !m_ProjectDigest.isEmpty() && m_ProjectDigest == projectDigest;
}

QDateTime CDiskCopy::Written() const
{
    constexpr qint64 kNanosPerMilli = 1000000;
    return m_File.stamp.Known()
               ? QDateTime::fromMSecsSinceEpoch(m_File.stamp.modified / kNanosPerMilli)
               : QDateTime();
}
