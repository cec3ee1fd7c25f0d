#include "reports/testing/WrittenNotices.h"

#include "core/base/ResultsFolder.h"

#include <QDir>
#include <QFileInfo>

QStringList WrittenNotices(const QStringList& paths)
{
    QStringList notices;
    for (const QString& path : paths) {
        const QFileInfo file(ShownPath(path));
        notices << QStringLiteral("The document %1 was written to this folder:\n%2")
                       .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
    }
    return notices;
}
