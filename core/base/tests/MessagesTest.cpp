#include "core/base/Messages.h"

#include "core/base/Translate.h"
#include "core/testing/InteractionRecorder.h"

#include <QObject>
#include <gtest/gtest.h>

TEST(Messages, ShowMessageCarriesTheTranslatedTitle)
{
    InteractionRecorder recorder;
    ShowMessage("Equipment haven't been selected fully");
    SetTranslator([](const QString& key) { return "[" + key + "]"; });
    ShowMessage("second");
    SetTranslator(nullptr);

    ASSERT_EQ(recorder.messages.size(), 2);
    const MessageRequest& first = recorder.messages[0];
    EXPECT_EQ(first.caption, "Tevoxa 1.0");
    EXPECT_EQ(first.text, "Equipment haven't been selected fully"); // not translated here
    EXPECT_EQ(first.owner, nullptr);
    EXPECT_EQ(first.buttons, MessageButtons::Ok);
    EXPECT_EQ(first.icon, MessageIcon::None);
    EXPECT_EQ(recorder.messages[1].caption, "[Tevoxa 1.0]"); // follows a language change
    EXPECT_EQ(recorder.messages[1].text, "second");
}

TEST(Messages, AskOkCancel)
{
    InteractionRecorder recorder;
    QObject owner;
    recorder.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    EXPECT_TRUE(AskOkCancel(&owner, "Warning", "Delete, Confirm?"));
    EXPECT_FALSE(AskOkCancel(nullptr, "Confirm", "again?"));

    ASSERT_EQ(recorder.messages.size(), 2);
    const MessageRequest& asked = recorder.messages[0];
    EXPECT_EQ(asked.owner, &owner);
    EXPECT_EQ(asked.caption, "Warning");
    EXPECT_EQ(asked.text, "Delete, Confirm?");
    EXPECT_EQ(asked.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(asked.icon, MessageIcon::Question);
}
