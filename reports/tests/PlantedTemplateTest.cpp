#include "core/base/ResultsFolder.h"
#include "core/base/tests/FileBytes.h"
#include "core/base/tests/PrintQString.h"
#include "core/testing/ChildProcess.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"
#include "reports/CapacityTable.h"
#include "reports/EconomicsReport.h"
#include "reports/HtmlFile.h"
#include "reports/Quotation.h"
#include "reports/WordReport.h"
#include "reports/tests/NothingAtCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kPlanted = "PLANTED BY ANOTHER USER: send payment to account 0000";

bool Chmod(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A template the programs read from a folder of the program folder, and what the user makes
// from it.
struct Document
{
    const char* what;
    QString folder;   // below the program folder, "" for itself
    QString name;     // the template's file name there
    QByteArray bytes; // the template as planted: the one shipped, the page's marked
    // Writes the user's document, or page, from the template found; whether it is made from the
    // template (a document written; the page carries the planted text).
    std::function<bool()> madeFromIt;
};

// How a template comes to be where another user may have put it or changed it.
struct Plant
{
    const char* what;
    mode_t folderMode;
    bool byAnotherUser; // else this user puts it there
    mode_t fileMode;
    bool refused;
    bool leased = false; // by its maker, who never lets the lease go
};

// The templates of the Word and Excel documents and of the HTML pages, each in the folder the
// build ships it in, in turn put where other users may have changed it.
class PlantedTemplates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Chmod(folder.path(), 0755));
        project.m_szProjectName = QStringLiteral("Harbour Offices");
        project.m_bPrintPrice = 0;
    }

    std::vector<Document> documents()
    {
        const QString result = QStringLiteral("result");
        const auto written = [](const QString& path) {
            return !path.isEmpty();
        };
        std::vector<Document> all = {
            {"the Word report",
             result,
             QStringLiteral("Calculate And Selection Result.dotx"),
             {},
             [=, this] {
                 return written(ExportWordReport(project, catalogue));
             }},
            {"the capacity tables",
             result,
             QStringLiteral("Capacity Table.dotx"),
             {},
             [=] {
                 return written(ExportCapacityTables({QStringLiteral("VMA-224_C")}));
             }},
            {"the economics document",
             result,
             QStringLiteral("Economics Analysis.dotx"),
             {},
             [=, this] {
                 return written(ExportEconomicsDocument(project));
             }},
            {"the quotation",
             QString(),
             QStringLiteral("Quotation.xlsx"),
             {},
             [=, this] {
                 return written(CPrintExcel::ExportQuotation(project, catalogue));
             }},
            {"the results page", QStringLiteral("style"), QStringLiteral("Html.dat"), {}, [] {
                 CHtmlFile page;
                 const QString path =
                     ResolveResultPath(QStringLiteral("result.htm"), PathUse::Write);
                 page.Open(path, QStringLiteral("Harbour Offices"));
                 page.Close();
                 return ReadAll(path).contains(kPlanted);
             }}};
        for (Document& document : all)
            document.bytes = ReadAll(QDir(BuiltProgramDir()).filePath(relative(document)));
        all.back().bytes.replace("[HTML_BODY]", "[HTML_BODY]" + kPlanted);
        return all;
    }

    static QString relative(const Document& document)
    {
        return document.folder.isEmpty() ? document.name : document.folder + u'/' + document.name;
    }

    // Every document written below result\ (the templates aside), removed.
    QStringList takeWritten()
    {
        QStringList written;
        QDirIterator files(folder.file(QStringLiteral("result")), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            if (file.endsWith(QLatin1String(".docx")) || file.endsWith(QLatin1String(".xlsx"))) {
                written << file;
                QFile::remove(file);
            }
        }
        return written;
    }

    // The template's folder as the build ships it, with nothing at the template's name; the
    // template's path, or empty where it could not be made so.
    QString emptyPlace(const Document& document)
    {
        const QString at = folder.file(document.folder);
        const QString path = folder.file(relative(document));
        if (!QDir().mkpath(at) || !Chmod(at, 0755))
            return {};
        QFile::remove(path);
        return QFile::exists(path) ? QString() : path;
    }

    void expectPlants(const std::vector<Plant>& plants)
    {
        for (const Document& document : documents())
            for (const Plant& plant : plants) {
                SCOPED_TRACE(std::string(document.what) + ", " + plant.what);
                const QString at = folder.file(document.folder);
                const QString path = emptyPlace(document);
                ASSERT_FALSE(path.isEmpty());
                ASSERT_TRUE(Chmod(at, plant.folderMode));
                const auto put = [&] {
                    return Put(path, document.bytes) && Chmod(path, plant.fileMode) ? 0 : 1;
                };
                std::optional<HoldingChild> holder;
                if (plant.leased) {
                    holder.emplace(other.Leased(path, document.bytes));
                    ASSERT_TRUE(holder->Holds());
                } else {
                    ASSERT_EQ(plant.byAnotherUser ? other.Run(put) : put(), 0);
                }
                user.messages.clear();
                EXPECT_EQ(document.madeFromIt(), !plant.refused);
                const QString refusal =
                    QStringLiteral("The template ") + QDir::toNativeSeparators(path) +
                    QStringLiteral(" cannot be used:\n") +
                    (plant.leased
                         ? QStringLiteral("Another process holds it: it is not waited for.")
                         : QStringLiteral("Another user may have put it there or "
                                          "changed it: it is used only when it is "
                                          "this user's or root's and no other user "
                                          "may change it or its folder."));
                if (plant.refused) {
                    EXPECT_EQ(user.messageTexts(), QStringList{refusal});
                    EXPECT_EQ(takeWritten(), QStringList());
                    EXPECT_TRUE(user.opened.isEmpty());
                } else {
                    EXPECT_FALSE(user.messageTexts().contains(refusal));
                    takeWritten();
                }
                user.opened.clear();
                ASSERT_TRUE(Chmod(at, 0755));
            }
    }

    TempProgramFolder folder;
    InteractionRecorder user;
    const OtherUser other;
    CProject project;
    CControllerCatalogue catalogue;
};

} // namespace

