#pragma once

#include "core/base/CommitLock.h"
#include "core/base/FileStamp.h"

#include <QIODevice>
#include <QString>
#include <chrono>
#include <functional>
#include <utility>

// Whether a file's new bytes are forced to disk before they take the old file's place.
enum class DiskSync
{
    // A file the user keeps (a project, a document): after a power cut it is either the old
    // file or the whole new one.
    Forced,
    // A file the program makes again whenever it finds it missing, stale or short (the
    // drawings' pictures under result\image): forcing each costs more than writing it.
    Deferred,
};

// What a write does with a symbolic link at the path it writes.
enum class LinkAtName
{
    // The link keeps leading to the file it names, which is replaced: a project that the
    // user reaches by a link.
    Followed,
    // The link itself is replaced by the file: what the programs write into a folder of their
    // own (results, pictures, documents), where a link leads out of it.
    Replaced,
};

// The file a write to path replaces: the file a link at path leads to, else path itself.
QString WrittenPath(const QString& path);

// The one way the programs write a file: written whole or not at all. The bytes go to a new
// file beside the path (beside the file a link there leads to, where followed); Commit takes that
// file into the path's place only when every byte, the last buffered ones included, reached it (and
// the disk, when forced). A failed write makes every later write and the Commit fail; a file not
// committed is removed and the old file at the path stays as it was. The new file has a short
// hidden name of its own, and a save ended half-way (a killed run) leaves one behind: the next save
// in the folder takes away those of runs that have ended.
class CWholeFile : public QIODevice
{
public:
    CWholeFile(const QString& path, DiskSync sync, LinkAtName link);
    ~CWholeFile() override;

    // Creates the new file beside the path; false when it cannot be created, or when the file
    // at the path is one this process may not write (a read-only file is left as it is,
    // though the folder would let a new file take its place).
    bool Open();
    // True when the new file holds every byte written and took the path's place. On false,
    // errorString() says what failed.
    bool Commit();
    // Asked by Commit once the new file is complete, right before it takes the path's place:
    // false leaves the file at the path as it is and fails the Commit. For a writer that must
    // not replace what someone else wrote there meanwhile: the check and the rename after it
    // are one step for every writer with a check in the folder (CCommitLock), so the check
    // should be quick, as the file system's word on the file is (FileStamp). A Commit that
    // cannot have that lock within `lockWait` fails too, before the check (LockError).
    void SetCommitCheck(std::function<bool()> check,
                        std::chrono::milliseconds lockWait = CCommitLock::kWait)
    {
        m_commitCheck = std::move(check);
        m_lockWait = lockWait;
    }
    // The file this writer's last Commit put in the path's place, as it was then; unknown
    // before, after a failed Commit, or when it could not be looked at.
    const FileStamp& Placed() const { return m_Placed; }
    // Why the last Commit could not have the folder's commit lock (CCommitLock::Error); 0 when
    // it failed for another reason, or did not fail.
    int LockError() const { return m_nLockError; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool WriteOut(const char* data, qint64 size);
    bool TakePlace(int placed);
    bool Fail(const char* what);
    void Discard();

    QString m_szTarget; // the path, or the file a link at the path leads to
    LinkAtName m_link;
    QString m_szScratch;
    DiskSync m_sync;
    int m_fd = -1;
    bool m_bFailed = false;
    QByteArray m_buffer;
    std::function<bool()> m_commitCheck;
    std::chrono::milliseconds m_lockWait = CCommitLock::kWait;
    FileStamp m_Placed;
    int m_nLockError = 0;
};

// What a commit with a check came to, for a writer that keeps track of its file and tells the
// user why a save was not done (CWholeFile::Placed, CWholeFile::LockError).
struct CommitOutcome
{
    FileStamp placed;
    int lockError = 0;
};

// Replaces the file at path by what write puts into the device, only when write returns true
// and every byte reached the file (CWholeFile). False when the file could not be replaced.
bool ReplaceFile(const QString& path, DiskSync sync, LinkAtName link,
                 const std::function<bool(QIODevice&)>& write);

// How many files were written with DiskSync::Forced; for tests.
int FilesForcedToDisk();
