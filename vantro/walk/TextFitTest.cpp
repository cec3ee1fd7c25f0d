// The measure of cut texts, on widgets whose room is set against the text's own extent.
#include "vantro/walk/TextFit.h"

#include "core/base/tests/PrintQString.h"
#include "platform/grid/GridCtrl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kWord = QStringLiteral("Kältemittelleitung");

int Advance(const QWidget& widget, const QString& text)
{
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

// Each case puts one widget into the window at a size made from its text's extent.
struct Case
{
    const char* what;
    std::function<void(QWidget*)> build;
    bool cut;
};

QLabel* Label(QWidget* window, const QString& text)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(QStringLiteral("probe"));
    return label;
}

const Case kCases[] = {
    {"a label as wide as its text",
     [](QWidget* w) {
         QLabel* l = Label(w, kWord);
         l->setGeometry(0, 0, Advance(*l, kWord) + 2, 30);
     },
     false},
    {"a label a few pixels short",
     [](QWidget* w) {
         QLabel* l = Label(w, kWord);
         l->setGeometry(0, 0, Advance(*l, kWord) - 3, 30);
     },
     true},
    {"a label whose margin takes the room",
     [](QWidget* w) {
         QLabel* l = Label(w, kWord);
         l->setMargin(6);
         l->setGeometry(0, 0, Advance(*l, kWord) + 4, 40);
     },
     true},
    {"a label lower than its line",
     [](QWidget* w) {
         QLabel* l = Label(w, kWord);
         l->setGeometry(0, 0, Advance(*l, kWord) + 4, 6);
     },
     true},
    {"a wrapped label with room for its lines",
     [](QWidget* w) {
         QLabel* l = Label(w, kWord + QStringLiteral(" und ") + kWord);
         l->setWordWrap(true);
         l->setGeometry(0, 0, Advance(*l, kWord) + 4, 120);
     },
     false},
    {"a wrapped label of one line's height",
     [](QWidget* w) {
         QLabel* l = Label(w, kWord + QStringLiteral(" und ") + kWord);
         l->setWordWrap(true);
         l->setGeometry(0, 0, Advance(*l, kWord) + 4, l->fontMetrics().height() + 2);
     },
     true},
    {"a wrapped label narrower than one word",
     [](QWidget* w) {
         QLabel* l = Label(w, kWord);
         l->setWordWrap(true);
         l->setGeometry(0, 0, Advance(*l, kWord) / 2, 200);
     },
     true},
    {"a hidden label",
     [](QWidget* w) {
         QLabel* l = Label(w, kWord);
         l->setGeometry(0, 0, 10, 30);
         l->hide();
     },
     false},
    {"a push button with room for its text",
     [](QWidget* w) {
         auto* b = new QPushButton(kWord, w);
         b->setGeometry(0, 0, Advance(*b, kWord) + 30, 30);
     },
     false},
    {"a push button whose icon takes the room",
     [](QWidget* w) {
         auto* b = new QPushButton(kWord, w);
         QPixmap icon(32, 32);
         icon.fill(Qt::red);
         b->setIcon(icon);
         b->setIconSize(QSize(32, 32));
         b->setGeometry(0, 0, Advance(*b, kWord) + 30, 40);
     },
     true},
    {"a push button with a mnemonic, as wide as its text shown",
     [](QWidget* w) {
         auto* b = new QPushButton(QStringLiteral("&") + kWord, w);
         b->setGeometry(0, 0, Advance(*b, kWord) + 30, 30);
     },
     false},
    {"a tool button's text under its icon",
     [](QWidget* w) {
         auto* b = new QToolButton(w);
         b->setText(kWord);
         b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
         b->setGeometry(0, 0, Advance(*b, kWord) - 6, 60);
     },
     true},
    {"a check box whose indicator takes the room",
     [](QWidget* w) {
         auto* b = new QCheckBox(kWord, w);
         b->setGeometry(0, 0, Advance(*b, kWord) + 4, 30);
     },
     true},
    {"a check box with room beside its indicator",
     [](QWidget* w) {
         auto* b = new QCheckBox(kWord, w);
         b->setGeometry(0, 0, Advance(*b, kWord) + 40, 30);
     },
     false},
    {"a radio button whose indicator takes the room",
     [](QWidget* w) {
         auto* b = new QRadioButton(kWord, w);
         b->setGeometry(0, 0, Advance(*b, kWord) + 4, 30);
     },
     true},
    {"a group box title wider than the box",
     [](QWidget* w) {
         auto* b = new QGroupBox(kWord, w);
         b->setGeometry(0, 0, Advance(*b, kWord) - 10, 80);
     },
     true},
    {"a group box title with room",
     [](QWidget* w) {
         auto* b = new QGroupBox(kWord, w);
         b->setGeometry(0, 0, Advance(*b, kWord) + 60, 80);
     },
     false},
    {"a tab narrower than its text",
     [](QWidget* w) {
         auto* tabs = new QTabWidget(w);
         tabs->setStyleSheet(QStringLiteral("QTabBar::tab { width: 40px; }"));
         tabs->addTab(new QWidget, kWord);
         tabs->setGeometry(0, 0, 400, 100);
     },
     true},
    {"tabs sized to their texts",
     [](QWidget* w) {
         auto* tabs = new QTabWidget(w);
         tabs->addTab(new QWidget, kWord);
         tabs->addTab(new QWidget, QStringLiteral("Rohr"));
         tabs->setGeometry(0, 0, 600, 100);
     },
     false},
    {"a header section narrower than its title",
     [](QWidget* w) {
         auto* table = new QTableWidget(1, 2, w);
         table->setHorizontalHeaderLabels({kWord, QStringLiteral("m")});
         table->horizontalHeader()->resizeSection(0, Advance(*table, kWord));
         table->setGeometry(0, 0, 500, 100);
     },
     true},
    {"header sections sized to their titles",
     [](QWidget* w) {
         auto* table = new QTableWidget(1, 2, w);
         table->setHorizontalHeaderLabels({kWord, QStringLiteral("m")});
         table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
         table->setGeometry(0, 0, 500, 100);
     },
     false},
    {"a column hidden by a width of 0",
     [](QWidget* w) {
         auto* table = new QTableWidget(1, 2, w);
         table->setHorizontalHeaderLabels({kWord, QStringLiteral("m")});
         table->horizontalHeader()->resizeSection(0, 0);
         table->setGeometry(0, 0, 500, 100);
     },
     false},
    {"a header section of two lines in a header of one",
     [](QWidget* w) {
         auto* table = new QTableWidget(1, 1, w);
         table->setHorizontalHeaderLabels({QStringLiteral("Fläche\n(m²)")});
         table->horizontalHeader()->setFixedHeight(table->fontMetrics().height());
         table->setGeometry(0, 0, 500, 100);
     },
     true},
    {"a tree's item narrower than its text",
     [](QWidget* w) {
         auto* tree = new QTreeWidget(w);
         tree->setColumnCount(2);
         auto* item = new QTreeWidgetItem(tree, {kWord, QStringLiteral("3.0")});
         new QTreeWidgetItem(item, {QStringLiteral("m")});
         tree->expandAll();
         tree->setColumnWidth(0, Advance(*tree, kWord));
         tree->setGeometry(0, 0, 500, 150);
     },
     true},
    {"a tree's items with room, below their branch's indentation",
     [](QWidget* w) {
         auto* tree = new QTreeWidget(w);
         tree->setColumnCount(2);
         auto* item = new QTreeWidgetItem(tree, {QStringLiteral("m"), QStringLiteral("3.0")});
         new QTreeWidgetItem(item, {kWord});
         tree->expandAll();
         // A child is indented twice, its root's decoration and its own level.
         tree->setColumnWidth(0, Advance(*tree, kWord) + 2 * tree->indentation() + 20);
         tree->setGeometry(0, 0, 500, 150);
     },
     false},
    {"a tree's item below an indentation that takes its room",
     [](QWidget* w) {
         auto* tree = new QTreeWidget(w);
         tree->setColumnCount(2);
         auto* item = new QTreeWidgetItem(tree, {QStringLiteral("m"), QStringLiteral("3.0")});
         new QTreeWidgetItem(item, {kWord});
         tree->expandAll();
         tree->setColumnWidth(0, Advance(*tree, kWord) + tree->indentation() / 2);
         tree->setGeometry(0, 0, 500, 150);
     },
     true},
    {"a grid's fixed cell with room",
     [](QWidget* w) {
         auto* grid = new CGridCtrl(w);
         grid->SetRowCount(2);
         grid->SetColumnCount(2);
         grid->SetFixedRowCount(1);
         grid->SetItemText(0, 0, kWord);
         grid->SetColumnWidth(0, Advance(*grid, kWord) + 12);
         grid->setGeometry(0, 0, 500, 100);
     },
     false},
    {"a grid's fixed cell whose text margins take the room",
     [](QWidget* w) {
         auto* grid = new CGridCtrl(w);
         grid->SetRowCount(2);
         grid->SetColumnCount(2);
         grid->SetFixedRowCount(1);
         grid->SetItemText(0, 0, kWord);
         grid->SetColumnWidth(0, Advance(*grid, kWord) + 4);
         grid->setGeometry(0, 0, 500, 100);
     },
     true},
    {"a grid's merged fixed cell as wide as its columns together",
     [](QWidget* w) {
         auto* grid = new CGridCtrl(w);
         grid->SetRowCount(2);
         grid->SetColumnCount(3);
         grid->SetFixedRowCount(1);
         grid->SetItemText(0, 0, kWord);
         const int half = Advance(*grid, kWord) / 2 + 10;
         grid->SetColumnWidth(0, half);
         grid->SetColumnWidth(1, half);
         grid->MergeCellRange(0, 0, 0, 1);
         grid->setGeometry(0, 0, 500, 100);
     },
     false},
    {"a grid's fixed cell of two lines in a row of one",
     [](QWidget* w) {
         auto* grid = new CGridCtrl(w);
         grid->SetRowCount(2);
         grid->SetColumnCount(1);
         grid->SetFixedRowCount(1);
         grid->SetItemText(0, 0, QStringLiteral("Fläche\n(m²)"));
         grid->SetColumnWidth(0, 200);
         grid->SetRowHeight(0, grid->fontMetrics().height() + 2);
         grid->setGeometry(0, 0, 500, 100);
     },
     true},
};

TEST(TextFit, EachKindOfTextIsMeasuredAsItIsDrawn)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(700, 300);
        c.build(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QStringList found;
        for (const CutText& cut : CutTexts(&window))
            found << cut.Describe();
        EXPECT_EQ(!found.isEmpty(), c.cut) << found.join('\n').toStdString();
    }
}

// A dialog over the window is a window of its own, measured when it is shown.
TEST(TextFit, AnotherWindowIsNotPartOfThisOne)
{
    QWidget window;
    window.resize(300, 100);
    auto* dialog = new QWidget(&window, Qt::Dialog);
    QLabel* label = Label(dialog, kWord);
    label->setGeometry(0, 0, 10, 30);
    window.show();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_TRUE(CutTexts(&window).empty());
    const std::vector<CutText> cut = CutTexts(dialog);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].widget, QStringLiteral("QLabel probe"));
    EXPECT_EQ(cut[0].text, kWord);
    EXPECT_EQ(cut[0].given, 10);
    EXPECT_GE(cut[0].needed, Advance(*label, kWord));
}

} // namespace
