#include "ziriza/ui/TableListDlg.h"

#include "ziriza/ui/ModelNameDlg.h"
#include "ziriza/ui/TableEditDlg.h"
#include "ziriza/ui/tests/ZirizaUiTest.h"

#include <QListWidget>
#include <QPushButton>

namespace {

class TableList : public DeliveredDatabase
{
protected:
    void SetUp() override
    {
        DeliveredDatabase::SetUp();
        dlg = std::make_unique<CTableListDlg>(db);
    }

    void select(const QString& table)
    {
        const QList<QListWidgetItem*> items = list()->findItems(table, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << table.toStdString();
        list()->setCurrentItem(items.first());
    }

    QListWidget* list() const { return dlg->List(); }
    QStringList entries() const
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        return names;
    }

    std::unique_ptr<CTableListDlg> dlg;
};

auto answerName(const QString& name)
{
    return [name](CModelNameDlg& dialog) {
        dialog.Edit()->setText(name);
        dialog.accept();
    };
}

TEST_F(TableList, ListsEveryPerformanceTableSorted)
{
    const QStringList names = entries();
    EXPECT_TRUE(names.contains("VOA_224_C"));
    EXPECT_TRUE(names.contains("VWA_335_H"));
    EXPECT_FALSE(names.contains("VRFA_OUT"));
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
}

TEST_F(TableList, EveryButtonWantsASelectedTable)
{
    for (int button : {1018, 1017, 1019, 1020})
        dlg->Button(button)->click();
    EXPECT_EQ(user.messageTexts(), QStringList(4, "请选择一表"));
}

TEST_F(TableList, ANewTableIsACopyOfTheSelectedOneUnderTheTypedName)
{
    select("VOA_224_C");
    {
        OnModal<CModelNameDlg> name(answerName("xyz-1 (2)_c"));
        dlg->Button(1018)->click();
    }
    EXPECT_EQ(list()->currentItem()->text(), "XYZ_1_2__C");
    CTableRecords copy(db), original(db);
    ASSERT_EQ(copy.Open("XYZ_1_2__C"), 1);
    ASSERT_EQ(original.Open("VOA_224_C"), 1);
    EXPECT_EQ(copy.RecordCount(), original.RecordCount());
    EXPECT_EQ(copy.Text(7, 5), original.Text(7, 5));
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(TableList, CancellingTheNameSaysSoAndChangesNothing)
{
    select("VOA_224_C");
    const int count = list()->count();
    {
        OnModal<CModelNameDlg> name([](CModelNameDlg& dialog) { dialog.reject(); });
        dlg->Button(1018)->click();
    }
    {
        OnModal<CModelNameDlg> name([](CModelNameDlg& dialog) {
            EXPECT_EQ(dialog.Edit()->text(), "VOA_224_C") << "renaming starts from the name";
            dialog.reject();
        });
        dlg->Button(1020)->click();
    }
    EXPECT_EQ(user.messageTexts(), QStringList(2, "未输入机器型号名称"));
    EXPECT_EQ(list()->count(), count);
}

TEST_F(TableList, RenameAndDeleteFollowTheList)
{
    select("VOA_224_H");
    {
        OnModal<CModelNameDlg> name(answerName("voa-224.5_h"));
        dlg->Button(1020)->click();
    }
    EXPECT_FALSE(entries().contains("VOA_224_H"));
    EXPECT_EQ(list()->currentItem()->text(), "VOA_224_5_H");
    EXPECT_FALSE(exists("VOA_224_H"));

    user.answers = {MessageAnswer::Yes};
    dlg->Button(1017)->click();
    EXPECT_FALSE(entries().contains("VOA_224_5_H"));
    EXPECT_FALSE(exists("VOA_224_5_H"));
    EXPECT_EQ(user.messageTexts(), QStringList({"确定删除表 VOA_224_5_H 吗?"}));
}

TEST_F(TableList, RenamingOntoAnotherTableIsRefused)
{
    select("VOA_224_H");
    {
        OnModal<CModelNameDlg> name(answerName("VOA_280_H"));
        dlg->Button(1020)->click();
    }
    EXPECT_EQ(user.messageTexts(), QStringList({"表存在或为空!"}));
    EXPECT_TRUE(exists("VOA_224_H"));
    EXPECT_TRUE(exists("VOA_280_H"));
}

TEST_F(TableList, EditOpensThePerformanceLayout)
{
    select("VOA_280_C");
    OnModal<CTableEditDlg> editor([](CTableEditDlg& shown) {
        EXPECT_EQ(shown.GetTableName(), "VOA_280_C");
        EXPECT_EQ(shown.GetMode(), CTableEditDlg::Performance);
        shown.reject();
    });
    dlg->Button(1019)->click();
}

} // namespace
