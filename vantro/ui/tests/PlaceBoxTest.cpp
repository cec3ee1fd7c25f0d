#include "vantro/ui/PlaceBox.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QStringList kCities = {"London", "Manchester", "Birmingham", "Edinburgh"};

// The width an editable box of the same entries asks for.
int EntriesWidth(QWidget* parent)
{
    QComboBox entries(parent);
    entries.setEditable(true);
    entries.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    entries.addItems(kCities);
    return entries.sizeHint().width();
}

// A place box asks for the width its entries need, more for a longer name of the user's own,
// and never for more than the room the page gives it: the page's other columns keep theirs.
TEST(PlaceBox, AsksForTheWidthItsNameNeedsWithinItsRoom)
{
    QWidget page;
    CPlaceBox box(&page);
    box.addItems(kCities);
    const int entries = EntriesWidth(&page);
    const int room = 3 * entries;
    const QString longName = QStringLiteral("Xiongan New Area Science and Technology Innovation "
                                            "Demonstration Zone, Block 7");
    ASSERT_GT(box.fontMetrics().horizontalAdvance(longName), room);

    box.SetRoom(room);
    for (const QString& listed : kCities) {
        box.ShowName(listed);
        EXPECT_EQ(box.sizeHint().width(), entries) << qPrintable(listed);
    }
    box.ShowName(QStringLiteral("Birmingham Science Park Aston"));
    EXPECT_GT(box.sizeHint().width(), entries);
    EXPECT_LT(box.sizeHint().width(), room);
    box.ShowName(longName);
    EXPECT_EQ(box.sizeHint().width(), room);

    // Less room than the entries need: the box still shows them.
    box.SetRoom(entries / 2);
    EXPECT_EQ(box.sizeHint().width(), entries);
    box.ShowName(QStringLiteral("London"));
    EXPECT_EQ(box.sizeHint().width(), entries);
}

} // namespace
