#include "load/ui/RoomSetDlg.h"

#include "core/base/TextWrap.h"
#include "core/base/Translate.h"
#include "load/Room.h"
#include "load/ui/LoadDiagramDlg.h"
#include "load/ui/ScheduleLinkItem.h"
#include "platform/widgets/OptionTreeItems.h"
#include "platform/widgets/TreeListCtrl.h"
#include "project/Project.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace {

// The room's item list: the type, cooling, heating and sensible cooling loads.
constexpr int kListColumns = 4;
constexpr int kListWidths[kListColumns] = {130, 80, 80, 80};

QPushButton* Button(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

CRoomSetDlg::CRoomSetDlg(QWidget* parent)
    : CMyDialog(parent), m_commands(g_pProject), m_category(new QComboBox(this)),
      m_grid(new COptionTree), m_list(new CTreeListCtrl), m_add(Button(this, "ADD")),
      m_modify(Button(this, "MODIFY")), m_delete(Button(this, "DELETE")),
      m_diagram(Button(this, "DIAGRAM"))
{
    setObjectName(QStringLiteral("CRoomSetDlg"));
    setWindowFlags(Qt::Widget); // a child page inside the floor and room page
    m_category->setObjectName(QStringLiteral("category"));
    m_grid->Create(QRect(0, 0, 200, 200), this, 11120);
    m_grid->SetInfoHeight(50);
    m_grid->ShowInfoWindow(true);
    m_list->Create(QRect(0, 0, 400, 200), this, 5540);
    for (int c = 0; c < kListColumns; ++c)
        m_list->InsertColumn(c, QString(), kListWidths[c]); // titled in UpdateTexts
    // Headings broken over lines are drawn as broken, not cut short on their first line.
    m_list->header()->setTextElideMode(Qt::ElideNone);
    fillCategories();
    showPage();

    connect(m_category, &QComboBox::currentIndexChanged, this, &CRoomSetDlg::OnCategoryChange);
    connect(m_list, &CTreeListCtrl::clickNotified, this, &CRoomSetDlg::OnListSelect);
    connect(m_list, &CTreeListCtrl::keyNotified, this, &CRoomSetDlg::OnListSelect);
    connect(m_add, &QPushButton::clicked, this, &CRoomSetDlg::OnAdd);
    connect(m_modify, &QPushButton::clicked, this, &CRoomSetDlg::OnModify);
    connect(m_delete, &QPushButton::clicked, this, &CRoomSetDlg::OnDelete);
    connect(m_diagram, &QPushButton::clicked, this, &CRoomSetDlg::OnDiagram);

    // The list's rows point at the room's items: they go with the room.
    m_commands.onRoomForgotten = [this] {
        SetRoom(nullptr);
    };
    UpdateTexts();
    enableButtons();
}

CRoomSetDlg::~CRoomSetDlg() = default;

void CRoomSetDlg::SetRoom(CRoom* room)
{
    m_commands.SetRoom(room);
    // The page shows this room's values, not the last room's, and MODIFY writes them back.
    m_commands.SelectCategory(m_commands.Category());
    showPage();
    enableButtons();
    FillTreeList();
}

void CRoomSetDlg::FillTreeList()
{
    const std::vector<LoadListRow> rows = m_commands.FillRows();
    if (rows.empty()) {
        // No room: nothing to show, and no row may point at items of a room gone.
        m_list->DeleteAllItems();
        return;
    }
    m_titles = CRoomEditorCommands::ColumnTitles(true);
    m_list->setUpdatesEnabled(false);
    // The rows of a room with as many items are written over, not made again: choosing room
    // after room of a building stays quick. Either way no row stays selected.
    const int items = int(rows.size()) - 1;
    QTreeWidgetItem* roomRow = m_list->topLevelItemCount() == 1 ? m_list->topLevelItem(0) : nullptr;
    if (!roomRow || roomRow->childCount() != items) {
        m_list->DeleteAllItems();
        roomRow = m_list->InsertItem(QString());
        for (int i = 0; i < items; ++i)
            m_list->InsertItem(QString(), roomRow);
    }
    m_list->SelectItem(nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = i == 0 ? roomRow : roomRow->child(int(i) - 1);
        m_list->SetItemText(item, 0, rows[i].label);
        m_list->SetItemText(item, 1, rows[i].cool);
        m_list->SetItemText(item, 2, rows[i].heat);
        m_list->SetItemText(item, 3, rows[i].sensible);
        m_list->SetItemData(item, rows[i].item);
    }
    m_list->Expand(roomRow);
    fitColumns(); // once the rows are written: a column's widest text may be in any of them
    m_list->setUpdatesEnabled(true);
}

void CRoomSetDlg::UpdateTexts()
{
    fillCategories();
    m_commands.SelectCategory(RoomCategory);
    showPage();
    m_titles = CRoomEditorCommands::ColumnTitles(false);
    fitColumns();
    m_delete->setText(Translate(QStringLiteral("DELETE")));
    m_diagram->setText(Translate(QStringLiteral("DIAGRAM")));
    m_add->setText(Translate(QStringLiteral("ADD")));
    m_modify->setText(Translate(QStringLiteral("MODIFY")));
}

void CRoomSetDlg::fillCategories()
{
    const QSignalBlocker quiet(m_category);
    m_category->clear();
    for (int c = 0; c < CategoryCount; ++c)
        m_category->addItem(Translate(CategoryKey(c)));
    m_category->setCurrentIndex(m_commands.Category());
}

// Every name, figure and heading whole in the list, in any language: the columns as wide as
// their texts, the loads' headings broken between words where the list has no room for them
// on one line.
void CRoomSetDlg::fitColumns()
{
    QHeaderView* header = m_list->header();
    if (m_titles.size() != header->count())
        return;
    const QFontMetrics metrics(header->font());
    // A heading's width beside its text's, as the style draws it: the first, which stays on
    // one line, measured.
    if (m_list->GetColumnText(0) != m_titles[0]) // a header change lays the list out again
        m_list->SetColumnText(0, m_titles[0]);
    const int margins = header->sectionSizeHint(0) - metrics.size(0, m_titles[0]).width();
    // The rows' widths, each column's measured once.
    std::vector<int> itemWidths;
    int needed = 0;
    for (int c = 0; c < m_titles.size(); ++c) {
        itemWidths.push_back(std::max(kListWidths[c], m_list->ColumnTextWidth(c)));
        needed += std::max(itemWidths[c], metrics.horizontalAdvance(m_titles[c]) + margins);
    }
    const int room = m_list->width() - 2 * m_list->frameWidth() -
                     m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < m_titles.size(); ++c) {
        QString title = m_titles[c];
        if (c > 0 && needed > room)
            title =
                WrappedLines(title, metrics, WidestWord(title, metrics)).join(QLatin1Char('\n'));
        if (m_list->GetColumnText(c) != title) // a header change lays the list out again
            m_list->SetColumnText(c, title);
        m_list->setColumnWidth(c,
                               std::max(itemWidths[c], metrics.size(0, title).width() + margins));
    }
}

