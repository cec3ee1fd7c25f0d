#include "core/base/FileStamp.h"

#include <QFile>
#include <sys/stat.h>

namespace {

qint64 Nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileStamp StampOf(const struct stat& info)
{
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

} // namespace

FileStamp FileStamp::Of(int fd)
{
    struct stat info = {};
    return ::fstat(fd, &info) == 0 ? StampOf(info) : FileStamp();
}

FileStamp FileStamp::Of(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? StampOf(info) : FileStamp();
}
