#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"
#include "reports/ResultReport.h"
#include "reports/testing/SampleProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Every element closed in order (void elements aside; a body may end with its html, as HTML
// allows), names without regard to case; the first fault found, or the empty text.
QString NestingFault(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)[^>]*?(/?)>"));
    static const QStringList voids{"meta", "img", "br", "hr", "link", "input"};
    QStringList open;
    for (const auto& m : tag.globalMatch(html)) {
        const QString name = m.captured(2).toLower();
        if (voids.contains(name) || !m.captured(3).isEmpty())
            continue;
        if (m.captured(1).isEmpty()) {
            open << name;
            continue;
        }
        if (name == QLatin1String("html") && open.endsWith(QStringLiteral("body")))
            open.removeLast();
        if (open.isEmpty() || open.last() != name) {
            return QStringLiteral("</%1> at %2 closes <%3>")
                .arg(name)
                .arg(m.capturedStart())
                .arg(open.isEmpty() ? QString() : open.last());
        }
        open.removeLast();
    }
    return open.isEmpty() ? QString() : QStringLiteral("left open: ") + open.join(' ');
}

} // namespace

TEST(SampleReport, ThreeSystemsTenRoomsFromCalculationToPage)
{
    TempProgramFolder folder;
    InteractionRecorder user;
    for (const char* name : {"Product.mdb", "style/Html.dat"})
        ASSERT_TRUE(folder.copyFromBuild(QLatin1String(name))) << name;
    const SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.ok());
    CProject project;
    BuildSampleProject(project);
    ASSERT_EQ(CalculateSampleProject(project), 3) << user.messageTexts().join('\n').toStdString();
    // The drawings, as the piping and wiring pages write them.
    QDir(folder.path()).mkpath(QStringLiteral("result/image"));
    for (const auto& system : project.UnitSystems()) {
        QFile picture(folder.file(QStringLiteral("result/image/%1.bmp").arg(system->m_szKeyName)));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write("BM");
    }

    CControllerCatalogue controllers;
    const QString path = WriteResultReport(project, controllers);
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_EQ(NestingFault(page), QString());

    // Every picture of the page is on disk, beside the page or at its full path.
    static const QRegularExpression img(QStringLiteral("<IMG src=\"([^\"]+)\""),
                                        QRegularExpression::CaseInsensitiveOption);
    int pictures = 0;
    for (const auto& m : img.globalMatch(page)) {
        ++pictures;
        EXPECT_TRUE(QFileInfo::exists(QFileInfo(path).dir().absoluteFilePath(m.captured(1))))
            << m.captured(1).toStdString();
    }
    EXPECT_EQ(pictures, 3);
    // The wiring drawings were never written for these systems: each is named as missing.
    EXPECT_EQ(page.count(QStringLiteral("_Electric.bmp is missing.")), 3);

    // The figures the model holds: loads, capacities, sizes, charge.
    for (const auto& system : project.UnitSystems()) {
        SCOPED_TRACE(system->m_szSystemName.toStdString());
        EXPECT_TRUE(page.contains(system->m_OutUnit.m_szModel));
        for (const QString& line : system->m_ResultLines)
            for (const QString& part :
                 line.split(QRegularExpression(QStringLiteral("[:=]")), Qt::SkipEmptyParts))
                EXPECT_TRUE(
                    page.contains(QLatin1Char('>') + part.toHtmlEscaped() + QLatin1Char('<')))
                    << part.toStdString();
        for (const auto& node : system->m_EquipmentAr)
            if (node->m_nStyle != kOutdoorUnit)
                EXPECT_TRUE(page.contains(QLatin1Char('>') + node->m_Pipe.m_szLiquitPipe + '<'));
    }
    // Pipes carry the editor's numbers even where the editor never showed the system.
    EXPECT_FALSE(page.contains(QStringLiteral(">(0)<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">(7)<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">Open office<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">G02-2<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">MSBox<")));
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}
