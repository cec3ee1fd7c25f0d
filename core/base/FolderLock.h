#pragma once

// Holding a folder, or a lock file, by flock(2) on its descriptor: the lock goes with the
// process, however it ends. Without Qt, so that the hourly-load bridge uses it too.

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

// The folder at name in the folder dirFd (AT_FDCWD: a path), itself and never a link there,
// opened to be read and locked; -1 with errno set where it cannot be (a link there: ENOTDIR).
inline int OpenFolderAt(int dirFd, const char* name)
{
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// An exclusive lock on the open file or folder, had without waiting: 0 once held; else why
// not: EWOULDBLOCK while another process holds it, ENOLCK or EOPNOTSUPP where the file system
// keeps no such locks, any other error of the system.
inline int TryExclusiveLock(int fd)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        if (errno != EINTR)
            return errno;
    return 0;
}
