// A language chosen after another: every page laid out again takes the widths of the language
// chosen last, as in a program started in it, and keeps nothing of the other's longer texts.
#include "core/base/WizardSteps.h"
#include "core/base/tests/PrintQString.h"
#include "platform/grid/GridCtrl.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/ui/StepBar.h"
#include "vantro/walk/TextFit.h"
#include "vantro/walk/WalkFixture.h"

#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

class LanguageChangeWalk : public WalkTest
{
protected:
    // The page's width, the least it asks for, and each of its grids' columns and title row.
    QStringList widthsOf(WizardPageId id) const
    {
        QWidget* shown = page(id);
        QStringList widths{QStringLiteral("page %1, least %2")
                               .arg(shown->width())
                               .arg(shown->minimumSizeHint().width())};
        for (const CGridCtrl* grid : shown->findChildren<CGridCtrl*>()) {
            QStringList columns;
            for (int c = 0; c < grid->GetColumnCount(); ++c)
                columns << QString::number(grid->GetColumnWidth(c));
            widths << grid->objectName() + QStringLiteral(": ") + columns.join(' ') +
                          QStringLiteral(", titles %1 high").arg(grid->GetRowHeight(0));
        }
        return widths;
    }

    void show(QWidget* stepButton, int step, WizardPageId id)
    {
        walker->click(stepButton);
        ASSERT_EQ(dlg->Step(), step) << qPrintable(takeMessages().join('\n'));
        m_Widths << widthsOf(id);
    }

    // The sample opened and every page of it shown; the widths of each.
    QStringList walkTheSample(const QString& shot)
    {
        m_Widths.clear();
        const QString path = folder.file(shot + QStringLiteral(".csp"));
        EXPECT_TRUE(QFile::copy(folder.file(QStringLiteral("samples/office.csp")), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        recorder.files.push_back({path});
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("OPEN")));
        EXPECT_EQ(dlg->Step(), kStepResult) << qPrintable(takeMessages().join('\n'));
        const auto bar = [this](StepBar kind, int subStep) {
            return dlg->Bar(kind)->Button(subStep);
        };
        show(button(CVantroDlg::kProjectButton), kStepProject, WizardPageId::Project);
        show(button(CVantroDlg::kLoadButton), kStepLoad, WizardPageId::Load);
        show(button(CVantroDlg::kSelectionButton), kStepIUSelection, WizardPageId::IUSelection);
        show(bar(StepBar::Selection, 1), kStepIUGroup, WizardPageId::IUGroup);
        show(bar(StepBar::Selection, 2), kStepOUSelection, WizardPageId::OUSelection);
        show(button(CVantroDlg::kPipingButton), kStepPiping, WizardPageId::Piping);
        show(button(CVantroDlg::kControllerButton), kStepController, WizardPageId::Controller);
        walker->shot(shot);
        // The controller page as wide as its place, where that holds it, and every text whole.
        auto* frame = Find<QScrollArea>(dlg.get(), QStringLiteral("PageFrame"));
        m_Widths << QStringLiteral("frame scrolls %1 px sideways")
                        .arg(frame->horizontalScrollBar()->maximum());
        for (const CutText& cut : CutTexts(dlg.get()))
            m_Widths << QStringLiteral("cut: ") + cut.Describe();
        show(bar(StepBar::Controller, 2), kStepWiring, WizardPageId::Wiring);
        show(button(CVantroDlg::kResultButton), kStepResult, WizardPageId::Result);
        takeMessages();
        return m_Widths;
    }

    QStringList m_Widths;
};

TEST_F(LanguageChangeWalk, EveryPageTakesTheWidthsOfTheLanguageChosenLast)
{
    chooseLanguage(QStringLiteral("English"));
    const QStringList english = walkTheSample(QStringLiteral("language-english"));
    restart();
    chooseLanguage(QStringLiteral("German"));
    chooseLanguage(QStringLiteral("English"));
    const QStringList afterGerman = walkTheSample(QStringLiteral("language-german-english"));
    EXPECT_EQ(afterGerman, english);
    // On a laptop's screen (vantro_walk_laptop_screen) the controller page fits the window.
    if (dlg->screen()->availableGeometry().width() >= 1366) {
        EXPECT_TRUE(english.contains(QStringLiteral("frame scrolls 0 px sideways")))
            << qPrintable(english.join('\n'));
    }
}

} // namespace
