#include "diagrams/wiring/WiringImages.h"

#include "core/base/ResultsFolder.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "diagrams/Controllers.h"
#include "diagrams/framework/DiagramPicture.h"
#include "diagrams/framework/tests/PixelProbe.h"
#include "diagrams/wiring/ElectricInEntity.h"
#include "diagrams/wiring/ElectricLineEntity.h"
#include "diagrams/wiring/ElectricOutEntity.h"
#include "diagrams/wiring/WiringNodes.h"
#include "diagrams/wiring/tests/WiringProject.h"
#include "platform/emf/EmfFormat.h"
#include "platform/emf/EmfPlayback.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>

namespace {

class WiringImages : public WiringDiagramProject
{};

} // namespace

// "/" is a separator of the folders and a character of the key: only the key's is replaced.
TEST_F(WiringImages, OnlyTheKeysSlashesAreReplaced)
{
    QDir(folder.path()).mkpath(QStringLiteral("result/image"));
    const QString base = folder.path() + QStringLiteral("/result/image/");
    EXPECT_EQ(ShownPath(WiringImagePath(QStringLiteral("System1"), QStringLiteral(".emf"))),
              base + QStringLiteral("System1_Electric.emf"));
    EXPECT_EQ(ShownPath(WiringImagePath(QStringLiteral("A/B\\C"), QStringLiteral(".bmp"))),
              base + QStringLiteral("A_B_C_Electric.bmp"));
}

// A drawing counts only when this run wrote it for what the system shows now.
TEST_F(WiringImages, ADrawingIsFreshOnlyForTheSystemItWasWrittenFor)
{
    CUnitSystem* system = System(QStringLiteral("S1"), 2);
    const QString path = WiringImagePath(system->m_szKeyName, QStringLiteral(".emf"));
    const auto fresh = [&] {
        return IsWiringImageFresh(path, WiringSignature(*system, project));
    };
    EXPECT_FALSE(fresh());
    // A file of that name left from another project or run does not count.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    EXPECT_FALSE(fresh());

    ASSERT_TRUE(Draw(system));
    EXPECT_TRUE(fresh());

    struct Change
    {
        const char* what;
        std::function<void()> make, undo;
    };
    CInUnitMap* first = Indoor(system, 0);
    const Change changes[] = {
        {"controller", [&] { first->m_szControlModel = QStringLiteral("WC-01"); },
         [&] {
             first->m_szControlModel.clear();
         }},
        {"feet", [&] { project.m_nUnit = 1; },
         [&] {
             project.m_nUnit = 0;
         }},
        {"unit", [&] { first->m_pUnit = nullptr; },
         [&, unit = first->m_pUnit] {
             first->m_pUnit = unit;
         }},
        {"label", [&] { room->m_szRoomNo = QStringLiteral("102"); },
         [&] {
             room->m_szRoomNo = QStringLiteral("101");
         }},
        {"key", [&] { system->m_szKeyName = QStringLiteral("System5"); },
         [&] {
             system->m_szKeyName = QStringLiteral("System0");
         }},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_FALSE(fresh()) << change.what;
        change.undo();
        EXPECT_TRUE(fresh()) << change.what;
    }

    // Written over by another hand: not ours any more.
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::Append));
    other.write("x");
    other.close();
    EXPECT_FALSE(fresh());
}

// A click that changes nothing drawn writes nothing; a moved unit or a lost bitmap does.
TEST_F(WiringImages, DrawingsAreWrittenAgainOnlyWhenWhatTheyShowChanged)
{
    CUnitSystem* system = System(QStringLiteral("S1"), 2);
    ASSERT_TRUE(Draw(system));
    const QString emf = diagram.ImagePath();
    const QString bmp = WiringImagePath(system->m_szKeyName, QStringLiteral(".bmp"));
    const QDateTime written = QFileInfo(emf).lastModified();
    QThread::msleep(20);
    ASSERT_TRUE(diagram.BuildWires(project));
    EXPECT_EQ(QFileInfo(emf).lastModified(), written);

    QFile::remove(bmp);
    ASSERT_TRUE(diagram.BuildWires(project));
    EXPECT_TRUE(QFileInfo::exists(bmp));

    const QDateTime again = QFileInfo(emf).lastModified();
    QThread::msleep(20);
    diagram.InEntities()[1]->MoveRect(0, 10);
    ASSERT_TRUE(diagram.BuildWires(project));
    EXPECT_NE(QFileInfo(emf).lastModified(), again);
}

TEST_F(WiringImages, TheResultsStepNamesTheFirstSystemWithoutAFreshWiringDrawing)
{
    CUnitSystem* first = System(QStringLiteral("North"), 2);
    CUnitSystem* second = System(QStringLiteral("South"), 1);
    ASSERT_TRUE(Draw(first));
    EXPECT_EQ(CheckWiringImages(project, 1), 0);
    EXPECT_EQ(user.messageTexts(), QStringList{"South system haven't finished wiring drawing"});

    ASSERT_TRUE(Draw(second));
    user.messages.clear();
    EXPECT_EQ(CheckWiringImages(project, 1), 1);
    EXPECT_EQ(CheckWiringImages(project, 0), 0); // the piping calculation's answer stands
    EXPECT_TRUE(user.messages.isEmpty());

    Indoor(first, 1)->m_szControlModel = QStringLiteral("WC-01");
    EXPECT_EQ(CheckWiringImages(project, 1), 0);
    EXPECT_EQ(user.messageTexts(), QStringList{"North system haven't finished wiring drawing"});
}

