#include "core/base/Files.h"

#include "core/base/AppPaths.h"

#include <QFileInfo>

QString GetBmpDirectory()
{
    return ResolveAppPath(QStringLiteral("bmp")) + QLatin1Char('/');
}

bool FileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(ResolveAppPath(path));
}

std::unique_ptr<QImage> LoadBitmapFile(const QString& path)
{
    auto image = std::make_unique<QImage>();
    if (!LoadBitmapInto(path, *image))
        return nullptr;
    return image;
}

bool LoadBitmapInto(const QString& path, QImage& image)
{
    if (path.isEmpty())
        return false;
    QImage loaded(ResolveAppPath(path));
    if (loaded.isNull())
        return false;
    image = std::move(loaded);
    return true;
}
