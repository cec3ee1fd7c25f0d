#include "core/base/ReplaceFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <atomic>
#include <cstdio>

namespace {

std::atomic<int> g_forced = 0;
std::atomic<int> g_scratchNames = 0;

// A name beside the file that no other writer, in this program or another, takes at once.
QString ScratchName(const QString& path)
{
    return path + QStringLiteral(".~") + QString::number(QCoreApplication::applicationPid()) +
           QLatin1Char('.') + QString::number(++g_scratchNames);
}

bool ReplaceDeferred(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QFile scratch(ScratchName(path));
    if (!scratch.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = write(scratch) && scratch.flush() && scratch.error() == QFile::NoError;
    scratch.close();
    // rename() puts the new file in the old one's place in one step, where QFile::rename
    // would refuse to replace it.
    if (written && scratch.error() == QFile::NoError &&
        std::rename(QFile::encodeName(scratch.fileName()).constData(),
                    QFile::encodeName(path).constData()) == 0)
        return true;
    scratch.remove();
    return false;
}

} // namespace

bool ReplaceFile(const QString& path, DiskSync sync, const std::function<bool(QIODevice&)>& write)
{
    if (sync == DiskSync::Deferred)
        return ReplaceDeferred(path, write);
    ++g_forced;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && write(file) && file.commit();
}

int FilesForcedToDisk()
{
    return g_forced;
}
