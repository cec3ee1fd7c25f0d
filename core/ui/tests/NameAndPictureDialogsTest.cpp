#include "core/base/tests/PrintQString.h"
#include "core/ui/InputNameDlg.h"
#include "core/ui/LookPicDlg.h"
#include "platform/grid/GridCtrl.h"

#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(InputNameDlg, OkGivesTheNameAsEditedCancelKeepsIt)
{
    {
        CInputNameDlg dialog("System 1", nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Place Input Name:");
        dialog.accept();
        EXPECT_EQ(dialog.m_szInputName, "System 1");
    }
    {
        CInputNameDlg dialog("System 1", nullptr);
        dialog.m_pName->setText("");
        dialog.accept();
        EXPECT_EQ(dialog.m_szInputName, ""); // nothing is checked here
    }
    CInputNameDlg dialog("System 1", nullptr);
    dialog.m_pName->setText("Roof");
    dialog.reject();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_szInputName, "System 1");
}

TEST(LookPicDlg, TheOneCellFollowsTheWindowAndAClickCloses)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("controller.bmp");
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(path, "BMP"));
    CLookPicDlg dialog(path, nullptr);
    dialog.show();
    dialog.resize(500, 500);
    EXPECT_EQ(dialog.m_Grid->geometry(), QRect(0, 0, 500, 500));
    EXPECT_EQ(dialog.m_Grid->GetColumnWidth(0), 495);
    EXPECT_EQ(dialog.m_Grid->GetRowHeight(0), 495);
    dialog.resize(700, 300);
    EXPECT_EQ(dialog.m_Grid->GetColumnWidth(0), 695);
    EXPECT_EQ(dialog.m_Grid->GetRowHeight(0), 295);
    EXPECT_EQ(dialog.windowTitle(), "Preview");
    emit dialog.m_Grid->clicked(0, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
