#include "core/ui/LanguageSelectionDlg.h"

#include "core/base/Translate.h"
#include "core/image/ResourceLibrary.h"
#include "core/services/Language.h"
#include "core/ui/TitleWidth.h"
#include "platform/widgets/ReportCtrl.h"

#include <QFont>
#include <QFontMetrics>
#include <QPushButton>

namespace {

// Dialog units of the layout in the dialog's font: a horizontal unit is a quarter of the
// average character width, a vertical unit an eighth of the character height.
QRect fromDialogUnits(const QFontMetrics& metrics, int x, int y, int w, int h)
{
    const double unitX = metrics.averageCharWidth() / 4.0;
    const double unitY = metrics.height() / 8.0;
    return QRect(qRound(x * unitX), qRound(y * unitY), qRound(w * unitX), qRound(h * unitY));
}

} // namespace

CLanguageSelectionDlg::CLanguageSelectionDlg(QWidget* parent) : CMyDialog(parent)
{
    m_bDrag = true;
    setObjectName(QStringLiteral("CLanguageSelectionDlg"));
    setFont(QFont(QStringLiteral("Arial"), 10));
    const QFontMetrics metrics(font());
    setFixedSize(fromDialogUnits(metrics, 0, 0, 107, 137).size());
    setWindowTitle(Translate(QStringLiteral("Select Language")));
    setWindowIcon(LoadResourceIcon(QStringLiteral("IDI_ICON_LANGUAGE")));

    m_List = new CReportCtrl(this);
    m_List->setObjectName(QStringLiteral("m_List"));
    m_List->setGeometry(fromDialogUnits(metrics, 7, 7, 93, 108));
    m_List->SetSingleSelection(true);
    m_List->SetHeaderVisible(false);
    m_List->InsertColumn(0, Translate(QStringLiteral("LANGUAGE")), Qt::AlignHCenter, 120);

    auto* ok = new QPushButton(Translate(QStringLiteral("OK")), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setGeometry(fromDialogUnits(metrics, 13, 118, 37, 14));
    ok->setDefault(true);
    auto* cancel = new QPushButton(Translate(QStringLiteral("Cancel")), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    cancel->setGeometry(fromDialogUnits(metrics, 55, 118, 37, 14));

    connect(ok, &QPushButton::clicked, this, &CLanguageSelectionDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_List, &CReportCtrl::rowDoubleClicked, this, [this](int row, int) {
        if (row >= 0)
            OnOK();
    });
    // The title of a longer language takes more room than the list.
    WidenForTitle(*this);
    fill();
}

void CLanguageSelectionDlg::fill()
{
    const QString current = g_pLanguage ? g_pLanguage->m_szLanguage : QString();
    bool selected = false;
    for (const QString& language : LoadOfferedLanguages()) {
        const int row = m_List->InsertItem(-1, language);
        if (!selected && language == current) {
            m_List->SetItemSelected(row, true);
            selected = true;
        }
    }
}

void CLanguageSelectionDlg::OnOK()
{
    const int row = m_List->GetFirstSelectedItem();
    if (row >= 0)
        m_szLanguage = m_List->GetItemText(row, 0);
    else if (g_pLanguage)
        m_szLanguage = g_pLanguage->m_szLanguage;
    accept();
}
