#include "reports/ReportPictures.h"

#include "core/base/AppPaths.h"
#include "core/base/ResultsFolder.h"
#include "core/image/CopiesAhead.h"
#include "core/image/PngFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// A copy and the picture it was made from, as they were on disk then.
struct Copy
{
    QString source;
    QDateTime sourceModified;
    qint64 sourceSize = 0;
    QDateTime modified;
    qint64 size = 0;
};

// The copies this run made, by their path: a report written again copies only the pictures
// that changed since, as encoding a drawing takes a while.
QHash<QString, Copy>& Copies()
{
    static QHash<QString, Copy> copies;
    return copies;
}

bool StillTheCopyOf(const QString& target, const QFileInfo& source)
{
    const auto made = Copies().constFind(target);
    if (made == Copies().constEnd() || made->source != source.absoluteFilePath() ||
        made->sourceModified != source.lastModified() || made->sourceSize != source.size())
        return false;
    const QFileInfo copy(target);
    return copy.isFile() && copy.lastModified() == made->modified && copy.size() == made->size;
}

void Record(const QFileInfo& source, const QString& target);

// The copy at target is that of the source as it is: made for an earlier report of this run,
// or ahead of this one when its drawing was written.
bool FoundMade(const QFileInfo& source, const QString& target)
{
    if (StillTheCopyOf(target, source))
        return true;
    Copies().remove(target);
    if (!PictureCopyMadeAhead(source.filePath(), target))
        return false;
    Record(source, target);
    return true;
}

QString CopyPath(const QString& name)
{
    return ResultImagePath(name + QStringLiteral(".png"));
}

void Record(const QFileInfo& source, const QString& target)
{
    const QFileInfo written(target);
    Copies().insert(target, {source.absoluteFilePath(), source.lastModified(), source.size(),
                             written.lastModified(), written.size()});
}

} // namespace

QString PublishPicture(const QString& path, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString target = CopyPath(name);
    const QFileInfo source(path);
    if (!FoundMade(source, target)) {
        if (!CopyPictureAsPng(path, target))
            return {};
        Record(source, target);
    }
    return QStringLiteral("image/") + name + QStringLiteral(".png");
}

void PublishPictures(const QList<PictureCopy>& pictures)
{
    struct Job
    {
        QFileInfo source;
        QString target;
        bool written = false;
    };
    std::vector<Job> jobs;
    for (const PictureCopy& picture : pictures) {
        const QString target = CopyPath(picture.name);
        const QFileInfo source(picture.path);
        if (picture.name.isEmpty() || FoundMade(source, target))
            continue;
        jobs.push_back({source, target});
    }
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].written = CopyPictureAsPng(jobs[i].source.filePath(), jobs[i].target);
    };
    std::vector<std::thread> workers(
        std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::thread& worker : workers)
        worker = std::thread(work);
    for (std::thread& worker : workers)
        worker.join();
    for (Job& job : jobs)
        if (job.written)
            Record(job.source, job.target);
}

QString CurrentPictureCopy(const QString& path)
{
    const QFileInfo source(path);
    const QString absolute = source.absoluteFilePath();
    for (auto it = Copies().constBegin(); it != Copies().constEnd(); ++it)
        if (it->source == absolute && StillTheCopyOf(it.key(), source))
            return it.key();
    return {};
}

QString PictureName(const QString& path)
{
    const QString file = FileNameOfPath(path);
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? file.left(dot) : file;
}
