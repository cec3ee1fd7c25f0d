#pragma once

#include <QTreeWidget>

// A tree whose rows carry texts in several columns: a label in the first, values in the
// others. Rows may carry a pointer of the caller's. A click or a key pressed in the list is
// reported after the selection has followed it.
class CTreeListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeListCtrl(QWidget* parent = nullptr);

    // A child window over rect of parent, in a sunken frame; the id becomes the object name
    // "treelist<id>".
    bool Create(const QRect& rect, QWidget* parent, int id);

    // Appends a column (at the end when column is out of range) and answers its index.
    int InsertColumn(int column, const QString& title, int width);
    void SetColumnText(int column, const QString& title);
    QString GetColumnText(int column) const;
    // The width the texts of a column take, as the list draws them, in every row (the first
    // column's indented as its row's level). Read from the rows alone: measuring after rows
    // were written lays nothing out, so writing more rows stays quick.
    int ColumnTextWidth(int column) const;

    void DeleteAllItems();
    // A new row with text in its first column: the last child of parent, or the last
    // top-level row when parent is null.
    QTreeWidgetItem* InsertItem(const QString& text, QTreeWidgetItem* parent = nullptr);
    void SetItemText(QTreeWidgetItem* item, int column, const QString& text);
    QString GetItemText(const QTreeWidgetItem* item, int column) const;
    // Not owned.
    void SetItemData(QTreeWidgetItem* item, void* data);
    void* GetItemData(const QTreeWidgetItem* item) const;

    QTreeWidgetItem* GetSelectedItem() const;
    void SelectItem(QTreeWidgetItem* item);
    void Expand(QTreeWidgetItem* item);

signals:
    void clickNotified();
    void keyNotified();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
