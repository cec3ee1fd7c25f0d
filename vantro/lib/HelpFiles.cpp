#include "vantro/lib/HelpFiles.h"

#include "core/base/AppPaths.h"

#include <QFileInfo>

QString HelpFileName(HelpPage page)
{
    switch (page) {
    case HelpPage::Welcome:
        return QStringLiteral("welcome.mht");
    case HelpPage::Project:
        return QStringLiteral("Project.mht");
    case HelpPage::LoadEstimate:
        return QStringLiteral("Load Calculation.mht");
    case HelpPage::RoomEditor:
        return QStringLiteral("Xiangxi Calculation.mht");
    case HelpPage::IUGroup:
        return QStringLiteral("IU Grouping.mht");
    case HelpPage::Piping:
        return QStringLiteral("Piping Drawing.mht");
    case HelpPage::Controller:
        return QStringLiteral("Controller.mht");
    case HelpPage::Wiring:
        return QStringLiteral("ElectricalDrawing.mht");
    case HelpPage::Result:
        return QStringLiteral("Result.mht");
    case HelpPage::IUSelection:
        return QStringLiteral("IU Selection.mht");
    case HelpPage::OUSelection:
        return QStringLiteral("OU Selection.mht");
    case HelpPage::Complete:
        return QStringLiteral("complete.mht");
    case HelpPage::None:
        break;
    }
    return {};
}

QString HelpFolder(const QString& language, const QStringList& offered)
{
    if (offered.contains(language)) {
        const QString folder = ResolveAppPath(QStringLiteral("help_") + language);
        if (QFileInfo(folder).isDir())
            return folder + QLatin1Char('/');
    }
    return ResolveAppPath(QStringLiteral("help")) + QLatin1Char('/');
}

QString HelpFilePath(const QString& language, const QStringList& offered, HelpPage page)
{
    return ResolveAppPath(HelpFolder(language, offered) + HelpFileName(page));
}
