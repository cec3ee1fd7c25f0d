#include "diagrams/framework/EntityPictures.h"

#include "core/base/AppPaths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>

namespace {

struct CachedPicture
{
    QString resolved; // the file found for the path
    QDateTime modified;
    qint64 size = -1;
    QImage image;
};

} // namespace

const QImage* EntityPicture(const QString& path)
{
    static QHash<QString, CachedPicture> cache;
    if (path.isEmpty())
        return nullptr;
    CachedPicture& entry = cache[path];
    // The file found before is looked at alone; the path is resolved again, component by
    // component, only when that file is gone.
    QFileInfo file(entry.resolved);
    if (entry.resolved.isEmpty() || !file.isFile()) {
        entry.resolved = ResolveAppPath(path);
        file = QFileInfo(entry.resolved);
    }
    if (!file.isFile()) {
        cache.remove(path);
        return nullptr;
    }
    if (entry.modified != file.lastModified() || entry.size != file.size()) {
        entry.modified = file.lastModified();
        entry.size = file.size();
        entry.image = QImage(file.filePath());
    }
    return entry.image.isNull() ? nullptr : &entry.image;
}
