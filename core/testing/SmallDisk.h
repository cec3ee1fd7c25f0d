#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of its own for one test: a small tmpfs mounted on a folder, which the test
// fills so that a save meets a full disk as it does on the user's machine. Mounting needs the
// right to mount (root, as in CI); without it mounted() is false and reason() says why, for
// GTEST_SKIP. Unmounted, with what it held, when the object goes.
class SmallDisk
{
public:
    // On a temporary folder of its own, or on the folder given (made when missing; what it
    // held is hidden while the disk is mounted). `files`: how many files and folders it holds,
    // its own folder included; 0 for as many as tmpfs gives its size.
    explicit SmallDisk(qint64 bytes = 256 * 1024, int files = 0);
    SmallDisk(const QString& folder, qint64 bytes = 256 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_bMounted; }
    const QString& reason() const { return m_szReason; }
    const QString& path() const { return m_szPath; }
    QString file(const QString& name) const;

    // Takes the free room but `room` bytes (whole pages, as tmpfs counts); false when it
    // could not.
    bool fill(qint64 room = 0);
    // Takes every file the disk holds but `left`, with empty files of its own; false when it
    // could not.
    bool fillFiles(int left = 0);
    // Gives back what fill and fillFiles took.
    void empty();
    qint64 freeBytes() const;

private:
    void mount(qint64 bytes, int files);

    QTemporaryDir m_own;
    QString m_szPath;
    QString m_szReason;
    bool m_bMounted = false;
    int m_nFillers = 0; // files fillFiles made
};
