#include "core/base/tests/PrintQString.h"
#include "core/testing/DiskSyncs.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/SmallDisk.h"
#include "load/LoadItems.h"
#include "project/tests/ProjectBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ProjectFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.SetHost(&host);
        CControlStyle central;
        central.m_szModel = QStringLiteral("CCM-03");
        host.catalogue.m_CentrAr.append(central);
        host.catalogue.m_NetWorkAr.append(central);
    }
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Saves, reopens and saves again: the two files must be the same, node for node.
    void ExpectRoundTrip(const char* name)
    {
        CIDPEx first, second;
        ASSERT_TRUE(SavedTree(project, file(name), first)) << name;
        ASSERT_EQ(project.Load(file(name)), 1) << name;
        ASSERT_TRUE(SavedTree(project, file(name), second)) << name;
        EXPECT_EQ(TreeDifferences(first, second).join(QLatin1Char(' ')).toStdString(), "") << name;
    }

    QTemporaryDir dir;
    InteractionRecorder user;
    FakeHost host;
    CProject project;
};

// Each shape the file must carry, built on an empty project.
struct Shape
{
    const char* name;
    std::function<void(CProject&)> build;
};

void TwoFloorsBothModes(CProject& project, int mode)
{
    project.m_nLoadCalculation = mode;
    for (const char* name : {"一层", "二层"}) {
        CFloor* floor = project.AddFloor();
        floor->m_szName = QString::fromUtf8(name);
        CRoom* room = build::Room(floor, QStringLiteral("会议室"), "4200");
        build::Room(floor, QStringLiteral("Office"));
        auto wall = std::make_unique<CParameterWall>();
        wall->m_szArea = QStringLiteral("12.5");
        wall->m_szK = QStringLiteral("1.2");
        wall->m_szDirection = QStringLiteral("South");
        room->AddItem(std::move(wall));
        room->Calculate();
    }
}

const Shape kShapes[] = {
    {"rough",
     [](CProject& p) {
         TwoFloorsBothModes(p, 1);
     }},
    {"detailed",
     [](CProject& p) {
         TwoFloorsBothModes(p, 0);
     }},
    {"rows in systems",
     [](CProject& p) {
         TwoFloorsBothModes(p, 1);
         build::System(p, QStringLiteral("系统A"));
         build::System(p, QStringLiteral("B"));
         const auto& floors = p.Floors();
         build::Row(p, floors[0]->Rooms()[0].get(), "2.8", QStringLiteral("系统A"));
         build::Row(p, floors[1]->Rooms()[1].get(), "3.6", QStringLiteral("B"));
         build::Row(p, floors[0]->Rooms()[0].get(), "4.5", QStringLiteral("B"));
     }},
    {"joint chain and one-sided joint",
     [](CProject& p) {
         CRoom* room = build::Room(p.AddFloor(), QStringLiteral("Hall"));
         CUnitSystem* s = build::System(p, QStringLiteral("S"));
         auto* a = build::Hang<CMP2Map>(s, build::Root(s), 0);
         auto* b = build::Hang<CMP2Map>(s, a, CMP2Map::kRight);
         build::Unit(s, a, CMP2Map::kLeft, build::Row(p, room, "2.8", QStringLiteral("S")));
         build::Unit(s, b, CMP2Map::kLeft, build::Row(p, room, "3.6", QStringLiteral("S")));
         b->m_Pipe.m_szGasPipe = QStringLiteral("Ø15.88*1.0");
         b->m_Pipe.m_dbLength = 7.5;
         b->m_szModel = QStringLiteral("FQZHN-01D");
     }},
    {"distributor with a joint and MS box",
     [](CProject& p) {
         CRoom* room = build::Room(p.AddFloor(), QStringLiteral("Hall"));
         CUnitSystem* s = build::System(p, QStringLiteral("S"));
         s->m_bIsThree = 1;
         auto* box = build::Hang<CMSMap>(s, build::Root(s), 0);
         box->m_Pipe.m_szGasPipe1 = QStringLiteral("Φ12.7*1.0");
         auto* mp4 = build::Hang<CMP4Map>(s, box, 0);
         mp4->m_nCount = 2;
         build::Unit(s, mp4, 0, build::Row(p, room, "2.2", QStringLiteral("S")))->m_szControlModel =
             QStringLiteral("KJR-10");
         auto* joint = build::Hang<CMP2Map>(s, mp4, 1);
         build::Unit(s, joint, CMP2Map::kRight, build::Row(p, room, "1.8", QStringLiteral("S")));
         auto* root = static_cast<COutUnitMap*>(build::Root(s));
         root->m_bHasElePoint = true;
         root->m_ElePoint = {35, 100};
     }},
};

