#include "vantro/walk/Walker.h"

#include "core/testing/EventWait.h"
#include "platform/grid/GridCtrl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <utility>

namespace {

enum MouseKind
{
    kPress,
    kRelease,
    kClick,
    kDoubleClick
};

QString Describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

QString PlainText(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// A modal window or pop-up left open for this long with nothing armed for it fails the walk.
constexpr int kUnansweredPolls = 150;
// How often a press follows a widget that moved while the pointer came to it.
constexpr int kAimTries = 3;

} // namespace

QAction* MenuItem(QMenu* menu, const QString& text)
{
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (PlainText(action->text()) == text)
            return action;
    return nullptr;
}

QWidget* ShownWindow(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == name)
            return widget;
    ADD_FAILURE() << "no window " << qPrintable(name) << " is shown";
    return nullptr;
}

Walker::Walker(QWidget* mainWindow, const QString& shotFolder)
    : m_pMain(mainWindow), m_szShots(shotFolder), m_pPoll(new QTimer(this))
{
    if (!m_szShots.isEmpty())
        QDir().mkpath(m_szShots);
    m_pMain->installEventFilter(this);
    m_pPoll->setInterval(20);
    connect(m_pPoll, &QTimer::timeout, this, &Walker::poll);
    m_pPoll->start();
}

Walker::~Walker()
{
    if (m_pMain)
        m_pMain->removeEventFilter(this);
}

QWidget* Walker::checkedTarget(QWidget* widget, QPoint& at, QPoint& global)
{
    if (!widget) {
        ADD_FAILURE() << "no widget to press";
        return nullptr;
    }
    if (at.isNull())
        at = widget->rect().center();
    // A window manager places a new window after it is mapped.
    if (QWindow* window = widget->window()->windowHandle(); window && !window->isExposed())
        (void)QTest::qWaitForWindowExposed(window, kEventWaitMs);
    global = widget->mapToGlobal(at);
    QWidget* under = QApplication::widgetAt(global);
    const auto reached = [&] {
        global = widget->mapToGlobal(at);
        under = QApplication::widgetAt(global);
        return under == widget || widget->isAncestorOf(under);
    };
    // A window just shown may still be moving into the place its manager chose, or be
    // raised over the others, later on a busy machine; a manager that holds a new window
    // back from taking the focus may leave it below, where a person would bring it up.
    if (!reached() && !QTest::qWaitFor(reached, 3000)) {
        widget->window()->raise();
        widget->window()->activateWindow();
        (void)QTest::qWaitFor(reached, kEventWaitMs);
    }
    if (under != widget && !widget->isAncestorOf(under)) {
        ADD_FAILURE() << "the pointer at " << at.x() << "," << at.y() << " of "
                      << qPrintable(Describe(widget)) << " is over " << qPrintable(Describe(under));
        return nullptr;
    }
    return under;
}

