#include "ziriza/ui/ManageDlg.h"

#include "core/base/AppPaths.h"
#include "core/base/Interaction.h"
#include "dbaccess/DatabaseSettings.h"
#include "ziriza/lib/ZirizaMessages.h"
#include "ziriza/ui/IndexDlg.h"
#include "ziriza/ui/ManageAboutDlg.h"
#include "ziriza/ui/TableEditDlg.h"
#include "ziriza/ui/TableEditorDlg.h"
#include "ziriza/ui/TableListDlg.h"
#include "ziriza/ui/ZirizaLayout.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace {

// Runs an editor modally on the connection; the main window waits meanwhile.
template <class Editor, class... Args> void RunEditor(CAdoConnection& connection, Args... args)
{
    Editor editor(connection, args...);
    editor.exec();
}

} // namespace

CManageDlg::CManageDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CManageDlg"));
    SetZirizaFont(this);
    setWindowTitle(QStringLiteral("数据管理"));
    setFixedSize(Units(this, QSize(215, 178)));
    CAdoConnection& db = m_Connection;
    addButton(1001, QStringLiteral("语言翻译"), 7, 7,
              [&db] { RunEditor<CTableEditorDlg>(db, TableEditor::Translate); });
    addButton(1005, QStringLiteral("语言选择"), 119, 7,
              [&db] { RunEditor<CTableEditorDlg>(db, TableEditor::LanguageSelect); });
    addButton(1007, QStringLiteral("总表"), 7, 37, [&db] { RunEditor<CIndexDlg>(db); });
    addButton(1009, QStringLiteral("实际制冷量"), 119, 37, [&db] { RunEditor<CTableListDlg>(db); });
    addButton(1002, QStringLiteral("计算配管高度/长度限制"), 7, 67,
              [&db] { RunEditor<CTableEditorDlg>(db, TableEditor::Permitted); });
    addButton(1003, QStringLiteral("冷媒追加量规则"), 119, 68,
              [&db] { RunEditor<CTableEditorDlg>(db, TableEditor::AdditionalCharge); });
    addButton(1006, QStringLiteral("冷媒管径尺寸计算规则"), 7, 87,
              [&db] { RunEditor<CTableEditorDlg>(db, TableEditor::PipeDimension); });
    addButton(1004, QStringLiteral("冷负荷估算指标"), 7, 119,
              [&db] { RunEditor<CTableEditorDlg>(db, TableEditor::LoadIndex); });
    addButton(1010, QStringLiteral("电控"), 119, 119, [&db] {
        RunEditor<CTableEditDlg>(db, QStringLiteral("_ControlSystem"), int(CTableEditDlg::Plain));
    });
    addButton(1008, QStringLiteral("说明"), 7, 157, [this] { OnHelp(); });
    addButton(1, QStringLiteral("退出"), 119, 157, [this] { accept(); });
    Button(1)->setDefault(true);
    for (int y : {30, 58, 111, 141}) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(Units(this, QRect(7, y, 201, 2)));
    }
}

CManageDlg::~CManageDlg()
{
    m_Connection.Disconnect();
}

void CManageDlg::addButton(int id, const QString& text, int x, int y, std::function<void()> action)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    button->setGeometry(Units(this, QRect(x, y, 89, 14)));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(action));
}

QPushButton* CManageDlg::Button(int id) const
{
    return findChild<QPushButton*>(QStringLiteral("button%1").arg(id));
}

bool CManageDlg::OnInitDialog()
{
    m_Connection.Disconnect();
    if (m_Connection.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1) == 1)
        return true;
    // A file another program holds is told as such, with its path: it is not damaged.
    ZirizaMessage(this, m_Connection.FailureText());
    return false;
}

int RunManageDlg()
{
    CManageDlg dlg;
    if (!dlg.OnInitDialog())
        return 1;
    dlg.exec();
    return 0;
}

// Without a program for it, the user learns where the help lies instead of nothing happening.
void CManageDlg::OnHelp()
{
    const QString help = ResolveAppPath(QStringLiteral("help.html"));
    if (!Interaction().openWithDesktop(help))
        ZirizaMessage(this, QStringLiteral("文件打开失败：") + QDir::toNativeSeparators(help));
}

void CManageDlg::OnAbout()
{
    CManageAboutDlg dialog(this);
    dialog.exec();
}

void CManageDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addSeparator();
    QAction* about =
        menu.addAction(QStringLiteral("关于 Ziriza(&A)..."), this, &CManageDlg::OnAbout);
    about->setObjectName(QStringLiteral("about"));
    menu.exec(event->globalPos());
}
