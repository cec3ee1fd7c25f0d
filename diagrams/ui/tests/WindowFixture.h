#pragma once

#include "diagrams/ui/DrawEditor.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

// An editor that counts its zoom rebuilds and answers popups from a queue.
class TestEditor : public CDrawEditor
{
public:
    using CDrawEditor::CDrawEditor;

    int zoomRebuilds = 0;
    int popupChoice = 0;      // the command to choose in the next popup; 0 cancels
    QStringList popupItems;   // the texts of the last popup shown, "-" for disabled ones
    bool windowPopups = true; // false: the editor shows no popup of its own, as CDrawEditor

    void OnZoomChanged() override { ++zoomRebuilds; }
    void ShowPopup(QPoint screen) override
    {
        if (windowPopups) {
            CDrawEntityWnd::ShowPopup(screen);
        }
    }

protected:
    QAction* TrackPopup(QMenu& menu, QPoint) override
    {
        popupItems.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator()) {
                continue;
            }
            popupItems << (action->isEnabled() ? action->text() : "-" + action->text());
            if (action->data().toInt() == popupChoice && action->isEnabled()) {
                chosen = action;
            }
        }
        return chosen;
    }
};

// A 400 x 300 editor on a 1000 x 800 paper with its own container, shown offscreen, and the
// pointer and keys of a user.
class WindowTest : public ::testing::Test
{
protected:
    CContainer container;
    TestEditor wnd;

    void SetUp() override
    {
        container.SetPaperSize(QSize(1000, 800));
        wnd.Create(QRect(0, 0, 400, 300), &container);
        wnd.m_bGridVisible = false;
        wnd.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wnd));
    }

    CEntity* Box(double l, double t, double r, double b, const QString& title = {})
    {
        auto e = std::make_unique<CEntity>();
        e->SetRect(l, t, r, b);
        e->SetTitle(title);
        return container.Add(std::move(e));
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = wnd.viewport();
        QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                          modifiers);
        QApplication::sendEvent(target, &event);
    }
    void Press(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, at, button, button, modifiers);
    }
    void Drag(QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseMove, to, Qt::NoButton, button);
    }
    void Hover(QPoint to) { Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::NoButton); }
    void Release(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
    }
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Press(at, modifiers);
        Release(at, modifiers);
    }
    void DoubleClick(QPoint at)
    {
        Click(at);
        Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Release(at);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&wnd, Qt::Key(key), modifiers);
    }
    void Wheel(TestEditor& target, int delta)
    {
        const QPoint at(50, 50);
        QWheelEvent event(QPointF(at), QPointF(target.viewport()->mapToGlobal(at)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target.viewport(), &event);
    }

    // The titles of the selected entities in drawing order.
    QStringList Selected() const
    {
        QStringList titles;
        for (int i = 0; i < container.GetSize(); ++i) {
            if (container.GetAt(i)->IsSelected()) {
                titles << container.GetAt(i)->GetTitle();
            }
        }
        return titles;
    }
    QStringList Order() const
    {
        QStringList titles;
        for (int i = 0; i < container.GetSize(); ++i) {
            titles << container.GetAt(i)->GetTitle();
        }
        return titles;
    }
};
