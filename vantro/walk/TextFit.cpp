#include "vantro/walk/TextFit.h"

#include "core/ui/TitleWidth.h"
#include "platform/grid/GridCtrl.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QtMath>
#include <algorithm>

namespace {

// The grid's room between a cell's edges and its text, and its line on the right.
constexpr int kGridTextMargin = 4;
constexpr int kGridLine = 1;
// The most a page's layout leaves between a grid and the page's right edge.
constexpr int kPageMargin = 12;
// Between an icon and the text beside it, as the styles draw them.
constexpr int kIconSpacing = 4;

QString Name(const QWidget* widget)
{
    const QString name = widget->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// The widget's rectangle in the window's coordinates, less what its parents cut off.
QRect ShownRect(const QWidget* widget, const QWidget* window)
{
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window;
         parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return shown & window->rect();
}

// The part of a widget's rectangle, in the window's coordinates, that the user can bring into
// view: what a parent cuts off stays hidden, except where the viewport of a scroll area that
// scrolls cuts it and the area's scroll bars reach on to it; whether the area itself is shown
// whole is its own measure.
QRect ReachableRect(const QWidget* widget, const QWidget* window)
{
    QRect reach(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window;
         parent = parent->parentWidget()) {
        QRect room(parent->mapTo(window, QPoint(0, 0)), parent->size());
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent) {
            const QScrollBar* across = area->horizontalScrollBar();
            const QScrollBar* down = area->verticalScrollBar();
            if (across->maximum() > across->minimum() || down->maximum() > down->minimum())
                return reach & room.adjusted(across->minimum() - across->value(),
                                             down->minimum() - down->value(),
                                             across->maximum() - across->value(),
                                             down->maximum() - down->value());
        }
        reach &= room;
    }
    return reach & window->rect();
}

// Whether a view's columns cut at its right edge are the view's nature: it scrolls on to them
// and already reaches its page's right edge (the page being the window's part that holds it).
// Elsewhere the user, who sees the view scrolled to its left, finds such a column cut, as a box
// left short.
bool ScrollsOnToItsColumns(const QAbstractScrollArea* view)
{
    const QWidget* page = view->parentWidget();
    while (page && !page->isWindow() && page->parentWidget() && !page->parentWidget()->isWindow())
        page = page->parentWidget();
    const bool atPageEdge =
        !page || view->mapTo(page, QPoint(view->width(), 0)).x() >= page->width() - kPageMargin;
    const QScrollBar* sideways = view->horizontalScrollBar();
    return sideways->value() < sideways->maximum() && atPageEdge;
}

// The width of a column or item, from `left` in the view's viewport, that the user sees there.
int InView(const QAbstractScrollArea* view, int left, int width)
{
    if (ScrollsOnToItsColumns(view))
        return width;
    return std::clamp(view->viewport()->width() - left, 0, width);
}

class Measure
{
public:
    explicit Measure(std::vector<CutText>& out) : m_out(out) {}

    void label(const QLabel* label);
    // Push, check and radio buttons: their text and icon in the style's contents rectangle.
    void button(const QAbstractButton* button, QStyle::SubElement contents);
    void toolButton(const QToolButton* button);
    void groupBox(const QGroupBox* box);
    void tabs(const QTabBar* bar);
    void header(const QHeaderView* header);
    void grid(const CGridCtrl* grid);
    void gridInParents(const CGridCtrl* grid, const QWidget* window);
    void viewItem(const QAbstractItemView* view, const QModelIndex& index, const QString& name);
    void treeItems(const QTreeView* tree);
    void viewItems(const QAbstractItemView* view, const QString& kind);

private:
    void check(const QString& widget, const QString& text, int needed, int given,
               bool height = false)
    {
        if (needed > given)
            m_out.push_back({widget, text, needed, given, height});
    }
    void check(const QString& widget, const QString& text, QSize needed, QSize given)
    {
        check(widget, text, needed.width(), given.width());
        check(widget, text, needed.height(), given.height(), true);
    }
    // Text with a mnemonic's '&' as drawn, its lines stacked.
    static QSize textSize(const QFont& font, const QString& text)
    {
        return QFontMetrics(font).size(Qt::TextShowMnemonic, text);
    }

