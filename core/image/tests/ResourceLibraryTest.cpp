/*
 * Checks that the icons and bitmaps asked for by name load from Resource.rcc, that wrong names
 * give null pictures, and that a missing file gives one message and null pictures. The tests share
 * a fixture with a temporary program folder and a recorder of messages. A test that needs pictures
 * copies the built file into the folder before it calls LoadResourceLibrary; the one for the
 * missing file leaves the copy out.
 */
#include "core/image/ResourceLibrary.h"

#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Every picture the windows ask for by name.
const char* const kIcons[] = {
    "ICON_NORVA",         "IDI_ICON_NEXT",       "IDI_ICON_UP",       "IDI_ICON_HELP",
    "IDI_ICON_REDCIRCLE", "IDI_ICON_BLUECIRCLE", "IDI_ICON_LANGUAGE", "IDI_LEDON",
    "IDI_LEDOFF",         "IDI_ICON_PRINT",      "IDI_ICON_WORD",     "IDI_ICON_EXCEL",
    "IDI_ICON_NEW",       "IDI_ICON_OPEN",       "IDI_ICON_NEW_IT",   "IDI_ICON_OPEN_IT",
    "IDI_ICON_NEW_R",     "IDI_ICON_OPEN_R",     "IDI_ICON_NEW_SP",   "IDI_ICON_OPEN_SP",
    "IDI_ICON_NEW_GE",    "IDI_ICON_OPEN_GE",    "IDI_ICON_NEW_FR",   "IDI_ICON_OPEN_FR",
    "IDI_ICON_NEW_KO",    "IDI_ICON_OPEN_KO",    "IDI_ICON_NEW_TUR",  "IDI_ICON_OPEN_TUR",
    "IDI_ICON_NEW_PO",    "IDI_ICON_OPEN_PO",    "IDI_ICON_NEW_CN",   "IDI_ICON_OPEN_CN",
    "IDI_ICON_NEW_PT",    "IDI_ICON_OPEN_PT",
};

// Bitmaps are held to one exact size each, whereas icons are asked for at several.
struct BitmapCase
{
    const char* name;
    QSize size;
};
const BitmapCase kBitmaps[] = {
    {"IDB_BITMAP_DOWN1", {20, 20}}, {"IDB_BITMAP_DOWN2", {20, 20}}, {"IDB_BITMAP_IN", {64, 40}},
    {"IDB_BITMAP_MP2", {50, 24}},   {"IDB_BITMAP_MP4", {50, 24}},   {"IDB_BITMAP_MS", {24, 24}},
};

// Share of pixels that are not transparent.
double Coverage(const QImage& image)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The comparison adds 0 or 1, so a faint pixel counts as much as a solid one.
            inked += qAlpha(image.pixel(x, y)) > 0;
        }
    }
    // The cast keeps the share from being cut to a whole number. An empty image gives 0.0 / 0,
    // which is not a number and fails the greater-than checks.
    return double(inked) / (image.width() * image.height());
}

class ResourceLibraryTest : public ::testing::Test
{
protected:
    // The loaded library is global, so it must not reach the next test. TearDown runs before the
    // members are destroyed, so the folder object still exists here.
    void TearDown() override { UnloadResourceLibrary(); }
    TempProgramFolder folder;
    InteractionRecorder user;
};

} // namespace

TEST_F(ResourceLibraryTest, EveryNamedPictureIsThereAtUsefulSizes)
{
    ASSERT_TRUE(folder.copyFromBuild("Resource.rcc"));
    ASSERT_TRUE(LoadResourceLibrary());
    EXPECT_TRUE(g_hResourceDll);
    EXPECT_TRUE(user.messages.isEmpty());
    for (const char* name : kIcons) {
        SCOPED_TRACE(name);
        const QIcon icon = LoadResourceIcon(name);
        ASSERT_FALSE(icon.isNull());
        for (const int px : {16, 32}) {
            const QImage image = icon.pixmap(px, px).toImage();
            ASSERT_EQ(image.size(), QSize(px, px));
            // At 16 pixels a side, more than 64 of the 256 pixels must show something.
            EXPECT_GT(Coverage(image), 0.25) << px;
        }
    }
    for (const BitmapCase& c : kBitmaps) {
        SCOPED_TRACE(c.name);
        const QImage bitmap = LoadResourceBitmap(c.name);
        EXPECT_EQ(bitmap.size(), c.size);
        EXPECT_GT(Coverage(bitmap), 0.2);
    }
}

// Besides an empty and an unknown name, this tries a real icon's name behind a path and with a
// file extension; both must fail although they contain a valid name.
TEST_F(ResourceLibraryTest, UnknownOrMalformedNamesGiveNothing)
{
    ASSERT_TRUE(folder.copyFromBuild("Resource.rcc"));
    ASSERT_TRUE(LoadResourceLibrary());
    for (const char* name :
         {"", "IDI_ICON_NOTHING", "../icons/IDI_ICON_NEXT", "IDI_ICON_NEXT.svg"}) {
        EXPECT_TRUE(LoadResourceIcon(name).isNull()) << name;
        EXPECT_TRUE(LoadResourceBitmap(name).isNull()) << name;
    }
    EXPECT_TRUE(LoadResourceIcon("IDB_BITMAP_MS").isNull()); // a bitmap is no icon
}

TEST_F(ResourceLibraryTest, MissingFileCostsOnlyThePictures)
{
    EXPECT_FALSE(LoadResourceLibrary());
    EXPECT_FALSE(g_hResourceDll);
    // Exactly one message is expected, compared word for word.
    EXPECT_EQ(user.messageTexts(), QStringList{"Initialize resource file(resoure.dll) failed!"});
    EXPECT_TRUE(LoadResourceIcon("IDI_ICON_NEXT").isNull());
    EXPECT_TRUE(LoadResourceBitmap("IDB_BITMAP_MS").isNull());
}
