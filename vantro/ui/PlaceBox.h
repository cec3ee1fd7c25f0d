#pragma once

#include <QComboBox>

// An editable box of a place's name, the project page's nation or city. A name the list lacks
// (the user's own, or one no language of the program knows) asks for the width that shows it
// whole, as an entry of the list would, but for no more than the room the box is given: the
// rest of a longer name scrolls in the box, and its tooltip shows the name whole.
class CPlaceBox : public QComboBox
{
public:
    explicit CPlaceBox(QWidget* parent);

    // The name shown, with the entry of the list that holds it current, so that the keys and
    // the focus leaving the box start from it. A name set while the user is not typing shows
    // from its start.
    void ShowName(const QString& name);
    // The most width the box asks for, however long its name.
    void SetRoom(int width);

    QSize sizeHint() const override;

private:
    int m_nRoom = 0;
};
