#pragma once

class CEntity;
class QWidget;

// The property dialog that edits an entity (the piping nodes' and pipes' dialogs), seen from
// the headless diagram model: the dialogs are widgets and implement this in their own target.
class IPropertyDialog
{
public:
    virtual ~IPropertyDialog() = default;

    // Whether the dialog's window has been made.
    virtual bool WindowExists() const = 0;
    // Makes the window from the dialog template with the given parent window.
    virtual void CreateWindow(unsigned templateId, QWidget* parent) = 0;
    // Shows the window and gives it the focus, or hides it.
    virtual void ShowWindow(bool show) = 0;
    // Copies the edits of the dialog into the model it edits.
    virtual void SetValues() = 0;
    // The entity the dialog belongs to is going away: the dialog forgets it.
    virtual void EntityGone(CEntity* entity) = 0;
};
