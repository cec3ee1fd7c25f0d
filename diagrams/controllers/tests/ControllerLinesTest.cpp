#include "diagrams/controllers/ControllerLines.h"

#include "core/base/Files.h"
#include "core/base/tests/PrintQString.h"
#include "diagrams/controllers/tests/ControllerProject.h"

namespace {

class ControllerLines : public ControllerProject
{};

} // namespace

TEST_F(ControllerLines, OneLinePerIndoorUnitOverTheSystemsInOrder)
{
    // A unitless node keeps its line; it is named by its number.
    Indoor(south, 1)->m_pUnit = nullptr;
    Line(1)->m_szControlModel = QStringLiteral("WC-01");
    Line(4)->m_szControlModel = QStringLiteral("XX-9"); // no longer in the catalogue
    const QList<ControllerLine> lines = ::ControllerLines(project, host.catalogue);
    ASSERT_EQ(lines.size(), 5);
    const char* const systems[] = {"North", "North", "North", "South", "South"};
    const char* const labels[] = {"101-1", "101-2", "101-3", "101-4", "IU-2"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].system, QLatin1String(systems[i])) << i;
        EXPECT_EQ(lines[i].unit, QLatin1String(labels[i])) << i;
    }
    EXPECT_EQ(lines[0].unitModel, QStringLiteral("IU-2.8"));
    EXPECT_EQ(lines[4].unitModel, QString());
    EXPECT_EQ(lines[4].typePicture, QString());
    EXPECT_EQ(lines[0].controller.picture, GetBmpDirectory() + QStringLiteral("wired.bmp"));
    EXPECT_EQ(lines[0].controller.model, QStringLiteral("WC-01"));
    EXPECT_EQ(lines[0].controller.name, QStringLiteral("WC-01 name"));
    EXPECT_EQ(lines[3].controller.model, QStringLiteral("XX-9"));
    EXPECT_EQ(lines[3].controller.picture, QString());
    EXPECT_EQ(lines[3].controller.name, QString());
    EXPECT_EQ(lines[1].controller.model, QString());
    EXPECT_EQ(lines[1].controller.picture, QString());
}

TEST_F(ControllerLines, TheTitleLineAndLinesPastTheLastHaveNoNode)
{
    EXPECT_EQ(ControllerLineNode(project, 0), nullptr);
    EXPECT_EQ(ControllerLineNode(project, -1), nullptr);
    EXPECT_EQ(ControllerLineNode(project, 1), Line(1));
    EXPECT_EQ(ControllerLineNode(project, 4), Line(4));
    EXPECT_EQ(ControllerLineNode(project, 5), Line(5));
    EXPECT_EQ(ControllerLineNode(project, 6), nullptr);
}