    std::vector<CutText>& m_out;
};

void Measure::label(const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const QString name = Name(label);
    if (!label->wordWrap()) {
        // The label's own hint is its text's extent with its margins, indent and frame.
        check(name, text, label->sizeHint(), label->size());
        return;
    }
    check(name, text, label->heightForWidth(label->width()), label->height(), true);
    // A word longer than the line is not broken: it runs past the edge.
    const int room = label->contentsRect().width() - 2 * label->margin();
    int widest = 0;
    if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        document.setTextWidth(room);
        widest = qCeil(document.size().width());
    } else {
        // Lines break where the text lets them, as Qt finds those places: at spaces, after a
        // hyphen, between Chinese characters.
        const QFontMetrics metrics(label->font());
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype from = 0; breaks.toNextBoundary() >= 0; from = breaks.position())
            widest = std::max(widest, metrics.horizontalAdvance(
                                          text.mid(from, breaks.position() - from).trimmed()));
    }
    check(name, text, widest, room);
}

void Measure::button(const QAbstractButton* button, QStyle::SubElement contents)
{
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QSize needed = textSize(button->font(), button->text());
    if (!button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + kIconSpacing;
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->menu()) {
            option.features |= QStyleOptionButton::HasMenu;
            needed.rwidth() +=
                push->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, push);
        }
    }
    check(Name(button), button->text(), needed,
          button->style()->subElementRect(contents, &option, button).size());
}

void Measure::toolButton(const QToolButton* button)
{
    const Qt::ToolButtonStyle style = button->toolButtonStyle();
    if (button->text().isEmpty() || style == Qt::ToolButtonIconOnly ||
        (style == Qt::ToolButtonFollowStyle && !button->icon().isNull()))
        return;
    // The label is drawn inside the button's frame.
    const int frame =
        2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QSize text = textSize(button->font(), button->text());
    const QSize icon = button->icon().isNull() ? QSize() : button->iconSize();
    int width = text.width();
    int height = text.height();
    if (style == Qt::ToolButtonTextBesideIcon && icon.isValid())
        width += icon.width() + kIconSpacing;
    if (style == Qt::ToolButtonTextUnderIcon && icon.isValid())
        height += icon.height() + kIconSpacing;
    check(Name(button), button->text(), QSize(width, height), button->size() - QSize(frame, frame));
}

void Measure::groupBox(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    QStyle* style = box->style();
    // The style places the title by its measured width; where the box is narrower, the title
    // runs past the frame's corner and off the box.
    QRect title =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    if (box->isCheckable())
        title |=
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    QStyleOptionGroupBox shortTitle = option;
    shortTitle.text = QStringLiteral("x");
    shortTitle.textAlignment = Qt::AlignLeft;
    const int inset = std::max(
        0, style->subControlRect(QStyle::CC_GroupBox, &shortTitle, QStyle::SC_GroupBoxLabel, box)
               .left());
    check(Name(box), box->title(), title.width(), box->width() - 2 * inset);
}

void Measure::tabs(const QTabBar* bar)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
            continue;
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.icon = bar->tabIcon(i);
        option.iconSize = bar->iconSize();
        option.shape = bar->shape();
        option.documentMode = bar->documentMode();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        check(Name(bar) + QStringLiteral(" tab %1").arg(i), bar->tabText(i),
              textSize(bar->font(), bar->tabText(i)).width(), room.width());
    }
}

