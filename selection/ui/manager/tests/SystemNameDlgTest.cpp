#include "selection/ui/manager/SystemNameDlg.h"

#include "core/base/tests/PrintQString.h"
#include "core/testing/InteractionRecorder.h"
#include "project/tests/ProjectBuilder.h"
#include "selection/tests/DeliveredCatalogue.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class NewSystemDialog : public DeliveredCatalogue
{
protected:
    QStringList Entries(const QComboBox* combo) const
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    InteractionRecorder user;
    CProject project;
};

// The series of the delivered VRF families in index order; a series' refrigerants are those
// of all its products, whatever their family.
TEST_F(NewSystemDialog, OffersTheVrfSeriesAndTheirRefrigerants)
{
    CSystemNameDlg dialog(&project);
    EXPECT_EQ(dialog.m_pName->text(), "GROUP1");
    EXPECT_EQ(dialog.windowTitle(), "Pls input name of new system");
    EXPECT_EQ(Entries(dialog.m_pSeries),
              QStringList({"VRF-A", "VRF-R", "VRF-W", "VRF-M", "VRF-L"}));
    EXPECT_EQ(dialog.m_pSeries->currentText(), "VRF-A");
    EXPECT_EQ(Entries(dialog.m_pRefrigerant), QStringList({"R410A", "R32"}));
    dialog.m_pSeries->setCurrentIndex(4);
    dialog.OnSelchangeSeries();
    EXPECT_EQ(Entries(dialog.m_pRefrigerant), QStringList{"R22"});
}

TEST_F(NewSystemDialog, StartsFromTheCurrentSystemsFamily)
{
    CUnitSystem* current = build::System(project, "GROUP1");
    current->m_szContents = "VRF-M";
    current->m_szRefrigerant = "R32";
    project.CurrentSystem().Set(current);
    CSystemNameDlg dialog(&project);
    EXPECT_EQ(dialog.m_pName->text(), "GROUP2");
    EXPECT_EQ(dialog.m_pSeries->currentText(), "VRF-M");
    EXPECT_EQ(dialog.m_pRefrigerant->currentText(), "R32");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_szNewName, "GROUP2");
    EXPECT_EQ(dialog.m_szSeriesChoice, "VRF-M");
    EXPECT_EQ(dialog.m_szRefrigerantChoice, "R32");
}

TEST_F(NewSystemDialog, ABlankNameKeepsTheDialogOpen)
{
    CSystemNameDlg dialog(&project);
    dialog.show();
    dialog.m_pName->clear();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(user.messageTexts(), QStringList{"System name cannot be blank"});
    EXPECT_TRUE(dialog.m_szSeriesChoice.isEmpty());
}

TEST(ComboTexts, MatchLettersInTheSameCaseOnly)
{
    QComboBox combo;
    combo.addItems({"R410A", "R32"});
    EXPECT_EQ(ComboHasText(combo, "R32"), 1);
    EXPECT_EQ(ComboHasText(combo, "r32"), 0);
    EXPECT_EQ(SelectComboText(combo, "r32"), 0);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(SelectComboText(combo, "R32"), 1);
    EXPECT_EQ(combo.currentIndex(), 1);
}

} // namespace
