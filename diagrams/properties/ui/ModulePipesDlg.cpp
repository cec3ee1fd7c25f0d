#include "diagrams/properties/ui/ModulePipesDlg.h"

#include "core/base/Translate.h"
#include "core/services/OutUnit.h"
#include "diagrams/properties/ui/PropertyDlg.h"
#include "diagrams/properties/ui/UnitPicture.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CModulePipesDlg::CModulePipesDlg(COutUnit& unit, QWidget* parent) : CMyDialog(parent), m_edit(unit)
{
    m_bDrag = true;
    setObjectName(QStringLiteral("CModulePipesDlg"));
    setWindowTitle(Translate(QStringLiteral("OU Edit")));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const auto picture = [](const QString& path, const char* name) {
        auto* frame = new QGroupBox;
        auto* shown = new CUnitPicture(QSize(360, 200));
        shown->setObjectName(QString::fromLatin1(name));
        shown->SetPicture(path);
        (new QVBoxLayout(frame))->addWidget(shown);
        return frame;
    };
    grid->addWidget(picture(unit.GetOutdoorPicturePath(), "outdoorPicture"), 0, 0);
    grid->addWidget(picture(unit.GetGasPicturePath(), "gasPicture"), 0, 1);

    auto* pipesFrame = new QGroupBox;
    auto* pipes = new QGridLayout(pipesFrame);
    auto* branch = new QLabel(m_edit.m_szBranchText);
    branch->setObjectName(QStringLiteral("branch"));
    pipes->addWidget(branch, 0, 0, 1, 3);
    for (int row = 0; row < m_edit.RowCount(); ++row) {
        auto* length = new QLineEdit(m_edit.Length(row));
        length->setObjectName(QStringLiteral("length%1").arg(row));
        length->setMaximumWidth(70);
        m_lengths << length;
        auto* label = new QLabel(m_edit.Label(row).trimmed());
        label->setObjectName(QStringLiteral("label%1").arg(row));
        pipes->addWidget(label, row + 1, 0);
        pipes->addWidget(length, row + 1, 1);
        pipes->addWidget(new QLabel(QStringLiteral("m")), row + 1, 2);
    }
    pipes->setRowStretch(pipes->rowCount(), 1);
    grid->addWidget(pipesFrame, 1, 0);

    auto* partsFrame = new QGroupBox;
    auto* parts = new QVBoxLayout(partsFrame);
    auto* gas = new QLabel(m_edit.m_szGasPipeText);
    gas->setObjectName(QStringLiteral("balancePipes"));
    auto* tShapes = new QLabel(m_edit.m_szTShapeText);
    tShapes->setObjectName(QStringLiteral("tShapes"));
    parts->addWidget(gas);
    parts->addWidget(tShapes);
    parts->addStretch();
    grid->addWidget(partsFrame, 1, 1);
    outer->addLayout(grid);

    connect(AddOkCancelButtons(*this, *outer), &QPushButton::clicked, this, &CModulePipesDlg::OnOK);
}

void CModulePipesDlg::OnOK()
{
    QStringList typed;
    for (const QLineEdit* length : m_lengths)
        typed << length->text();
    if (m_edit.Apply(typed))
        accept();
}