// The delivered catalogue: a combination of three modules and eight wall units, written as a
// metafile that the player reads, and its bitmap twin showing what the diagram paints.
TEST_F(WiringImages, TheMetafileAndItsBitmapTwinShowTheDiagram)
{
    if (!folder.copyFromBuild(QStringLiteral("Product.mdb")))
        GTEST_SKIP() << "no Product.mdb in the built program folder";
    for (const QString& name :
         QDir(BuiltProgramDir() + QStringLiteral("/bmp")).entryList(QDir::Files))
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("bmp/") + name));
    CAdoConnection db;
    ASSERT_EQ(db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1), 1);
    SetProductDb(&db);
    CProductIndex index;
    ASSERT_EQ(LoadProductIndex(index), 1);

    CUnitSystem* system = System(QStringLiteral("S1"), 8);
    COutUnit& outdoor = system->m_OutUnit;
    outdoor.m_szProductName = QStringLiteral("OUTDOOR-24-88HP");
    outdoor.m_szContents = QStringLiteral("VRF-A");
    outdoor.m_szRefrigerant = QStringLiteral("R410A");
    outdoor.m_szModel = QStringLiteral("VCA-1300");
    for (int i = 0; i < 8; ++i) {
        CUnit& unit = *Indoor(system, i)->m_pUnit;
        unit.m_szProductName = QStringLiteral("WALL-MOUNTED");
        unit.m_szContents = QStringLiteral("VRF-A");
        unit.m_szRefrigerant = QStringLiteral("R410A");
        unit.m_szModel = QStringLiteral("AW-28");
    }
    // Controllers beside the first two units, as the controller page gives them: the report's
    // drawing shows them as the wiring page does.
    LoadControllerCatalogue(host.catalogue);
    for (int i : {0, 1}) {
        Indoor(system, i)->m_szControlModel = QStringLiteral("WC-01");
        Indoor(system, i)->m_bDrawController = 1;
    }
    QStringList modules;
    ASSERT_TRUE(GetModulePictures(outdoor, modules));
    ASSERT_EQ(modules.size(), 3);
    const bool drawn = Draw(system);
    SetProductDb(nullptr);
    g_pProductIndex = nullptr;
    ASSERT_TRUE(drawn);
    const CElectricOutEntity& out = *diagram.OutEntity();
    EXPECT_EQ(out.ModulePictures(), modules);
    EXPECT_FALSE(diagram.InEntities()[0]->GetFileName().isEmpty());

    QFile file(diagram.ImagePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray emf = file.readAll();
    const auto header = ReadEmfHeader(emf);
    ASSERT_TRUE(header);
    const QSize size = DiagramPicturePixels(DiagramPictureFrame(container));
    EXPECT_EQ(EmfFramePixelSize(*header), size);
    EXPECT_FALSE(EmfToSvg(emf).isEmpty());

    QString bmp = diagram.ImagePath();
    bmp.replace(QStringLiteral(".emf"), QStringLiteral(".bmp"));
    const QImage twin(bmp);
    ASSERT_EQ(twin.size(), size);
    const QImage direct = PaintedDiagram(container, size);
    const QPoint thirdModule = out.ModuleJoint(2, 0);
    const QRect firstPicture = diagram.InEntities()[0]->CanvasRect();
    const struct
    {
        const char* what;
        QPoint at;
        bool ink;
    } samples[] = {
        {"wire across the first row", {265, 273}, true},
        {"wire round the first row's end", {640, 400}, true},
        {"wire into the seventh unit", {90, 700}, true},
        {"joint under the third module's Q", thirdModule - QPoint(0, 4), true},
        {"link to the third module", out.ModuleJoint(2, 1) + QPoint(-30, 15), true},
        {"first unit's picture", {firstPicture.center().x(), firstPicture.top() + 20}, true},
        {"first unit's controller", diagram.InEntities()[0]->ControllerPictureBox().center(), true},
        {"second unit's controller link", diagram.InEntities()[1]->ControlPoint() + QPoint(0, 30),
         true},
        {"inside the first unit below its title", {165, 480}, false},
        {"between the rows", {300, 620}, false},
        {"beside the last unit", {600, 900}, false},
    };
    for (const auto& s : samples) {
        const QColor expected = direct.pixelColor(s.at);
        EXPECT_EQ(expected != QColor(Qt::white), s.ink) << s.what;
        EXPECT_LE(NearestColourDistance(twin, s.at, expected), s.ink ? 400 : 30) << s.what;
    }
    EXPECT_EQ(direct.pixelColor(265, 273), QColor(255, 0, 0));
}
