#pragma once

#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"
#include "platform/grid/GridCtrl.h"
#include "ziriza/lib/TableNames.h"
#include "ziriza/lib/TableRecords.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Acts on the next dialog (or pop-up menu) of class T once the event loop of its exec() shows
// it, as the user would; the test fails when none showed before the end of the scope.
template <class T> class OnModal
{
public:
    explicit OnModal(std::function<void(T&)> act) : m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* top = QApplication::activePopupWidget();
            if (!top)
                top = QApplication::activeModalWidget();
            auto* shown = qobject_cast<T*>(top);
            if (!shown)
                return;
            m_timer.stop();
            m_done = true;
            m_act(*shown);
        });
        m_timer.start(0);
    }
    ~OnModal() { EXPECT_TRUE(m_done) << "no " << T::staticMetaObject.className() << " showed"; }

private:
    std::function<void(T&)> m_act;
    QTimer m_timer;
    bool m_done = false;
};

// A program folder holding a copy of the delivered product database, a connection to it, and
// a recorder that answers for the user.
class DeliveredDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.copyFromBuild(QStringLiteral("Product.mdb")));
        ASSERT_EQ(db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1), 1);
    }

    // Types a text into a cell's editor and presses Enter.
    static void type(CGridCtrl* grid, int row, int col, const QString& text)
    {
        ASSERT_TRUE(grid->EditCell(row, col)) << row << "," << col;
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
    }

    // The grid row whose first column holds the text; -1 when none.
    static int rowOf(const CGridCtrl* grid, const QString& text)
    {
        for (int r = grid->GetFixedRowCount(); r < grid->GetRowCount(); ++r)
            if (grid->GetItemText(r, 0) == text)
                return r;
        return -1;
    }

    static void select(CGridCtrl* grid, int row)
    {
        grid->SetSelectedRange(row, 0, row, grid->GetColumnCount() - 1);
    }

    // A field of a record (from 1) as the table holds it now.
    QString stored(const QString& table, int record, int field)
    {
        CTableRecords records(db);
        records.Open(table);
        return records.Text(record, field);
    }

    // Counts the changes written to a table from now on.
    void countWrites(const QString& table)
    {
        ASSERT_TRUE(db.Execute(QStringLiteral("CREATE TABLE writes (n)")));
        ASSERT_TRUE(db.Execute(QStringLiteral("CREATE TRIGGER counted AFTER UPDATE ON %1 "
                                              "BEGIN INSERT INTO writes VALUES (1); END")
                                   .arg(QuoteIdentifier(table))));
    }
    int writes()
    {
        CTableRecords records(db);
        records.Open(QStringLiteral("writes"));
        return records.RecordCount();
    }

    bool exists(const QString& table) { return TableExists(db, table); }

    TempProgramFolder folder;
    InteractionRecorder user;
    CAdoConnection db;
};
