#include "vantro/ui/ProjectSetDlg.h"

#include "core/base/Translate.h"
#include "core/image/ResourceLibrary.h"
#include "core/ui/MainDlg.h"
#include "vantro/ui/PlaceBox.h"
#include "vantro/ui/ProjectPageLayout.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

namespace {

using F = CProjectSettings::Field;

struct FieldText
{
    F field;
    const char* name;  // object name
    const char* label; // translation key
    int subStep;       // the project bar's sub-step marked when it takes the focus; -1 none
};
constexpr FieldText kFields[] = {
    {F::ProjectName, "ProjectName", "Project Name:", 0},
    {F::Address, "Address", "Address:", 0},
    {F::SurName, "SurName", "Name:", 0},
    {F::JobTitle, "JobTitle", "Job Title:", 0},
    {F::Pressure, "Pressure", "Outdoor barometric pressure in summer(Pa):", 1},
    {F::Velocity, "Velocity", "Outdoor mean air velocity in summer(m/s):", 1},
    {F::Longitude, "Longitude", "LONGITUDE", -1},
    {F::Latitude, "Latitude", "LATITUDE", -1},
    {F::SummerDry, "SummerDry", "Summer OutDoor Dry-bulb:", 1},
    {F::SummerWet, "SummerWet", "Summer OutDoor Wet-bulb:", 1},
    {F::WinterDry, "WinterDry", "Winter OutDoor Dry-bulb:", 1},
    {F::WinterWet, "WinterWet", "Winter OutDoor Wet-bulb:", 1},
    {F::CoolTemperature, "CoolTemperature", "Cool Temperature", -1},
    {F::HeatTemperature, "HeatTemperature", "Heat Temperature", -1},
    {F::CoolWaterInlet, "CoolWaterInlet", "(C)Water inlet temperature(℃):", -1},
    {F::HeatWaterInlet, "HeatWaterInlet", "(H)Water inlet temperature(℃):", -1},
};

const FieldText& TextOf(F field)
{
    for (const FieldText& text : kFields)
        if (text.field == field)
            return text;
    return kFields[0];
}

constexpr const char* kCheckNames[CProjectSetDlg::CheckCount] = {
    "LoadMethod", "DrawDirectly", "Detailed", "Estimate", "Celsius", "Fahrenheit"};
constexpr const char* kCheckKeys[CProjectSetDlg::CheckCount] = {
    "Drawing according to Load and Selection", "Drawing Directly", "Detailed Calculation",
    "Rough Calculation by estimate",           "degree Celsius",   "degree Fahrenheit"};

// The water inlet labels' keys say ℃; in Fahrenheit they say the page's scale.
QString LabelText(const char* key, bool fahrenheit)
{
    const QString text = QString::fromUtf8(key);
    const QString celsius = QStringLiteral("(℃):");
    if (!fahrenheit || !text.endsWith(celsius))
        return Translate(text);
    return Translate(text.chopped(celsius.size())) + QStringLiteral("(°F):");
}

void SetTicked(QToolButton* box, bool ticked)
{
    box->setChecked(ticked);
    // A ticked box shows the lit LED.
    box->setIcon(
        LoadResourceIcon(ticked ? QStringLiteral("IDI_LEDON") : QStringLiteral("IDI_LEDOFF")));
}

} // namespace

CProjectSetDlg::CProjectSetDlg(CProject& project, CWizard& wizard, QWidget* parent)
    : QWidget(parent), m_Settings(project, wizard, *this)
{
    setObjectName(QStringLiteral("ProjectSetDlg"));
    m_TitleFont = QFont(QStringLiteral("Arial"));
    m_TitleFont.setPixelSize(22);
    m_TitleFont.setBold(true);
    m_TitleFont.setItalic(true);
    g_pProjectSetFont = &m_TitleFont;
    build();
}

CProjectSetDlg::~CProjectSetDlg()
{
    if (m_bInitialised)
        m_Settings.SaveDefaults();
    if (g_pProjectSetFont == &m_TitleFont)
        g_pProjectSetFont = nullptr;
}

