#include "core/base/AppSettings.h"
#include "core/base/IDPEx.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/SmallDisk.h"
#include "core/testing/TempProgramFolder.h"
#include "project/Project.h"
#include "vantro/lib/AccessCode.h"
#include "vantro/lib/SaveSettings.h"
#include "vantro/lib/UnitSettings.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(MainSettings, AMissingFileLeavesTheStartValues)
{
    TempProgramFolder folder;
    CIDPEx ini;
    EXPECT_FALSE(ini.LoadFile(DefaultIniPath()));
    CMainSettings settings;
    settings.Read(ini);
    EXPECT_EQ(settings.m_szLanguage, "English");
    EXPECT_EQ(settings.m_Save.m_nSaveStyle, 1);
    EXPECT_EQ(settings.m_Save.m_nMintues, 1.0);
    EXPECT_EQ(settings.m_Save.m_bSaveAuto, 0);
    EXPECT_EQ(settings.m_nDrawMode, 0);
}

// The file keeps the keys the project page writes beside the main window's, and each is read
// back under its own name and type.
TEST(MainSettings, KeysSurviveTheFileAndTheOtherWritersKeys)
{
    TempProgramFolder folder;
    CIDPEx page;
    page.SetString("m_szNation", QStringLiteral("China"));
    page.SetInt("m_bDraw", 1);
    ASSERT_TRUE(page.SaveFile(DefaultIniPath()));

    CIDPEx ini;
    ASSERT_TRUE(ini.LoadFile(DefaultIniPath()));
    CMainSettings written;
    written.m_szLanguage = QStringLiteral("Chinese");
    written.m_Save = {0, 2.5, 1, 0};
    written.m_nDrawMode = 3;
    written.Write(ini);
    ASSERT_TRUE(ini.SaveFile(DefaultIniPath()));

    CIDPEx back;
    ASSERT_TRUE(back.LoadFile(DefaultIniPath()));
    QString language, nation;
    int style = -1, periodic = -1, drawMode = -1, draw = -1;
    double minutes = 0;
    EXPECT_TRUE(back.GetString("Language", language));
    EXPECT_TRUE(back.GetInt("m_nSaveStyle", style));
    EXPECT_TRUE(back.GetDouble("m_nMintues", minutes));
    EXPECT_TRUE(back.GetInt("m_bSaveAuto", periodic));
    EXPECT_TRUE(back.GetInt("DrawMode", drawMode));
    EXPECT_EQ(language, "Chinese");
    EXPECT_EQ(style, 0);
    EXPECT_EQ(minutes, 2.5);
    EXPECT_EQ(periodic, 1);
    EXPECT_EQ(drawMode, 3);
    EXPECT_TRUE(back.GetString("m_szNation", nation));
    EXPECT_TRUE(back.GetInt("m_bDraw", draw));
    EXPECT_EQ(nation, "China");
    EXPECT_EQ(draw, 1);

    CMainSettings read;
    read.Read(back);
    EXPECT_EQ(read.m_szLanguage, "Chinese");
    EXPECT_EQ(read.m_Save.m_nMintues, 2.5);
    EXPECT_EQ(read.m_nDrawMode, 3);
}

// Writes that keep failing on a full program folder tell once; after one that succeeds, the
// next failure is told again. Every write keeps the keys the others wrote.
TEST(MainSettings, FailedWritesTellOnceUntilOneSucceeds)
{
    TempProgramFolder folder;
    InteractionRecorder user;
    SmallDisk disk(folder.path());
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    auto write = [](const char* key) {
        UpdateDefaultIni([key](CIDPEx& ini) { ini.SetInt(key, 1); });
    };
    const QStringList told{"File save failed\n" + folder.file("default.ini")};
    ASSERT_TRUE(disk.fill());
    write("first");
    write("second");
    EXPECT_EQ(user.messageTexts(), told);
    disk.empty();
    write("third");
    EXPECT_EQ(user.messageTexts(), told);
    ASSERT_TRUE(disk.fill());
    write("fourth");
    EXPECT_EQ(user.messageTexts(), told + told);
    disk.empty();
    write("fifth");
    CIDPEx ini;
    ASSERT_TRUE(ini.LoadFile(DefaultIniPath()));
    int value = 0;
    EXPECT_TRUE(ini.GetInt("third", value));
    EXPECT_TRUE(ini.GetInt("fifth", value));
    EXPECT_FALSE(ini.GetInt("fourth", value));
}

