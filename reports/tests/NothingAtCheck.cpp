/*
 * Answers one chosen open of the program as if nothing were at the name: the constructor stores
 * the name and arms, the matching openat disarms and fails, and other calls go on to the system's.
 */
#include "reports/tests/NothingAtCheck.h"

#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>

namespace {

char g_name[NAME_MAX + 1];
std::atomic<bool> g_armed{false};
std::atomic<bool> g_met{false};

} // namespace

// This program's own openat, which every openat of the program reaches before the system's.
extern "C" int openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    // Only these flags bring a mode argument; O_TMPFILE has several bits, so all must match.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    // With racing threads, the exchange lets just one take the failure.
    if (g_armed.load() && std::strcmp(path, g_name) == 0 && g_armed.exchange(false)) {
        g_met = true;
        errno = ENOENT;
        return -1;
    }
    using OpenAt = int (*)(int, const char*, int, ...);
    static const auto system = reinterpret_cast<OpenAt>(::dlsym(RTLD_NEXT, "openat"));
    return system(folder, path, flags, mode);
}

NothingAtCheck::NothingAtCheck(const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    std::strncpy(g_name, name.constData(), NAME_MAX);
    g_met = false;
    // Armed last, when the name is complete.
    g_armed = true;
}

NothingAtCheck::~NothingAtCheck()
{
    g_armed = false;
}

bool NothingAtCheck::Met() const
{
    return g_met;
}
