#pragma once

#include "core/ui/MyDialog.h"
#include "diagrams/framework/PropertyDialog.h"
#include "diagrams/properties/BranchNodeEdit.h"

class IPipingCalculationHost;
class QBoxLayout;
class QPushButton;

// Adds the translated OK (default) and Cancel buttons at the end of the layout, Cancel
// rejecting the dialog; the OK button is returned for the caller to connect.
QPushButton* AddOkCancelButtons(QDialog& dialog, QBoxLayout& layout);

// The common shape of the piping drawing's property dialogs: a small pop-up that the node's
// view makes once and then shows and hides. Every showing fills the widgets from the node
// again (Refresh); OK applies the edits and hides the window, or stays open when the edits
// were refused; Cancel hides it and writes nothing. A dialog whose node was deleted while it
// was open writes nothing either and closes.
class CPropertyDlg : public CMyDialog, public IPropertyDialog
{
    Q_OBJECT
public:
    // editor: the piping editor that lays out, repaints and calculates after a write; not owned,
    // may be none.
    CPropertyDlg(IPipingCalculationHost* editor, QWidget* parent);

    bool WindowExists() const override { return m_bCreated; }
    void CreateWindow(unsigned templateId, QWidget* parent) override;
    void ShowWindow(bool show) override;
    // The edits reach the node only through OK.
    void SetValues() override {}
    void EntityGone(CEntity* entity) override { ForgetNode(); }

    // The OK button.
    void OnOK();
    // Filled from the node and run modally; QDialog::Accepted when OK wrote the edits.
    int RunModal();

protected:
    virtual void Refresh() = 0;
    virtual EditResult Apply() = 0;
    virtual void ForgetNode() = 0;
    // Adds the OK and Cancel buttons at the end of the layout; the OK button is returned.
    QPushButton* AddButtons(QBoxLayout* layout);

    IPipingCalculationHost* m_pEditor;

private:
    bool m_bCreated = false;
};
