#include "core/base/AppSettings.h"

#include "core/testing/ChildProcess.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

// Another user (root reads any file) takes the password from a settings file every user may
// read; one kept to its owner is told as a file that cannot be read, not as a setting missing
// from it, which would send the user looking for a setting that is there.
TEST(RequiredAppSetting, AFileTheUserCannotReadIsToldAsUnreadable)
{
    const OtherUser other;
    if (const QString reason = other.CannotWriteIn(QDir::tempPath()); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    TempProgramFolder folder;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    const QString file = folder.file(QStringLiteral("settings.ini"));
    const QString password = BuiltSetting(QStringLiteral("Database/Password"));
    ASSERT_FALSE(password.isEmpty());
    struct Case
    {
        const char* what;
        mode_t mode;
        QString value;
        QStringList shown;
    };
    const Case cases[] = {
        {"every user may read it", 0644, password, {}},
        {"kept to its owner",
         0600,
         QString(),
         {QStringLiteral("The settings file %1 cannot be read.")
              .arg(QDir::toNativeSeparators(file))}},
    };
    InteractionRecorder user;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.mode), 0);
        EXPECT_EQ(other.Run([&] {
            const QString value = RequiredAppSetting(QStringLiteral("Database/Password"));
            return value == c.value && user.messageTexts() == c.shown ? 0 : 1;
        }),
                  0);
    }
}
