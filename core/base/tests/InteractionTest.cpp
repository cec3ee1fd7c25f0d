#include "core/base/Interaction.h"

#include "core/testing/InteractionRecorder.h"

#include <gtest/gtest.h>

TEST(Interaction, RecorderAnswersAndRestores)
{
    UserInteraction* before = &Interaction();
    {
        InteractionRecorder recorder;
        recorder.answers.push_back(MessageAnswer::Yes);
        EXPECT_EQ(Interaction().message({nullptr, "c", "plain"}), MessageAnswer::Ok);
        EXPECT_EQ(Interaction().message({nullptr, "c", "ask", MessageButtons::YesNo}),
                  MessageAnswer::Yes);
        EXPECT_EQ(recorder.messageTexts(), (QStringList{"plain", "ask"}));
        recorder.files.push_back({"/tmp/a.csp"});
        EXPECT_EQ(Interaction().chooseFiles({}), QStringList{"/tmp/a.csp"});
    }
    EXPECT_EQ(&Interaction(), before);
}

TEST(Interaction, HeadlessDefaultDeclines)
{
    EXPECT_EQ(Interaction().message({nullptr, "c", "q", MessageButtons::YesNoCancel}),
              MessageAnswer::Cancel);
    EXPECT_TRUE(Interaction().chooseFiles({}).isEmpty());
    EXPECT_FALSE(Interaction().openWithDesktop("/tmp"));
}
