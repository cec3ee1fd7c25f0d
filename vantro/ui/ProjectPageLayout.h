#pragma once

#include <QGridLayout>

// The project page's grid: rows of two pairs of a label and its field, with headings and
// choices across. Where the page is narrower than two pairs a row need (a small screen, the
// long words of some languages), each row's right pair stands below its left one; the labels
// take the room the fields leave and wrap.
class CProjectPageLayout : public QLayout
{
public:
    explicit CProjectPageLayout(QWidget* parent);

    // A widget at its place of two pairs a row: its row, its column (0 and 1 the left pair's
    // label and field, 2 and 3 the right pair's) and the columns it spans (2: a pair's, 4: the
    // row's).
    void addWidget(QWidget* widget, int row, int column, int columns = 1);
    // Whether the pairs stand two a row at the layout's width.
    bool SideBySide() const;
    // The widget's column where it stands now, counted from 0 at the left.
    int Column(QWidget* widget) const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

private:
    // Only widgets have places here: one without is put below the rest, across.
    void addItem(QLayoutItem* item) override;
    void place(QWidget* widget, int row, int column, int columns);
    // The grid that lays the page out at a width.
    const QGridLayout& at(int width) const;

    // Both arrangements hold every widget, so that either answers for its widths and heights.
    QGridLayout m_SideBySide;
    QGridLayout m_Stacked;
    bool m_bSideBySide = true; // the arrangement of the last geometry
};
