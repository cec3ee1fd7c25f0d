#pragma once

#include <QString>
#include <QtGlobal>

// What the file system says of a file without reading it: which file it is (device and inode,
// so a file put in its place by a rename is another), its size, and when its bytes and its
// entry last changed (to the nanosecond where the file system keeps them). Two equal stamps
// of one path say the file holds the same bytes; different ones say only that it may not.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modified = 0; // ns since the epoch
    qint64 changed = 0;  // ns since the epoch

    // False for the stamp of a file that is gone or could not be looked at.
    bool Known() const { return size >= 0; }
    bool operator==(const FileStamp&) const = default;

    // The file an open descriptor reads or writes, wherever its name has gone since.
    static FileStamp Of(int fd);
    // The file at path now, through links.
    static FileStamp Of(const QString& path);
};
