#include "core/base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString& appDirectoryOverride()
{
    static QString dir;
    return dir;
}

int g_lookups = 0;

// The existing entry of dir that matches name without regard to case; an exact match wins.
QString matchEntry(const QDir& dir, const QString& name)
{
    ++g_lookups;
    if (dir.exists(name))
        return name;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

} // namespace

QString GetAppDirectory()
{
    if (!appDirectoryOverride().isEmpty())
        return appDirectoryOverride();
    QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        dir = QDir::currentPath();
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

void SetAppDirectory(const QString& dir)
{
    QString clean = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
    appDirectoryOverride() = clean;
}

QString ResolveAppPath(const QString& path, PathUse use)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString app = GetAppDirectory();
    // The program folder is spelled as it is on disk: only what lies below it is looked up,
    // which for a picture of every grid row is most of the time its path takes.
    if (QDir::isAbsolutePath(p) && p.startsWith(app + QLatin1Char('/')))
        return ResolvePathBelow(app, p.mid(app.size() + 1), use);
    return ResolvePathBelow(QDir::isAbsolutePath(p) ? QStringLiteral("/") : app, p, use);
}

QString ResolvePathBelow(const QString& folder, const QString& path, PathUse use)
{
    QString real = folder;
    const QStringList parts = QString(path)
                                  .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool missing = false; // once a component is missing, the rest are missing too
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == QLatin1String("."))
            continue;
        QString name = part;
        if (!missing && part != QLatin1String("..")) {
            const QString found = matchEntry(QDir(real), part);
            if (found.isEmpty())
                missing = true;
            else
                name = found;
        }
        real = real.endsWith(QLatin1Char('/')) ? real + name : real + QLatin1Char('/') + name;
        const bool isFolder = i + 1 < parts.size();
        if (missing && isFolder && use == PathUse::Write)
            QDir().mkdir(real);
    }
    return real;
}

QString FileToWriteBelow(const QString& base, const QString& folder, const QString& name)
{
    const QString real = ResolvePathBelow(base, folder);
    QDir().mkpath(real);
    return real + QLatin1Char('/') + name;
}

int AppPathLookups()
{
    return g_lookups;
}

QString FileNameOfPath(const QString& path)
{
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}
