/*
 * Takes the write bits off a file and, where the thread holds CAP_DAC_OVERRIDE, drops that
 * capability too, then proves the result by trying to open the file for writing. The constructor
 * flags each change it has made, and giveBack() undoes the flagged ones, from the constructor's
 * failure paths as well as from the destructor. Capabilities belong to a thread, so the object
 * must be destroyed on the thread that made it.
 */
#include "core/testing/NoWriteRight.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

// Whether the calling thread may override file modes; with `allow`, it is set so first.
bool OverridesModes(bool* allow = nullptr)
{
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    __u32& effective = data[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective;
    if (allow) {
        effective = *allow ? effective | CAP_TO_MASK(CAP_DAC_OVERRIDE)
                           : effective & ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        // A failed capset returns the opposite of what was asked: true when asked to drop the
        // capability, false when asked to regain it.
        if (::syscall(SYS_capset, &header, data) != 0)
            return !*allow;
    }
    return (effective & CAP_TO_MASK(CAP_DAC_OVERRIDE)) != 0;
}

} // namespace

NoWriteRight::NoWriteRight(const QString& file) : m_file(QFile::encodeName(file))
{
    struct stat old = {};
    if (::stat(m_file.constData(), &old) != 0) {
        m_szReason = QStringLiteral("no file %1").arg(file);
        return;
    }
    // Drops the file type and keeps the permission bits: 0100644 is stored as 0644, and the file
    // becomes 0444.
    m_mode = old.st_mode & 07777;
    m_bMode = true;
    ::chmod(m_file.constData(), m_mode & ~mode_t(0222));
    if (OverridesModes()) {
        bool allow = false;
        if (OverridesModes(&allow)) {
            m_szReason = QStringLiteral("cannot give up overriding file modes: %1")
                             .arg(QString::fromLocal8Bit(strerror(errno)));
            giveBack();
            return;
        }
        m_bOverride = true;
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
    // The flag is cleared as it is read, so the destructor changes nothing after a constructor
    // that has already given back.
    if (std::exchange(m_bOverride, false)) {
        bool allow = true;
        if (!OverridesModes(&allow))
            qFatal("cannot override file modes again: %s", strerror(errno));
    }
    if (std::exchange(m_bMode, false))
        ::chmod(m_file.constData(), m_mode);
}