void CProjectSetDlg::build()
{
    m_pGrid = new CProjectPageLayout(this);
    auto* grid = m_pGrid;
    int row = 0;
    auto title = [&](const char* key) {
        auto* label = new QLabel(this);
        label->setFont(m_TitleFont);
        label->setStyleSheet(QStringLiteral("color: rgb(21,76,130);"));
        grid->addWidget(label, row++, 0, 4);
        m_Titles.emplace_back(label, key);
    };
    auto label = [&](const char* key, int r, int c) {
        auto* text = new QLabel(this);
        text->setWordWrap(true); // a long text of another language takes a second line
        grid->addWidget(text, r, c);
        m_Labels.emplace_back(text, key);
    };
    auto edit = [&](F field, int r, int c) {
        auto* line = new QLineEdit(this);
        line->setObjectName(QString::fromLatin1(TextOf(field).name));
        line->installEventFilter(this);
        connect(line, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { m_Settings.OnEdit(field, text); });
        m_Edits[field] = line;
        label(TextOf(field).label, r, c);
        grid->addWidget(line, r, c + 1);
    };
    auto check = [&](Check which, int r, int c) {
        auto* box = new QToolButton(this);
        box->setObjectName(QString::fromLatin1(kCheckNames[which]));
        box->setCheckable(true);
        box->setAutoRaise(true);
        box->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        box->setIconSize(QSize(18, 18));
        box->setStyleSheet(
            QStringLiteral("QToolButton { background: transparent; border: none; }"));
        connect(box, &QToolButton::clicked, this,
                [this, which](bool ticked) { onCheckClicked(which, ticked); });
        m_Checks[which] = box;
        grid->addWidget(box, r, c, 2);
    };

    title("Project info");
    edit(F::ProjectName, row, 0);
    label("Nation:", row, 2);
    m_pNation = new CPlaceBox(this);
    m_pNation->setObjectName(QStringLiteral("Nation"));
    m_pNation->installEventFilter(this);
    grid->addWidget(m_pNation, row++, 3);
    edit(F::Address, row, 0);
    label("Location:", row, 2);
    m_pCity = new CPlaceBox(this);
    m_pCity->setObjectName(QStringLiteral("City"));
    m_pCity->installEventFilter(this);
    grid->addWidget(m_pCity, row++, 3);
    edit(F::SurName, row, 0);
    edit(F::JobTitle, row++, 2);
    m_pLabel = new QLineEdit(this); // the label is never shown
    m_pLabel->hide();

    title("Meteorologic data");
    edit(F::Pressure, row, 0);
    edit(F::Velocity, row++, 2);
    edit(F::Longitude, row, 0);
    edit(F::Latitude, row++, 2);
    edit(F::SummerDry, row, 0);
    edit(F::SummerWet, row++, 2);
    edit(F::WinterDry, row, 0);
    edit(F::WinterWet, row++, 2);
    edit(F::CoolTemperature, row, 0);
    edit(F::HeatTemperature, row++, 2);
    edit(F::CoolWaterInlet, row, 0);
    edit(F::HeatWaterInlet, row++, 2);
    check(Celsius, row, 0);
    check(Fahrenheit, row++, 2);

    title("Selection Method");
    check(LoadMethod, row, 0);
    check(DrawDirectly, row++, 2);
    title("Calculation Method");
    check(Detailed, row, 0);
    check(Estimate, row++, 2);

    connect(m_pNation, &QComboBox::activated, this,
            [this](int index) { m_Settings.OnNationSelected(m_pNation->itemText(index)); });
    connect(m_pNation->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_Settings.OnNationEdited(text); });
    connect(m_pCity, &QComboBox::activated, this,
            [this](int index) { m_Settings.OnCitySelected(m_pCity->itemText(index)); });
    connect(m_pCity->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_Settings.OnCityEdited(text); });
    for (CPlaceBox* box : {m_pNation, m_pCity})
        box->lineEdit()->installEventFilter(this);
    UpdateTexts();
}

void CProjectSetDlg::OnInitDialog()
{
    m_Settings.Initialise();
    m_bInitialised = true;
}

void CProjectSetDlg::ApplyNewProjectDefaults(const QString& language)
{
    m_Settings.ApplyNewProjectDefaults(language);
    RefreshLists();
}

void CProjectSetDlg::UpdateTexts()
{
    showLabels();
    for (const auto& [label, key] : m_Titles)
        label->setText(Translate(QString::fromUtf8(key)));
    for (int i = 0; i < CheckCount; ++i)
        m_Checks[i]->setText(Translate(QString::fromUtf8(kCheckKeys[i])));
    // The nations and cities come translated: the lists follow the language.
    if (m_bInitialised)
        m_Settings.FollowLanguage();
}

void CProjectSetDlg::showLabels()
{
    for (const auto& [label, key] : m_Labels)
        label->setText(LabelText(key, m_Settings.m_bFahrenheit));
}

void CProjectSetDlg::RefreshControls()
{
    showLabels();
    for (const FieldText& text : kFields) {
        QLineEdit* line = m_Edits[text.field];
        if (line->text() != m_Settings.m_szText[text.field]) {
            const QSignalBlocker block(line);
            line->setText(m_Settings.m_szText[text.field]);
        }
    }
    {
        const QSignalBlocker nation(m_pNation), city(m_pCity);
        m_pNation->ShowName(m_Settings.m_szNation);
        m_pCity->ShowName(m_Settings.m_szCity);
    }
    m_pLabel->setText(m_Settings.m_szLabel);
    const bool ticked[CheckCount] = {m_Settings.m_bLoad,      m_Settings.m_bDraw,
                                     m_Settings.m_bCheckLoad, m_Settings.m_bCheckGusuan,
                                     m_Settings.m_bDegree,    m_Settings.m_bFahrenheit};
    for (int i = 0; i < CheckCount; ++i)
        SetTicked(m_Checks[i], ticked[i]);
    m_Checks[LoadMethod]->setEnabled(m_Settings.m_bMethodEnabled);
    m_Checks[DrawDirectly]->setEnabled(m_Settings.m_bMethodEnabled);
    m_Checks[Detailed]->setEnabled(m_Settings.m_bCalculationEnabled);
    m_Checks[Estimate]->setEnabled(m_Settings.m_bCalculationEnabled);
}