void Measure::header(const QHeaderView* header)
{
    const QAbstractItemModel* model = header->model();
    if (!model || header->orientation() != Qt::Horizontal)
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const auto* view = qobject_cast<const QAbstractScrollArea*>(header->parentWidget());
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i) || header->sectionSize(i) == 0)
            continue; // a column hidden by its width
        const QString text = model->headerData(i, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const QVariant fontData = model->headerData(i, Qt::Horizontal, Qt::FontRole);
        const QFont font = fontData.canConvert<QFont>() ? fontData.value<QFont>() : header->font();
        const QSize size = QFontMetrics(font).size(0, text);
        int width = size.width() + 2 * margin;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == i)
            width +=
                header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
        const QString name = Name(header) + QStringLiteral(" section %1").arg(i);
        const int left = header->sectionViewportPosition(i);
        check(name, text, width,
              view ? InView(view, left, header->sectionSize(i)) : header->sectionSize(i));
        check(name, text, size.height() + 2 * margin, header->height(), true);
    }
}

void Measure::grid(const CGridCtrl* grid)
{
    const int viewRight = grid->viewport()->width();
    const bool scrollsOn = ScrollsOnToItsColumns(grid);
    for (int row = 0; row < grid->GetRowCount(); ++row) {
        for (int col = 0; col < grid->GetColumnCount(); ++col) {
            const CGridCellBase* cell = grid->GetCell(row, col);
            if (!cell || cell->text.isEmpty() || cell->IsMergedWithOthers())
                continue;
            CCellRange block{row, col, row, col};
            if (cell->OwnsBlock())
                block = cell->GetMergeRange();
            int width = 0, height = 0;
            for (int c = block.minCol; c <= block.maxCol; ++c)
                width += grid->GetColumnWidth(c);
            for (int r = block.minRow; r <= block.maxRow; ++r)
                height += grid->GetRowHeight(r);
            if (width <= 0)
                continue; // a hidden column
            // A cell in view that runs past the grid's right edge shows only its part within.
            QRect inView;
            if (!scrollsOn && grid->GetMergedCellRect(row, col, inView) &&
                inView.left() < viewRight)
                width = std::min(width, viewRight - inView.left());
            int room = width - kGridLine - 2 * kGridTextMargin;
            if (cell->type == GridCellType::Check)
                room -= grid->style()->pixelMetric(QStyle::PM_IndicatorWidth) + kGridTextMargin;
            const QFontMetrics metrics(cell->font.value_or(grid->font()));
            const QString name = Name(grid) + QStringLiteral(" cell %1,%2").arg(row).arg(col);
            if (!cell->text.contains(QLatin1Char('\n'))) {
                // The grid elides by the text's full extent, which can pass its advance.
                int needed = metrics.horizontalAdvance(cell->text);
                if (metrics.elidedText(cell->text, Qt::ElideRight, room) != cell->text)
                    needed = std::max(needed, room + 1);
                check(name, cell->text, needed, room);
                continue;
            }
            // Texts of several lines are wrapped at words within the cell.
            const QRect wrapped = metrics.boundingRect(
                QRect(0, 0, room, 100000), Qt::AlignHCenter | Qt::TextWordWrap, cell->text);
            check(name, cell->text, wrapped.width(), room);
            check(name, cell->text, wrapped.height(), height - kGridLine, true);
        }
    }
}

// A grid shows its cells, pictures too, only where its parents leave it room.
void Measure::gridInParents(const CGridCtrl* grid, const QWidget* window)
{
    const QRect shown = ShownRect(grid, window);
    const QString text = grid->GetRowCount() && grid->GetColumnCount()
                             ? grid->GetItemText(0, grid->GetFixedColumnCount() > 0 ? 1 : 0)
                             : QString();
    check(Name(grid), text, grid->width(), shown.width());
    check(Name(grid), text, grid->height(), shown.height(), true);
}

// An item as its view's delegate draws it: in its rectangle (a tree's leaves out the branch's
// indentation, a table's the grid line), by the rectangle's part in view.
void Measure::viewItem(const QAbstractItemView* view, const QModelIndex& index, const QString& name)
{
    const QString text = index.data().toString();
    const QRect place = view->visualRect(index);
    if (text.isEmpty() || !place.isValid())
        return;
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    check(name, text, view->itemDelegateForIndex(index)->sizeHint(option, index).width(),
          InView(view, place.left(), place.width()));
}

