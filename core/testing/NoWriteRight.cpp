#include "core/testing/NoWriteRight.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

NoWriteRight::NoWriteRight(const QString& file)
    : m_file(QFile::encodeName(file)), m_folder(QFile::encodeName(QFileInfo(file).absolutePath()))
{
    struct stat fileStat = {};
    struct stat folderStat = {};
    if (::stat(m_file.constData(), &fileStat) != 0 ||
        ::stat(m_folder.constData(), &folderStat) != 0) {
        m_szReason = QStringLiteral("no file %1").arg(file);
        return;
    }
    m_fileMode = fileStat.st_mode & 07777;
    m_folderMode = folderStat.st_mode & 07777;
    m_bModes = true;
    ::chmod(m_file.constData(), m_fileMode & ~mode_t(0222));
    ::chmod(m_folder.constData(), 0777);
    if (::geteuid() == 0) {
        if (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0) {
            m_szReason = QStringLiteral("root cannot act as nobody: %1").arg(strerror(errno));
            giveBack();
            return;
        }
        m_bNobody = true;
    }
    // Opened for writing only to see whether it may be; nothing is truncated or written.
    const int fd = ::open(m_file.constData(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        m_szReason = QStringLiteral("this process may still write %1").arg(file);
        giveBack();
        return;
    }
    m_bTaken = true;
}

NoWriteRight::~NoWriteRight()
{
    giveBack();
}

void NoWriteRight::giveBack()
{
    if (std::exchange(m_bNobody, false)) {
        if (::seteuid(0) != 0 || ::setegid(0) != 0)
            qFatal("cannot act as root again: %s", strerror(errno));
    }
    if (std::exchange(m_bModes, false)) {
        ::chmod(m_file.constData(), m_fileMode);
        ::chmod(m_folder.constData(), m_folderMode);
    }
}
