/*
 * Mounts a size-limited tmpfs on a folder and uses up its space or its inodes on request. fill()
 * writes one large file until the disk is full and then cuts it back, while fillFiles() creates
 * numbered empty files and removes the last few. empty() undoes both, and since fill() calls it
 * first, filling the space also drops the files fillFiles() made.
 */
#include "core/testing/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const char* const kFiller = ".filler";

QString FillerName(int n)
{
    return QLatin1String(kFiller) + u'-' + QString::number(n);
}

} // namespace

// m_own is declared before m_szPath and so is built first; the path read here depends on that
// order.
SmallDisk::SmallDisk(qint64 bytes, int files) : m_szPath(m_own.path())
{
    mount(bytes, files);
}

SmallDisk::SmallDisk(const QString& folder, qint64 bytes) : m_szPath(folder)
{
    QDir().mkpath(folder);
    mount(bytes, 0);
}

SmallDisk::~SmallDisk()
{
    // Runs before m_own removes its folder, which could not be deleted while something is mounted
    // on it. MNT_DETACH lets the unmount succeed even while a file on the disk is still open.
    if (m_bMounted)
        ::umount2(QFile::encodeName(m_szPath).constData(), MNT_DETACH);
}

void SmallDisk::mount(qint64 bytes, int files)
{
    QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (files > 0)
        options += ",nr_inodes=" + QByteArray::number(files);
    if (::mount("tmpfs", QFile::encodeName(m_szPath).constData(), "tmpfs", 0,
                options.constData()) != 0) {
        m_szReason = QStringLiteral("cannot mount a small tmpfs on %1 (%2): the test needs the "
                                    "right to mount, as root has")
                         .arg(m_szPath, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_bMounted = true;
}

QString SmallDisk::file(const QString& name) const
{
    return QDir(m_szPath).filePath(name);
}

bool SmallDisk::fill(qint64 room)
{
    empty();
    const int fd = ::open(QFile::encodeName(file(QLatin1String(kFiller))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    static const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // errno still holds the reason the last write stopped, so it is read before another system
    // call can change it.
    const bool full = errno == ENOSPC;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // Whole pages given back, so that exactly `room` bytes more fit.
    const qint64 pages = (room + 4095) / 4096;
    // A room of 5000 rounds up to 2 pages, so 8192 bytes are cut from the filler. This fails when
    // the filler is smaller than that.
    const bool left = size >= pages * 4096 && ::ftruncate(fd, size - pages * 4096) == 0;
    ::close(fd);
    return full && left;
}

bool SmallDisk::fillFiles(int left)
{
    for (;;) {
        const QByteArray name = QFile::encodeName(file(FillerName(m_nFillers)));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            break;
        ::close(fd);
        ++m_nFillers;
    }
    // Only running out of space or inodes counts as full; another error, such as a name already
    // present, is a failure. With 10 fillers and left at 2, .filler-9 and .filler-8 are removed.
    if (errno != ENOSPC || m_nFillers < left)
        return false;
    for (; left > 0; --left)
        QFile::remove(file(FillerName(--m_nFillers)));
    return true;
}

void SmallDisk::empty()
{
    QFile::remove(file(QLatin1String(kFiller)));
    while (m_nFillers > 0)
        QFile::remove(file(FillerName(--m_nFillers)));
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs info = {};
    if (::statvfs(QFile::encodeName(m_szPath).constData(), &info) != 0)
        return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}
