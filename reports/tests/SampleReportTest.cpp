#include "core/base/ResultsFolder.h"
#include "core/base/Table.h"
#include "core/base/tests/PrintQString.h"
#include "core/services/ProductDatabase.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/testing/WholeTableReads.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"
#include "reports/ReportTables.h"
#include "reports/ReportView.h"
#include "reports/ResultReport.h"
#include "reports/WordReport.h"
#include "reports/testing/SampleProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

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

// A copy of the folder and everything below it.
bool CopyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

// The sample project calculated in a program folder holding the given files of the build.
class SampleReport : public ::testing::Test
{
protected:
    void calculate(std::initializer_list<const char*> files)
    {
        for (const char* name : files)
            ASSERT_TRUE(folder.copyFromBuild(QLatin1String(name))) << name;
        catalogue.emplace(); // opens the folder's Product.mdb, so after the copies
        ASSERT_TRUE(catalogue->ok());
        BuildSampleProject(project);
        ASSERT_EQ(CalculateSampleProject(project), 3)
            << user.messageTexts().join('\n').toStdString();
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    std::optional<SampleCatalogue> catalogue;
    CProject project;
};

TEST_F(SampleReport, ThreeSystemsTenRoomsFromCalculationToPage)
{
    ASSERT_NO_FATAL_FAILURE(calculate({"Product.mdb", "style/Html.dat"}));
    // The drawings' bitmaps as the piping page writes them, into the folder the window claimed
    // as it opened, and the catalogue's pictures.
    ASSERT_EQ(ResultsFolderLabel(), QStringLiteral("result"));
    for (const auto& system : project.UnitSystems()) {
        QImage drawing(1600, 1200, QImage::Format_RGB888);
        drawing.fill(Qt::white);
        for (int x = 100; x < 1500; ++x)
            drawing.setPixelColor(x, 600, Qt::red);
        ASSERT_TRUE(drawing.save(
            folder.file(QStringLiteral("result/image/%1.bmp").arg(system->m_szKeyName)), "BMP"));
    }
    QDir(folder.path()).mkpath(QStringLiteral("bmp"));
    for (const QString& name :
         QDir(BuiltProgramDir() + QStringLiteral("/bmp")).entryList(QDir::Files))
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("bmp/") + name));
    // A central controller and a gateway, shown by their link pictures after the chapters.
    CControllerCatalogue controllers;
    LoadControllerCatalogue(controllers);
    ASSERT_FALSE(controllers.m_CentrAr.isEmpty());
    ASSERT_FALSE(controllers.m_NetWorkAr.isEmpty());
    controllers.m_CentrAr[0].m_nNum = 1;
    controllers.m_NetWorkAr[0].m_nNum = 2;

    const QString path = WriteResultReport(project, controllers);
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_EQ(NestingFault(page), QString());

    // The viewers read the page with its cells' styles gathered in one sheet: the document is
    // the same, every cell's border included.
    const QString view = ReportViewText(page);
    EXPECT_FALSE(view.contains(QRegularExpression(QStringLiteral("<T[DH][^>]* style="))));
    QTextDocument read;
    read.setHtml(page);
    QTextDocument viewed;
    viewed.setHtml(view);
    EXPECT_TRUE(read.toHtml().contains(QStringLiteral("border-right-style:solid")));
    EXPECT_EQ(viewed.toHtml(), read.toHtml());

    // Every picture lies beside the page, in its image folder, as a PNG: the result folder is
    // sent to a client as it is, and the pages show every picture there, the program folder
    // gone.
    QTemporaryDir client;
    ASSERT_TRUE(CopyFolder(QFileInfo(path).absolutePath(), client.filePath(QStringLiteral("r"))));
    ASSERT_TRUE(QDir(folder.path())
                    .rename(QFileInfo(ShownPath(path)).dir().dirName(), QStringLiteral("gone")));
    ASSERT_TRUE(QDir(folder.path()).rename(QStringLiteral("bmp"), QStringLiteral("gone-bmp")));
    QTextDocument sent;
    sent.setBaseUrl(QUrl::fromLocalFile(client.filePath(QStringLiteral("r/result.htm"))));
    static const QRegularExpression img(QStringLiteral("<IMG src=\"([^\"]+)\""),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList sources;
    for (const auto& m : img.globalMatch(page)) {
        const QString src = m.captured(1);
        sources << src;
        EXPECT_TRUE(src.startsWith(QStringLiteral("image/")) &&
                    src.endsWith(QStringLiteral(".png")))
            << src.toStdString();
        QFile copy(client.filePath(QStringLiteral("r/") + src));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << src.toStdString();
        EXPECT_TRUE(copy.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) << src.toStdString();
        EXPECT_LT(copy.size(), 100 * 1024) << src.toStdString();
        const QImage shown =
            qvariant_cast<QImage>(sent.resource(QTextDocument::ImageResource, QUrl(src)));
        EXPECT_FALSE(shown.isNull()) << src.toStdString();
    }
    QStringList expected;
    for (const auto& system : project.UnitSystems())
        expected << QStringLiteral("image/%1.png").arg(system->m_szKeyName);
    QStringList links;
    CollectControllerPictures(links, controllers);
    ASSERT_EQ(links.size(), 2);
    for (const QString& link : links)
        expected << QStringLiteral("image/") + QFileInfo(link).completeBaseName() + ".png";
    EXPECT_EQ(sources, expected);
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
        for (const auto& node : system->m_EquipmentAr) {
            if (node->m_nStyle != kOutdoorUnit) {
                EXPECT_TRUE(page.contains(QLatin1Char('>') + node->m_Pipe.m_szLiquitPipe + '<'));
            }
        }
    }
    // Pipes carry the editor's numbers even where the editor never showed the system.
    EXPECT_FALSE(page.contains(QStringLiteral(">(0)<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">(7)<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">Open office<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">G02-2<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">MSBox<")));
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