void Walker::mouse(int kind, QWidget* widget, QPoint at, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers)
{
    const QPoint aim = at;
    QPoint global;
    QWidget* under = checkedTarget(widget, at, global);
    if (!under)
        return;
    QWindow* window = under->window()->windowHandle();
    QPoint local = window->mapFromGlobal(global);
    // Clicks given inside this one (in the menu it opens) leave its aim as it was.
    const QPointer<QWidget> outerAim = m_pAimed;
    const bool outerAwaited = m_bMenuAwaited;
    m_pAimed = under;
    m_bMenuAwaited = button == Qt::RightButton &&
                     std::any_of(m_Pending.begin(), m_Pending.end(),
                                 [](const Pending& pending) { return pending.menu; });
    // A window manager gives the keyboard to the window clicked, also after a pop-up closed.
    if (QGuiApplication::focusWindow() != window && window->isVisible() &&
        !(under->window()->windowType() == Qt::Popup) && !QApplication::activePopupWidget()) {
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window, kEventWaitMs);
    }
    // The pointer comes to the place first, as it does on a screen.
    QTest::mouseMove(window, local);
    // What went on meanwhile may have moved the widget (a combo box fits its width to its items
    // on a timer, a moment after they change): the pointer follows it, as a person's would.
    for (int tries = 0; tries < kAimTries && QApplication::widgetAt(global) != under; ++tries) {
        at = aim;
        under = checkedTarget(widget, at, global);
        if (!under)
            break;
        m_pAimed = under;
        local = window->mapFromGlobal(global);
        QTest::mouseMove(window, local);
    }
    if (!under) {
        m_pAimed = outerAim;
        m_bMenuAwaited = outerAwaited;
        return;
    }
    switch (kind) {
    case kPress:
        QTest::mousePress(window, button, modifiers, local);
        break;
    case kRelease:
        QTest::mouseRelease(window, button, modifiers, local);
        break;
    case kClick:
        if (button == Qt::RightButton) {
            // The menu that the press opens may run a dialog from its item, all before this
            // press returns: the button is let go first, as a hand does (releaseRight).
            const RightPress outer = m_RightDown;
            m_RightDown = {window, global};
            QTest::mousePress(window, button, modifiers, local);
            releaseRight();
            m_RightDown = outer;
        } else {
            QTest::mouseClick(window, button, modifiers, local);
        }
        break;
    case kDoubleClick:
        QTest::mouseDClick(window, button, modifiers, local);
        break;
    }
    m_pAimed = outerAim;
    m_bMenuAwaited = outerAwaited;
}

void Walker::releaseRight()
{
    const RightPress down = std::exchange(m_RightDown, {});
    if (!down.window)
        return;
    // Given where it was pressed; Qt hands it on to an open pop-up, as the server's grab does.
    QTest::mouseRelease(down.window, Qt::RightButton, {}, down.window->mapFromGlobal(down.global));
}

void Walker::click(QWidget* widget, QPoint at, Qt::MouseButton button,
                   Qt::KeyboardModifiers modifiers)
{
    mouse(kClick, widget, at, button, modifiers);
}

void Walker::doubleClick(QWidget* widget, QPoint at)
{
    mouse(kDoubleClick, widget, at, Qt::LeftButton, {});
}

void Walker::drag(QWidget* from, QPoint fromAt, QWidget* to, QPoint toAt)
{
    QPoint start;
    QWidget* under = checkedTarget(from, fromAt, start);
    if (!under || !to)
        return;
    QPointer<QWindow> window = under->window()->windowHandle();
    const QPoint end = to->mapToGlobal(toAt);
    m_pAimed = under;
    QTest::mouseMove(window, window->mapFromGlobal(start));
    QTest::mousePress(window, Qt::LeftButton, {}, window->mapFromGlobal(start));
    m_pAimed = nullptr;
    // The window that took the press keeps the pointer until the release, as a server's grab.
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps && window; ++i) {
        const QPoint p = start + (end - start) * i / kSteps;
        QTest::mouseMove(window, window->mapFromGlobal(p));
    }
    if (window)
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(end));
}

void Walker::type(QWidget* field, const QString& text)
{
    click(field);
    key(Qt::Key_A, Qt::ControlModifier);
    keys(text);
}

void Walker::keys(const QString& text)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) {
        ADD_FAILURE() << "no window takes the keys typed";
        return;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(window, c.toLatin1());
            continue;
        }
        // QTest maps only ASCII to keys: a letter of another alphabet comes as a keyboard of
        // its language gives it, the letter's key with the letter's text.
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
}

void Walker::key(int key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) {
        ADD_FAILURE() << "no window takes the key";
        return;
    }
    QTest::keyClick(window, Qt::Key(key), modifiers);
}

void Walker::arm(Pending pending)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isModal())
            pending.before.append(widget);
    m_Pending.push_back(std::move(pending));
}

void Walker::waitAnswered()
{
    if (!QTest::qWaitFor([this] { return m_Pending.empty(); }, kEventWaitMs))
        ADD_FAILURE() << "an armed menu or dialog never came";
}