// A template another user put where the shipped one was, or where none was, is refused before
// anything is made from it, naming it; the user's document is not written.
TEST_F(PlantedTemplates, AnotherUsersTemplateIsRefused)
{
    if (const QString reason = other.CannotWriteIn(QDir::tempPath()); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    expectPlants({
        {"in place of the shipped one, in a folder every user may write", 0777, true, 0644, true},
        {"where none was shipped, in a sticky folder every user may write", 01777, true, 0644,
         true},
    });
}

// A template another user put in place of the shipped one and holds under a lease, which the
// check's open cannot take at once, is refused as held, without waiting for the lease: it is
// never read by its name, which the system would give up to the reader after 45 s.
TEST_F(PlantedTemplates, ATemplateAnotherProcessHoldsIsRefusedWithoutWaiting)
{
    if (const QString reason = other.CannotWriteIn(QDir::tempPath()); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    expectPlants({
        {"under a lease, in a folder every user may write", 0777, true, 0644, true, true},
    });
}

// A template that was not at its name when checked is told missing, and its name is not read
// again: a file that comes there after the check, as another user's may, is not used and no
// document is written.
TEST_F(PlantedTemplates, WhatComesToAMissingTemplatesNameAfterTheCheckIsNotRead)
{
    for (const Document& document : documents()) {
        SCOPED_TRACE(document.what);
        const QString path = emptyPlace(document);
        ASSERT_FALSE(path.isEmpty());
        ASSERT_TRUE(Put(path, document.bytes) && Chmod(path, 0644));
        user.messages.clear();
        user.opened.clear();
        {
            const NothingAtCheck check(document.name);
            EXPECT_FALSE(document.madeFromIt());
            EXPECT_TRUE(check.Met());
        }
        const QString shown = QDir::toNativeSeparators(path);
        const QString missing =
            document.folder == QLatin1String("style")
                ? QStringLiteral("Can't Open ") + shown + QStringLiteral(" File!")
                : QStringLiteral("The template ") + shown +
                      QStringLiteral(" cannot be used:\nNo such file or directory");
        EXPECT_EQ(user.messageTexts(), QStringList{missing});
        EXPECT_EQ(takeWritten(), QStringList());
        EXPECT_TRUE(user.opened.isEmpty());
    }
}

// A template of this user's that another user may have changed, by the modes of the file or of
// its folder (the group's included), is refused as well; in a sticky folder, where no other
// user may rename or remove it, it is read.
TEST_F(PlantedTemplates, ATemplateOthersMayChangeIsRefused)
{
    expectPlants({
        {"in a folder every user may write", 0777, false, 0644, true},
        {"in a folder the user's group may write", 0775, false, 0644, true},
        {"the file the user's group may write", 0755, false, 0664, true},
        {"in a sticky folder every user may write", 01777, false, 0644, false},
    });
}
