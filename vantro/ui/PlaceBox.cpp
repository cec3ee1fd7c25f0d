#include "vantro/ui/PlaceBox.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

CPlaceBox::CPlaceBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& name) {
        setToolTip(name);
        updateGeometry();
    });
}

void CPlaceBox::ShowName(const QString& name)
{
    const int listed = findText(name, Qt::MatchFixedString);
    if (currentIndex() != listed)
        setCurrentIndex(listed);
    // The same text set again would move the cursor of the user typing it.
    if (currentText() != name)
        setEditText(name);
    if (!lineEdit()->hasFocus())
        lineEdit()->home(false);
}

void CPlaceBox::SetRoom(int width)
{
    const QSize before = sizeHint();
    m_nRoom = width;
    if (sizeHint() != before)
        updateGeometry();
}

QSize CPlaceBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = hasFrame();
    const QSize name(fontMetrics().boundingRect(currentText()).width(), 0);
    const int whole = style()->sizeFromContents(QStyle::CT_ComboBox, &option, name, this).width();
    size.setWidth(std::max(size.width(), std::min(whole, m_nRoom)));
    return size;
}