void Walker::onNextModal(std::function<void(QWidget*)> action)
{
    arm({std::move(action), false, {}});
}

void Walker::onNextMenu(const QString& item)
{
    arm({[this, item](QWidget* popup) {
             releaseRight();
             auto* menu = qobject_cast<QMenu*>(popup);
             QAction* action = MenuItem(menu, item);
             if (!action) {
                 QStringList texts;
                 for (QAction* each : menu->actions())
                     texts << PlainText(each->text());
                 ADD_FAILURE() << "the menu has no item \"" << qPrintable(item)
                               << "\", only: " << qPrintable(texts.join(QStringLiteral(" | ")));
                 return;
             }
             const QRect place = menu->actionGeometry(action);
             // A menu takes a release only after the pointer moved over it.
             QWindow* window = menu->windowHandle();
             for (int i = 0; i < 8; ++i)
                 QTest::mouseMove(window, place.center() + QPoint(i % 3, 0));
             click(menu, place.center());
         },
         true,
         {}});
}

void Walker::readNextMenu(QStringList* items)
{
    arm({[this, items](QWidget* popup) {
             releaseRight();
             items->clear();
             for (QAction* action : popup->actions())
                 if (!action->isSeparator())
                     items->append(PlainText(action->text()));
             popup->close();
         },
         true,
         {}});
}

void Walker::poll()
{
    static int unanswered = 0;
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == m_pMain)
        modal = nullptr;
    QWidget* target = nullptr;
    if (!m_Pending.empty()) {
        const Pending& next = m_Pending.front();
        if (next.menu)
            target = qobject_cast<QMenu*>(popup);
        else if (modal && !popup && !next.before.contains(modal))
            target = modal;
    }
    if (target && m_Busy.contains(target))
        return;
    if (!target || !target->isVisible()) {
        // A window that waits for an answer nobody armed would hold the walk forever.
        QWidget* waiting = popup ? popup : modal;
        if (!waiting || m_Busy.contains(waiting) ||
            (!m_Pending.empty() && m_Pending.front().before.contains(waiting))) {
            unanswered = 0;
            return;
        }
        if (++unanswered < kUnansweredPolls)
            return;
        unanswered = 0;
        ADD_FAILURE() << "nothing answered " << qPrintable(Describe(waiting))
                      << (m_Pending.empty() ? "" : " (the walk waited for another window)");
        if (auto* dialog = qobject_cast<QDialog*>(waiting))
            dialog->reject();
        else
            waiting->close();
        return;
    }
    unanswered = 0;
    auto action = std::move(m_Pending.front().action);
    m_Pending.erase(m_Pending.begin());
    m_Busy.append(target);
    // Run from a timer of its own: a dialog the action opens runs a loop, in which this poll's
    // timer must fire again (a timer never fires inside its own handler).
    QTimer::singleShot(0, this, [this, action = std::move(action), guard = QPointer(target)] {
        if (!guard)
            return;
        if (QWindow* window = guard->windowHandle())
            (void)QTest::qWaitForWindowExposed(window, kEventWaitMs);
        action(guard);
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "the walk left " << qPrintable(Describe(guard)) << " open";
            if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
                dialog->reject();
            else
                guard->close();
        }
        m_Busy.removeAll(guard);
    });
}

bool Walker::eventFilter(QObject* watched, QEvent* event)
{
    // A window that opens its own menu takes the context-menu event that comes with the press;
    // left to the main window, it would open the main window's menu over it.
    if (watched == m_pMain && event->type() == QEvent::ContextMenu && m_pAimed &&
        m_pAimed != m_pMain && m_bMenuAwaited)
        ADD_FAILURE() << "the context-menu event of " << qPrintable(Describe(m_pAimed))
                      << " was left to the main window";
    if (watched == m_pMain && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        QWidget* over = m_pMain->childAt(press->position().toPoint());
        if (over && press->button() == Qt::LeftButton)
            ADD_FAILURE() << "the press on "
                          << qPrintable(Describe(m_pAimed ? m_pAimed.data() : over))
                          << " was left to the main window, which moves itself on it";
    }
    return QObject::eventFilter(watched, event);
}

