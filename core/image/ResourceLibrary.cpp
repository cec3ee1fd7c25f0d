/*
 * Registers one Qt resource file under a private root and answers pictures from it, looked up as
 * SVG files by kind and name. The flag and the remembered path change together: loading sets both,
 * unloading uses the path and clears both. A lookup while the flag is off finds no path and so
 * gives a null picture.
 */
#include "core/image/ResourceLibrary.h"

#include "core/base/AppPaths.h"
#include "core/base/Messages.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

bool g_hResourceDll = false;

namespace {

// Registered under a root of its own, so its names never meet other resources.
const QString kRoot = QStringLiteral("/vantro");

QString& LoadedPath()
{
    static QString path;
    return path;
}

QString ResourcePath(const QString& kind, const QString& name)
{
    // A name is a plain identifier; anything else could reach outside the library's folders.
    for (const QChar ch : name) {
        if (!(ch.isLetterOrNumber() || ch == u'_')) {
            return {};
        }
    }
    // Icon "IDI_ICON_NEXT" becomes ":/vantro/icons/IDI_ICON_NEXT.svg".
    const QString path = QStringLiteral(":%1/%2/%3.svg").arg(kRoot, kind, name);
    return g_hResourceDll && !name.isEmpty() && QFile::exists(path) ? path : QString();
}

} // namespace

bool LoadResourceLibrary()
{
    if (g_hResourceDll) {
        return true;
    }
    const QString path = ResolveAppPath(QStringLiteral("Resource.rcc"), PathUse::Read);
    if (!QResource::registerResource(path, kRoot)) {
        ShowMessage(QStringLiteral("Initialize resource file(resoure.dll) failed!"));
        return false;
    }
    LoadedPath() = path;
    g_hResourceDll = true;
    return true;
}

void UnloadResourceLibrary()
{
    if (g_hResourceDll) {
        // Qt needs the same file name and root as at registration, so the path kept from loading
        // is used, not one resolved again.
        QResource::unregisterResource(LoadedPath(), kRoot);
        LoadedPath().clear();
        g_hResourceDll = false;
    }
}

QIcon LoadResourceIcon(const QString& name)
{
    const QString path = ResourcePath(QStringLiteral("icons"), name);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QImage LoadResourceBitmap(const QString& name)
{
    const QString path = ResourcePath(QStringLiteral("bitmaps"), name);
    QSvgRenderer renderer(path);
    if (path.isEmpty() || !renderer.isValid()) {
        return {};
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, and the SVG need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}
