#include "core/testing/BrowserPrint.h"

#include "core/base/ResultsFolder.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace BrowserPrint {

namespace {

const QString kBrowser = QStringLiteral("chromium");

} // namespace

QString Reason()
{
    if (QStandardPaths::findExecutable(kBrowser).isEmpty())
        return QStringLiteral("%1 is not installed (scripts/install-deps.sh installs it)")
            .arg(kBrowser);
    return {};
}

bool PrintToPdf(const QString& page, const QString& pdf, QString* error)
{
    static const QTemporaryDir profile;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Root (as CI runs) needs the sandbox off; nothing is fetched but the local page.
    process.start(kBrowser,
                  {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                   QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                   QStringLiteral("--disable-background-networking"),
                   QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                   QStringLiteral("--user-data-dir=") + profile.path(),
                   QStringLiteral("--no-pdf-header-footer"),
                   QStringLiteral("--print-to-pdf=") + pdf,
                   // The page by its folder's name, as the desktop knows it.
                   QUrl::fromLocalFile(QFileInfo(ShownPath(page)).absoluteFilePath()).toString()});
    // However long a loaded machine makes it take; a browser that hangs is ended by the
    // test's own time limit.
    const bool finished = process.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(process.readAll());
    const bool ok = finished && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0 && QFileInfo(pdf).size() > 0;
    if (!ok && error)
        *error = output;
    return ok;
}

} // namespace BrowserPrint