void Walker::shotOf(QWidget* window, const QString& name)
{
    if (m_szShots.isEmpty() || !window)
        return;
    window->grab().save(QDir(m_szShots).filePath(name + QStringLiteral(".png")));
}

void Walker::keep(const QString& path)
{
    if (m_szShots.isEmpty())
        return;
    const QString copy = QDir(m_szShots).filePath(QFileInfo(path).fileName());
    QFile::remove(copy);
    QFile::copy(path, copy);
}

void Walker::shot(const QString& name)
{
    if (m_szShots.isEmpty() || !m_pMain)
        return;
    QPixmap picture = m_pMain->grab();
    QPainter painter(&picture);
    const QPoint origin = m_pMain->mapToGlobal(QPoint(0, 0));
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != m_pMain && widget->isVisible() && !widget->isHidden() &&
            widget->windowType() != Qt::ToolTip)
            painter.drawPixmap(widget->mapToGlobal(QPoint(0, 0)) - origin, widget->grab());
    painter.end();
    picture.save(QDir(m_szShots).filePath(name + QStringLiteral(".png")));
}

void ClickRow(Walker& walker, QAbstractItemView* view, int row, int column, bool twice,
              Qt::KeyboardModifiers modifiers)
{
    const QModelIndex index = view->model()->index(row, column);
    const QRect place = view->visualRect(index);
    if (!index.isValid() || place.isEmpty()) {
        ADD_FAILURE() << "row " << row << " of " << qPrintable(Describe(view)) << " is not shown";
        return;
    }
    if (twice)
        walker.doubleClick(view->viewport(), place.center());
    else
        walker.click(view->viewport(), place.center(), Qt::LeftButton, modifiers);
}

void TypeIntoCell(Walker& walker, CGridCtrl* grid, int row, int column, const QString& text)
{
    QRect cell;
    if (!grid || !grid->GetMergedCellRect(row, column, cell)) {
        ADD_FAILURE() << "cell " << row << "," << column << " is not shown";
        return;
    }
    walker.click(grid->viewport(), cell.center());
    walker.keys(text);
    walker.key(Qt::Key_Return);
}

void Choose(Walker& walker, QComboBox* box, const QString& text)
{
    const int at = box ? box->findText(text) : -1;
    if (at < 0) {
        ADD_FAILURE() << "no item \"" << qPrintable(text) << "\" in " << qPrintable(Describe(box));
        return;
    }
    // On a busy X server the window's own activation may come after the list opened and close
    // it again: the keys for the list would then reach the window's default button. The list
    // is taken as open once it has the keyboard, and opened again when it closed.
    QWidget* list = box->view()->window();
    const auto listOpen = [list] {
        return list->isVisible() && QGuiApplication::focusWindow() == list->windowHandle();
    };
    for (int tries = 0; tries < 3 && !listOpen(); ++tries) {
        if (!list->isVisible()) {
            walker.click(box);
            // A box one may type into takes the click into its text: its keys open the list.
            if (box->isEditable())
                walker.key(Qt::Key_Down, Qt::AltModifier);
        }
        (void)QTest::qWaitFor([&] { return listOpen() || !list->isVisible(); }, kEventWaitMs);
    }
    if (!list->isVisible()) {
        ADD_FAILURE() << "the list of " << qPrintable(Describe(box)) << " does not stay open";
        return;
    }
    walker.key(Qt::Key_Home);
    for (int i = 0; i < at; ++i)
        walker.key(Qt::Key_Down);
    walker.key(Qt::Key_Return);
    // The next click goes to the window, not to the list closing.
    if (!QTest::qWaitFor(
            [&] {
                return !list->isVisible() &&
                       QGuiApplication::focusWindow() == box->window()->windowHandle();
            },
            kEventWaitMs))
        ADD_FAILURE() << "the list of " << qPrintable(Describe(box))
                      << " does not give the keyboard back to its window";
}
