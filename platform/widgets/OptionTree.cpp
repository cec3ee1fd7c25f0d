#include "platform/widgets/OptionTree.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int ItemRole = Qt::UserRole;
// The least a value keeps beside the labels.
constexpr int kLeastValue = 60;
constexpr char RowProperty[] = "optionTreeRow";

// Selects the row of a control that takes the focus, so its description shows as for a click.
class FocusFollower : public QObject
{
public:
    explicit FocusFollower(QTreeWidget* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* row = reinterpret_cast<QTreeWidgetItem*>(
                watched->property(RowProperty).value<quintptr>());
            if (row)
                m_view->setCurrentItem(row);
        }
        return false;
    }

private:
    QTreeWidget* m_view;
};

} // namespace

COptionTreeItem::~COptionTreeItem()
{
    // The grid gives up the control when its row goes; it must not outlive the row it edits.
    m_children.clear();
    delete m_control;
}

void COptionTreeItem::SetLabelText(const QString& text)
{
    m_label = text;
    if (m_row)
        m_row->setText(0, text);
}

COptionTreeItem* COptionTreeItem::GetChild() const
{
    return m_children.empty() ? nullptr : m_children.front().get();
}

COptionTreeItem* COptionTreeItem::GetSibling() const
{
    const auto& siblings = m_parent ? m_parent->m_children : m_tree->m_roots;
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return siblings[i + 1].get();
    return nullptr;
}

COptionTree::COptionTree(QWidget* parent)
    : QWidget(parent), m_view(new QTreeWidget(this)), m_info(new QLabel(this))
{
    m_view->setObjectName(QStringLiteral("rows"));
    m_view->setColumnCount(2);
    m_view->header()->hide();
    m_view->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_view->header()->setStretchLastSection(true);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlternatingRowColors(false);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_info->setObjectName(QStringLiteral("info"));
    m_info->setWordWrap(true);
    m_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_info->setFrameShape(QFrame::StyledPanel);
    m_info->setMargin(4);
    m_info->setFixedHeight(50);
    m_info->setTextFormat(Qt::RichText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_view);
    layout->addWidget(m_info);

    connect(m_view, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        showInfo(row);
        emit selectionChanged(itemOf(row));
    });
}

COptionTree::~COptionTree()
{
    clearRows();
}

bool COptionTree::Create(const QRect& rect, QWidget* parent, int id)
{
    setParent(parent);
    setGeometry(rect);
    setObjectName(QStringLiteral("optiontree%1").arg(id));
    show();
    return true;
}

void COptionTree::DeleteAllItems()
{
    clearRows();
    m_view->blockSignals(false);
    showInfo(nullptr);
    emit selectionChanged(nullptr);
}

void COptionTree::clearRows()
{
    // Rows first, quietly: no signal may name an item that is being freed.
    m_view->blockSignals(true);
    m_view->clear();
    m_roots.clear();
}

void COptionTree::insert(std::unique_ptr<COptionTreeItem> item, COptionTreeItem* parent)
{
    COptionTreeItem* added = item.get();
    added->m_tree = this;
    added->m_parent = parent;
    auto* row =
        parent && parent->m_row ? new QTreeWidgetItem(parent->m_row) : new QTreeWidgetItem(m_view);
    row->setText(0, added->m_label);
    row->setData(0, ItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(added)));
    added->m_row = row;
    (parent ? parent->m_children : m_roots).push_back(std::move(item));

    if (added->GetKind() == COptionTreeItem::Kind::Category) {
        row->setFirstColumnSpanned(true);
        QFont bold = row->font(0);
        bold.setBold(true);
        row->setFont(0, bold);
        row->setBackground(0, palette().brush(QPalette::Button));
        return;
    }
    if (QWidget* control = added->CreateControl(m_view)) {
        added->m_control = control;
        control->setProperty(RowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(row)));
        control->installEventFilter(new FocusFollower(m_view));
        m_view->setItemWidget(row, 1, control);
    }
}

void COptionTree::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitLabels();
}

int COptionTree::labelsWidth() const
{
    int widest = 0;
    for (QTreeWidgetItemIterator it(m_view); *it; ++it) {
        const QModelIndex index = m_view->indexFromItem(*it);
        const QRect shown = m_view->visualRect(index);
        if ((*it)->isFirstColumnSpanned() || !shown.isValid())
            continue;
        // Its indentation and its text.
        widest = std::max(widest, shown.left() - m_view->columnViewportPosition(0) +
                                      m_view->sizeHintForIndex(index).width());
    }
    return widest;
}

void COptionTree::fitLabels()
{
    const int room = m_view->viewport()->width();
    m_view->setColumnWidth(0, std::max(room / 2, std::min(labelsWidth(), room - kLeastValue)));
}

QSize COptionTree::minimumSizeHint() const
{
    return QSize(labelsWidth() + kLeastValue + 2 * m_view->frameWidth() +
                     m_view->verticalScrollBar()->sizeHint().width(),
                 QWidget::minimumSizeHint().height());
}

void COptionTree::ExpandAllItems()
{
    m_view->expandAll();
    fitLabels();
    updateGeometry();
}

COptionTreeItem* COptionTree::GetRootItem() const
{
    return m_roots.empty() ? nullptr : m_roots.front().get();
}

COptionTreeItem* COptionTree::GetSelectedItem() const
{
    return itemOf(m_view->currentItem());
}

void COptionTree::SetSelectedItem(COptionTreeItem* item)
{
    m_view->setCurrentItem(item ? item->m_row : nullptr);
}

void COptionTree::ShowInfoWindow(bool show)
{
    m_info->setVisible(show);
}

void COptionTree::SetInfoHeight(int pixels)
{
    m_info->setFixedHeight(pixels);
}

QString COptionTree::GetInfoWindowText() const
{
    const COptionTreeItem* item = GetSelectedItem();
    return item ? item->GetInfoText() : QString();
}

void COptionTree::showInfo(QTreeWidgetItem* row)
{
    const COptionTreeItem* item = itemOf(row);
    if (!item) {
        m_info->clear();
        return;
    }
    m_info->setText(
        QStringLiteral("<b>%1</b><br>%2")
            .arg(item->GetLabelText().toHtmlEscaped(), item->GetInfoText().toHtmlEscaped()));
}

COptionTreeItem* COptionTree::itemOf(const QTreeWidgetItem* row) const
{
    return row ? reinterpret_cast<COptionTreeItem*>(row->data(0, ItemRole).value<quintptr>())
               : nullptr;
}