// Each unit's specifications are read again for the results page and the Word report, and
// each product table they come from is read once for the whole document, not once a unit: the
// sample's heat-pump system has several units of one model.
TEST_F(SampleReport, EachProductTableIsReadOnceForAWholeDocument)
{
    ASSERT_NO_FATAL_FAILURE(
        calculate({"Product.mdb", "style/Html.dat", "result/Calculate And Selection Result.dotx"}));
    CControllerCatalogue controllers;
    const struct
    {
        const char* what;
        std::function<QString()> write;
    } writers[] = {
        {"the results page",
         [&] {
             return WriteResultReport(project, controllers);
         }},
        {"the Word report",
         [&] {
             return ExportWordReport(project, controllers);
         }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.what);
        QString path;
        {
            const WholeTableReads reads(*ProductDb());
            path = writer.write();
            EXPECT_FALSE(reads.Counts().empty());
            for (const auto& [query, times] : reads.Counts())
                EXPECT_EQ(times, 1) << query.toStdString();
        }
        ASSERT_FALSE(path.isEmpty());
    }
    // The specifications as the units read them on their own.
    QFile file(ResultReportPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    for (const auto& system : project.UnitSystems())
        for (const auto& node : system->m_EquipmentAr)
            if (node->m_nStyle == kIndoorUnit)
                if (CUnit* unit = static_cast<CInUnitMap&>(*node).m_pUnit) {
                    CUnit alone = *unit;
                    alone.m_szAirFlow.clear();
                    alone.m_szPower.clear();
                    ASSERT_EQ(alone.LoadSpecifications(), 1);
                    EXPECT_TRUE(page.contains(QLatin1Char('>') + alone.m_szAirFlow + '<'));
                    EXPECT_TRUE(page.contains(QLatin1Char('>') + alone.m_szPower + '<'));
                }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join('\n').toStdString();
}

// The office the program folder holds: room 2002's loads were typed in, so it has no sensible
// load of its own, and neither the page's table nor the document's fills one in from its
// unit's rating. The sensible columns are shown where the outdoor unit's tables give the units
// an available sensible capacity, as a series with sensible tables does.
TEST_F(SampleReport, ARoomWithoutSensibleLoadRequiresNoneInThePageOrTheDocument)
{
    for (const char* name : {"Product.mdb", "samples/office.csp"})
        ASSERT_TRUE(folder.copyFromBuild(QLatin1String(name))) << name;
    catalogue.emplace();
    ASSERT_TRUE(catalogue->ok());
    ASSERT_EQ(project.Load(folder.path() + QStringLiteral("/samples/office.csp")), 1);
    int seen = 0;
    for (const auto& system : project.UnitSystems()) {
        for (CRowData* row : system->m_SystemRows)
            row->m_Unit.m_szAvailableSCoolLoad = QStringLiteral("3.5");
        for (const SpecHeader header : {SpecHeader::Page, SpecHeader::Document}) {
            const SpecificationTable specs = SpecificationsTable(project, *system, header);
            const CTable& table = *specs.table;
            for (int row = 1; row < table.GetRowCount(); ++row) {
                if (table.GetItem(row, 0) != QLatin1String("2002"))
                    continue;
                ++seen;
                ASSERT_TRUE(specs.sensible) << "the units' available sensible capacities shown";
                EXPECT_EQ(table.GetItem(row, 3), QStringLiteral("3.43")); // its typed load
                EXPECT_EQ(table.GetItem(row, 4), QStringLiteral("N/A"));
                // The system's required sensible capacity is not known either.
                EXPECT_EQ(table.GetItem(table.GetRowCount() - 1, 4), QStringLiteral("N/A"));
            }
        }
    }
    EXPECT_EQ(seen, 2);
}
