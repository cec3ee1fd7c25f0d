/*
 * Gives a test a temporary folder and points the application directory at it, seeded with the
 * built settings.ini. Files come from the built program folder, whose place is read from an
 * environment variable or, when that is unset, from a path compiled in. A setup that fails ends
 * the test process, so no test runs on a half-made folder.
 */
#include "core/testing/TempProgramFolder.h"

#include "core/base/AppPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

TempProgramFolder::TempProgramFolder()
{
    // Without its own folder a test would write into the real program folder.
    if (!m_dir.isValid())
        qFatal("cannot create a temporary program folder: %s", qUtf8Printable(m_dir.errorString()));
    SetAppDirectory(m_dir.path());
    // The programs read their secrets from the settings only, as installed beside them.
    if (!copyFromBuild(QStringLiteral("settings.ini")))
        qFatal("the built program folder %s has no settings.ini",
               qUtf8Printable(BuiltProgramDir()));
}

TempProgramFolder::~TempProgramFolder()
{
    // The destructor's body runs before m_dir is destroyed, so the application directory stops
    // pointing at the folder before it is deleted.
    SetAppDirectory(QString());
}

QString TempProgramFolder::file(const QString& relative) const
{
    return m_dir.filePath(relative);
}

bool TempProgramFolder::copyFromBuild(const QString& relative) const
{
    const QString source = QDir(BuiltProgramDir()).filePath(relative);
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).path());
    // QFile::copy() refuses to overwrite, so an earlier copy has to go first. It goes even when
    // the source turns out to be absent.
    QFile::remove(target);
    return QFile::copy(source, target);
}

bool TempProgramFolder::copyWholeBuild() const
{
    const QDir source(BuiltProgramDir());
    // Lists files only, hidden ones included; folders are made as their files are copied, so an
    // empty folder is not carried over.
    QDirIterator files(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (!copyFromBuild(source.relativeFilePath(files.next())))
            return false;
    return true;
}

QString SourceDir()
{
    return qEnvironmentVariable("VANTRO_SOURCE_DIR", QStringLiteral(VANTRO_SOURCE_DIR_DEFAULT));
}

QString BuiltProgramDir()
{
    return qEnvironmentVariable("VANTRO_PROGRAM_DIR", QStringLiteral(VANTRO_PROGRAM_DIR_DEFAULT));
}

QString BuiltSetting(const QString& key)
{
    return QSettings(QDir(BuiltProgramDir()).filePath(QStringLiteral("settings.ini")),
                     QSettings::IniFormat)
        .value(key)
        .toString();
}
