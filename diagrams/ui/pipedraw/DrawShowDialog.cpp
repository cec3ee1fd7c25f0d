#include "diagrams/ui/pipedraw/DrawShowDialog.h"

#include "core/base/Translate.h"
#include "core/ui/DialogUnits.h"
#include "core/ui/WindowFrame.h"
#include "project/Project.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <cmath>

CDrawShowDialog* g_pDrawShowDlg = nullptr;

void ShowCalculationResult(const QStringList& lines)
{
    if (g_pDrawShowDlg)
        g_pDrawShowDlg->ShowResult(lines);
}

void ClearCalculationResult()
{
    ShowCalculationResult({});
}

CDrawShowDialog::CDrawShowDialog(QWidget* parent)
    : CMyDialog(parent), m_pText(new QTextEdit(this)), m_pUnit(new QComboBox(this))
{
    m_bDrag = true;
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setSizeGripEnabled(true);
    resize(DialogUnitsToPixels(font(), QSize(175, 145)));
    m_pText->setObjectName(QStringLiteral("result"));
    m_pText->setReadOnly(true);
    m_pText->setLineWrapMode(QTextEdit::NoWrap);
    m_pUnit->setObjectName(QStringLiteral("unit"));
    m_pUnit->hide();
    connect(m_pUnit, &QComboBox::activated, this, &CDrawShowDialog::ChooseUnit);
    ShowResult({});
}

CDrawShowDialog::~CDrawShowDialog()
{
    if (g_pDrawShowDlg == this)
        g_pDrawShowDlg = nullptr;
}

void CDrawShowDialog::ShowResult(const QStringList& lines)
{
    m_pText->clear();
    QTextCursor cursor(m_pText->document());
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(QColor(200, 100, 100));
    const QTextCharFormat plain;
    cursor.insertText(Translate(QStringLiteral("CALCULATION RESULT")), heading);
    cursor.insertText(QStringLiteral("\n\n"), plain);
    for (const QString& line : lines)
        cursor.insertText(line + QLatin1Char('\n'), plain);
    m_pText->moveCursor(QTextCursor::Start); // the heading in view

    // Every line whole and in view: the panel grows to its longest line and to all its lines
    // (a taller script's lines need more), as far as its screen allows.
    const int frame = 2 * m_pText->frameWidth();
    const int wide = int(std::ceil(m_pText->document()->idealWidth())) + frame +
                     m_pText->verticalScrollBar()->sizeHint().width();
    const int tall =
        int(std::ceil(m_pText->document()->size().height())) + frame + m_pUnit->sizeHint().height();
    const QRect area = workArea(pos());
    resize(std::min(std::max(width(), wide), area.width()),
           std::min(std::max(height(), tall), area.height()));
    if (isVisible())
        PlaceAt(pos());
}

QRect CDrawShowDialog::workArea(const QPoint& at) const
{
    const QScreen* on = QGuiApplication::screenAt(at);
    return (on ? on : screen())->availableGeometry();
}

void CDrawShowDialog::PlaceAt(const QPoint& topLeft)
{
    move(PlacedWithin(QRect(topLeft, size()), QMargins(), workArea(topLeft)).topLeft());
}

QString CDrawShowDialog::Text() const
{
    return m_pText->toPlainText();
}

void CDrawShowDialog::ChooseUnit(int position)
{
    if (!g_pProject || position < 0)
        return;
    g_pProject->m_nUnit = position;
    if (m_Recalculate)
        m_Recalculate();
}

void CDrawShowDialog::showEvent(QShowEvent* event)
{
    m_pUnit->clear();
    m_pUnit->addItem(Translate(QStringLiteral("Metric unit")));
    m_pUnit->addItem(Translate(QStringLiteral("English unit")));
    if (g_pProject)
        m_pUnit->setCurrentIndex(g_pProject->m_nUnit);
    CMyDialog::showEvent(event);
}

void CDrawShowDialog::resizeEvent(QResizeEvent* event)
{
    // The hidden unit list keeps its band above the text.
    const int h = m_pUnit->sizeHint().height();
    m_pUnit->setGeometry(0, 0, width(), h);
    m_pText->setGeometry(0, h, width(), height() - h);
    CMyDialog::resizeEvent(event);
}
