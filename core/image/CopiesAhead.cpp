#include "core/image/CopiesAhead.h"

#include "core/image/PngFile.h"
#include "core/image/TwinsAhead.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QThreadPool>

namespace {

int g_ahead = 0; // scopes alive, on the GUI thread only

// A file as it was on disk at one moment.
struct FileState
{
    QString path;
    QDateTime modified;
    qint64 size = -1;

    static FileState Of(const QString& path)
    {
        const QFileInfo info(path);
        return info.isFile() ? FileState{info.absoluteFilePath(), info.lastModified(), info.size()}
                             : FileState{info.absoluteFilePath(), {}, -1};
    }
    bool operator==(const FileState&) const = default;
};

struct Made
{
    FileState source, copy;
};

// The copies made, by the absolute path of their file; written by the workers.
class MadeCopies
{
public:
    void insert(const Made& made)
    {
        const QMutexLocker lock(&m_Mutex);
        m_Made.insert(made.copy.path, made);
    }
    bool holds(const FileState& source, const FileState& copy)
    {
        const QMutexLocker lock(&m_Mutex);
        const auto made = m_Made.constFind(copy.path);
        return made != m_Made.constEnd() && made->source == source && made->copy == copy;
    }

private:
    QMutex m_Mutex;
    QHash<QString, Made> m_Made;
};

MadeCopies& Copies()
{
    static MadeCopies copies;
    return copies;
}

// Its own pool: waiting for the copies never waits for other work.
QThreadPool& Workers()
{
    static QThreadPool workers;
    return workers;
}

} // namespace

CopyTwinsAhead::CopyTwinsAhead()
{
    ++g_ahead;
}

CopyTwinsAhead::~CopyTwinsAhead()
{
    --g_ahead;
}

bool CopyTwinsAhead::Active()
{
    return g_ahead > 0;
}

void StartPictureCopy(const QString& source, const QString& target)
{
    const FileState from = FileState::Of(source);
    const QString to = QFileInfo(target).absoluteFilePath();
    Workers().start([from, to] {
        if (CopyPictureAsPng(from.path, to))
            Copies().insert({from, FileState::Of(to)});
    });
}

void RecordPictureCopy(const QString& source, const QString& target)
{
    Copies().insert({FileState::Of(source), FileState::Of(target)});
}

bool PictureCopyMadeAhead(const QString& source, const QString& target)
{
    WaitForPictureCopies();
    return Copies().holds(FileState::Of(source), FileState::Of(target));
}

void WaitForPictureCopies()
{
    WaitForTwins();
    Workers().waitForDone();
}
