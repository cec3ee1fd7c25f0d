#pragma once

#include <QString>
#include <vector>

class QWidget;

// A text that does not fit the space its widget gives it, measured as the widget draws it:
// its own font, its icon, indicator and the style's margins counted.
struct CutText
{
    QString widget; // class and object name; a header section adds its column
    QString text;
    int needed = 0;
    int given = 0;
    bool height = false; // a wrapped text taller than its place, not wider

    QString Describe() const;
};

// Every text cut in the shown part of the window: labels (wrapped ones by their wrapped
// height), push, tool, check and radio buttons, group box titles, tabs, the sections of table
// and tree headers, the cells of grids and tables and the items of trees and lists in view (a
// section, cell or item at its view's right edge by its part in view, unless the view reaches
// its page's right edge, so that it must scroll to show them); grids whose right part the
// window or a parent cuts off; the texts of labels and buttons that a parent cuts off where no
// scroll bar reaches them (past the end of a scroll area's contents); and those that another
// widget stacked above them is painted over; and the title of a window narrower than its title
// bar needs.
std::vector<CutText> CutTexts(QWidget* window);
