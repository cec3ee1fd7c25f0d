#include "platform/widgets/OptionTreeItems.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>

namespace {

// The link's face: hover by entering and leaving the text, a click by releasing the left
// button over the text.
class LinkLabel : public QLabel
{
public:
    LinkLabel(COptionTreeItemHyperLink* item, QWidget* parent) : QLabel(parent), m_item(item)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override { hover(onText(event->position().toPoint())); }
    void leaveEvent(QEvent*) override { hover(false); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onText(event->position().toPoint()))
            m_item->Click();
    }

private:
    bool onText(const QPoint& point) const
    {
        const QRect text = fontMetrics().boundingRect(this->text());
        const QRect drawn = QStyle::alignedRect(layoutDirection(), alignment(), text.size(),
                                                contentsRect().adjusted(margin(), 0, 0, 0));
        return drawn.contains(point);
    }
    void hover(bool on)
    {
        setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
        m_item->Hover(on);
    }

    COptionTreeItemHyperLink* m_item;
};

// A value's field, which shows a text longer than itself from its beginning whenever it is
// not being edited, as the row's value reads when it is not being changed.
class ValueEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    void ShowFromBeginning()
    {
        if (!hasFocus())
            setCursorPosition(0);
    }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason)
            ShowFromBeginning();
    }
};

} // namespace

void COptionTreeItemEdit::SetWindowText(const QString& text)
{
    m_text = text;
    if (auto* edit = dynamic_cast<ValueEdit*>(Control())) {
        edit->setText(text);
        edit->ShowFromBeginning();
    }
}

QWidget* COptionTreeItemEdit::CreateControl(QWidget* parent)
{
    auto* edit = new ValueEdit(m_text, parent);
    edit->ShowFromBeginning();
    edit->setFrame(false);
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [this](const QString& text) { m_text = text; });
    return edit;
}

QString COptionTreeItemComboBox::GetWindowText() const
{
    return m_current >= 0 ? m_texts[m_current] : QString();
}

int COptionTreeItemComboBox::AddString(const QString& text, const QString& key)
{
    m_texts << text;
    m_keys << key;
    if (auto* combo = qobject_cast<QComboBox*>(Control())) {
        // The first entry of an empty box would select itself.
        const QSignalBlocker quiet(combo);
        combo->addItem(text);
        combo->setCurrentIndex(m_current);
    }
    return int(m_texts.size()) - 1;
}

void COptionTreeItemComboBox::SetCurSel(int index)
{
    m_current = index >= 0 && index < m_texts.size() ? index : -1;
    if (auto* combo = qobject_cast<QComboBox*>(Control()))
        combo->setCurrentIndex(m_current);
}

QString COptionTreeItemComboBox::GetCurKey() const
{
    return m_current >= 0 ? m_keys[m_current] : QString();
}

int COptionTreeItemComboBox::FindKey(const QString& key) const
{
    return int(m_keys.indexOf(key));
}

QWidget* COptionTreeItemComboBox::CreateControl(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(m_texts);
    combo->setCurrentIndex(m_current);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                     [this](int index) { m_current = index; });
    return combo;
}

COptionTreeItemHyperLink::COptionTreeItemHyperLink()
    : m_normal(0, 0, 255), m_hoverColour(0, 0, 255), m_visitedColour(0, 0, 255)
{}

void COptionTreeItemHyperLink::SetWindowText(const QString& text)
{
    m_text = text;
    if (auto* label = qobject_cast<QLabel*>(Control()))
        label->setText(text);
}

void COptionTreeItemHyperLink::SetLinkColors(const QColor& normal, const QColor& hover,
                                             const QColor& visited)
{
    m_normal = normal;
    m_hoverColour = hover;
    m_visitedColour = visited;
    restyle();
}

void COptionTreeItemHyperLink::SetVisited(bool visited)
{
    m_visited = visited;
    restyle();
}

QColor COptionTreeItemHyperLink::CurrentColor() const
{
    if (m_hover)
        return m_hoverColour;
    return m_visited ? m_visitedColour : m_normal;
}

void COptionTreeItemHyperLink::Hover(bool on)
{
    if (m_hover == on)
        return;
    m_hover = on;
    restyle();
}

void COptionTreeItemHyperLink::Click()
{
    SetVisited(true);
    OnLinkClick();
    // The mouse may have left while the click was answered (a dialog opened over the row).
    if (const QWidget* control = Control(); control && !control->underMouse())
        Hover(false);
    restyle();
}

QWidget* COptionTreeItemHyperLink::CreateControl(QWidget* parent)
{
    auto* label = new LinkLabel(this, parent);
    label->setText(m_text);
    label->setMargin(2);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

void COptionTreeItemHyperLink::restyle() const
{
    if (auto* label = qobject_cast<QLabel*>(Control())) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, CurrentColor());
        label->setPalette(p);
        label->update();
    }
}
