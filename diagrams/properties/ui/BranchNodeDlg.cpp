#include "diagrams/properties/ui/BranchNodeDlg.h"

#include "core/base/Translate.h"
#include "diagrams/EquipmentMap.h"
#include "diagrams/properties/ui/DialogLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const char* Caption(int style)
{
    switch (style) {
    case kDistributor:
        return "Four divergence box Edit";
    case kMsBox:
        return "MS Edit";
    default:
        return "Distributor Edit";
    }
}

} // namespace

CBranchNodeDlg::CBranchNodeDlg(CBranchMap& node, IPipingCalculationHost* editor, QWidget* parent)
    : CPropertyDlg(editor, parent), m_edit(node), m_capacity(new QLabel), m_model(new QLabel),
      m_models(new QComboBox)
{
    setObjectName(QStringLiteral("CBranchNodeDlg"));
    m_capacity->setObjectName(QStringLiteral("capacity"));
    m_model->setObjectName(QStringLiteral("model"));
    m_models->setObjectName(QStringLiteral("models"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox;
    auto* grid = new QGridLayout(frame);
    grid->addWidget(m_capacity, 0, 0, 1, 3);
    grid->addWidget(m_model, 1, 0, 1, 3);
    grid->addWidget(m_models, 2, 0, 1, 3);
    if (m_edit.HasCount()) {
        m_countLabel = new QLabel;
        m_count = new QComboBox;
        m_count->setObjectName(QStringLiteral("count"));
        m_count->addItems(
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        grid->addWidget(m_countLabel, 3, 0);
        grid->addWidget(m_count, 3, 1, 1, 2);
        connect(m_count, &QComboBox::currentIndexChanged, this, &CBranchNodeDlg::OnSelchangeCount);
    }
    if (m_edit.HasLength()) {
        m_lengthLabel = new QLabel;
        m_length = new QLineEdit;
        m_length->setObjectName(QStringLiteral("length"));
        const int row = grid->rowCount();
        grid->addWidget(m_lengthLabel, row, 0);
        grid->addWidget(m_length, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("m")), row, 2);
    }
    outer->addWidget(frame);
    AddButtons(outer);
    connect(m_models, &QComboBox::currentIndexChanged, this, &CBranchNodeDlg::OnSelchangeModel);
    setMinimumWidth(300);
}

void CBranchNodeDlg::Refresh()
{
    m_edit.Refresh();
    setWindowTitle(Translate(QString::fromLatin1(Caption(m_edit.Style()))));
    RefillCombo(*m_models, m_edit.m_Choices, m_edit.m_szBranchModel);
    m_capacity->setText(m_edit.m_szCapacity);
    m_model->setText(m_edit.m_szBranchModel);
    if (m_count) {
        const QSignalBlocker quietCount(m_count);
        m_countLabel->setText(Translate(QStringLiteral("Unit Count")));
        m_count->setCurrentIndex(m_edit.m_nCount >= 1 && m_edit.m_nCount <= 4 ? m_edit.m_nCount - 1
                                                                              : -1);
    }
    if (m_length) {
        m_lengthLabel->setText(Translate(QStringLiteral("Length")));
        m_length->setText(m_edit.m_szLength);
    }
}

void CBranchNodeDlg::OnSelchangeModel()
{
    if (m_models->currentIndex() < 0)
        return;
    m_edit.m_szBranchModel = m_models->currentText();
    m_model->setText(m_edit.m_szBranchModel);
}

void CBranchNodeDlg::OnSelchangeCount()
{
    if (m_count->currentIndex() >= 0)
        m_edit.m_nCount = m_count->currentIndex() + 1;
}

EditResult CBranchNodeDlg::Apply()
{
    return m_edit.Apply(m_length ? m_length->text() : QString(), m_pEditor);
}
