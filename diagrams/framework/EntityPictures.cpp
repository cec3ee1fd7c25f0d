#include "diagrams/framework/EntityPictures.h"

#include "core/base/AppPaths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>

namespace {

struct CachedPicture
{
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
    const QFileInfo file(ResolveAppPath(path));
    if (!file.isFile()) {
        cache.remove(path);
        return nullptr;
    }
    CachedPicture& entry = cache[path];
    if (entry.modified != file.lastModified() || entry.size != file.size()) {
        entry.modified = file.lastModified();
        entry.size = file.size();
        entry.image = QImage(file.filePath());
    }
    return entry.image.isNull() ? nullptr : &entry.image;
}
