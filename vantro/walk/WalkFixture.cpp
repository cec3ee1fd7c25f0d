/*
 * Carries a walk test through the program's main dialog by clicks, menu choices, drags and typed
 * text. A walker does the input, while a recorder supplies file choices and collects the messages
 * shown. Answers to a menu, a file choice or a modal dialog are queued before the action that
 * opens it, so within a helper the order of calls matters. The drawing helpers build on one
 * another: a new project leads to the piping page, where tiles are dropped into slots of the
 * equipment tree. Failures are reported through the test framework, with null returned where a
 * caller expects an object.
 */
#include "vantro/walk/WalkFixture.h"

#include "core/testing/EventWait.h"
#include "core/testing/WindowFrame.h"
#include "core/ui/LanguageSelectionDlg.h"
#include "core/ui/WizardPages.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/pipedraw/PlacementRules.h"
#include "diagrams/ui/pipedraw/DrawPictureStatic.h"
#include "diagrams/ui/pipedraw/DrawingDlg.h"
#include "platform/widgets/ProgressWnd.h"
#include "platform/widgets/ReportCtrl.h"
#include "project/Project.h"
#include "project/UnitSystem.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/walk/PipingSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The pictures of a run go beside the tests, one folder per platform.
QString ShotFolder()
{
    // A folder named in the environment wins over the default; an unset and an empty variable
    // count the same.
    const QString chosen = qEnvironmentVariable("VANTRO_WALK_SHOTS");
    if (!chosen.isEmpty())
        return chosen;
    return QDir(BuiltProgramDir())
        .filePath(QStringLiteral("../walk-shots/") + QGuiApplication::platformName());
}

} // namespace

// The build is copied before the window starts, so that the dialog runs on the test's own program
// folder. A fixture that brings its own folder overrides this and calls startWindow itself.
void WalkTest::SetUp()
{
    ASSERT_TRUE(folder.copyWholeBuild());
    InstallProgressWindows();
    startWindow();
}

// The walker is made last, on a dialog that is already active. A failed assertion returns before
// that and leaves it null, which TearDown allows for.
void WalkTest::startWindow()
{
    dlg = std::make_unique<CVantroDlg>(pages);
    ASSERT_TRUE(dlg->OnInitDialog());
    dlg->show();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    walker = std::make_unique<Walker>(dlg.get(), ShotFolder());
}

void WalkTest::restart()
{
    // The walker holds a plain pointer to the dialog, so it goes first.
    walker.reset();
    dlg.reset();
    startWindow();
}

void WalkTest::TearDown()
{
    // Null when set-up failed or skipped the test. Otherwise an answer queued but never asked for
    // fails the test here.
    if (walker) {
        EXPECT_TRUE(walker->allAnswered());
    }
    walker.reset();
    dlg.reset();
    SetProgressOpener({});
}

QPushButton* WalkTest::button(int index) const
{
    return dlg->NavButton(index);
}

void WalkTest::next()
{
    walker->click(button(CVantroDlg::kNextButton));
}

void WalkTest::saveAndClose()
{
    walker->onNextMenu(QStringLiteral("Save Project"));
    walker->click(button(CVantroDlg::kMainButton));
    EXPECT_EQ(takeMessages(), QStringList());
    walker->shot(QStringLiteral("menu"));
    // Everything is on disk: nothing is asked.
    walker->onNextMenu(QStringLiteral("Close"));
    walker->click(button(CVantroDlg::kMainButton));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(takeMessages(), QStringList());
}

void WalkTest::reopen(const QString& path)
{
    restart();
    recorder.files.push_back({path});
    walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("OPEN")));
    EXPECT_EQ(dlg->Project().m_szFilePath, path);
    EXPECT_EQ(takeMessages(), QStringList());
}

// Null when the page is absent or of another type.
CDrawingDlg* WalkTest::piping() const
{
    return qobject_cast<CDrawingDlg*>(page(WizardPageId::Piping));
}

// The dialog is looked up after the click instead of being answered as a modal one, and it stays
// open until closeOutdoorDialog. `model` is the row in its table.
void WalkTest::chooseOutdoorUnit(CEquipmentMap* root, int model)
{
    walker->onNextMenu(QStringLiteral("Edit"));
    walker->rightClick(Canvas(piping()), CentreOf(piping(), root));
    if (QWidget* outdoor = ShownWindow(QStringLiteral("COutdoorUnitDlg")))
        ClickRow(*walker, Find<QTableWidget>(outdoor, QStringLiteral("models")), model, 0, true);
}

void WalkTest::closeOutdoorDialog()
{
    if (QWidget* outdoor = ShownWindow(QStringLiteral("COutdoorUnitDlg")))
        walker->click(Find(outdoor, QStringLiteral("ok")));
}

// Returns what stands in the slot's place after the drop, or null when the slot has no parent or
// isn't found in it.
CEquipmentMap* WalkTest::dropTile(int kind, CEquipmentMap* slot)
{
    CDrawPictureStatic* tile = OfferedTile(piping(), kind);
    if (!tile || !slot) {
        ADD_FAILURE() << "no tile of kind " << kind << " offered, or no slot to drop it on";
        return nullptr;
    }
    // Parent and index are taken before the drag because the drop may replace the slot's object. A
    // joint dropped on the root's child 0 is read back as child 0.
    CEquipmentMap* parent = slot->m_pParent;
    const int place = parent ? parent->FindSlot(slot) : -1;
    walker->drag(tile, QPoint(5, 5), Canvas(piping()), CentreOf(piping(), slot));
    return parent && place >= 0 ? parent->Child(place) : nullptr;
}

