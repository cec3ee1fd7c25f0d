#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class COptionTree;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// One row of the property grid: a label in the first column, a control in the second and a
// description that the pane under the grid shows while the row is selected. A plain item is a
// category row without control. The row keeps its value itself, so it reads the same whether
// or not its control has been built.
class COptionTreeItem
{
public:
    enum class Kind
    {
        Category,
        Edit,
        ComboBox,
        HyperLink,
    };

    COptionTreeItem() = default;
    COptionTreeItem(const COptionTreeItem&) = delete;
    COptionTreeItem& operator=(const COptionTreeItem&) = delete;
    virtual ~COptionTreeItem();

    virtual Kind GetKind() const { return Kind::Category; }

    void SetLabelText(const QString& text);
    QString GetLabelText() const { return m_label; }
    void SetInfoText(const QString& text) { m_info = text; }
    QString GetInfoText() const { return m_info; }

    // What the row shows as its value: the typed text, the selected entry (empty when none),
    // the link text; nothing for a category row.
    virtual QString GetWindowText() const { return {}; }

    // Walking a page in order: parent, first child, next sibling; null where there is none.
    COptionTreeItem* GetParent() const { return m_parent; }
    COptionTreeItem* GetChild() const;
    COptionTreeItem* GetSibling() const;

protected:
    // The control of the value column, parented by the grid; none for a category row.
    virtual QWidget* CreateControl(QWidget* parent) { return nullptr; }
    // The control built for this row, or null.
    QWidget* Control() const { return m_control; }

private:
    friend class COptionTree;

    QString m_label;
    QString m_info;
    COptionTree* m_tree = nullptr;
    COptionTreeItem* m_parent = nullptr;
    QTreeWidgetItem* m_row = nullptr;
    QPointer<QWidget> m_control;
    std::vector<std::unique_ptr<COptionTreeItem>> m_children;
};

// A property grid: rows of label and value grouped under category rows, with a description
// pane along its bottom. Pages are built by removing every row and inserting new ones.
class COptionTree : public QWidget
{
    Q_OBJECT

public:
    explicit COptionTree(QWidget* parent = nullptr);
    ~COptionTree() override;

    // A child window over rect of parent; the id becomes the object name "optiontree<id>".
    bool Create(const QRect& rect, QWidget* parent, int id);

    void DeleteAllItems();
    // Takes the row and appends it as the last child of parent, or at the top level when
    // parent is null; answers the row.
    template <typename Item> Item* InsertItem(std::unique_ptr<Item> item, COptionTreeItem* parent)
    {
        Item* added = item.get();
        insert(std::move(item), parent);
        return added;
    }
    // Expands every row and widens the labels' column to its longest label.
    void ExpandAllItems();

    // The first top-level row; null in an empty grid.
    COptionTreeItem* GetRootItem() const;
    COptionTreeItem* GetSelectedItem() const;
    void SetSelectedItem(COptionTreeItem* item);

    // The pane under the grid; shown with a height of 50 pixels until told otherwise.
    void ShowInfoWindow(bool show);
    void SetInfoHeight(int pixels);
    QString GetInfoWindowText() const;

    // The row's control, or null: for tests and for callers that place popups.
    QWidget* GetControl(const COptionTreeItem* item) const
    {
        return item ? item->m_control : nullptr;
    }

    // As wide as its longest label and some room for the values.
    QSize minimumSizeHint() const override;

signals:
    void selectionChanged(COptionTreeItem* item);

protected:
    // Labels take half the width, or what their longest needs; values the rest: no row
    // scrolls sideways.
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class COptionTreeItem;

    void insert(std::unique_ptr<COptionTreeItem> item, COptionTreeItem* parent);
    void clearRows();
    void showInfo(QTreeWidgetItem* row);
    void fitLabels();
    // The labels' column as the longest label of a row needs (category rows span the grid).
    int labelsWidth() const;
    COptionTreeItem* itemOf(const QTreeWidgetItem* row) const;

    QTreeWidget* m_view;
    QLabel* m_info;
    std::vector<std::unique_ptr<COptionTreeItem>> m_roots;
};
