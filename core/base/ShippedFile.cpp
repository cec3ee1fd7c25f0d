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

} // namespace

CShippedFile::CShippedFile(const QString& path) : m_access(path)
{
    const QFileInfo named(path);
    const int folder = ::open(QFile::encodeName(named.absolutePath()).constData(),
                              O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    // Without blocking on a pipe put at its name.
    m_fd = ::openat(folder, QFile::encodeName(named.fileName()).constData(),
                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    struct stat in = {};
    const bool folderKept = ::fstat(folder, &in) == 0 && OfThisUserOrRoot(in) &&
                            (!WritableByOthers(in) || (in.st_mode & S_ISVTX) != 0);
    ::close(folder);
    if (m_fd < 0) {
        m_bRefused = openError == ELOOP; // a link at its name
        return;
    }
    struct stat file = {};
    m_bRefused = !folderKept || ::fstat(m_fd, &file) != 0 || !S_ISREG(file.st_mode) ||
                 !OfThisUserOrRoot(file) || WritableByOthers(file);
    if (m_bRefused)
        return;
    const QString own = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    struct stat reached = {};
    if (::stat(QFile::encodeName(own).constData(), &reached) == 0 &&
        reached.st_dev == file.st_dev && reached.st_ino == file.st_ino)
        m_access = own;
}

CShippedFile::~CShippedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString RefusedFileReason()
{
    return Translate(QStringLiteral("Another user may have put it there or changed it: it is used "
                                    "only when it is this user's or root's and no other user may "
                                    "change it or its folder."));
}
