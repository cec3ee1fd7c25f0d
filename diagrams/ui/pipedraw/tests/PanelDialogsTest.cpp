#include "core/base/tests/PrintQString.h"
#include "diagrams/ui/pipedraw/DeleteEntityDlg.h"
#include "diagrams/ui/pipedraw/DrawShowDialog.h"

#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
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
