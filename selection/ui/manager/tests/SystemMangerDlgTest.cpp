#include "selection/ui/manager/SystemMangerDlg.h"

#include "core/base/Progress.h"
#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "core/ui/InputNameDlg.h"
#include "core/ui/testing/PointerInput.h"
#include "platform/widgets/ReportCtrl.h"
#include "selection/ui/manager/SystemNameDlg.h"
#include "selection/ui/manager/tests/ManagerFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class SystemPanel : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        panel = std::make_unique<CSystemMangerDlg>(project, &host);
        panel->resize(220, 400);
    }
    void TearDown() override { panel.reset(); }

    CReportCtrl& List() const { return *panel->List(); }
    void Select(int row) { List().SetItemSelected(row, true); }
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < List().GetItemCount(); ++row)
            texts << List().GetItemText(row, column);
        return texts;
    }
    QStringList MenuTexts()
    {
        std::unique_ptr<QMenu> menu(panel->CreateSystemMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        return texts;
    }
    // Answers the next modal dialog of the kind: fills it in and presses OK.
    template <typename Dialog> void AnswerNext(std::function<void(Dialog&)> fill)
    {
        QTimer::singleShot(0, [fill] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            fill(*dialog);
            dialog->template findChild<QPushButton*>(QStringLiteral("OK"))->click();
            if (dialog->isVisible()) // refused: the test's second answer, or give up
                dialog->reject();
        });
    }

    std::unique_ptr<CSystemMangerDlg> panel;
};

const QString kPassed = QString::fromUtf16(CSystemMangerDlg::kPassedMark);
const QString kFailed = QString::fromUtf16(CSystemMangerDlg::kFailedMark);

// The status shows by a mark of its own, not by colour alone; the system drawn stands out, not
// the one copied.
TEST_F(SystemPanel, ListsEverySystemWithItsStatusMark)
{
    Sys("A")->m_bCalcPassed = 1;
    panel->Manager().CopySystem(Sys("C"));
    project.CurrentSystem().Set(Sys("B"));
    panel->FillSystemList();
    EXPECT_EQ(Column(0), QStringList({"A", "B", "C"}));
    EXPECT_EQ(Column(1), QStringList({kPassed, kFailed, kFailed}));
    EXPECT_NE(kPassed, kFailed);
    EXPECT_EQ(List().GetItemTextColor(0, 1), QColor(Qt::black));
    EXPECT_EQ(List().GetItemTextColor(2, 1), QColor(255, 0, 0));
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(List().GetItemBkColor(1, column), QColor(51, 153, 255));
        EXPECT_EQ(List().GetItemTextColor(1, column), QColor(Qt::white));
        EXPECT_FALSE(List().GetItemBkColor(0, column).isValid());
    }
    EXPECT_EQ(List().GetItemData(2), Sys("C"));
}

TEST(SystemPanelLayout, ButtonsShareTheWidthBelowTheLabels)
{
    const SystemPanelLayout layout = LayOutSystemPanel(QSize(200, 300), 16, 24);
    EXPECT_EQ(layout.list, QRect(0, 0, 200, 300 - (2 * 16 + 24 + 8)));
    EXPECT_EQ(layout.unitCount, QRect(0, 238, 200, 16));
    EXPECT_EQ(layout.ratio, QRect(0, 256, 200, 16));
    EXPECT_EQ(layout.calculate, QRect(QPoint(0, 274), QPoint(95, 297)));
    EXPECT_EQ(layout.more, QRect(QPoint(104, 274), QPoint(199, 297)));
}