TEST(UnitSettings, ListPositionsMapToTheProjectsUnits)
{
    CProject project;
    struct Case
    {
        int load, length, price;
        int unitIndex, unit, printPrice;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 0}, {2, 0, 0, 2, 0, 1}, {3, 1, 1, 3, 1, 0}};
    for (const Case& c : cases) {
        CUnitChoices choices{c.load, c.length, c.price};
        choices.ApplyTo(project);
        EXPECT_EQ(project.m_nUnitIndex, c.unitIndex);
        EXPECT_EQ(project.m_nUnit, c.unit);
        EXPECT_EQ(project.m_bPrintPrice, c.printPrice);
        const CUnitChoices back = CUnitChoices::FromProject(project, true);
        EXPECT_EQ(back.m_nLoadUnit, c.load);
        EXPECT_EQ(back.m_nLengthUnit, c.length);
        EXPECT_EQ(back.m_nOutputPrice, c.price);
    }
}

TEST(UnitSettings, WithoutPricesThePriceOutputIsOffAtOnce)
{
    CProject project;
    project.m_bPrintPrice = 1;
    const CUnitChoices choices = CUnitChoices::FromProject(project, false);
    EXPECT_EQ(choices.m_nOutputPrice, 1);
    EXPECT_EQ(project.m_bPrintPrice, 0); // before any OK

    TempProgramFolder folder;
    EXPECT_FALSE(PriceDatabaseExists());
    QFile file(folder.file(QStringLiteral("price.MDB")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(PriceDatabaseExists()); // found whatever its letter case
}

TEST(AccessCode, OnlyTheExactCodeOpens)
{
    TempProgramFolder folder;
    SetAppSetting(QStringLiteral("Database/ModifyCode"), QStringLiteral("quivrant"));
    struct Case
    {
        const char* typed;
        bool opens;
    };
    const Case cases[] = {{"quivrant", true},   {"QUIVRANT", false}, {"quivrant ", false},
                          {" quivrant", false}, {"", false},         {"pelnoruk", false}};
    for (const Case& c : cases)
        EXPECT_EQ(AccessCodeMatches(QString::fromLatin1(c.typed)), c.opens) << c.typed;
}

// The program folder as built holds the delivered code.
TEST(AccessCode, TheBuiltSettingsHoldTheDeliveredCode)
{
    TempProgramFolder folder;
    EXPECT_TRUE(AccessCodeMatches(QStringLiteral("pelnoruk")));
    EXPECT_FALSE(AccessCodeMatches(QStringLiteral("Pelnoruk")));
}

// Without a code in the settings nothing opens, an empty input least of all, and the user is
// told what is missing.
TEST(AccessCode, WithoutACodeNothingOpens)
{
    TempProgramFolder folder;
    InteractionRecorder user;
    const QString path = folder.file(QStringLiteral("settings.ini"));
    const char* const settings[] = {nullptr, "[Database]\nModifyCode=\n",
                                    "[Database]\nPassword=qorvt7351\n"};
    for (const char* contents : settings) {
        QFile::remove(path);
        QFile file(path);
        if (contents) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(contents);
            file.close();
        }
        user.messages.clear();
        for (const char* typed : {"", "pelnoruk"})
            EXPECT_FALSE(AccessCodeMatches(QString::fromLatin1(typed))) << typed;
        EXPECT_EQ(user.messages.size(), 2) << (contents ? contents : "no file");
    }
}

} // namespace
