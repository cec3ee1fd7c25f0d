#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <functional>

class QMenu;
class QWidget;
class QTimer;

// Drives the program's windows as a person does: every press, move, release and key goes to
// the top-level window under the pointer, and Qt routes it from there as it does the window
// system's events (the widget under the pointer, the mouse grab of a drag, the context-menu
// event that X11 sends with a right press, pop-ups). Dialogs and menus that a click opens run
// their own event loop; what to do in them is armed before the click. A left press that the
// widget under the pointer leaves to the main window fails the walk: the main window would
// take it for its own background and move itself.
class Walker : public QObject
{
    Q_OBJECT
public:
    explicit Walker(QWidget* mainWindow, const QString& shotFolder = {});
    ~Walker() override;

    // A click at a point of the widget (its centre when none). The widget must be the one
    // under the pointer there, or hold it.
    void click(QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void doubleClick(QWidget* widget, QPoint at = {});
    void rightClick(QWidget* widget, QPoint at = {}) { click(widget, at, Qt::RightButton); }
    // Press on one widget, moves in steps, release over the other.
    void drag(QWidget* from, QPoint fromAt, QWidget* to, QPoint toAt);
    // Clicks into a text field, selects what it holds and types the text over it.
    void type(QWidget* field, const QString& text);
    // A key to the active window's focus.
    void key(int key, Qt::KeyboardModifiers modifiers = {});
    // Text typed at the active window's focus.
    void keys(const QString& text);

    // The next modal window that opens (one not open now) is handed to the action; the action
    // must close it. A window left open by its action is rejected and the walk fails.
    void onNextModal(std::function<void(QWidget*)> action);
    // The item of the next pop-up menu whose text (without '&') is given is clicked.
    void onNextMenu(const QString& item);
    // The texts of the items of the next pop-up menu, which is then closed without a choice.
    void readNextMenu(QStringList* items);
    // Whether every armed action ran.
    bool allAnswered() const { return m_Pending.empty(); }
    // Lets the program run until every armed action ran (a pop-up that opens without a loop
    // of its own); fails after a while.
    void waitAnswered();

    // A picture of the main window (with the pop-up windows over it) as <name>.png in the
    // folder of pictures, when there is one.
    void shot(const QString& name);
    // A picture of one top-level window.
    void shotOf(QWidget* window, const QString& name);
    // A copy of a file the walk made (a saved project) in the folder of pictures.
    void keep(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending
    {
        std::function<void(QWidget*)> action;
        bool menu = false;
        QList<QWidget*> before; // modal windows open when it was armed
    };
    void arm(Pending pending);
    void poll();
    QWidget* checkedTarget(QWidget* widget, QPoint& at, QPoint& global);
    void mouse(int kind, QWidget* widget, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers);

    QPointer<QWidget> m_pMain;
    QString m_szShots;
    std::vector<Pending> m_Pending;
    QTimer* m_pPoll;
    QList<QPointer<QWidget>> m_Busy; // windows an action is working in
    // A right button pressed by a click and not yet let go.
    struct RightPress
    {
        QPointer<QWindow> window;
        QPoint global;
    };
    void releaseRight();

    QPointer<QWidget> m_pAimed;
    RightPress m_RightDown;
    bool m_bMenuAwaited = false; // the right click being given should open a menu
};

// The first child of the parent with that object name (and class), or nullptr.
template <class T = QWidget> T* Find(QObject* parent, const QString& name)
{
    return parent ? parent->findChild<T*>(name) : nullptr;
}

// The shown top-level window of that object name (a modeless dialog), or nullptr.
QWidget* ShownWindow(const QString& name);

// The menu's item with the text (without '&'), or nullptr.
class QAction* MenuItem(QMenu* menu, const QString& text);

class QAbstractItemView;
class QComboBox;
class QModelIndex;

// Clicks (or double-clicks) the row of a list or table.
void ClickRow(Walker& walker, QAbstractItemView* view, int row, int column = 0, bool twice = false,
              Qt::KeyboardModifiers modifiers = {});
// Types into a cell of a grid: a click on the cell, the text (which starts its editor) and
// Return.
void TypeIntoCell(Walker& walker, class CGridCtrl* grid, int row, int column, const QString& text);
// Chooses the combo box's item of the text as a person does: opens its list (with Alt+Down where
// one may type into the box), moves with the arrow keys and confirms.
void Choose(Walker& walker, QComboBox* box, const QString& text);