void CRoomSetDlg::showPage()
{
    m_grid->DeleteAllItems();
    const ParameterPage& page = m_commands.Page();
    if (page.category < 0)
        return;
    COptionTreeItem* category = m_grid->InsertItem(std::make_unique<COptionTreeItem>(), nullptr);
    category->SetLabelText(Translate(page.title));
    category->SetInfoText(Translate(page.description));
    for (const PageRow& row : page.rows) {
        COptionTreeItem* item = nullptr;
        if (row.control == PageRowControl::Text) {
            auto* edit = m_grid->InsertItem(std::make_unique<COptionTreeItemEdit>(), category);
            edit->SetWindowText(row.text);
            item = edit;
        } else if (row.control == PageRowControl::Orientation) {
            auto* list = m_grid->InsertItem(std::make_unique<COptionTreeItemComboBox>(), category);
            for (const QString& key : OrientationKeys())
                list->AddString(Translate(key), key);
            list->SetCurSel(row.orientation);
            item = list;
        } else {
            auto* link = m_grid->InsertItem(std::make_unique<CScheduleLinkItem>(), category);
            link->SetWindowText(Translate(QStringLiteral("schedule")));
            link->m_dHours = row.hours;
            item = link;
        }
        item->SetLabelText(Translate(row.label));
        item->SetInfoText(row.description.isEmpty() ? QString() : Translate(row.description));
    }
    m_grid->ExpandAllItems();
    layOut(); // the labels of another page may need more room
}

