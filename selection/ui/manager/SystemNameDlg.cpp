#include "selection/ui/manager/SystemNameDlg.h"

#include "core/base/Messages.h"
#include "core/base/Translate.h"
#include "core/services/ProductIndex.h"
#include "project/Project.h"
#include "selection/ui/manager/SystemManager.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr Qt::MatchFlags kSameText = Qt::MatchExactly | Qt::MatchCaseSensitive;

const CUnitSystem* CurrentSystem(CProject* project)
{
    return project ? project->CurrentSystem().Get() : nullptr;
}

} // namespace

int SelectComboText(QComboBox& combo, const QString& text)
{
    const int at = combo.findText(text, kSameText);
    if (at < 0)
        return 0;
    combo.setCurrentIndex(at);
    return 1;
}

int ComboHasText(const QComboBox& combo, const QString& text)
{
    return combo.findText(text, kSameText) >= 0 ? 1 : 0;
}

CSystemNameDlg::CSystemNameDlg(CProject* project, QWidget* parent)
    : CMyDialog(parent), m_pProject(project)
{
    m_bDrag = true;
    setObjectName(QStringLiteral("SystemNameDlg"));
    m_szPromptText = Translate(QStringLiteral("Pls input name of new system"));
    if (m_pProject)
        m_szNewName = DefaultSystemName(*m_pProject);

    m_pPrompt = new QLabel(m_szPromptText, this);
    m_pName = new QLineEdit(m_szNewName, this);
    m_pName->setObjectName(QStringLiteral("Name"));
    m_pSeries = new QComboBox(this);
    m_pSeries->setObjectName(QStringLiteral("Series"));
    m_pRefrigerant = new QComboBox(this);
    m_pRefrigerant->setObjectName(QStringLiteral("Refrigerant"));
    auto* ok = new QPushButton(Translate(QStringLiteral("OK")), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Translate(QStringLiteral("CANCEL")), this);
    cancel->setObjectName(QStringLiteral("CANCEL"));

    auto* fields = new QFormLayout;
    fields->addRow(m_pPrompt, m_pName);
    fields->addRow(Translate(QStringLiteral("Series")), m_pSeries);
    fields->addRow(Translate(QStringLiteral("Refrigerant")), m_pRefrigerant);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &CSystemNameDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CSystemNameDlg::reject);
    connect(m_pSeries, &QComboBox::activated, this, &CSystemNameDlg::OnSelchangeSeries);
    FillSeriesList();
    setWindowTitle(m_szPromptText);
}

void CSystemNameDlg::FillSeriesList()
{
    m_pSeries->clear();
    if (g_pProductIndex)
        // A series made with two refrigerants is two families: it is offered once.
        for (const CMultiProduct* group : g_pProductIndex->m_arrMultiProduct)
            if (!ComboHasText(*m_pSeries, group->m_szContents))
                m_pSeries->addItem(group->m_szContents);
    if (m_pSeries->count() == 0)
        return;
    const CUnitSystem* current = CurrentSystem(m_pProject);
    if (!current || !SelectComboText(*m_pSeries, current->m_szContents))
        m_pSeries->setCurrentIndex(0);
    OnSelchangeSeries();
}

void CSystemNameDlg::OnSelchangeSeries()
{
    if (m_pSeries->currentIndex() < 0)
        return;
    const QString series = m_pSeries->currentText();
    m_pRefrigerant->clear();
    if (g_pProductIndex)
        for (const CIndexContent& row : g_pProductIndex->m_arrIndexContent)
            if (row.m_szContents == series && !ComboHasText(*m_pRefrigerant, row.m_szRefrigerant))
                m_pRefrigerant->addItem(row.m_szRefrigerant);
    if (m_pRefrigerant->count() == 0)
        return;
    const CUnitSystem* current = CurrentSystem(m_pProject);
    if (!current || !SelectComboText(*m_pRefrigerant, current->m_szRefrigerant))
        m_pRefrigerant->setCurrentIndex(0);
}

void CSystemNameDlg::accept()
{
    m_szNewName = m_pName->text();
    const QString problem = m_pProject ? SystemNameProblem(*m_pProject, m_szNewName)
                            : m_szNewName.trimmed().isEmpty()
                                ? QStringLiteral("System name cannot be blank")
                                : QString();
    if (!problem.isEmpty()) {
        ShowMessage(Translate(problem));
        return;
    }
    m_szSeriesChoice = m_pSeries->currentIndex() >= 0 ? m_pSeries->currentText() : QString();
    m_szRefrigerantChoice =
        m_pRefrigerant->currentIndex() >= 0 ? m_pRefrigerant->currentText() : QString();
    CMyDialog::accept();
}
