#include "core/base/ShippedFile.h"

#include "core/base/Translate.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool OfThisUserOrRoot(const struct stat& info)
{
    return info.st_uid == ::geteuid() || info.st_uid == 0;
}

bool WritableByOthers(const struct stat& info)
{
    return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

QString OthersMayHaveChangedIt()
{
    return Translate(QStringLiteral("Another user may have put it there or changed it: it is used "
                                    "only when it is this user's or root's and no other user may "
                                    "change it or its folder."));
}

// Why the file or its folder could not be opened to be checked; empty where nothing is there.
QString NotOpened(int error)
{
    switch (error) {
    case ENOENT:
        return {};
    case ELOOP: // a link at its name
        return OthersMayHaveChangedIt();
    case EWOULDBLOCK: // a lease another process holds on it
        return Translate(QStringLiteral("Another process holds it: it is not waited for."));
    case EACCES:
    case EPERM:
        return Translate(QStringLiteral("This user may not read it."));
    default:
        return Translate(QStringLiteral("It could not be opened to be checked."));
    }
}

} // namespace

CShippedFile::CShippedFile(const QString& path)
{
    const QFileInfo named(path);
    const int folder = ::open(QFile::encodeName(named.absolutePath()).constData(),
                              O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        m_reason = NotOpened(errno);
        return;
    }
    // Without blocking on a pipe put at its name or on another process's lease.
    m_fd = ::openat(folder, QFile::encodeName(named.fileName()).constData(),
                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    struct stat in = {};
    const bool folderKept = ::fstat(folder, &in) == 0 && OfThisUserOrRoot(in) &&
                            (!WritableByOthers(in) || (in.st_mode & S_ISVTX) != 0);
    ::close(folder);
    if (m_fd < 0) {
        m_reason = NotOpened(openError);
        return;
    }
    struct stat file = {};
    if (!folderKept || ::fstat(m_fd, &file) != 0 || !S_ISREG(file.st_mode) ||
        !OfThisUserOrRoot(file) || WritableByOthers(file)) {
        m_reason = OthersMayHaveChangedIt();
        return;
    }
    const QString own = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    struct stat reached = {};
    if (::stat(QFile::encodeName(own).constData(), &reached) == 0 &&
        reached.st_dev == file.st_dev && reached.st_ino == file.st_ino)
        m_access = own;
    else
        m_reason = Translate(QStringLiteral("It could not be confirmed to be the file checked."));
}

CShippedFile::~CShippedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