void Measure::treeItems(const QTreeView* tree)
{
    const QAbstractItemModel* model = tree->model();
    if (!model)
        return;
    // The rows in view, down the expanded branches.
    for (QModelIndex row = tree->indexAt(QPoint(1, 1)); row.isValid();
         row = tree->indexBelow(row)) {
        const QRect line = tree->visualRect(row);
        if (line.top() > tree->viewport()->height())
            break;
        for (int column = 0; column < model->columnCount(row.parent()); ++column)
            if (!tree->isColumnHidden(column) && tree->columnWidth(column) > 0)
                viewItem(tree, row.siblingAtColumn(column),
                         Name(tree) + QStringLiteral(" item %1,%2").arg(row.row()).arg(column));
    }
}

// The items of a list, the cells of a table: each in view, a hidden row or column, or a list's
// column it does not show, having an empty rectangle.
void Measure::viewItems(const QAbstractItemView* view, const QString& kind)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row)
        for (int column = 0; column < model->columnCount(root); ++column) {
            const QModelIndex index = model->index(row, column, root);
            const QRect place = view->visualRect(index);
            if (!place.isEmpty() && place.intersects(view->viewport()->rect()))
                viewItem(view, index,
                         Name(view) + QStringLiteral(" %1 %2,%3").arg(kind).arg(row).arg(column));
        }
}

// Where a label or button draws its text, in its own coordinates.
QRect TextRect(const QWidget* widget)
{
    QString text;
    Qt::Alignment alignment = Qt::AlignCenter;
    QRect contents = widget->contentsRect();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->wordWrap())
            return contents; // the lines fill the width
        text = label->text();
        alignment = label->alignment();
        contents.adjust(label->margin(), label->margin(), -label->margin(), -label->margin());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    }
    const QSize size = QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, text);
    return QStyle::alignedRect(widget->layoutDirection(), alignment,
                               size.boundedTo(contents.size()), contents);
}

// Whether the widget paints over what lies below it, rather than letting it show through.
bool Paints(const QWidget* widget)
{
    if (widget->autoFillBackground())
        return true;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget);
}

// The part of a widget that hides what lies below it, in its own coordinates: a flat button
// draws only its caption (and its icon above or beside it) on what is behind.
QRect PaintedRect(const QWidget* widget)
{
    const auto* tool = qobject_cast<const QToolButton*>(widget);
    const auto* push = qobject_cast<const QPushButton*>(widget);
    if ((tool && tool->autoRaise()) || (push && push->isFlat())) {
        const QRect caption = TextRect(widget);
        return QRect(caption.left(), 0, caption.width(), widget->height());
    }
    return widget->rect();
}

// Whether `above` is drawn over `below`: neither holds the other, and below their nearest
// common parent the branch that holds `above` is stacked higher.
bool StackedAbove(const QWidget* above, const QWidget* below)
{
    if (above->isAncestorOf(below) || below->isAncestorOf(above))
        return false;
    for (const QWidget* branch = above; branch->parentWidget(); branch = branch->parentWidget()) {
        const QWidget* parent = branch->parentWidget();
        if (!parent->isAncestorOf(below))
            continue;
        const QWidget* other = below;
        while (other->parentWidget() != parent)
            other = other->parentWidget();
        const QObjectList& stack = parent->children(); // lowest first
        return stack.indexOf(branch) > stack.indexOf(other);
    }
    return false;
}

// The text of a label or button.
QString ShownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QString();
}

// Where a label's or button's text stands, in its own coordinates: a wrapped label's lines as
// high as they are, where the label aligns them.
QRect InkRect(const QWidget* widget)
{
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label || !label->wordWrap())
        return TextRect(widget);
    const QRect contents = label->contentsRect();
    const int lines = label->heightForWidth(label->width()) - (label->height() - contents.height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                               QSize(contents.width(), std::clamp(lines, 0, contents.height())),
                               contents);
}

