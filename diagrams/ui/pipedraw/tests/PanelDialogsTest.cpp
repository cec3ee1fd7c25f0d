#include "core/base/tests/PrintQString.h"
#include "diagrams/ui/pipedraw/DeleteEntityDlg.h"
#include "diagrams/ui/pipedraw/DrawShowDialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

TEST(DeleteEntityDlg, EachButtonGivesItsChoiceAndEscapeCancels)
{
    struct Case
    {
        const char* button; // none: Esc
        int choice;
        QDialog::DialogCode result;
    };
    const Case cases[] = {
        {"delete", 0, QDialog::Accepted},
        {"deleteUndo", 1, QDialog::Accepted}, // not the reject role, though it is the middle one
        {"cancel", -1, QDialog::Rejected},
        {nullptr, -1, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Esc");
        CDeleteEntityDlg dialog;
        QTimer::singleShot(0, &dialog, [&dialog, &c] {
            if (c.button)
                dialog.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_EQ(dialog.Choice(), c.choice);
    }
}

TEST(DeleteEntityDlg, TheMiddleButtonShowsOneAmpersand)
{
    CDeleteEntityDlg dialog;
    // The key's doubled ampersand is how a button shows one.
    EXPECT_EQ(dialog.findChild<QPushButton*>("deleteUndo")->text(), "Delete&&Undo");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("delete")->isDefault());
    EXPECT_EQ(dialog.windowTitle(), "Warning");
}

TEST(DrawShowDialog, EachResultReplacesTheLastUnderTheHeading)
{
    CDrawShowDialog panel;
    EXPECT_EQ(panel.Text(), "CALCULATION RESULT\n\n");
    panel.ShowResult({"Total pipe length: 52.0m", "Additional charge: 3.2kg"});
    EXPECT_EQ(panel.Text(),
              "CALCULATION RESULT\n\nTotal pipe length: 52.0m\nAdditional charge: 3.2kg\n");
    panel.ShowResult({"Farthest: 40.0m"});
    EXPECT_EQ(panel.Text(), "CALCULATION RESULT\n\nFarthest: 40.0m\n");

    g_pDrawShowDlg = &panel;
    ClearCalculationResult();
    EXPECT_EQ(panel.Text(), "CALCULATION RESULT\n\n");
}

TEST(DrawShowDialog, OnlyTheHeadingIsColouredAndBold)
{
    CDrawShowDialog panel;
    panel.ShowResult({"line"});
    auto* text = panel.findChild<QTextEdit*>("result");
    const QTextBlock heading = text->document()->firstBlock();
    const QTextCharFormat headingFormat = heading.begin().fragment().charFormat();
    EXPECT_EQ(headingFormat.foreground().color(), QColor(200, 100, 100));
    EXPECT_EQ(headingFormat.fontWeight(), QFont::Bold);
    const QTextBlock line = heading.next().next();
    ASSERT_EQ(line.text(), "line");
    const QTextCharFormat lineFormat = line.begin().fragment().charFormat();
    EXPECT_FALSE(lineFormat.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_NE(lineFormat.fontWeight(), QFont::Bold);
}

// On the screens of 1366 and 1024 pixels the program is used on, each result line shows whole
// and in view in the panel, and the panel lies wholly on its screen, wherever the page places it
// and whether the result comes before the panel is shown or while it is. The lines come twice
// over: the height a taller script's lines take.
TEST(DrawShowDialog, EveryLineShowsWholeWithinTheScreen)
{
    const QStringList once = {
        "IU quantity: 3/13",
        "Combination Ratio: 95.09%",
        "Additional Refrigerant: 1.800kg",
        "Total pipe length: 101.7ft/328.1ft",
        "Furthest Actual: 65.6ft/164ft",
        "Furthest equivalent: 68.9ft/196.9ft",
        "Drop height between IU and IU: 9.8ft/16.4ft",
        "After first branch length: 34.4ft/98.4ft",
        "Drop height between IU and OU(Above OU): 6.6ft/32.8ft",
        "Drop height between IU and OU(Below OU): 3.3ft/65.6ft",
        "Available Capacity Cooling: 21.5 kW",
        "Available Capacity Heating: 24.25 kW",
        "1 branch = 1.64ft Copper pipe.",
    };
    const QStringList lines = once + once;
    for (const int wide : {1366, 1024}) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const auto on = std::find_if(screens.begin(), screens.end(),
                                     [wide](QScreen* s) { return s->geometry().width() == wide; });
        if (on == screens.end())
            GTEST_SKIP() << "screens 1366 and 1024 wide are needed, as the test "
                            "diagrams_result_panel_screens gives";
        const QRect area = (*on)->availableGeometry();
        for (const QPoint& corner :
             {area.topLeft() + QPoint(20, 20), QPoint(area.right() - 100, area.bottom() - 100)}) {
            for (const bool whileShown : {false, true}) {
                SCOPED_TRACE(testing::Message() << wide << " wide, at " << corner.x() << ","
                                                << corner.y() << (whileShown ? ", shown" : ""));
                CDrawShowDialog panel;
                if (!whileShown)
                    panel.ShowResult(lines);
                panel.PlaceAt(corner);
                panel.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
                if (whileShown)
                    panel.ShowResult(lines);
                const QRect placed = panel.frameGeometry();
                EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " "
                                                   << placed.width() << "x" << placed.height();

                auto* text = panel.findChild<QTextEdit*>("result");
                const int room = text->viewport()->width();
                for (QTextBlock block = text->document()->begin(); block.isValid();
                     block = block.next()) {
                    const QTextLayout* layout = block.layout();
                    for (int i = 0; i < layout->lineCount(); ++i)
                        EXPECT_LE(layout->position().x() + layout->lineAt(i).naturalTextWidth(),
                                  room)
                            << block.text().toStdString();
                }
                EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
                EXPECT_EQ(text->verticalScrollBar()->maximum(), 0);
            }
        }
    }
}
