#include "core/base/tests/PrintQString.h"
#include "core/testing/TempProgramFolder.h"
#include "vantro/lib/HelpFiles.h"
#include "vantro/lib/StartScreenIcons.h"
#include "vantro/lib/Title.h"
#include "vantro/lib/WindowLayout.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

TEST(Title, NameAndFileFollowTheProductTitle)
{
    struct Case
    {
        const char* name;
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"", "", "Tevoxa 1.0"},
        {"New Project", "", "Tevoxa 1.0 - [New Project]"},
        {"", "/p/a.csp", "Tevoxa 1.0 - [/p/a.csp]"},
        {"Hotel", "/p/a.csp", "Tevoxa 1.0 - [Hotel] - [/p/a.csp]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindowTitle("Tevoxa 1.0", c.name, c.path), c.title);
}

TEST(StartScreenIcons, ALanguageOfItsOwnGetsItsIcons)
{
    struct Case
    {
        const char* language;
        const char* newIcon;
        const char* openIcon;
    };
    const Case cases[] = {
        {"German", "IDI_ICON_NEW_GE", "IDI_ICON_OPEN_GE"},
        {"Turkish", "IDI_ICON_NEW_TUR", "IDI_ICON_OPEN_TUR"},
        {"Chinese", "IDI_ICON_NEW_CN", "IDI_ICON_OPEN_CN"},
        {"Portuguese", "IDI_ICON_NEW_PT", "IDI_ICON_OPEN_PT"},
        {"german", "IDI_ICON_NEW", "IDI_ICON_OPEN"}, // the comparison is exact
        {"English", "IDI_ICON_NEW", "IDI_ICON_OPEN"},
        {"", "IDI_ICON_NEW", "IDI_ICON_OPEN"},
    };
    for (const Case& c : cases) {
        const CFileButtonIcons icons = StartScreenIcons(c.language);
        EXPECT_EQ(icons.newIcon, c.newIcon) << c.language;
        EXPECT_EQ(icons.openIcon, c.openIcon) << c.language;
    }
}

class Help : public ::testing::Test
{
protected:
    QString path(const QString& language, HelpPage page)
    {
        return HelpFilePath(language, {"English", "French", "Chinese"}, page);
    }
    TempProgramFolder folder;
};

TEST_F(Help, ThePageOfTheLanguageFolderElseTheCommonOne)
{
    Touch(folder.file("help/Project.mht"));
    Touch(folder.file("help_French/Project.mht"));
    Touch(folder.file("help_French/Load Calculation.mht"));
    QDir().mkpath(folder.file("help_Chinese"));
    Touch(folder.file("help_Spanish/Project.mht"));
    struct Case
    {
        const char* language;
        HelpPage page;
        const char* file; // relative to the program folder
    };
    const Case cases[] = {
        {"French", HelpPage::Project, "help_French/Project.mht"},
        {"French", HelpPage::LoadEstimate, "help_French/Load Calculation.mht"},
        {"English", HelpPage::Project, "help/Project.mht"}, // no help_English folder
        // The language's folder exists without the page: no fallback to the common one.
        {"Chinese", HelpPage::Project, "help_Chinese/Project.mht"},
        // A language that is not offered never names a folder.
        {"../help_French", HelpPage::Project, "help/Project.mht"},
        {"German", HelpPage::Project, "help/Project.mht"},
        {"Spanish", HelpPage::Project, "help/Project.mht"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(path(c.language, c.page), folder.file(c.file)) << c.language;
}

TEST_F(Help, EveryPageHasItsFile)
{
    struct Case
    {
        HelpPage page;
        const char* file;
    };
    const Case cases[] = {
        {HelpPage::Welcome, "welcome.mht"},
        {HelpPage::Project, "Project.mht"},
        {HelpPage::LoadEstimate, "Load Calculation.mht"},
        {HelpPage::RoomEditor, "Xiangxi Calculation.mht"},
        {HelpPage::IUGroup, "IU Grouping.mht"},
        {HelpPage::Piping, "Piping Drawing.mht"},
        {HelpPage::Controller, "Controller.mht"},
        {HelpPage::Wiring, "ElectricalDrawing.mht"},
        {HelpPage::Result, "Result.mht"},
        {HelpPage::IUSelection, "IU Selection.mht"},
        {HelpPage::OUSelection, "OU Selection.mht"},
        {HelpPage::Complete, "complete.mht"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpFileName(c.page), c.file);
    // No page: the folder alone, which is no file.
    EXPECT_FALSE(QFileInfo(path("English", HelpPage::None)).isFile());
}

TEST(WindowLayout, TheMainWindowsPartsFollowItsClientArea)
{
    const CMainLayout layout = MainWindowLayout(QRect(0, 0, 1280, 800));
    EXPECT_EQ(layout.frame, QRect(256, 98, 1274 - 256, 740 - 98));
    EXPECT_EQ(layout.stepBar, QRect(256, 33, 1018, 98 - 33 - 1));
    // Buttons 0.8 x 0.2 x width wide, 30 high, 5 apart from y 140.
    EXPECT_EQ(layout.stepButtons[0], QRect(25, 140, 204, 30));
    EXPECT_EQ(layout.stepButtons[5], QRect(25, 140 + 5 * 35, 204, 30));
    EXPECT_EQ(layout.systemPanel, QRect(25, 140 + 5 * 35 + 35, 204, 740 - (140 + 6 * 35)));
    EXPECT_EQ(layout.mainButton, QRect(25, 750, 150, 40));
    EXPECT_EQ(layout.helpButton, QRect(195, 750, 120, 40));
    EXPECT_EQ(layout.nextButton, QRect(1274 - 160, 750, 140, 40));
    EXPECT_EQ(layout.previousButton, QRect(1274 - 330, 750, 140, 40));
    // Odd widths truncate.
    const CMainLayout odd = MainWindowLayout(QRect(0, 0, 1023, 700));
    EXPECT_EQ(odd.frame.left(), 204);
    EXPECT_EQ(odd.stepButtons[0], QRect(20, 140, 163, 30));
    // Longer captions widen the step buttons and the panel below them, never into the frame.
    const struct
    {
        int needed;
        int width;
    } captions[] = {{100, 204}, {220, 220}, {400, 256 - 25 - 2}};
    for (const auto& c : captions) {
        const CMainLayout wide = MainWindowLayout(QRect(0, 0, 1280, 800), c.needed);
        EXPECT_EQ(wide.stepButtons[3], QRect(25, 140 + 3 * 35, c.width, 30)) << c.needed;
        EXPECT_EQ(wide.systemPanel.width(), c.width) << c.needed;
        EXPECT_EQ(wide.frame, layout.frame) << c.needed;
    }
}

TEST(WindowLayout, ToggleMaximisesOrRestoresToTheCentre)
{
    struct Case
    {
        QSize fullScreen;
        QRect work;
        QRect window;
        QRect expected;
    };
    const Case cases[] = {
        // Any other size maximises to the work area.
        {{1920, 1040}, {0, 0, 1920, 1040}, {10, 10, 500, 400}, {0, 0, 1920, 1040}},
        // As large as the work area: restores to 1024 x 770 in its middle.
        {{1920, 1040}, {0, 0, 1920, 1040}, {0, 0, 1920, 1040}, {448, 135, 1024, 770}},
        // An odd work area truncates the centre.
        {{1921, 1041}, {1, 0, 1921, 1041}, {0, 0, 1921, 1041}, {449, 135, 1024, 770}},
        // A small screen: the work area's edges.
        {{1024, 770}, {0, 0, 1024, 740}, {5, 5, 1024, 740}, {0, 0, 1024, 740}},
        {{1025, 771}, {0, 0, 1025, 771}, {0, 0, 1025, 771}, {0, 0, 1024, 770}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToggleWindowRect(c.fullScreen, c.work, c.window), c.expected) << c.window.x();
}

// The smallest window keeps its parts apart, and a pixel less in either direction would not;
// a page whose texts wrap takes the height it needs at the frame's width.
TEST(WindowLayout, TheSmallestWindowKeepsItsPartsApart)
{
    const QSize fileButton(240, 64);
    struct Page
    {
        int width;
        std::function<int(int)> height;
    };
    const Page pages[] = {
        {0,
         [](int) {
             return 0;
         }},
        {600,
         [](int) {
             return 400;
         }},
        {900,
         [](int) {
             return 700;
         }},
        {500,
         [](int width) {
             return 300000 / width;
         }}, // 600 high at 500 wide
    };
    auto apart = [&](const QSize& client, const Page& page) {
        const QRect all(QPoint(0, 0), client);
        const CMainLayout l = MainWindowLayout(all);
        const COpenLayout start = StartScreenLayout(all, fileButton);
        return l.frame.width() >= page.width && l.frame.height() >= page.height(l.frame.width()) &&
               !l.helpButton.intersects(l.previousButton) &&
               !l.previousButton.intersects(l.nextButton) &&
               l.systemPanel.top() > l.stepButtons.back().bottom() &&
               l.systemPanel.height() >= 100 &&
               // NEW and OPEN stand clear of the bottom row's column as well.
               start.helpButton.right() < start.newButton.left() &&
               start.openButton.bottom() < start.helpButton.top() &&
               !start.newButton.intersects(start.openButton);
    };
    for (const Page& page : pages) {
        const QSize least = MinimumWindowSize(page.width, page.height, fileButton);
        SCOPED_TRACE(least.width());
        EXPECT_TRUE(apart(least, page));
        EXPECT_FALSE(apart(least - QSize(1, 0), page));
        EXPECT_FALSE(apart(least - QSize(0, 1), page));
        EXPECT_FALSE(apart(QSize(450, 320), page));
        EXPECT_LE(least.width(), std::max(800, page.width * 5 / 4 + 10));
    }
    // Step buttons whose captions need 220 pixels: the least window gives them that much.
    const auto none = [](int) {
        return 0;
    };
    const QSize least = MinimumWindowSize(0, none, fileButton, 220);
    EXPECT_EQ(MainWindowLayout(QRect(QPoint(0, 0), least), 220).stepButtons[0].width(), 220);
    EXPECT_LT(MainWindowLayout(QRect(0, 0, least.width() - 1, least.height()), 220)
                  .stepButtons[0]
                  .width(),
              220);
}

TEST(WindowLayout, StartScreenAndStepBars)
{
    const COpenLayout open = StartScreenLayout(QRect(0, 0, 1280, 801), QSize(240, 64));
    EXPECT_EQ(open.newButton, QRect(1010, 400, 240, 64));
    EXPECT_EQ(open.openButton, QRect(1010, 479, 240, 64));
    EXPECT_EQ(open.mainButton, QRect(20, 751, 150, 40));
    EXPECT_EQ(open.languageButton, QRect(190, 751, 130, 40));
    EXPECT_EQ(open.helpButton, QRect(340, 751, 100, 40));

    const auto bar = StepBarLayout(QRect(0, 0, 1001, 65), QSize(190, 43), 10);
    EXPECT_EQ(bar[0], QRect(10, 11, 190, 42));
    EXPECT_EQ(bar[1], QRect(500 - 95, 11, 190, 42));
    EXPECT_EQ(bar[2], QRect(1001 - 10 - 190, 11, 190, 42));
    EXPECT_EQ(StepBarLayout(QRect(0, 0, 1001, 65), QSize(190, 43), 0)[0].left(), 0);
    // A bar narrower than three buttons: each a third of it, side by side.
    const auto narrow = StepBarLayout(QRect(0, 0, 500, 65), QSize(190, 43), 10);
    EXPECT_EQ(narrow[0], QRect(10, 11, 160, 42));
    EXPECT_EQ(narrow[1], QRect(250 - 80, 11, 160, 42));
    EXPECT_EQ(narrow[2], QRect(500 - 10 - 160, 11, 160, 42));
}

TEST(WindowLayout, StepBarArrowsPointRightAtTheirMiddles)
{
    const std::array<QPoint, 3> centres = {QPoint(100, 30), QPoint(500, 30), QPoint(901, 30)};
    const auto arrows = StepBarArrows(centres, false);
    EXPECT_EQ(arrows[0].line, QLine(114, 22, 486, 22));
    EXPECT_EQ(arrows[1].line, QLine(514, 22, 887, 22));
    EXPECT_EQ(arrows[0].head[0], QPoint(300, 22));
    EXPECT_EQ(arrows[0].head[1], QPoint(295, 17));
    EXPECT_EQ(arrows[0].head[2], QPoint(295, 27));
    EXPECT_EQ(arrows[1].head[0], QPoint(700, 22)); // (514 + 887) / 2 truncated
    EXPECT_EQ(StepBarArrows(centres, true)[1].line, QLine(514, 22, 888, 22));
}

} // namespace