TEST_F(ProjectFile, EveryShapeReadsBackAsWritten)
{
    for (const Shape& shape : kShapes) {
        project.Clear();
        project.m_szProjectName = QStringLiteral("大厦");
        host.catalogue.m_CentrAr[0].m_nNum = 3;
        shape.build(project);
        project.RenumberRows();
        ExpectRoundTrip(shape.name);
        EXPECT_EQ(project.m_szProjectName, QStringLiteral("大厦"));
        EXPECT_EQ(host.catalogue.m_CentrAr[0].m_nNum, 3);
    }
    EXPECT_TRUE(user.messages.isEmpty()) << user.messageTexts().join(',').toStdString();
}

TEST_F(ProjectFile, TreesComeBackWithTheirLinksParentsAndSizes)
{
    kShapes[4].build(project);
    // Both selection flags share one key in the file: the second one's value comes back.
    build::Root(project.UnitSystems()[0].get())->Child(0)->m_bSelected[0] = 1;
    ASSERT_EQ(project.Save(file("tree.csp")), 1);
    ASSERT_EQ(project.Load(file("tree.csp")), 1);
    const CUnitSystem* s = project.UnitSystems()[0].get();
    ASSERT_EQ(s->m_EquipmentAr.size(), 6u);
    const CEquipmentMap* box = build::Root(const_cast<CUnitSystem*>(s))->Child(0);
    ASSERT_EQ(box->m_nStyle, kMsBox);
    EXPECT_EQ(box->m_bSelected[0], 0);
    EXPECT_EQ(box->m_bSelected[1], 0);
    EXPECT_EQ(box->m_Pipe.m_szGasPipe1, QStringLiteral("Φ12.7*1.0"));
    const CEquipmentMap* mp4 = box->Child(0);
    ASSERT_EQ(mp4->m_nStyle, kDistributor);
    EXPECT_EQ(static_cast<const CMP4Map*>(mp4)->m_nCount, 2);
    const CEquipmentMap* joint = mp4->Child(1);
    ASSERT_EQ(joint->m_nStyle, kBranchJoint);
    EXPECT_EQ(joint->m_pParent, mp4);
    EXPECT_DOUBLE_EQ(mp4->GetConnectedCapacity(), 2.2 + 1.8);
    EXPECT_EQ(static_cast<const CInUnitMap*>(mp4->Child(0))->m_szControlModel,
              QStringLiteral("KJR-10"));
    EXPECT_EQ(static_cast<const COutUnitMap*>(s->m_EquipmentAr[0].get())->m_ElePoint,
              QPoint(35, 100));
    EXPECT_EQ(joint->Child(CMP2Map::kLeft)->m_nStyle, kEmptySlot);
}

// Each size chosen by hand keeps its own mark through the file; a file of an earlier version
// marked a whole pipe with 1: the sizes it has count as chosen, an empty one does not.
TEST_F(ProjectFile, SizesChosenByHandKeepTheirMarksAndEarlierFilesMarkWholePipes)
{
    kShapes[4].build(project);
    CUnitSystem* s = project.UnitSystems()[0].get();
    CEquipmentMap* box = build::Root(s)->Child(0);
    CEquipmentMap* joint = box->Child(0)->Child(1);
    box->m_Pipe.m_szLiquitPipe = QStringLiteral("Φ9.52*0.8");
    box->m_Pipe.m_szGasPipe = QStringLiteral("Φ15.88*1.0");
    box->m_Pipe.m_nSizedByHand = kHandGas1;
    joint->m_Pipe.m_szLiquitPipe = QStringLiteral("Φ6.35*0.8");
    joint->m_Pipe.m_szGasPipe = QStringLiteral("Φ12.7*1.0");
    joint->m_Pipe.m_nSizedByHand = kHandLiquid;
    const int boxAt = s->GetEquipmentIndex(box);
    const int jointAt = s->GetEquipmentIndex(joint);
    ASSERT_EQ(project.Save(file("marks.csp")), 1);
    ASSERT_EQ(project.Load(file("marks.csp")), 1);
    s = project.UnitSystems()[0].get();
    EXPECT_EQ(s->m_EquipmentAr[boxAt]->m_Pipe.m_nSizedByHand, kHandGas1);
    EXPECT_EQ(s->m_EquipmentAr[jointAt]->m_Pipe.m_nSizedByHand, kHandLiquid);

    CIDPEx tree;
    ASSERT_EQ(tree.LoadFile(file("marks.csp")), 1);
    const auto key = [](int at) {
        return QStringLiteral("UnitSystem\\System0\\EquipmentAr\\Equipment%1\\PIPE\\SizedByHand")
            .arg(at);
    };
    for (const int at : {boxAt, jointAt})
        tree.SetInt(key(at), 1);
    ASSERT_EQ(tree.SaveFile(file("marks.csp")), 1);
    ASSERT_EQ(project.Load(file("marks.csp")), 1);
    s = project.UnitSystems()[0].get();
    EXPECT_EQ(s->m_EquipmentAr[boxAt]->m_Pipe.m_nSizedByHand, kHandLiquid | kHandGas | kHandGas1);
    EXPECT_EQ(s->m_EquipmentAr[jointAt]->m_Pipe.m_nSizedByHand, kHandLiquid | kHandGas)
        << "not its empty second gas";
}

