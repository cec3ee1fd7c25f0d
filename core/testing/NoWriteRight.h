#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// Takes this process's right to write a file, as a user's read-only file takes it: the file
// loses its write bits. Root (as in CI) writes any file whatever its mode while it holds the
// capability to override modes; the calling thread, and the threads it starts meanwhile, give
// that capability up until the object goes, so that root obeys the mode as a user does.
class NoWriteRight
{
public:
    explicit NoWriteRight(const QString& file);
    ~NoWriteRight(); // the mode and the capability as they were
    NoWriteRight(const NoWriteRight&) = delete;
    NoWriteRight& operator=(const NoWriteRight&) = delete;

    // False when the right could not be taken; reason() says why, for GTEST_SKIP.
    bool taken() const { return m_bTaken; }
    const QString& reason() const { return m_szReason; }

private:
    void giveBack();

    QByteArray m_file;
    mode_t m_mode = 0;
    bool m_bMode = false;
    bool m_bOverride = false; // the capability was given up
    bool m_bTaken = false;
    QString m_szReason;
};
