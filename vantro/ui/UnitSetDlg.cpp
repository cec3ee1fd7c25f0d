#include "vantro/ui/UnitSetDlg.h"

#include "core/base/Translate.h"
#include "core/ui/DialogUnits.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

QComboBox* MakeList(QWidget* parent, const QString& name, const QStringList& items,
                    const QRect& units)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setGeometry(DialogUnitsToPixels(parent->font(), units));
    return list;
}

void MakeLabel(QWidget* parent, const QString& key, const QRect& units)
{
    auto* label = new QLabel(Translate(key), parent);
    label->setGeometry(DialogUnitsToPixels(parent->font(), units));
}

} // namespace

CUnitSetDlg::CUnitSetDlg(CProject& project, QWidget* parent) : CMyDialog(parent), m_Project(project)
{
    m_bDrag = true;
    setObjectName(QStringLiteral("UnitSetDlg"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    setFixedSize(DialogUnitsToPixels(font(), QSize(203, 80)));
    setWindowTitle(Translate(QStringLiteral("Unit Set")));
    MakeLabel(this, QStringLiteral("Load Unit"), QRect(7, 7, 81, 12));
    MakeLabel(this, QStringLiteral("Length Unit"), QRect(7, 25, 81, 12));
    MakeLabel(this, QStringLiteral("Output price"), QRect(7, 42, 81, 12));
    // The items are the units' own signs, the same in every language.
    m_pLoadUnit = MakeList(this, QStringLiteral("LoadUnit"),
                           {QStringLiteral("kW"), QStringLiteral("W"), QStringLiteral("Btu/h"),
                            QStringLiteral("Kcal/h")},
                           QRect(121, 7, 75, 12));
    m_pLengthUnit = MakeList(this, QStringLiteral("LengthUnit"),
                             {QStringLiteral("m"), QStringLiteral("ft")}, QRect(121, 25, 75, 12));
    m_pOutputPrice = MakeList(this, QStringLiteral("OutputPrice"),
                              {Translate(QStringLiteral("YES")), Translate(QStringLiteral("NO"))},
                              QRect(121, 42, 75, 12));
    auto* ok = new QPushButton(Translate(QStringLiteral("OK")), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(DialogUnitsToPixels(font(), QRect(41, 59, 50, 14)));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Translate(QStringLiteral("Cancel")), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setGeometry(DialogUnitsToPixels(font(), QRect(110, 59, 50, 14)));
    connect(ok, &QPushButton::clicked, this, &CUnitSetDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CUnitSetDlg::reject);

    const bool prices = PriceDatabaseExists();
    const CUnitChoices choices = CUnitChoices::FromProject(m_Project, prices);
    m_pLoadUnit->setCurrentIndex(choices.m_nLoadUnit);
    m_pLengthUnit->setCurrentIndex(choices.m_nLengthUnit);
    m_pOutputPrice->setCurrentIndex(choices.m_nOutputPrice);
    m_pOutputPrice->setEnabled(prices);
}

void CUnitSetDlg::accept()
{
    CUnitChoices choices;
    choices.m_nLoadUnit = m_pLoadUnit->currentIndex();
    choices.m_nLengthUnit = m_pLengthUnit->currentIndex();
    choices.m_nOutputPrice = m_pOutputPrice->currentIndex();
    choices.ApplyTo(m_Project);
    CMyDialog::accept();
}