// A refill for the same systems writes the marks and the highlight into the rows it has; a
// system renamed shows its new name, and a system added is listed.
TEST_F(SystemPanel, ARefillKeepsTheRowsOfTheSameSystems)
{
    panel->FillSystemList();
    const auto cells = [this] {
        QList<const QTableWidgetItem*> items;
        for (int row = 0; row < List().GetItemCount(); ++row)
            items << List().item(row, 0) << List().item(row, 1);
        return items;
    };
    const QList<const QTableWidgetItem*> before = cells();
    Sys("B")->m_bCalcPassed = 1;
    Sys("C")->m_szSystemName = QStringLiteral("C2");
    project.CurrentSystem().Set(Sys("A"));
    panel->FillSystemList();
    EXPECT_EQ(cells(), before);
    EXPECT_EQ(Column(0), QStringList({"A", "B", "C2"}));
    EXPECT_EQ(Column(1), QStringList({kFailed, kPassed, kFailed}));
    EXPECT_EQ(List().GetItemBkColor(0, 0), QColor(51, 153, 255));
    project.CurrentSystem().Set(Sys("B"));
    panel->FillSystemList();
    EXPECT_FALSE(List().GetItemBkColor(0, 0).isValid()) << "no longer drawn";
    EXPECT_EQ(List().GetItemTextColor(0, 1), QColor(255, 0, 0));
    EXPECT_EQ(List().GetItemTextColor(1, 1), QColor(Qt::white));

    build::System(project, QStringLiteral("D"));
    panel->FillSystemList();
    EXPECT_EQ(Column(0), QStringList({"A", "B", "C2", "D"}));
    EXPECT_EQ(List().GetItemBkColor(1, 0), QColor(51, 153, 255));
}

TEST_F(SystemPanel, MenuByLoadCopiesPastesAndCalculates)
{
    panel->Manager().CopySystem(Sys("A"));
    panel->FillSystemList();
    Select(1);
    EXPECT_EQ(MenuTexts(), QStringList({"Copy System", "Paste System", "Calculate All"}));
    Select(0);
    EXPECT_EQ(MenuTexts(), QStringList({"Copy System", "Calculate All"}));
}

TEST_F(SystemPanel, NewSystemAsksItsNameAndListsIt)
{
    DrawDirectly(true);
    AnswerNext<CSystemNameDlg>([](CSystemNameDlg& dialog) {
        EXPECT_EQ(dialog.m_pName->text(), "GROUP1");
        dialog.m_pName->setText(QStringLiteral("a"));
    });
    panel->OnNewSystem();
    EXPECT_EQ(user.messageTexts(), QStringList{"System existed"}) << "the dialog stays open";
    EXPECT_EQ(Column(0), QStringList({"A", "B", "C"}));

    AnswerNext<CSystemNameDlg>(
        [](CSystemNameDlg& dialog) { dialog.m_pName->setText(QStringLiteral("Hall")); });
    panel->OnNewSystem();
    EXPECT_EQ(Column(0), QStringList({"A", "B", "C", "Hall"}));
    EXPECT_EQ(host.laterStepResets, 1);
}

TEST_F(SystemPanel, TheNameDialogsButtonsReadInTheUsersLanguage)
{
    SetTranslator([](const QString& key) {
        return key == "OK"       ? QStringLiteral("确定")
               : key == "CANCEL" ? QStringLiteral("取消")
                                 : key;
    });
    const CSystemNameDlg newSystem(&project);
    const CInputNameDlg rename(QStringLiteral("B"), nullptr);
    SetTranslator({});
    for (const QDialog* dialog :
         {static_cast<const QDialog*>(&newSystem), static_cast<const QDialog*>(&rename)}) {
        EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("OK"))->text(), "确定")
            << dialog->objectName().toStdString();
        EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("CANCEL"))->text(), "取消")
            << dialog->objectName().toStdString();
    }
}

TEST_F(SystemPanel, RenameRefusesAnotherSystemsName)
{
    DrawDirectly(true);
    Select(1);
    AnswerNext<CInputNameDlg>([](CInputNameDlg& dialog) {
        EXPECT_EQ(dialog.m_pName->text(), "B");
        dialog.m_pName->setText(QStringLiteral("c"));
    });
    panel->OnRename();
    EXPECT_EQ(user.messageTexts(), QStringList{"System existed"});
    EXPECT_EQ(Column(0), QStringList({"A", "B", "C"}));

    AnswerNext<CInputNameDlg>(
        [](CInputNameDlg& dialog) { dialog.m_pName->setText(QStringLiteral("Hall")); });
    panel->OnRename();
    EXPECT_EQ(Column(0), QStringList({"A", "Hall", "C"}));
}

TEST_F(SystemPanel, DeleteRemovesTheSelectedRow)
{
    DrawDirectly(true);
    Select(1);
    user.answers = {MessageAnswer::Ok};
    panel->OnDelSystem();
    EXPECT_EQ(Column(0), QStringList({"A", "C"}));
    panel->OnDelSystem(); // nothing selected now
    EXPECT_EQ(user.messages.size(), 1);
}