// Texts that lie partly where the user cannot see them: past a parent's edge, or past the end
// of a scroll area's contents, where no scroll bar reaches.
void UnreachableTexts(const QList<QWidget*>& shown, const QWidget* window,
                      std::vector<CutText>& out)
{
    for (const QWidget* widget : shown) {
        const QString text = ShownText(widget);
        if (text.isEmpty())
            continue;
        const QRect ink = InkRect(widget).translated(widget->mapTo(window, QPoint(0, 0)));
        if (ink.isEmpty())
            continue;
        const QRect seen = ink & ReachableRect(widget, window);
        if (seen == ink)
            continue;
        // Cut at its top or bottom by its height, at a side by its width.
        const bool height = !seen.isEmpty() && seen.width() == ink.width();
        out.push_back({Name(widget) + QStringLiteral(" cut off"), text,
                       height ? ink.height() : ink.width(), height ? seen.height() : seen.width(),
                       height});
    }
}

// Texts that another widget of the window is painted over: a picture placed on a line's end.
void CoveredTexts(const QList<QWidget*>& shown, const QWidget* window, std::vector<CutText>& out)
{
    for (const QWidget* widget : shown) {
        const QString text = ShownText(widget);
        if (text.isEmpty())
            continue;
        const QRect textRect = TextRect(widget).translated(widget->mapTo(window, QPoint(0, 0))) &
                               ShownRect(widget, window);
        if (textRect.isEmpty())
            continue;
        for (const QWidget* other : shown) {
            if (other == widget || !Paints(other) || !StackedAbove(other, widget))
                continue;
            const QRect covered =
                textRect & PaintedRect(other).translated(other->mapTo(window, QPoint(0, 0))) &
                ShownRect(other, window);
            if (!covered.isEmpty())
                out.push_back({Name(widget) + QStringLiteral(" under ") + Name(other), text,
                               textRect.width(), textRect.width() - covered.width()});
        }
    }
}

} // namespace

QString CutText::Describe() const
{
    return QStringLiteral("%1 \"%2\": needs %3 px %4, has %5")
        .arg(widget, QString(text).replace(QLatin1Char('\n'), QStringLiteral("\\n")))
        .arg(needed)
        .arg(height ? QStringLiteral("high") : QStringLiteral("wide"))
        .arg(given);
}

std::vector<CutText> CutTexts(QWidget* window)
{
    std::vector<CutText> cut;
    Measure measure(cut);
    QList<QWidget*> shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != window->window())
            continue;
        shown << widget;
        if (auto* label = qobject_cast<QLabel*>(widget))
            measure.label(label);
        else if (auto* push = qobject_cast<QPushButton*>(widget))
            measure.button(push, QStyle::SE_PushButtonContents);
        else if (auto* tool = qobject_cast<QToolButton*>(widget))
            measure.toolButton(tool);
        else if (auto* check = qobject_cast<QCheckBox*>(widget))
            measure.button(check, QStyle::SE_CheckBoxContents);
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            measure.button(radio, QStyle::SE_RadioButtonContents);
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            measure.groupBox(box);
        else if (auto* bar = qobject_cast<QTabBar*>(widget))
            measure.tabs(bar);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            measure.header(header);
        else if (auto* grid = qobject_cast<CGridCtrl*>(widget)) {
            measure.grid(grid);
            measure.gridInParents(grid, window);
        } else if (auto* tree = qobject_cast<QTreeView*>(widget))
            measure.treeItems(tree);
        else if (auto* list = qobject_cast<QListView*>(widget))
            measure.viewItems(list, QStringLiteral("item"));
        else if (auto* table = qobject_cast<QTableView*>(widget))
            measure.viewItems(table, QStringLiteral("cell"));
    }
    UnreachableTexts(shown, window, cut);
    CoveredTexts(shown, window, cut);
    // A window's title is drawn by the window manager, in a bar as wide as the window.
    const Qt::WindowType type = window->windowType();
    if (window->isWindow() && type != Qt::Popup && type != Qt::ToolTip &&
        !window->windowTitle().isEmpty() && TitleBarWidth(window->windowTitle()) > window->width())
        cut.push_back({Name(window) + QStringLiteral(" title"), window->windowTitle(),
                       TitleBarWidth(window->windowTitle()), window->width()});
    return cut;
}
