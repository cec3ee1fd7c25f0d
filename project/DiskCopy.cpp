#include "project/DiskCopy.h"

#include <QFile>

namespace {

// Empty for a file that is gone or cannot be read.
QByteArray FileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(CDiskCopy::kFileDigest);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

} // namespace

void CDiskCopy::Remember(const QString& path, const QByteArray& fileDigest,
                         const QByteArray& projectDigest)
{
    *this = CDiskCopy();
    m_szPath = path;
    m_FileDigest = fileDigest;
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
    m_AgreedDigest = path == m_szPath ? FileDigest(path) : QByteArray();
}

bool CDiskCopy::FileChanged(const QString& path) const
{
    return !MayReplace(path, false);
}

bool CDiskCopy::MayReplace(const QString& path, bool asked) const
{
    if (path.isEmpty() || path != m_szPath || m_FileDigest.isEmpty())
        return true;
    const QByteArray now = FileDigest(path);
    return now.isEmpty() || now == m_FileDigest || (asked && now == m_AgreedDigest);
}

bool CDiskCopy::Holds(const QByteArray& projectDigest) const
{
    return !m_ProjectDigest.isEmpty() && m_ProjectDigest == projectDigest;
}