TEST_F(ProjectFile, DiameterSignsAreStoredAsAtAndReadAsTheDataSign)
{
    kShapes[3].build(project);
    ASSERT_EQ(project.Save(file("signs.csp")), 1);
    CIDPEx tree;
    ASSERT_EQ(tree.LoadFile(file("signs.csp")), 1);
    QString stored;
    tree.GetString("UnitSystem\\System0\\EquipmentAr\\Equipment2\\PIPE\\m_szGasPipe", stored);
    EXPECT_EQ(stored, QStringLiteral("@15.88*1.0"));
    tree.SetString("UnitSystem\\System0\\EquipmentAr\\Equipment2\\PIPE\\m_szLiquitPipe",
                   QStringLiteral("?9.52*0.8"));
    tree.SetString("UnitSystem\\System0\\EquipmentAr\\Equipment2\\PIPE\\m_szGasPipe1",
                   QStringLiteral("@28.58*1.2")); // a two-pipe system reads it empty
    ASSERT_EQ(tree.SaveFile(file("signs.csp")), 1);
    ASSERT_EQ(project.Load(file("signs.csp")), 1);
    const PIPE& pipe = project.UnitSystems()[0]->m_EquipmentAr[2]->m_Pipe;
    EXPECT_EQ(pipe.m_szGasPipe, QStringLiteral("Φ15.88*1.0"));
    EXPECT_EQ(pipe.m_szLiquitPipe, QStringLiteral("Φ9.52*0.8"));
    EXPECT_TRUE(pipe.m_szGasPipe1.isEmpty());
    EXPECT_DOUBLE_EQ(project.UnitSystems()[0]->m_EquipmentAr[2]->GetEquivalentLength(), 8.0);
}

// A new project and an opened file without keys start alike: what belonged to the old project
// goes, the user's choices stay (the project page or the file sets them).
TEST_F(ProjectFile, NewAndOpenForgetTheOldProjectButKeepTheUsersChoices)
{
    CIDPEx bare;
    bare.SetString("VER", QStringLiteral("QJ1.0"));
    ASSERT_EQ(bare.SaveFile(file("bare.csp")), 1);
    const std::pair<const char*, std::function<void(CProject&)>> actions[] = {
        {"new",
         [](CProject& p) {
             p.Clear();
         }},
        {"open",
         [this](CProject& p) {
             ASSERT_EQ(p.Load(file("bare.csp")), 1);
         }},
    };
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        project.m_szFilePath = file("old.csp");
        project.m_bLoad = project.m_bSelect = project.m_bOUSelect = project.m_bEnd = 1;
        project.m_nTempDegree = 1;
        project.m_nUnit = 1;
        project.m_nLoadCalculation = 0;
        project.m_szSummeryDry = QStringLiteral("38");
        project.m_szWinterWet = QStringLiteral("-3");
        host.catalogue.m_CentrAr[0].m_nNum = 4;
        host.catalogue.m_CentrAr[0].m_bSelect = 1;
        build::Room(project.AddFloor(), QStringLiteral("Old room"));
        // The user's choices.
        project.m_szProjectName = QStringLiteral("Old");
        project.m_szPress = QStringLiteral("85000");
        project.m_szLatitude = QStringLiteral("40");
        project.m_dbCoolTemp = 22.0;
        project.m_nSelection = 1;
        project.m_nUnitIndex = 2;
        project.m_bPrintPrice = 0;
        project.m_nLabelLoad = 0;

        act(project);
        EXPECT_EQ(project.m_szFilePath, *name == 'n' ? QString() : file("bare.csp"));
        EXPECT_EQ(project.m_bLoad + project.m_bSelect + project.m_bOUSelect + project.m_bEnd, 0);
        EXPECT_EQ(project.m_nTempDegree, 0);
        EXPECT_EQ(project.m_nUnit, 0);
        EXPECT_EQ(project.m_nLoadCalculation, 1);
        EXPECT_EQ(project.m_szSummeryDry, QStringLiteral("35"));
        EXPECT_EQ(project.m_szWinterWet, QStringLiteral("6"));
        EXPECT_EQ(project.SolarData()->m_dbMaxTemp, 35.0);
        EXPECT_EQ(project.SolarData()->m_dbLatitude, 40.0);
        EXPECT_EQ(host.catalogue.m_CentrAr[0].m_nNum, 0);
        EXPECT_EQ(host.catalogue.m_CentrAr[0].m_bSelect, 0);
        EXPECT_TRUE(project.Floors().empty());

        EXPECT_EQ(project.m_szProjectName, QStringLiteral("Old"));
        EXPECT_EQ(project.m_szPress, QStringLiteral("85000"));
        EXPECT_EQ(project.m_szLatitude, QStringLiteral("40"));
        EXPECT_EQ(project.m_dbCoolTemp, 22.0);
        EXPECT_EQ(project.m_nSelection, 1);
        EXPECT_EQ(project.m_nUnitIndex, 2);
        EXPECT_EQ(project.m_bPrintPrice, 0);
        EXPECT_EQ(project.m_nLabelLoad, 0);
    }
}

