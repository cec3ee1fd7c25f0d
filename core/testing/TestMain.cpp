// The main of every test program: a fixed locale, an offscreen application with a test
// name, and no settings of the user's machine.
#include <QApplication>
#include <QStandardPaths>
#include <clocale>
#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
// libdbus, which Qt's X platform starts, keeps a buffer of its session connection to the end
// of the process and never frees it; its own leak, not ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName(QStringLiteral("vantro-tests"));
    QApplication::setOrganizationName(QStringLiteral("vantro-tests"));
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