TEST_F(SystemPanel, DoubleClickOpensTheSystemAndShowsItsSummary)
{
    Select(2);
    panel->OnListDblClk(2);
    EXPECT_EQ(project.CurrentSystem().Get(), Sys("C"));
    EXPECT_EQ(host.calculated, QStringList{"C"});
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("IUCount"))->text(), "IU quantity: 0/0");
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("Ratio"))->text(),
              "Combination Ratio:0.00%");
    EXPECT_EQ(List().GetItemBkColor(2, 0), QColor(51, 153, 255)) << "drawn";
}

// Whichever way a system comes to be drawn, its row is the one highlighted.
TEST_F(SystemPanel, TheHighlightFollowsTheSystemDrawn)
{
    panel->resize(220, 400);
    ShowActive(panel.get());
    auto highlighted = [this] {
        QStringList rows;
        for (int row = 0; row < List().GetItemCount(); ++row)
            if (List().GetItemBkColor(row, 0) == QColor(51, 153, 255))
                rows << List().GetItemText(row, 0);
        return rows;
    };
    auto rowCentre = [this](int row) {
        return List().visualItemRect(List().item(row, 0)).center();
    };
    ASSERT_TRUE(DoubleClickAt(List().viewport(), rowCentre(1)));
    EXPECT_EQ(project.CurrentSystem().Get(), Sys("B"));
    EXPECT_EQ(highlighted(), QStringList{"B"});
    // Calculate All, as the wiring step asks it, leaves the last system drawn.
    panel->CalculateAll();
    EXPECT_EQ(project.CurrentSystem().Get(), Sys("C"));
    EXPECT_EQ(highlighted(), QStringList{"C"});
}

TEST_F(SystemPanel, CalculateAllShowsEachResult)
{
    host.results["B"] = 0;
    panel->CalculateAll();
    EXPECT_EQ(host.calculated, QStringList({"A", "B", "C"}));
    EXPECT_EQ(Column(1), QStringList({kPassed, kFailed, kPassed}));
}

TEST_F(SystemPanel, MoreTogglesTheResultPanelBesideTheList)
{
    panel->show();
    panel->OnMore();
    const QRect list = List().geometry();
    ASSERT_EQ(host.toggles.size(), 1);
    EXPECT_EQ(host.toggles[0], panel->mapToGlobal(QPoint(list.right() + 9, list.top())));
    host.drawingVisible = false;
    panel->OnMore();
    EXPECT_EQ(host.toggles.size(), 1);
    EXPECT_EQ(panel->MoreButton()->text(), "More");
}

TEST_F(SystemPanel, ResetForgetsTheMarkAndTheList)
{
    panel->Manager().CopySystem(Sys("A"));
    panel->Reset();
    EXPECT_EQ(panel->Manager().Marked(), nullptr);
    EXPECT_EQ(List().GetItemCount(), 0);
}

} // namespace

// Calculate All chosen from the list's menu shows a progress window, whose event processing runs
// while the menu still handles the click: the menu lives on until the next right click.
TEST_F(SystemPanel, TheMenuOutlivesTheCalculationItRuns)
{
    ShowActive(panel.get());
    SetProgressOpener([](const QString&, int) -> std::unique_ptr<IProgress> {
        QApplication::processEvents(); // as the progress window does on showing
        return nullptr;
    });
    const auto rightClick = [this](int row) {
        QWidget* viewport = List().viewport();
        const QPoint at = List().visualItemRect(List().item(row, 0)).center();
        // As X11 sends it: the menu on the press.
        QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, at);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &menu);
        QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, at);
        return QPointer<QMenu>(panel->findChild<QMenu*>(QStringLiteral("SystemMenu")));
    };
    const QPointer<QMenu> menu = rightClick(0);
    ASSERT_TRUE(menu && menu->isVisible());
    QAction* calculateAll = nullptr;
    for (QAction* action : menu->actions())
        if (action->data().toInt() == int(SystemCommand::CalculateAll))
            calculateAll = action;
    ASSERT_TRUE(calculateAll);
    ASSERT_TRUE(ClickAt(menu, menu->actionGeometry(calculateAll).center()));
    SetProgressOpener({});
    EXPECT_EQ(host.calculated, QStringList({"A", "B", "C"}));
    EXPECT_TRUE(menu);
    EXPECT_FALSE(menu->isVisible());

    const QPointer<QMenu> next = rightClick(1);
    EXPECT_FALSE(menu) << "the last menu goes with the next";
    EXPECT_TRUE(next && next->isVisible());
    next->hide();
}
