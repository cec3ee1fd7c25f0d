#include "vantro/lib/DeleteFolder.h"

#include <QDir>
#include <QFileInfo>

void DeleteFolder(const QString& folder)
{
    QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isDir()) {
            QFile::remove(entry.absoluteFilePath());
            continue;
        }
        DeleteFolder(entry.absoluteFilePath());
        dir.rmdir(entry.fileName());
    }
}
