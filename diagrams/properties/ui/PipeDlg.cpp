#include "diagrams/properties/ui/PipeDlg.h"

#include "core/base/Translate.h"
#include "diagrams/properties/ui/DialogLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QComboBox* SizeBox(const char* name)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

CPipeDlg::CPipeDlg(CEquipmentMap& node, IPipingCalculationHost* editor, QWidget* parent)
    : CPropertyDlg(editor, parent), m_edit(node), m_number(new QLabel), m_lengthLabel(new QLabel),
      m_length(new QLineEdit), m_sizes(new QLabel), m_gasLabel(new QLabel), m_gas2Label(new QLabel),
      m_liquidLabel(new QLabel), m_gas(SizeBox("gas")), m_gas1(SizeBox("gas1")),
      m_liquid(SizeBox("liquid"))
{
    setObjectName(QStringLiteral("CPipeDlg"));
    m_number->setObjectName(QStringLiteral("number"));
    m_lengthLabel->setObjectName(QStringLiteral("lengthLabel"));
    m_length->setObjectName(QStringLiteral("length"));
    m_sizes->setObjectName(QStringLiteral("sizes"));
    m_gasLabel->setObjectName(QStringLiteral("gasLabel"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox;
    auto* grid = new QGridLayout(frame);
    grid->addWidget(m_number, 0, 0, 1, 4);
    grid->addWidget(m_lengthLabel, 1, 0, 1, 3);
    grid->addWidget(m_length, 1, 3);
    grid->addWidget(m_sizes, 2, 0, 1, 4);
    grid->addWidget(m_gasLabel, 3, 0);
    grid->addWidget(m_gas, 3, 1);
    grid->addWidget(m_gas2Label, 3, 2);
    grid->addWidget(m_gas1, 3, 3);
    grid->addWidget(m_liquidLabel, 4, 0);
    grid->addWidget(m_liquid, 4, 1);
    outer->addWidget(frame);
    AddButtons(outer);
    setWindowTitle(Translate(QStringLiteral("Pipe length Edit")));
    connect(m_gas, &QComboBox::currentIndexChanged, this,
            [this] { OnSelchange(m_gas, &CPipeEdit::ChooseGas); });
    connect(m_gas1, &QComboBox::currentIndexChanged, this,
            [this] { OnSelchange(m_gas1, &CPipeEdit::ChooseGas1); });
    connect(m_liquid, &QComboBox::currentIndexChanged, this,
            [this] { OnSelchange(m_liquid, &CPipeEdit::ChooseLiquid); });
    setMinimumWidth(340);
}

void CPipeDlg::Refresh()
{
    m_edit.Refresh();
    m_number->setText(m_edit.m_szPipeNumber);
    m_lengthLabel->setText(m_edit.m_szLengthLabel);
    m_length->setText(m_edit.m_szLength);
    m_sizes->setText(m_edit.m_szSizes);
    const bool three = m_edit.HasGas1();
    m_gasLabel->setText(Translate(three ? QStringLiteral("GAS1") : QStringLiteral("GAS")));
    m_gas2Label->setText(Translate(QStringLiteral("GAS2")));
    m_liquidLabel->setText(Translate(QStringLiteral("LIQUID")));
    m_gas1->setVisible(three);
    m_gas2Label->setVisible(three);
    const std::pair<QComboBox*, const QString*> boxes[] = {
        {m_gas, &m_edit.m_szGas}, {m_gas1, &m_edit.m_szGas1}, {m_liquid, &m_edit.m_szLiquid}};
    for (const auto& [box, size] : boxes)
        RefillCombo(*box, m_edit.m_Sizes, *size);
}

void CPipeDlg::OnSelchange(QComboBox* box, void (CPipeEdit::*choose)(const QString&))
{
    (m_edit.*choose)(box->currentText());
    m_sizes->setText(m_edit.m_szSizes);
}

EditResult CPipeDlg::Apply()
{
    return m_edit.Apply(m_length->text(), m_pEditor);
}
