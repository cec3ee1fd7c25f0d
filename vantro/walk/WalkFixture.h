#pragma once

#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "vantro/pages/PageFactory.h"
#include "vantro/ui/VantroDlg.h"
#include "vantro/walk/Walker.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

class CDrawingDlg;
class CEquipmentMap;
class CUnitSystem;
class QPushButton;

// The real main window with the real pages on a copy of the program folder, as the program
// starts it; message boxes and file dialogs, which are the desktop's own windows, are answered
// through the interaction seam.
class WalkTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Closes the main window and opens a fresh one on the same program folder.
    void restart();
    void startWindow();

    // A button of the main window by its table index (CVantroDlg::ButtonIndex).
    QPushButton* button(int index) const;
    void next();
    QWidget* page(WizardPageId id) const { return dlg->Page(id); }

    // The language chosen from the start screen's list; inDialog sees the list's dialog before
    // its OK.
    void chooseLanguage(const QString& language,
                        const std::function<void(QWidget*)>& inDialog = {});
    // Saves the project from the main menu and closes the program from it.
    void saveAndClose();
    // A fresh main window that opens the project file from its start screen.
    void reopen(const QString& path);

    // On the piping page: the outdoor unit's dialog opened from its menu's Edit, with the model
    // of the list's row double-clicked; the dialog stays open until closeOutdoorDialog.
    void chooseOutdoorUnit(CEquipmentMap* root, int model);
    void closeOutdoorDialog();
    // A tile of the strip dragged onto a node's view; the node that took its place.
    CEquipmentMap* dropTile(int kind, CEquipmentMap* slot);
    // An indoor unit dragged onto the slot and confirmed in its dialog with the model of the
    // row double-clicked.
    void dropUnit(int model, CEquipmentMap* slot, const QString& shot = {});
    // From the start screen, a new project drawn directly, saved to the file on its first
    // NEXT: a heat pump named `system` of the first outdoor unit, with a joint and two indoor
    // units; the system, or nullptr where the walk failed.
    CUnitSystem* drawHeatPump(const QString& project, const QString& system, const QString& file);
    // A new system from the system manager's menu, named (of the series chosen, when given)
    // and opened.
    CUnitSystem* newSystem(const QString& name, const QString& series = {});
    CDrawingDlg* piping() const;

    // The messages shown since the last call.
    QStringList takeMessages();

    TempProgramFolder folder;
    InteractionRecorder recorder;
    CVantroPageFactory pages;
    std::unique_ptr<CVantroDlg> dlg;
    std::unique_ptr<Walker> walker;
};

// The window's frame, title bar included, lies in the screen's work area, and the bottom bar's
// buttons where a pointer reaches them.
void ExpectOnTheScreen(CVantroDlg& dlg);