TEST_F(ProjectFile, OpeningReadsTheFloorsAndMethodsTheFileHolds)
{
    CIDPEx bare;
    bare.SetString("VER", QStringLiteral("QJ1.0"));
    bare.SetInt("m_nSelection", 2);
    bare.SetInt("m_nLoadCalculation", 0);
    bare.SetInt("Building", 3); // the middle floor is missing: two floors
    bare.SetString("Building\\0\\m_szName", QStringLiteral("一层"));
    bare.SetString("Building\\2\\m_szName", QStringLiteral("三层"));
    ASSERT_EQ(bare.SaveFile(file("bare.csp")), 1);

    build::Room(project.AddFloor(), QStringLiteral("Old room"));
    ASSERT_EQ(project.Load(file("bare.csp")), 1);
    ASSERT_EQ(project.Floors().size(), 2u);
    EXPECT_EQ(project.Floors()[1]->m_szName, QStringLiteral("三层"));
    EXPECT_EQ(project.FindFloor(QStringLiteral("Floor1")), nullptr); // the old project's
    EXPECT_EQ(host.selectionMode, 0);
    EXPECT_EQ(host.detailed, 1);
    EXPECT_EQ(project.m_szFilePath, file("bare.csp"));
}

TEST_F(ProjectFile, DamagedFilesAreRefusedWithoutLeavingTheirPath)
{
    project.m_szProjectName = QStringLiteral("Mine");
    ASSERT_EQ(project.Save(file("good.csp")), 1);
    QFile garbage(file("garbage.csp"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a node tree at all");
    garbage.close();
    struct Case
    {
        const char* version; // none: not a node tree
        const char* message;
    };
    for (const Case& c :
         {Case{nullptr, "File open failed"}, Case{"", "Data file Version Incorrect"},
          Case{"QJ2.0", "Data file Version Incorrect"}}) {
        QString path = file("garbage.csp");
        if (c.version) {
            CIDPEx tree;
            tree.SetString("ProjectName", QStringLiteral("Other"));
            if (*c.version)
                tree.SetString("VER", QString::fromLatin1(c.version));
            path = file("version.csp");
            ASSERT_EQ(tree.SaveFile(path), 1);
        }
        user.messages.clear();
        ASSERT_EQ(project.Load(file("good.csp")), 1);
        EXPECT_EQ(project.Load(path), 0);
        EXPECT_EQ(user.messageTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(project.m_szFilePath.isEmpty());
        EXPECT_EQ(project.m_szProjectName, QStringLiteral("Mine")) << "nothing of it was read";
        host.saveStyle = 1;
        project.AutoSaveAfterEdit(); // no path: the user's file stays
        host.saveStyle = 0;
        EXPECT_TRUE(QFile::exists(path));
    }
}

// Another program (or another window) writes the project's file: the project sees it by the
// file's bytes, its automatic saves leave that file alone and say so once, and its own save
// makes the file its own again.
TEST_F(ProjectFile, SeesAnotherProgramsWriteAndItsSavesWithoutAskingLeaveIt)
{
    const QString path = file("shared.csp");
    const auto nameOnDisk = [&] {
        CIDPEx tree;
        QString name;
        return tree.LoadFile(path) && tree.GetString("ProjectName", name) ? name : QString();
    };
    const auto writeAsAnotherProgram = [&](const QString& name) {
        CIDPEx tree;
        ASSERT_TRUE(tree.LoadFile(path));
        tree.SetString("ProjectName", name);
        ASSERT_EQ(tree.SaveFile(path), 1);
    };
    project.m_szProjectName = QStringLiteral("Ours");
    project.m_szFilePath = path;
    EXPECT_TRUE(project.HasUnsavedWork()); // never written
    ASSERT_EQ(project.Save(path), 1);
    EXPECT_FALSE(project.FileChangedOnDisk());
    EXPECT_FALSE(project.HasUnsavedWork());
    project.m_szSurName = QStringLiteral("Engineer");
    EXPECT_TRUE(project.HasUnsavedWork());

    // The same bytes written again are no change.
    {
        QFile disk(path);
        ASSERT_TRUE(disk.open(QIODevice::ReadOnly));
        const QByteArray bytes = disk.readAll();
        disk.close();
        ASSERT_TRUE(disk.open(QIODevice::WriteOnly | QIODevice::Truncate));
        disk.write(bytes);
    }
    EXPECT_FALSE(project.FileChangedOnDisk());

    writeAsAnotherProgram(QStringLiteral("Theirs"));
    EXPECT_TRUE(project.FileChangedOnDisk());
    host.saveStyle = 1;
    project.AutoSaveAfterEdit();
    project.AutoSaveAfterEdit();
    EXPECT_EQ(project.AutoSave(), 0);
    EXPECT_EQ(nameOnDisk(), QStringLiteral("Theirs"));
    EXPECT_EQ(
        user.messageTexts(),
        QStringList{
            QStringLiteral("Another program changed this file after this window opened or saved "
                           "it:\n%1\nAutomatic saving stops until you save the project yourself.")
                .arg(path)});

    // The user chose to overwrite: the file is ours again, and so are the saves after edits.
    project.AgreeToOverwrite();
    ASSERT_EQ(project.Save(path), 1);
    EXPECT_FALSE(project.FileChangedOnDisk());
    project.m_szProjectSite = QStringLiteral("Site");
    project.AutoSaveAfterEdit();
    EXPECT_EQ(nameOnDisk(), QStringLiteral("Ours"));
    EXPECT_FALSE(project.HasUnsavedWork());

    // Read from the file counts as on disk; a file that is gone has not changed.
    writeAsAnotherProgram(QStringLiteral("Theirs again"));
    ASSERT_EQ(project.Load(path), 1);
    EXPECT_FALSE(project.FileChangedOnDisk());
    EXPECT_FALSE(project.HasUnsavedWork());
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(project.FileChangedOnDisk());
    EXPECT_EQ(project.AutoSave(), 1);
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(ProjectFile, AFailedSaveSaysSoAndKeepsTheLastSaveTime)
{
    const QDateTime before = QDateTime::fromSecsSinceEpoch(1000);
    host.lastSave = before;
    EXPECT_EQ(project.Save(dir.filePath(QStringLiteral("missing/folder/x.csp"))), 0);
    EXPECT_EQ(user.messages.size(), 1);
    EXPECT_EQ(host.lastSave, before);

    host.ready = 0; // start-up not finished: nothing written, nothing said
    EXPECT_EQ(project.Save(file("early.csp")), 0);
    EXPECT_FALSE(QFile::exists(file("early.csp")));
    EXPECT_EQ(user.messages.size(), 1);
    host.ready = 1;
    EXPECT_EQ(project.Save(file("late.csp")), 1);
    EXPECT_NE(host.lastSave, before);
}

// The folder's sync failing once the new file took its place: the project was saved, nothing
// is said, and the saves after it go on, the file being this window's.
TEST_F(ProjectFile, AFolderSyncFailingAfterTheRenameStillCountsAsSaved)
{
    const QString path = file("synced.csp");
    project.m_szFilePath = path;
    ASSERT_EQ(project.Save(path), 1);
    project.m_szProjectName = QStringLiteral("Saved");
    OnNextSync(SyncOf::Folder, [] { return EIO; });
    EXPECT_EQ(project.Save(path), 1);
    EXPECT_FALSE(SyncArmed(SyncOf::Folder)) << "the folder's sync was made";
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_FALSE(project.HasUnsavedWork());

    project.m_szProjectSite = QStringLiteral("After");
    EXPECT_EQ(project.AutoSave(), 1);
    EXPECT_TRUE(user.messages.isEmpty());
    CProject reopened;
    reopened.SetHost(&host);
    ASSERT_EQ(reopened.Load(path), 1);
    EXPECT_EQ(reopened.m_szProjectName, "Saved");
    EXPECT_EQ(reopened.m_szProjectSite, "After");
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Adds floors of rooms until the project's file would hold at least `bytes`.
void Grow(CProject& project, const QString& scratch, qint64 bytes)
{
    for (int n = 0; QFileInfo(scratch).size() < bytes; ++n) {
        CFloor* floor = project.AddFloor();
        floor->m_szName = QStringLiteral("Floor %1").arg(n);
        for (int r = 0; r < 20; ++r)
            build::Room(floor, QStringLiteral("Office %1-%2").arg(n).arg(r));
        ASSERT_EQ(project.Save(scratch), 1);
    }
}

// A save that meets a full disk, whether at the file's last bytes or after its first pieces
// went out, keeps the project saved before whole, still opening, and tells which file failed.
TEST_F(ProjectFile, ASaveOnAFullDiskKeepsTheSavedProjectWhole)
{
    SmallDisk disk(1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    struct Case
    {
        const char* what;
        qint64 size;   // of the project file, at least
        bool partRoom; // room for all but the last pages of the new file, else none
    };
    const Case cases[] = {
        {"a small project, no room", 0, false},
        {"a large project, room for its first pieces", 70 * 1024, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CProject saved;
        saved.SetHost(&host);
        TwoFloorsBothModes(saved, 1);
        Grow(saved, file("measure.csp"), c.size);
        const QString path = disk.file("Tower.csp");
        ASSERT_EQ(saved.Save(path), 1);
        const QByteArray before = ReadAll(path);

        build::Room(saved.AddFloor(), QStringLiteral("Added"));
        ASSERT_EQ(saved.Save(file("measure.csp")), 1);
        const qint64 size = QFileInfo(file("measure.csp")).size();
        ASSERT_TRUE(disk.fill(c.partRoom ? size - 4096 : 0));
        user.messages.clear();
        EXPECT_EQ(saved.Save(path), 0);
        EXPECT_EQ(user.messageTexts(), QStringList{"File save failed\n" + path});
        EXPECT_EQ(ReadAll(path), before);
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{".filler", "Tower.csp"}));
        CProject reopened;
        reopened.SetHost(&host);
        EXPECT_EQ(reopened.Load(path), 1);
        EXPECT_EQ(reopened.Floors().size(), saved.Floors().size() - 1);
        disk.empty();
    }
}

// A disk with room for the new file but none for the lock file beside it is as full as any:
// the save says the file's save failed, as on a disk without room for its bytes, keeps the
// project saved before whole and leaves nothing of its own; with room again, it saves.
TEST_F(ProjectFile, ASaveWithoutRoomForItsLockFileIsToldAsAFullDisk)
{
    SmallDisk disk(1024 * 1024, 16);
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    TwoFloorsBothModes(project, 1);
    const QString path = disk.file("Tower.csp");
    ASSERT_EQ(project.Save(path), 1);
    const QByteArray before = ReadAll(path);
    build::Room(project.AddFloor(), QStringLiteral("Added"));

    ASSERT_TRUE(disk.fillFiles(1)); // for the new file
    EXPECT_EQ(project.Save(path), 0);
    EXPECT_EQ(user.messageTexts(), QStringList{"File save failed\n" + path});
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(
        QDir(disk.path()).entryList({".~vantro-*"}, QDir::Files | QDir::Hidden | QDir::System),
        QStringList{});

    disk.empty();
    user.messages.clear();
    EXPECT_EQ(project.Save(path), 1);
    EXPECT_EQ(user.messageTexts(), QStringList{});
}

// Saves after every edit, failing again and again while the disk stays full, tell the user
// once; once a save got through, the next failure is told again.
TEST_F(ProjectFile, AutoSavesOnAFullDiskTellOnceUntilOneSucceeds)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    host.saveStyle = 1; // save after every edit
    TwoFloorsBothModes(project, 1);
    const QString path = disk.file("Tower.csp");
    ASSERT_EQ(project.Save(path), 1);
    ASSERT_EQ(project.Load(path), 1); // the project's own file now
    const QByteArray before = ReadAll(path);
    const QString told = "File save failed\n" + path;

    ASSERT_TRUE(disk.fill());
    for (int edit = 0; edit < 5; ++edit) {
        build::Room(project.AddFloor(), QStringLiteral("Added"));
        project.AutoSaveAfterEdit();
    }
    EXPECT_EQ(user.messageTexts(), QStringList{told});
    EXPECT_EQ(ReadAll(path), before);

    disk.empty();
    project.AutoSaveAfterEdit();
    EXPECT_EQ(user.messageTexts(), QStringList{told});
    CIDPEx saved;
    int floors = 0;
    ASSERT_TRUE(saved.LoadFile(path) && saved.GetInt("Building", floors));
    EXPECT_EQ(size_t(floors), project.Floors().size());

    ASSERT_TRUE(disk.fill());
    project.AutoSaveAfterEdit();
    project.AutoSaveAfterEdit();
    EXPECT_EQ(user.messageTexts(), (QStringList{told, told}));
    EXPECT_EQ(project.Save(path), 0) << "a save the user asked for is always answered";
    EXPECT_EQ(user.messageTexts(), (QStringList{told, told, told}));
}

// The position of each node's parent in the list, -1 for none.
std::vector<int> ParentPositions(const CUnitSystem& system)
{
    std::vector<int> parents;
    for (const auto& node : system.m_EquipmentAr)
        parents.push_back(system.GetEquipmentIndex(node->m_pParent));
    return parents;
}

// Positions in a file that name nothing: no crash, no link the user never drew.
TEST_F(ProjectFile, OutOfRangePositionsDropOnlyWhatTheyName)
{
    CRoom* room = build::Room(project.AddFloor(), QStringLiteral("Hall"));
    CUnitSystem* s = build::System(project, QStringLiteral("S"));
    auto* joint = build::Hang<CMP2Map>(s, build::Root(s), 0);
    build::Unit(s, joint, CMP2Map::kRight, build::Row(project, room, "2.8", QStringLiteral("S")));
    build::Unit(s, joint, CMP2Map::kLeft, build::Row(project, room, "3.6", QStringLiteral("S")));
    ASSERT_EQ(project.Save(file("links.csp")), 1);
    CIDPEx tree;
    ASSERT_EQ(tree.LoadFile(file("links.csp")), 1);
    const char* system = "UnitSystem\\System0\\";
    auto key = [&](const char* rest) {
        return QString::fromLatin1(system) + QString::fromLatin1(rest);
    };
    tree.SetInt(key("RowList\\RowIndex0"), 99);                     // the first row is dropped ...
    tree.SetInt(key("EquipmentAr\\Equipment0\\NEXTEQUIPMENT"), 77); // ... the root's link
    tree.SetInt(key("EquipmentAr\\Equipment1\\LEFT_EQUIPMENT"), 1); // a loop onto itself
    tree.SetInt("RowListContent", 7);
    tree.SetInt(key("EquipmentAr"), 40);
    ASSERT_EQ(tree.SaveFile(file("links.csp")), 1);

    ASSERT_EQ(project.Load(file("links.csp")), 1);
    const CUnitSystem* loaded = project.UnitSystems()[0].get();
    ASSERT_EQ(loaded->m_EquipmentAr.size(), 3u); // the dropped row's unit is gone
    const CEquipmentMap* j = loaded->m_EquipmentAr[1].get();
    EXPECT_EQ(loaded->m_EquipmentAr[0]->Child(0), j); // as a root saved without its link
    EXPECT_EQ(j->Child(CMP2Map::kRight)->m_nStyle, kEmptySlot);
    EXPECT_EQ(j->Child(CMP2Map::kLeft)->m_nStyle, kEmptySlot);
    ASSERT_EQ(loaded->m_SystemRows.size(), 1);
    // The surviving node keeps the unit of its own row, not its neighbour's.
    const auto* unit = static_cast<const CInUnitMap*>(loaded->m_EquipmentAr[2].get());
    EXPECT_EQ(unit->m_pUnit->m_szCapacityCoolLoad, QStringLiteral("3.6"));
    EXPECT_EQ(project.m_RowList.size(), 2u);
}

// A root saved with the link -1, or with one that gives it no child, takes the node at list
// position 1, unless that gives the node a second parent; saved again, it opens the same.
TEST_F(ProjectFile, RootSavedWithoutItsLinkTakesTheSecondNode)
{
    CRoom* room = build::Room(project.AddFloor(), QStringLiteral("Hall"));
    CUnitSystem* s = build::System(project, QStringLiteral("S"));
    auto* first = build::Hang<CMP2Map>(s, build::Root(s), 0);       // Equipment1
    auto* second = build::Hang<CMP2Map>(s, first, CMP2Map::kRight); // Equipment2
    build::Unit(s, second, CMP2Map::kRight, build::Row(project, room, "2.8", QStringLiteral("S")));
    build::Unit(s, first, CMP2Map::kLeft, build::Row(project, room, "3.6", QStringLiteral("S")));
    ASSERT_EQ(project.Save(file("root.csp")), 1);

    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, int>> edits;
        int rootChild;        // list position of the root's child; -1: an empty slot
        int firstJointParent; // list position of the first joint's parent; -1: none
    };
    const Case cases[] = {
        {"as saved", {}, 1, 0},
        {"root without link", {{"Equipment0\\NEXTEQUIPMENT", -1}}, 1, 0},
        {"root's link names nothing", {{"Equipment0\\NEXTEQUIPMENT", 9}}, 1, 0},
        {"root's link names the root", {{"Equipment0\\NEXTEQUIPMENT", 0}}, 1, 0},
        {"root alone", {{"Equipment0\\NEXTEQUIPMENT", -1}, {"", 1}}, -1, -1},
        {"second node hangs elsewhere",
         {{"Equipment0\\NEXTEQUIPMENT", -1},
          {"Equipment1\\RIGHT_EQUIPMENT", -1},
          {"Equipment2\\RIGHT_EQUIPMENT", 1}},
         -1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIDPEx tree;
        ASSERT_EQ(tree.LoadFile(file("root.csp")), 1);
        for (const auto& [key, value] : c.edits)
            tree.SetInt(QStringLiteral("UnitSystem\\System0\\EquipmentAr") +
                            (*key ? QStringLiteral("\\") + QString::fromLatin1(key) : QString()),
                        value);
        ASSERT_EQ(tree.SaveFile(file("edited.csp")), 1);
        ASSERT_EQ(project.Load(file("edited.csp")), 1);
        const auto& nodes = project.UnitSystems()[0]->m_EquipmentAr;
        auto position = [&](const CEquipmentMap* node) {
            for (size_t i = 0; i < nodes.size(); ++i)
                if (nodes[i].get() == node)
                    return int(i);
            return -1;
        };
        EXPECT_EQ(position(nodes[0]->Child(0)), c.rootChild);
        if (c.rootChild < 0) {
            EXPECT_EQ(nodes[0]->Child(0)->m_nStyle, kEmptySlot);
        }
        if (nodes.size() > 1) {
            EXPECT_EQ(position(nodes[1]->m_pParent), c.firstJointParent);
        }
        const std::vector<int> opened = ParentPositions(*project.UnitSystems()[0]);
        ASSERT_EQ(project.Save(file("again.csp")), 1);
        ASSERT_EQ(project.Load(file("again.csp")), 1);
        EXPECT_EQ(ParentPositions(*project.UnitSystems()[0]), opened);
    }
}

// Links a damaged or hostile file may hold: the tree keeps what makes a tree, a loop loses its
// last link, a node hangs in the first slot that names it, and nothing hangs below the cap.
TEST_F(ProjectFile, DamagedLinksStillMakeATree)
{
    const int J = kBranchJoint, U = kIndoorUnit, O = kOutdoorUnit;
    struct Case
    {
        const char* name;
        std::vector<build::SavedNode> nodes;
        std::vector<int> parents;
    } cases[] = {
        {"plain tree", {{O, {1}}, {J, {2, 3}}, {U, {}}, {U, {}}}, {-1, 0, 1, 1}},
        {"two parents: the first wins",
         {{O, {1}}, {J, {3, 2}}, {J, {3, -1}}, {U, {}}},
         {-1, 0, 1, 1}},
        {"the outdoor unit below a joint", {{O, {1}}, {J, {0, -1}}}, {-1, 0}},
        {"a node below itself", {{O, {1}}, {J, {1, -1}}}, {-1, 0}},
        {"a loop of two: its head goes to the root saved without a link",
         {{O, {-1}}, {J, {2, -1}}, {J, {1, -1}}},
         {-1, 0, 1}},
        {"a loop of three: the link read last goes",
         {{O, {-1}}, {J, {-1, 3}}, {J, {1, -1}}, {J, {2, -1}}},
         {-1, 2, -1, 1}},
        {"a loop with a branch hanging off it",
         {{O, {-1}}, {J, {2, 4}}, {J, {3, -1}}, {J, {1, -1}}, {U, {}}},
         {-1, 0, 1, 2, 1}},
        {"a loop apart from a root that keeps its own link",
         {{O, {4}}, {J, {2, -1}}, {J, {1, -1}}, {U, {}}, {U, {}}},
         {-1, -1, 1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIDPEx tree;
        build::SystemByHand(tree, c.nodes);
        ASSERT_EQ(project.ReadTree(tree), 1);
        ASSERT_EQ(project.UnitSystems().size(), 1u);
        EXPECT_EQ(ParentPositions(*project.UnitSystems()[0]), c.parents);
    }
}

// A chain far deeper than any real system: it opens cut at the cap, every piece of it a tree
// the walks can sum, remove and save.
TEST_F(ProjectFile, ChainsBelowTheDepthCapAreCutIntoTrees)
{
    constexpr int kJoints = 3 * kMaxPipingDepth;
    const std::vector<build::SavedNode> nodes = build::JointChain(kJoints);
    CIDPEx tree;
    build::SystemByHand(tree, nodes);
    ASSERT_EQ(project.ReadTree(tree), 1);
    CUnitSystem& system = *project.UnitSystems()[0];
    ASSERT_EQ(system.m_EquipmentAr.size(), nodes.size());
    std::vector<int> tops;
    for (size_t i = 0; i < system.m_EquipmentAr.size(); ++i) {
        const CEquipmentMap& node = *system.m_EquipmentAr[i];
        EXPECT_LE(node.Depth(), kMaxPipingDepth) << i;
        if (!node.m_pParent)
            tops.push_back(int(i));
    }
    // Each piece is as deep as the cap allows: its top, then kMaxPipingDepth levels.
    EXPECT_EQ(tops, (std::vector<int>{0, kMaxPipingDepth + 1, 2 * kMaxPipingDepth + 2}));
    EXPECT_EQ(system.m_EquipmentAr.back()->m_pParent, system.m_EquipmentAr[size_t(kJoints)].get());

    CIDPEx first, second;
    project.WriteTree(first);
    ASSERT_EQ(project.ReadTree(first), 1);
    project.WriteTree(second);
    EXPECT_EQ(TreeDifferences(first, second).join(QLatin1Char(' ')).toStdString(), "");

    CUnitSystem& reopened = *project.UnitSystems()[0];
    EXPECT_EQ(reopened.RemoveEquipment(reopened.m_EquipmentAr[1].get()),
              int(nodes.size()) - kMaxPipingDepth);
    EXPECT_EQ(build::Root(&reopened)->Child(0)->m_nStyle, kEmptySlot);
}

} // namespace
