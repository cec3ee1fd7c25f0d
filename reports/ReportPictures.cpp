#include "reports/ReportPictures.h"

#include "core/base/AppPaths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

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

} // namespace

QString PublishPicture(const QString& path, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString file = name + QStringLiteral(".png");
    const QString address = QStringLiteral("image/") + file;
    const QString target = ResolveAppPath(QStringLiteral("result\\image\\") + file, PathUse::Write);
    const QFileInfo source(path);
    if (StillTheCopyOf(target, source))
        return address;
    Copies().remove(target);
    const QImage picture(path);
    if (picture.isNull())
        return {};
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&copy, "png");
    if (!writer.write(picture) || !copy.commit())
        return {};
    const QFileInfo written(target);
    Copies().insert(target, {source.absoluteFilePath(), source.lastModified(), source.size(),
                             written.lastModified(), written.size()});
    return address;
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
