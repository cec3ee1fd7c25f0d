#include "core/base/tests/PrintQString.h"
#include "platform/widgets/OptionTreeItems.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A link that counts its clicks.
class CountingLink : public COptionTreeItemHyperLink
{
public:
    int clicks = 0;

protected:
    void OnLinkClick() override { ++clicks; }
};

// One category with a text row, a drop-down row and a link row, as a page builds them.
class OptionTreePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree.resize(400, 300);
        category = tree.InsertItem(std::make_unique<COptionTreeItem>(), nullptr);
        category->SetLabelText("Wall Parameter");
        edit = tree.InsertItem(std::make_unique<COptionTreeItemEdit>(), category);
        edit->SetLabelText("Area m^2");
        edit->SetInfoText("Area");
        edit->SetWindowText("10.0");
        combo = tree.InsertItem(std::make_unique<COptionTreeItemComboBox>(), category);
        combo->SetLabelText("Orientation");
        for (const char* key : {"EAST", "WEST", "SOUTH"})
            combo->AddString(QStringLiteral("~") + key, key);
        link = tree.InsertItem(std::make_unique<CountingLink>(), category);
        link->SetWindowText("schedule");
        link->SetLinkColors(QColor(0, 0, 255), QColor(150, 0, 150), QColor(0, 0, 255));
        tree.ExpandAllItems();
        tree.show();
    }

    COptionTree tree;
    COptionTreeItem* category = nullptr;
    COptionTreeItemEdit* edit = nullptr;
    COptionTreeItemComboBox* combo = nullptr;
    CountingLink* link = nullptr;
};

} // namespace

TEST_F(OptionTreePage, RowsWalkInPageOrder)
{
    ASSERT_EQ(tree.GetRootItem(), category);
    COptionTreeItem* row = category->GetChild();
    QStringList labels;
    for (; row; row = row->GetSibling())
        labels << row->GetLabelText();
    EXPECT_EQ(labels, (QStringList{"Area m^2", "Orientation", ""}));
    EXPECT_EQ(link->GetParent(), category);
    EXPECT_EQ(category->GetSibling(), nullptr);

    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetRootItem(), nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
}

TEST_F(OptionTreePage, TypedTextIsReadBackAsTyped)
{
    auto* field = qobject_cast<QLineEdit*>(tree.GetControl(edit));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "10.0");
    field->clear();
    QTest::keyClicks(field, "twelve,5");
    EXPECT_EQ(edit->GetWindowText(), "twelve,5");

    edit->SetWindowText("7");
    EXPECT_EQ(field->text(), "7");
}

// A name longer than its field reads from its beginning, as the page set it and after the user
// typed on at its end and left the field: what the field shows at its left is what the name's
// beginning alone shows there.
TEST_F(OptionTreePage, ALongTextReadsFromItsBeginningWhileNotBeingEdited)
{
    auto* field = qobject_cast<QLineEdit*>(tree.GetControl(edit));
    ASSERT_NE(field, nullptr);
    const QString name =
        QStringLiteral("Meeting room on the north side of the second floor, by the stairs");
    QString head = name;
    while (field->fontMetrics().horizontalAdvance(head) > field->width() / 2)
        head.chop(1);
    const int headWidth = field->fontMetrics().horizontalAdvance(head);
    ASSERT_LT(headWidth, field->fontMetrics().horizontalAdvance(name) / 2) << "name too short";
    const auto left = [field, headWidth] {
        return field->grab().toImage().copy(0, 0, headWidth, field->height());
    };
    edit->SetWindowText(head);
    const QImage beginning = left();

    edit->SetWindowText(name);
    EXPECT_EQ(left(), beginning) << "as the page set it";

    tree.activateWindow();
    QApplication::setActiveWindow(&tree);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tree));
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, " landing");
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_FALSE(field->hasFocus());
    EXPECT_EQ(edit->GetWindowText(), name + " landing");
    EXPECT_EQ(left(), beginning) << "typed on and left";
}

TEST_F(OptionTreePage, DropDownShowsTextsAndKeepsKeys)
{
    auto* box = qobject_cast<QComboBox*>(tree.GetControl(combo));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 3);
    // No entry until one is chosen.
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->GetWindowText(), "");
    EXPECT_EQ(combo->GetCurKey(), "");

    box->setCurrentIndex(2);
    EXPECT_EQ(combo->GetWindowText(), "~SOUTH");
    EXPECT_EQ(combo->GetCurKey(), "SOUTH");

    combo->SetCurSel(combo->FindKey("WEST"));
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(combo->GetCurKey(), "WEST");
    combo->SetCurSel(combo->FindKey("NORTH")); // not listed: no entry
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(combo->GetWindowText(), "");
}

TEST_F(OptionTreePage, DescriptionPaneFollowsTheSelectedRow)
{
    tree.SetSelectedItem(edit);
    EXPECT_EQ(tree.GetInfoWindowText(), "Area");
    auto* pane = tree.findChild<QLabel*>("info");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->text().contains("Area m^2"));
    EXPECT_EQ(pane->height(), 50);

    // Focusing a row's control selects the row, as a click on it does.
    tree.activateWindow();
    tree.GetControl(combo)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(tree.GetSelectedItem(), combo);
    EXPECT_EQ(tree.GetInfoWindowText(), "");
}

TEST_F(OptionTreePage, LinkHoversAndAnswersAClickOnItsText)
{
    QWidget* face = tree.GetControl(link);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(link->CurrentColor(), QColor(0, 0, 255));

    const QPoint onText(8, face->height() / 2);
    QTest::mouseMove(face, onText);
    EXPECT_TRUE(link->IsHovered());
    EXPECT_EQ(link->CurrentColor(), QColor(150, 0, 150));
    EXPECT_EQ(face->palette().color(QPalette::WindowText), QColor(150, 0, 150));

    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(face->width() - 2, face->height() / 2));
    EXPECT_EQ(link->clicks, 0); // beside the text
    QTest::mouseClick(face, Qt::RightButton, {}, onText);
    EXPECT_EQ(link->clicks, 0);
    QTest::mouseClick(face, Qt::LeftButton, {}, onText);
    EXPECT_EQ(link->clicks, 1);
    EXPECT_TRUE(link->IsVisited());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(face, &leave);
    EXPECT_FALSE(link->IsHovered());
}

TEST(OptionTree, BuildingAPageTwiceLeavesOnlyTheSecond)
{
    COptionTree tree;
    for (const char* label : {"first", "second"}) {
        tree.DeleteAllItems();
        COptionTreeItem* category = tree.InsertItem(std::make_unique<COptionTreeItem>(), nullptr);
        category->SetLabelText(label);
        auto* row = tree.InsertItem(std::make_unique<COptionTreeItemEdit>(), category);
        tree.SetSelectedItem(row);
    }
    ASSERT_NE(tree.GetRootItem(), nullptr);
    EXPECT_EQ(tree.GetRootItem()->GetLabelText(), "second");
    EXPECT_EQ(tree.GetRootItem()->GetSibling(), nullptr);
}