void CRoomSetDlg::readPage()
{
    ParameterPage& page = m_commands.Page();
    const COptionTreeItem* category = m_grid->GetRootItem();
    const COptionTreeItem* item = category ? category->GetChild() : nullptr;
    for (PageRow& row : page.rows) {
        if (!item)
            break;
        if (row.control == PageRowControl::Orientation) {
            if (auto* list = dynamic_cast<const COptionTreeItemComboBox*>(item))
                row.orientation = list->GetCurSel();
        } else if (row.control == PageRowControl::Schedule) {
            if (auto* link = dynamic_cast<const CScheduleLinkItem*>(item))
                row.hours = link->m_dHours;
        } else {
            row.text = item->GetWindowText();
        }
        item = item->GetSibling();
    }
}

void CRoomSetDlg::enableButtons()
{
    const bool room = m_commands.Room() != nullptr;
    for (QPushButton* button : {m_add, m_modify, m_delete, m_diagram})
        button->setEnabled(room);
}

CParameterBase* CRoomSetDlg::selectedItem(bool& roomRow) const
{
    QTreeWidgetItem* selected = m_list->GetSelectedItem();
    roomRow = selected && !selected->parent();
    auto* item = static_cast<CParameterBase*>(m_list->GetItemData(selected));
    // A row outlives nothing: only an item the room still holds is acted on.
    return m_commands.HasItem(item) ? item : nullptr;
}

void CRoomSetDlg::OnCategoryChange(int category)
{
    m_commands.SelectCategory(category);
    showPage();
}

void CRoomSetDlg::OnListSelect()
{
    if (!m_list->GetSelectedItem())
        return;
    bool roomRow = false;
    CParameterBase* item = selectedItem(roomRow);
    if (roomRow) {
        m_commands.ShowRoomPage();
    } else if (item) {
        m_commands.ShowItemPage(item);
        const QSignalBlocker quiet(m_category);
        m_category->setCurrentIndex(m_commands.Category());
    } else {
        return;
    }
    showPage();
}

void CRoomSetDlg::OnAdd()
{
    readPage();
    if (!m_commands.CheckPage())
        showPage();
    else if (m_commands.Add())
        FillTreeList();
}

void CRoomSetDlg::OnModify()
{
    readPage();
    if (!m_commands.CheckPage()) {
        showPage();
        return;
    }
    bool roomRow = false;
    CParameterBase* item = selectedItem(roomRow);
    if (m_commands.Modify(item, roomRow))
        FillTreeList();
}

void CRoomSetDlg::OnDelete()
{
    bool roomRow = false;
    if (m_commands.Delete(selectedItem(roomRow)))
        FillTreeList();
}

void CRoomSetDlg::OnDiagram()
{
    if (const std::optional<HourSeries> loads = m_commands.DiagramLoads()) {
        CLoadDiagramDlg diagram(*loads, this);
        diagram.exec();
    }
}

// Each showing starts from the room page in today's language. (Doing the same on hiding would
// change nothing the user sees, and the page is hidden while its window is torn down.)
void CRoomSetDlg::showEvent(QShowEvent* event)
{
    CMyDialog::showEvent(event);
    if (g_pProject)
        g_pProject->RebuildSolarData();
    UpdateTexts();
    enableButtons();
}

void CRoomSetDlg::resizeEvent(QResizeEvent* event)
{
    CMyDialog::resizeEvent(event);
    layOut();
}

void CRoomSetDlg::layOut()
{
    const QRect page = rect();
    const int w = page.width();
    // The item grid takes three tenths, or what its labels need.
    const int split = page.right() - std::max(int(0.3 * w), m_grid->minimumSizeHint().width() + 5);
    const int listWidth = m_list->width();
    m_list->setGeometry(QRect(QPoint(page.left(), page.top()), QPoint(split, page.bottom() - 40)));
    // Headings wrap by the list's width; its rows and titles are fitted where they are written.
    if (m_list->width() != listWidth)
        fitColumns();
    m_delete->setGeometry(split - 300, page.bottom() - 30, 145, 25);
    m_diagram->setGeometry(split - 150, page.bottom() - 30, 150, 25);
    const int left = split + 5;
    m_category->setGeometry(left, page.top() + 5, page.right() - left, 33);
    m_grid->setGeometry(
        QRect(QPoint(left, page.top() + 40), QPoint(page.right(), page.bottom() - 40)));
    const int half = (page.right() - left) / 2 - 5;
    m_add->setGeometry(left, page.bottom() - 30, half, 25);
    m_modify->setGeometry(page.right() - half, page.bottom() - 30, half, 25);
}
