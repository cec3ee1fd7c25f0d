#include "vantro/ui/StepBar.h"

#include "core/base/Translate.h"
#include "core/image/ResourceLibrary.h"
#include "core/ui/DialogUnits.h"
#include "project/Project.h"
#include "vantro/lib/WindowLayout.h"

#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace {

struct BarTexts
{
    StepBar kind;
    const char* captions[3];
};
constexpr BarTexts kBars[] = {
    {StepBar::Project,
     {"Project Information Setting", "Meteorological Information Setting",
      "Select Selection Method"}},
    {StepBar::Load, {"Establish Project Floor", "Establish Project Room", "Room Load Calculation"}},
    {StepBar::Selection, {"IU Selection", "IU Grouping", "OutDoor Unit"}},
    {StepBar::Piping, {"Refrigerant Piping Drawing", "Piping Calculation", "Piping Drawing Print"}},
    {StepBar::Controller, {"Controller Selection", "Control System Stat", "Electrical Drawing"}},
};

const BarTexts& TextsOf(StepBar kind)
{
    for (const BarTexts& texts : kBars)
        if (texts.kind == kind)
            return texts;
    return kBars[0];
}

const QColor kArrowColour(125, 125, 255);
const QColor kArrowNotReached(192, 192, 192);

} // namespace

CStepBar::CStepBar(StepBar kind, QWidget* parent) : QWidget(parent), m_Kind(kind)
{
    setFont(QFont(QStringLiteral("Arial"), 10));
    m_ButtonSize = DialogUnitsToPixels(font(), QSize(127, 26));
    const QIcon blue = LoadResourceIcon(QStringLiteral("IDI_ICON_BLUECIRCLE"));
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("subStep%1").arg(i));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setIcon(blue);
        button->setIconSize(QSize(20, 20));
        button->resize(m_ButtonSize);
        button->setStyleSheet(
            QStringLiteral("QToolButton { background: transparent; border: none; }"));
        connect(button, &QToolButton::clicked, this, [this, i] { emit clicked(i); });
        m_Buttons[i] = button;
    }
    UpdateTexts();
}

void CStepBar::SetSubStep(int n)
{
    if (n < 0 || n > 2)
        return;
    const QIcon red = LoadResourceIcon(QStringLiteral("IDI_ICON_REDCIRCLE"));
    const QIcon blue = LoadResourceIcon(QStringLiteral("IDI_ICON_BLUECIRCLE"));
    for (int i = 0; i < 3; ++i)
        m_Buttons[i]->setIcon(i == n ? red : blue);
    m_nSubStep = n;
}

void CStepBar::UpdateTexts()
{
    // A caption wider than its button, on a bar narrower than three buttons, is elided; its
    // tooltip tells it whole.
    const BarTexts& texts = TextsOf(m_Kind);
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = m_Buttons[i];
        const QString caption = Translate(QString::fromUtf8(texts.captions[i]));
        const int frame =
            2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const QString shown =
            fontMetrics().elidedText(caption, Qt::ElideRight, button->width() - frame);
        button->setText(shown);
        button->setToolTip(shown == caption ? QString() : caption);
    }
}

void CStepBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int margin = m_Kind == StepBar::Project ? 0 : 10;
    const auto places = StepBarLayout(rect(), m_ButtonSize, margin);
    for (int i = 0; i < 3; ++i)
        m_Buttons[i]->setGeometry(places[i]);
    UpdateTexts();
}

void CStepBar::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::array<QPoint, 3> centres = {m_Buttons[0]->geometry().center(),
                                           m_Buttons[1]->geometry().center(),
                                           m_Buttons[2]->geometry().center()};
    const bool selection = m_Kind == StepBar::Selection;
    const auto arrows = StepBarArrows(centres, selection);
    // In the selection bar an arrow turns blue once the step it leads to was reached.
    const bool reached[2] = {!selection || (g_pProject && g_pProject->m_bIUGroup),
                             !selection || (g_pProject && g_pProject->m_bOUSelect)};
    for (int i = 0; i < 2; ++i) {
        painter.setPen(QPen(reached[i] ? kArrowColour : kArrowNotReached, 3));
        painter.drawLine(arrows[i].line);
        painter.drawPolygon(arrows[i].head.data(), 3);
    }
}