void CProjectSetDlg::RefreshLists()
{
    const QSignalBlocker nation(m_pNation), city(m_pCity);
    m_pNation->clear();
    m_pNation->addItems(m_Settings.m_Nations);
    m_pCity->clear();
    m_pCity->addItems(m_Settings.m_Cities);
    m_pNation->ShowName(m_Settings.m_szNation);
    m_pCity->ShowName(m_Settings.m_szCity);
}

void CProjectSetDlg::fitPlaceBoxes()
{
    // A long name takes only the room the page has to spare: the page asks for no more than
    // it has, and the labels keep their one line. What the page has beyond what it asks goes
    // to the labels' columns alike, two of them where the pairs stand side by side.
    int slack[2] = {width(), width()}; // of the labels' columns 0 and 2
    for (const auto& [label, key] : m_Labels) {
        const int at = m_pGrid->Column(label);
        const int line = label->fontMetrics().size(0, label->text()).width();
        slack[at / 2] = std::min(slack[at / 2], label->contentsRect().width() - line);
    }
    const int spare = width() - sizeHint().width();
    const int column = spare >= 0
                           ? m_pCity->width()
                           : std::max(m_pNation->sizeHint().width(), m_pCity->sizeHint().width());
    const int labelColumns = m_pGrid->SideBySide() ? 2 : 1;
    const int room =
        std::min(column + spare, m_pCity->width() + labelColumns * std::min(slack[0], slack[1]));
    for (CPlaceBox* box : {m_pNation, m_pCity})
        box->SetRoom(room);
}

void CProjectSetDlg::MarkSubStep(int n)
{
    if (g_pMainDlg)
        g_pMainDlg->SetSubStep(StepBar::Project, n);
}

void CProjectSetDlg::EnableSelectionButton()
{
    emit selectionButtonEnabled();
}

void CProjectSetDlg::onCheckClicked(Check check, bool ticked)
{
    switch (check) {
    case LoadMethod:
        m_Settings.OnLoadMethodClicked(ticked);
        break;
    case DrawDirectly:
        m_Settings.OnDrawDirectlyClicked(ticked);
        break;
    case Detailed:
        m_Settings.OnDetailedClicked(ticked);
        break;
    case Estimate:
        m_Settings.OnEstimateClicked(ticked);
        break;
    case Celsius:
        m_Settings.OnCelsiusClicked(ticked);
        break;
    case Fahrenheit:
        m_Settings.OnFahrenheitClicked(ticked);
        break;
    case CheckCount:
        break;
    }
}

bool CProjectSetDlg::eventFilter(QObject* watched, QEvent* event)
{
    const bool nation = watched == m_pNation || watched == m_pNation->lineEdit();
    const bool city = watched == m_pCity || watched == m_pCity->lineEdit();
    // Return and leaving the box take the same place: the page decides between what was typed
    // and the completion the box offers, and the box adds no entry of its own to its list.
    const auto entered = [&] {
        if (nation)
            m_Settings.OnNationEntered(m_pNation->currentText());
        else
            m_Settings.OnCityEntered(m_pCity->currentText());
    };
    if (event->type() == QEvent::KeyPress && (nation || city)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            entered();
            // The completion taken, the name stands whole, as the box's own Return leaves it.
            (nation ? m_pNation : m_pCity)->lineEdit()->end(false);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (nation)
            m_Settings.OnNationFocus(m_pNation->currentText());
        if (city)
            MarkSubStep(0);
        for (const FieldText& text : kFields) {
            if (watched != m_Edits[text.field])
                continue;
            m_Settings.OnFieldFocus(text.field);
            if (text.subStep >= 0)
                MarkSubStep(text.subStep);
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Left for another control, not for the box's own list or a menu.
        if ((nation || city) && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            entered();
        for (const FieldText& text : kFields)
            if (watched == m_Edits[text.field] && m_Settings.CheckField(text.field) &&
                text.field == F::SummerDry)
                m_Settings.CheckSummerDryBulb();
    }
    return QWidget::eventFilter(watched, event);
}

void CProjectSetDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPlaceBoxes();
}

void CProjectSetDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bInitialised)
        m_Settings.OnShow(true);
}

void CProjectSetDlg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_bInitialised)
        m_Settings.OnShow(false);
}
