#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh, writable program folder for one test, holding the built settings.ini; the folder
// of the running program is restored afterwards. Files of the built program folder can be
// copied in by name.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();

    QString path() const { return m_dir.path(); }
    // "<folder>/<relative>"
    QString file(const QString& relative) const;
    // Copies a file of the built program folder (Product.mdb, bmp/x.bmp...); false when absent.
    bool copyFromBuild(const QString& relative) const;
    // Copies the whole built program folder, as a user installs it.
    bool copyWholeBuild() const;

private:
    QTemporaryDir m_dir;
};

// The source tree and the built program folder, as the test runner passes them.
QString SourceDir();
QString BuiltProgramDir();
// A setting of the built program folder's settings.ini ("Database/Password"), for tests that
// open its files in place.
QString BuiltSetting(const QString& key);
