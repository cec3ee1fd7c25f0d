#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// Takes this process's right to write a file, as a user's read-only file takes it: the file
// loses its write bits and, when the process runs as root (as in CI), whom no file mode stops,
// it acts with nobody's ids until the object goes. The file's folder is opened to everyone, so
// that nothing but the file's own right stands in the way of a save.
class NoWriteRight
{
public:
    explicit NoWriteRight(const QString& file);
    ~NoWriteRight(); // the ids and the modes as they were
    NoWriteRight(const NoWriteRight&) = delete;
    NoWriteRight& operator=(const NoWriteRight&) = delete;

    // False when the right could not be taken; reason() says why, for GTEST_SKIP.
    bool taken() const { return m_bTaken; }
    const QString& reason() const { return m_szReason; }

private:
    void giveBack();

    QByteArray m_file;
    QByteArray m_folder;
    mode_t m_fileMode = 0;
    mode_t m_folderMode = 0;
    bool m_bModes = false;
    bool m_bNobody = false;
    bool m_bTaken = false;
    QString m_szReason;
};