void WalkTest::dropUnit(int model, CEquipmentMap* slot, const QString& shot)
{
    // The handler runs during the drop below, so it is queued first and holds copies of its
    // arguments.
    walker->onNextModal([this, model, shot](QWidget* dialog) {
        ClickRow(*walker, Find<QTableWidget>(dialog, QStringLiteral("models")), model, 0, true);
        if (!shot.isEmpty())
            walker->shot(shot);
        walker->click(Find(dialog, QStringLiteral("ok")));
    });
    dropTile(kTileIndoorUnit, slot);
}

CUnitSystem* WalkTest::drawHeatPump(const QString& project, const QString& system,
                                    const QString& file)
{
    walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("NEW")));
    QWidget* page = this->page(WizardPageId::Project);
    walker->type(Find(page, QStringLiteral("ProjectName")), project);
    walker->click(Find(page, QStringLiteral("DrawDirectly")));
    // Both the project's file and the system's name are asked for on leaving the project page, so
    // they are queued ahead of next().
    recorder.files.push_back({file});
    walker->onNextModal([this, system](QWidget* dialog) {
        walker->type(Find(dialog, QStringLiteral("Name")), system);
        walker->click(Find(dialog, QStringLiteral("OK")));
    });
    next();
    CUnitSystem* drawn = dlg->Step() == kStepPiping ? piping()->System() : nullptr;
    if (!drawn) {
        ADD_FAILURE() << "no piping page: " << takeMessages().join('\n').toStdString();
        return nullptr;
    }
    CEquipmentMap* root = drawn->m_EquipmentAr.front().get();
    chooseOutdoorUnit(root, 0);
    closeOutdoorDialog();
    // The joint opens two further slots, right and left, which the indoor units from rows 4 and 5
    // then fill.
    CEquipmentMap* joint = dropTile(kTileJoint, root->Child(0));
    if (!joint)
        return nullptr;
    dropUnit(4, joint->Child(CMP2Map::kRight));
    dropUnit(5, joint->Child(CMP2Map::kLeft));
    return drawn;
}

// An empty `series` keeps the one the dialog proposes.
CUnitSystem* WalkTest::newSystem(const QString& name, const QString& series)
{
    ISystemManagerPanel* manager = dlg->SystemManager();
    auto* list =
        manager ? Find<QTableWidget>(manager->Widget(), QStringLiteral("SystemList")) : nullptr;
    if (!list) {
        ADD_FAILURE() << "no system list";
        return nullptr;
    }
    walker->onNextMenu(QStringLiteral("New System"));
    walker->onNextModal([this, name, series](QWidget* dialog) {
        walker->type(Find(dialog, QStringLiteral("Name")), name);
        if (!series.isEmpty())
            Choose(*walker, Find<QComboBox>(dialog, QStringLiteral("Series")), series);
        walker->click(Find(dialog, QStringLiteral("OK")));
    });
    // Ten pixels above the bottom edge, clear of the rows while the list is short.
    walker->rightClick(list->viewport(), QPoint(20, list->viewport()->height() - 10));
    walker->waitAnswered();
    const auto& systems = dlg->Project().UnitSystems();
    CUnitSystem* added = systems.empty() ? nullptr : systems.back().get();
    // The last system may be an older one if none was added; the name tells them apart.
    if (!added || added->m_szSystemName != name) {
        ADD_FAILURE() << "no system " << qPrintable(name) << " was made";
        return nullptr;
    }
    // The new system is last, so with two systems row 1 is clicked.
    ClickRow(*walker, list, int(systems.size()) - 1, 0, true);
    return added;
}

// Emptying the record makes each check see just the messages since the previous call.
QStringList WalkTest::takeMessages()
{
    QStringList texts = recorder.messageTexts();
    recorder.messages.clear();
    return texts;
}

void WalkTest::chooseLanguage(const QString& language,
                              const std::function<void(QWidget*)>& inDialog)
{
    // An assertion failing in this handler leaves the handler alone, before OK is clicked; the
    // outer function goes on.
    walker->onNextModal([this, language, inDialog](QWidget* dialog) {
        auto* chooser = qobject_cast<CLanguageSelectionDlg*>(dialog);
        ASSERT_TRUE(chooser);
        const QList<QTableWidgetItem*> rows =
            chooser->m_List->findItems(language, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << qPrintable(language);
        chooser->m_List->scrollToItem(rows.front());
        ClickRow(*walker, chooser->m_List, rows.front()->row());
        // Runs with the language selected but not yet confirmed.
        if (inDialog)
            inDialog(chooser);
        walker->click(Find(chooser, QStringLiteral("IDOK")));
    });
    walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("LANGUAGE")));
    walker->waitAnswered();
}

// Where the window manager has settled the frame.
void ExpectOnTheScreen(CVantroDlg& dlg)
{
    const QRect work = dlg.screen()->availableGeometry();
    const QRect frame = WaitForFrame(dlg);
    EXPECT_TRUE(work.contains(frame))
        << "frame " << RectText(frame) << " in the work area " << RectText(work);
    for (int index : {CVantroDlg::kMainButton, CVantroDlg::kHelpButton, CVantroDlg::kPreviousButton,
                      CVantroDlg::kNextButton}) {
        const QWidget* button = dlg.NavButton(index);
        // Button positions are relative to their parent, so they are mapped to the screen before
        // the comparison with the work area.
        const QRect place(button->mapToGlobal(QPoint()), button->size());
        EXPECT_TRUE(button->isVisible() && work.contains(place))
            << button->objectName().toStdString() << " at " << RectText(place) << " in "
            << RectText(work);
    }
}
