// The measure of cut texts, on widgets whose room is set against the text's own extent.
#include "vantro/walk/TextFit.h"

#include "core/base/tests/PrintQString.h"
#include "platform/grid/GridCtrl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks CutTexts against real widgets on screen. A table of cases builds one small layout each,
// with sizes mostly derived from the measured extent of a sample word, so that the outcome depends
// on a few pixels of room and not on the font in use. One test runs through the table: it builds a
// case in a fresh window, shows it, waits until it is exposed and compares whether anything was
// reported with the expected flag. Two further tests look at the reported fields, at a second
// window and at measuring from a child widget.
const QString kWord = QStringLiteral("Kältemittelleitung");

// Uses the font the widget has at the moment of the call and returns the bare extent in pixels,
// without margins, frame or icon. Callers add those as the extra pixels their case is about.
int Advance(const QWidget& widget, const QString& text)
{
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

// Each case puts one widget into the window at a size made from its text's extent.
struct Case
{
    // Goes into the trace of a failure, which is what tells the cases of the single test apart.
    const char* what;
    // Runs before the window is shown. What it makes has to hang below the window it gets, so that
    // it is shown with the window and deleted with it.
    std::function<void(QWidget*)> build;
    // True where at least one cut text is expected. Neither the number of reports nor their
    // contents are compared for these cases.
    bool cut;
};

// The object name turns up in the report as "QLabel probe", which AnotherWindowIsNotPartOfThisOne
// compares literally.
QLabel* Label(QWidget* window, const QString& text)
{
    auto* label = new QLabel(text, window);
    label->setObjectName(QStringLiteral("probe"));
    return label;
}

QLabel* Wrapped(QWidget* window, const QString& text)
{
    QLabel* label = Label(window, text);
    label->setWordWrap(true);
    return label;
}

// The widget made as wide as the word plus `extra` (less where negative).
template <class Widget> Widget* Sized(Widget* widget, int extra, int height)
{
    // Measures kWord and not the widget's own text, so it also works on a widget that has no text
    // yet. A widget holding kTwoWords gets the width of one word: wrapped, it needs three lines,
    // "und" standing on the middle one.
    widget->setGeometry(0, 0, Advance(*widget, kWord) + extra, height);
    return widget;
}

QTableWidget* Table(QWidget* window, const QStringList& titles)
{
    // One column for each title and a single row without items, so at first the headings are the
    // column texts that can be cut. Callers that need another size set the geometry again
    // afterwards.
    auto* table = new QTableWidget(1, titles.size(), window);
    table->setHorizontalHeaderLabels(titles);
    table->setGeometry(0, 0, 500, 100);
    return table;
}

// A table whose second heading, kWord, runs on past the table's right edge.
void PastItsRightEdge(QWidget* parent)
{
    QTableWidget* table = Table(parent, {QStringLiteral("m"), kWord});
    // The second section becomes at least as wide as its title. As the table below is no wider
    // than kWord and the first section takes part of that, the second has to run over the edge.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setGeometry(0, 0, Advance(*table, kWord), 100);
}

// A root with one child, expanded; `width` is the first column's given its font.
QTreeWidget* Tree(QWidget* window, const QStringList& root, const QString& child,
                  const std::function<int(const QTreeWidget&)>& width)
{
    // The items add themselves to the parent passed to their constructor, which then owns them.
    // They must exist before expandAll, which opens just the items already there. The width comes
    // as a function because it depends on the font and indentation of a tree that the caller does
    // not have yet.
    auto* tree = new QTreeWidget(window);
    tree->setColumnCount(2);
    new QTreeWidgetItem(new QTreeWidgetItem(tree, root), {child});
    tree->expandAll();
    tree->setColumnWidth(0, width(*tree));
    tree->setGeometry(0, 0, 500, 150);
    return tree;
}

// A grid of one fixed row over one other, the first fixed cell holding `text`.
CGridCtrl* Grid(QWidget* window, int columns, const QString& text)
{
    auto* grid = new CGridCtrl(window);
    // The counts come before the text so that cell (0, 0) exists when it is filled. Row 0 is the
    // fixed one, so data cells are in row 1.
    grid->SetRowCount(2);
    grid->SetColumnCount(columns);
    grid->SetFixedRowCount(1);
    grid->SetItemText(0, 0, text);
    grid->setGeometry(0, 0, 500, 100);
    return grid;
}

QPixmap Icon(int size)
{
    // A new pixmap has undefined contents. The opaque fill makes all of its area painted, which
    // the cases that lay a picture over a text depend on.
    QPixmap icon(size, size);
    icon.fill(Qt::red);
    return icon;
}

// A grid whose first column is as wide as given, its data line empty.
CGridCtrl* DataGrid(QWidget* window, int firstWidth)
{
    // The caller passes a finished number, mostly measured with the window's font, since the grid
    // does not exist before this call. Text for the data cells is set afterwards, in row 1.
    CGridCtrl* grid = Grid(window, 2, QString());
    grid->SetColumnWidth(0, firstWidth);
    return grid;
}

// Built from kWord at start-up, which works because constants of one source file are initialized
// in the order they are written. It has to stay below kWord.
const QString kTwoWords = kWord + QStringLiteral(" und ") + kWord;
const QString kTwoLines = QStringLiteral("Fläche\n(m²)");

// A picture of the given width laid over the window at x, stacked above what is there.
QLabel* Picture(QWidget* parent, int x, int width)
{
    // A new child is stacked above its existing siblings, so the order of calls in a case decides
    // what covers what. Pixmap and label have the same size, leaving no unpainted border.
    auto* picture = new QLabel(parent);
    picture->setPixmap(Icon(width));
    picture->setGeometry(x, 0, width, width);
    return picture;
}

// A scroll area over contents of the given height, the label's top `top` pixels down them;
// scrolled to its end with `scrolled`.
void ScrolledLabel(QWidget* window, int contentsHeight, int top, bool scrolled)
{
    // The contents keep their own size, since the area is not told to resize them. With a height
    // of 120 they fit the 200 pixel area and there is nothing to scroll; with 500 there is. A
    // label of height 20 at 490 has half its height past the end, which no scrolling can show,
    // while one at 450 ends at 470 and can be reached.
    auto* area = new QScrollArea(window);
    area->setGeometry(0, 0, 400, 200);
    auto* contents = new QWidget;
    contents->resize(380, contentsHeight);
    Label(contents, kWord)->setGeometry(0, top, 300, 20);
    // The area takes over the contents, which were made without a parent. The scroll bar gets its
    // range from them, so its maximum is read after this call.
    area->setWidget(contents);
    if (scrolled)
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
}

// The widgets are made inside functions because this table is initialized before main, and a
// widget cannot be created until the application object exists.
const Case kCases[] = {
    {"a label as wide as its text", [](QWidget* w) { Sized(Label(w, kWord), 2, 30); }, false},
    {"a label a few pixels short", [](QWidget* w) { Sized(Label(w, kWord), -3, 30); }, true},
    {"a label whose margin takes the room",
     [](QWidget* w) { Sized(Label(w, kWord), 4, 40)->setMargin(6); }, true},
    {"a label lower than its line", [](QWidget* w) { Sized(Label(w, kWord), 4, 6); }, true},
    {"a wrapped label with room for its lines",
     [](QWidget* w) { Sized(Wrapped(w, kTwoWords), 4, 120); }, false},
    {"a wrapped label of one line's height",
     [](QWidget* w) {
         QLabel* l = Wrapped(w, kTwoWords);
         // Room for one line and 2 pixels, while the text wraps to three at this width. The width
         // is the same as in the case before, so the height alone makes the difference.
         Sized(l, 4, l->fontMetrics().height() + 2);
     },
     true},
    {"a wrapped label narrower than one word",
     [](QWidget* w) {
         QLabel* l = Wrapped(w, kWord);
         // About half the word's width. Wrapping finds no place to break inside the word, so the
         // 200 pixels of height do not help.
         Sized(l, -Advance(*l, kWord) / 2, 200);
     },
     true},
    {"a wrapped Chinese label, broken between its characters",
     [](QWidget* w) {
         const QString text = QStringLiteral("夏季室外平均风速(m/s)：");
         QLabel* l = Wrapped(w, text);
         // Half the width of the single line is enough here, because Chinese text may be broken
         // between characters and the height leaves room for more lines.
         l->setGeometry(0, 0, Advance(*l, text) / 2, 200);
     },
     false},
    {"a wrapped label broken after a hyphen",
     [](QWidget* w) {
         QLabel* l = Wrapped(w, QStringLiteral("Außen-") + kWord);
         // The whole text is wider than this, but after the break behind the hyphen the longer
         // part is kWord, which fits with 4 pixels to spare.
         Sized(l, 4, 200);
     },
     false},
    {"a hidden label",
     [](QWidget* w) {
         QLabel* l = Label(w, kWord);
         l->setGeometry(0, 0, 10, 30);
         // At 10 pixels the text would be cut if it were shown. An explicitly hidden child stays
         // hidden when its window is shown.
         l->hide();
     },
     false},
    {"a push button with room for its text",
     [](QWidget* w) { Sized(new QPushButton(kWord, w), 30, 30); }, false},
    {"a push button whose icon takes the room",
     [](QWidget* w) {
         auto* b = Sized(new QPushButton(Icon(32), kWord, w), 30, 40);
         // The icon is drawn at this size, not at that of its pixmap, so it has to be set. Its 32
         // pixels use up more than the 30 added to the word.
         b->setIconSize(QSize(32, 32));
     },
     true},
    {"a push button with a mnemonic, as wide as its text shown",
     [](QWidget* w) { Sized(new QPushButton(QStringLiteral("&") + kWord, w), 30, 30); }, false},
    {"a tool button's text under its icon",
     [](QWidget* w) {
         auto* b = Sized(new QToolButton(w), -6, 60);
         b->setText(kWord);
         // With the text below the icon, the icon takes no width from it, so the 6 missing pixels
         // are the text's own shortage.
         b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
     },
     true},
    {"a check box whose indicator takes the room",
     [](QWidget* w) { Sized(new QCheckBox(kWord, w), 4, 30); }, true},
    {"a check box with room beside its indicator",
     [](QWidget* w) { Sized(new QCheckBox(kWord, w), 40, 30); }, false},
    {"a radio button whose indicator takes the room",
     [](QWidget* w) { Sized(new QRadioButton(kWord, w), 4, 30); }, true},
    {"a group box title wider than the box",
     [](QWidget* w) { Sized(new QGroupBox(kWord, w), -10, 80); }, true},
    {"a group box title with room", [](QWidget* w) { Sized(new QGroupBox(kWord, w), 60, 80); },
     false},
    {"a tab narrower than its text",
     [](QWidget* w) {
         auto* tabs = new QTabWidget(w);
         // Forces the width of the tab whatever its text. Without such a rule tabs grow with their
         // texts, as in the next case.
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
         QTableWidget* table = Table(w, {kWord, QStringLiteral("m")});
         // Exactly the text's extent, which leaves nothing for the margins a header keeps around
         // its title.
         table->horizontalHeader()->resizeSection(0, Advance(*table, kWord));
     },
     true},
    {"header sections sized to their titles",
     [](QWidget* w) {
         Table(w, {kWord, QStringLiteral("m")})
             ->horizontalHeader()
             ->setSectionResizeMode(QHeaderView::ResizeToContents);
     },
     false},
    {"a column hidden by a width of 0",
     [](QWidget* w) {
         // A section of width 0 counts as hidden: none of its title is in view, so it is not a cut
         // text.
         Table(w, {kWord, QStringLiteral("m")})->horizontalHeader()->resizeSection(0, 0);
     },
     false},
    {"a header section of two lines in a header of one",
     [](QWidget* w) {
         QTableWidget* table = Table(w, {kTwoLines});
         table->horizontalHeader()->setFixedHeight(table->fontMetrics().height());
     },
     true},
    {"a header section running past its view's right edge, room beside the view",
     [](QWidget* w) { PastItsRightEdge(w); }, true},
    {"the same header in a view as wide as its page, scrolling on to the section",
     [](QWidget* w) {
         auto* page = new QWidget(w);
         // The page is made to the same measure as the table in it, so the view reaches the page's
         // right edge and the section is left to scrolling. In the case before, the table stands
         // directly in the wider window.
         page->setGeometry(0, 0, Advance(*w, kWord), 200);
         PastItsRightEdge(page);
     },
     false},
    {"a list's item wider than its view",
     [](QWidget* w) {
         auto* list = new QListWidget(w);
         list->addItems({QStringLiteral("m"), kWord});
         list->setGeometry(0, 0, Advance(*list, kWord) / 2, 100);
     },
     true},
    {"a list's items with room",
     [](QWidget* w) {
         auto* list = new QListWidget(w);
         list->addItems({QStringLiteral("m"), kWord});
         list->setGeometry(0, 0, Advance(*list, kWord) + 40, 100);
     },
     false},
    {"a table's cell as wide as its text, less its grid line",
     [](QWidget* w) {
         QTableWidget* table = Table(w, {QStringLiteral("m")});
         table->setItem(0, 0, new QTableWidgetItem(kWord));
         table->resizeColumnToContents(0);
         // One pixel below the width Qt computes for the contents, the smallest shortage there can
         // be. The item has to be set before the column is resized to it.
         table->setColumnWidth(0, table->columnWidth(0) - 1);
     },
     true},
    {"a table's cell sized to its text",
     [](QWidget* w) {
         QTableWidget* table = Table(w, {QStringLiteral("m")});
         table->setItem(0, 0, new QTableWidgetItem(kWord));
         table->resizeColumnToContents(0);
     },
     false},
    {"a tree's item running past the tree's right edge",
     [](QWidget* w) {
         QTreeWidget* tree = Tree(w, {QStringLiteral("m"), kWord}, QStringLiteral("m"),
                                  [](const QTreeWidget&) { return 60; });
         tree->setColumnWidth(1, Advance(*tree, kWord) + 20);
         // The second column starts at 60, so about half the word's width is left for it.
         tree->setGeometry(0, 0, 60 + Advance(*tree, kWord) / 2, 150);
     },
     true},
    {"a tree's item narrower than its text",
     [](QWidget* w) {
         // A root item is itself indented by its decoration, so a column as wide as the bare text
         // is too narrow by that much.
         Tree(w, {kWord, QStringLiteral("3.0")}, QStringLiteral("m"),
              [](const QTreeWidget& t) { return Advance(t, kWord); });
     },
     true},
    // A child is indented twice, its root's decoration and its own level.
    {"a tree's items with room, below their branch's indentation",
     [](QWidget* w) {
         Tree(w, {QStringLiteral("m"), QStringLiteral("3.0")}, kWord,
              [](const QTreeWidget& t) { return Advance(t, kWord) + 2 * t.indentation() + 20; });
     },
     false},
    {"a tree's item below an indentation that takes its room",
     [](QWidget* w) {
         // With an indentation of 20 the column is 10 pixels wider than the word, but the child's
         // text starts 40 pixels in.
         Tree(w, {QStringLiteral("m"), QStringLiteral("3.0")}, kWord,
              [](const QTreeWidget& t) { return Advance(t, kWord) + t.indentation() / 2; });
     },
     true},
    {"a grid's fixed cell with room",
     [](QWidget* w) {
         CGridCtrl* grid = Grid(w, 2, kWord);
         grid->SetColumnWidth(0, Advance(*grid, kWord) + 12);
     },
     false},
    {"a grid's fixed cell whose text margins take the room",
     [](QWidget* w) {
         CGridCtrl* grid = Grid(w, 2, kWord);
         // Together with the 12 pixels of the case before, this brackets the cell's text margins:
         // 12 must be enough and 4 must not.
         grid->SetColumnWidth(0, Advance(*grid, kWord) + 4);
     },
     true},
    {"a grid's merged fixed cell as wide as its columns together",
     [](QWidget* w) {
         CGridCtrl* grid = Grid(w, 3, kWord);
         // For an extent of 120 each column is 70 wide, too narrow alone, while both together give
         // 140 and leave 20 for the margins.
         const int half = Advance(*grid, kWord) / 2 + 10;
         grid->SetColumnWidth(0, half);
         grid->SetColumnWidth(1, half);
         grid->MergeCellRange(0, 0, 0, 1);
     },
     false},
    {"a grid's fixed cell of two lines in a row of one",
     [](QWidget* w) {
         CGridCtrl* grid = Grid(w, 1, kTwoLines);
         grid->SetColumnWidth(0, 200);
         grid->SetRowHeight(0, grid->fontMetrics().height() + 2);
     },
     true},
    {"a grid's data cell with room",
     [](QWidget* w) {
         CGridCtrl* grid = DataGrid(w, Advance(*w, kWord) + 12);
         grid->SetItemText(1, 0, kWord);
     },
     false},
    {"a grid's data cell whose text margins take the room",
     [](QWidget* w) {
         CGridCtrl* grid = DataGrid(w, Advance(*w, kWord) + 4);
         grid->SetItemText(1, 0, kWord);
     },
     true},
    {"a grid's check cell whose box takes the room",
     [](QWidget* w) {
         // A plain data cell has room with 12 extra pixels, so with 20 it is the check box that
         // makes the text too wide.
         CGridCtrl* grid = DataGrid(w, Advance(*w, kWord) + 20);
         grid->SetItemText(1, 0, kWord);
         grid->SetCellType(1, 0, GridCellType::Check);
     },
     true},
    {"a grid's data cell cut by the grid's right edge, scrolled as far as it goes",
     [](QWidget* w) {
         CGridCtrl* grid = DataGrid(w, 200);
         // The fixed first column cannot scroll away. For an extent of 120 the grid is 280 wide,
         // so at most 80 pixels remain for a column of 132.
         grid->SetFixedColumnCount(1);
         grid->SetColumnWidth(1, Advance(*w, kWord) + 12);
         grid->SetItemText(1, 1, kWord);
         grid->setGeometry(0, 0, 220 + Advance(*w, kWord) / 2, 150);
     },
     true},
    {"a grid's data cell at the grid's right edge, the grid scrolling on to it though it stops "
     "short of its window's right edge",
     [](QWidget* w) {
         CGridCtrl* grid = DataGrid(w, 200);
         grid->SetColumnWidth(1, Advance(*w, kWord) + 12);
         grid->SetItemText(1, 1, kWord);
         grid->setGeometry(0, 0, 220 + Advance(*w, kWord) / 2, 150);
     },
     true},
    {"a grid's data cell at the grid's right edge, the grid as wide as its page",
     [](QWidget* w) {
         auto* page = new QWidget(w);
         page->setGeometry(0, 0, 600, 200);
         // Leaves at most 60 of the grid's 600 pixels to the second column. The text is still not
         // reported, because the grid fills the width of its page and scrolling has to bring the
         // cell into view.
         CGridCtrl* grid = DataGrid(page, 540);
         grid->SetColumnWidth(1, Advance(*w, kWord) + 12);
         grid->SetItemText(1, 1, kWord);
         grid->setGeometry(0, 0, 600, 150);
     },
     false},
    {"the same grid in a page with room beside it",
     [](QWidget* w) {
         auto* page = new QWidget(w);
         // The one change from the case before: 160 pixels of the page lie free to the right of
         // the grid, so the cut cell is reported.
         page->setGeometry(0, 0, 760, 200);
         CGridCtrl* grid = DataGrid(page, 540);
         grid->SetColumnWidth(1, Advance(*w, kWord) + 12);
         grid->SetItemText(1, 1, kWord);
         grid->setGeometry(0, 0, 600, 150);
     },
     true},
    {"a grid's cells beyond its right edge, scrolled to",
     [](QWidget* w) {
         CGridCtrl* grid = DataGrid(w, 200);
         grid->SetColumnWidth(1, Advance(*w, kWord) + 12);
         grid->SetItemText(1, 1, kWord);
         grid->SetFixedColumnCount(0);
         grid->setGeometry(0, 0, Advance(*w, kWord) + 60, 150);
         // Comes last, since how far to scroll depends on the column widths and the geometry set
         // above.
         grid->EnsureVisible(1, 1);
     },
     false},
    {"a picture over a label's last word",
     [](QWidget* w) {
         Sized(Label(w, kTwoWords), 2, 30);
         Picture(w, Advance(*w, kWord) + 20, 40);
     },
     true},
    {"a picture beside a label's text, over the rest of its box",
     [](QWidget* w) {
         Label(w, kWord)->setGeometry(0, 0, 600, 30);
         // The label's box runs to 600, but its text is left-aligned and ends 10 pixels before the
         // picture. Overlapping boxes alone are no cut.
         Picture(w, Advance(*w, kWord) + 10, 40);
     },
     false},
    {"a picture under a label",
     [](QWidget* w) {
         // Made first and therefore below the label, the reverse of the order in the other picture
         // cases.
         Picture(w, 20, 40);
         Sized(Label(w, kWord), 2, 30);
     },
     false},
    {"a picture in a panel stacked over the label's panel",
     [](QWidget* w) {
         auto* text = new QWidget(w);
         text->setGeometry(0, 0, 600, 50);
         Sized(Label(text, kTwoWords), 2, 30);
         auto* pictures = new QWidget(w);
         pictures->setGeometry(Advance(*w, kWord) + 20, 0, 100, 100);
         Picture(pictures, 0, 40);
     },
     true},
    {"an empty panel over a label",
     [](QWidget* w) {
         // A plain QWidget paints nothing of its own here, so the label stays readable although
         // the panel covers it.
         Sized(Label(w, kWord), 2, 30);
         (new QWidget(w))->setGeometry(0, 0, 300, 100);
     },
     false},
    {"a button over a wrapped label",
     [](QWidget* w) {
         // The same label has room for its lines in an earlier case, so the button is what makes
         // this one cut.
         Sized(Wrapped(w, kTwoWords), 4, 120);
         (new QPushButton(QStringLiteral("OK"), w))->setGeometry(10, 10, 60, 30);
     },
     true},
    {"a flat button whose box, not its caption, lies over a label's text",
     [](QWidget* w) {
         Sized(Label(w, kWord), 2, 30);
         auto* flat = new QToolButton(w);
         flat->setText(QStringLiteral("OK"));
         // Without a raised frame, the caption is what the button paints at rest. It is centred
         // about 120 pixels past the end of the word, while the box begins 30 pixels before that
         // end.
         flat->setAutoRaise(true);
         flat->setGeometry(Advance(*w, kWord) - 30, 0, 300, 30);
     },
     false},
    {"a label past the end of a scroll area's contents, which fit without a scroll bar",
     [](QWidget* w) { ScrolledLabel(w, 120, 110, false); }, true},
    {"a label past the end of a scroll area's contents, scrolled to their end",
     [](QWidget* w) { ScrolledLabel(w, 500, 490, true); }, true},
    {"a label below a scroll area's view, its scroll bar reaching it",
     [](QWidget* w) { ScrolledLabel(w, 500, 450, false); }, false},
    {"a label above a scroll area's view, scrolled past it",
     [](QWidget* w) { ScrolledLabel(w, 500, 10, true); }, false},
    {"a label that its panel cuts at the side",
     [](QWidget* w) {
         auto* panel = new QWidget(w);
         panel->setGeometry(0, 0, Advance(*w, kWord) / 2, 60);
         // The label itself is wide enough for its text; the panel, half as wide as the word, does
         // the cutting.
         Label(panel, kWord)->setGeometry(0, 0, Advance(*w, kWord) + 10, 30);
     },
     true},
    {"a grid that its parent cuts off",
     [](QWidget* w) {
         auto* box = new QWidget(w);
         box->setGeometry(0, 0, 200, 200);
         CGridCtrl* grid = DataGrid(box, 100);
         // The grid spans 150 to 250 in a box that ends at 200, so half of it is out of sight. No
         // text is put into it: the cut grid itself is what gets reported.
         grid->setGeometry(150, 10, 100, 100);
     },
     true},
    {"a window's title within its title bar", [](QWidget* w) { w->setWindowTitle(kWord); }, false},
    {"a window's title longer than its title bar",
     [](QWidget* w) { w->setWindowTitle(QStringList(8, kWord).join(QLatin1Char(' '))); }, true},
};

// A failed expectation lets the remaining cases run, whereas a window that is never exposed ends
// the whole test. The window is 700 wide because several cases count on free room to the right of
// their widget.
TEST(TextFit, EachKindOfTextIsMeasuredAsItIsDrawn)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(700, 300);
        c.build(&window);
        window.show();
        // Polishing, layout and scroll ranges are settled as the window is shown, so measuring has
        // to wait for this.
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
    // The dialog flag makes it a window of its own although it is a child, so it needs its own
    // show() and is still deleted with its parent.
    auto* dialog = new QWidget(&window, Qt::Dialog);
    QLabel* label = Label(dialog, kWord);
    label->setGeometry(0, 0, 10, 30);
    window.show();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_TRUE(CutTexts(&window).empty());
    const std::vector<CutText> cut = CutTexts(dialog);
    // Asserted and not just expected, because the lines below index the first element.
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].widget, QStringLiteral("QLabel probe"));
    EXPECT_EQ(cut[0].text, kWord);
    // The label has neither frame nor margin, so its full width counts as given. The needed width
    // is checked as a lower bound, since it may include more than the bare extent.
    EXPECT_EQ(cut[0].given, 10);
    EXPECT_GE(cut[0].needed, Advance(*label, kWord));
}

// A page that its frame scrolls is measured by itself: its texts are the window's all the same.
TEST(TextFit, APartOfTheWindowIsMeasuredByItself)
{
    QWidget window;
    window.resize(300, 100);
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 300, 100);
    Label(page, kWord)->setGeometry(0, 0, 10, 30);
    window.show();
    // The wait is for the window, as the page has no window of its own, while the measuring below
    // starts from the page.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<CutText> cut = CutTexts(page);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].text, kWord);
}

} // namespace
