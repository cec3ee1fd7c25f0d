#include "core/base/AppSettings.h"
#include "core/base/Translate.h"
#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/services/tests/ProductDbFixture.h"
#include "core/testing/InteractionRecorder.h"
#include "dbaccess/testing/LockingProgram.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

namespace {

const char* const kTranslateSql = R"sql(
CREATE TABLE "_TRANSLATE" ("ID" INTEGER PRIMARY KEY, "English" TEXT, "Chinese" TEXT,
  "French" TEXT);
INSERT INTO "_TRANSLATE" VALUES
 (1, 'Floor', '楼层', 'Étage'),
 (2, 'Database error', '数据库错误', ''),
 (3, 'Room', '房间', 'Pièce'),
 (4, 'Room', '房间（新）', 'Salle');
CREATE TABLE "_TRANSLATE_LANGUAGE" ("ID" INTEGER PRIMARY KEY, "LANGUAGE" TEXT, "ISSELECT" TEXT);
INSERT INTO "_TRANSLATE_LANGUAGE" VALUES (1, 'English', 'YES'), (2, 'Chinese', 'yes'),
 (3, 'French', 'Yes'), (4, 'German', 'y'), (5, 'Spanish', '1'), (6, 'Italian', '');
)sql";

class TranslationTest : public ProductDbFixture
{
protected:
    void SetUp() override { openProductDb(QString::fromUtf8(kTranslateSql)); }
    void TearDown() override
    {
        m_language.reset();
        SetProductDbReopener(nullptr);
    }

    void startWith(const char* language)
    {
        m_language = std::make_unique<CLanguage>(QString::fromUtf8(language));
        g_pLanguage = m_language.get();
        ASSERT_EQ(m_language->LoadTranslations(), 1);
    }

    std::unique_ptr<CLanguage> m_language;
};

TEST_F(TranslationTest, TextsOfTheChosenColumn)
{
    struct Case
    {
        const char* language;
        const char* key;
        const char* text;
    } cases[] = {
        {"Chinese", "Floor", "楼层"},                   // a Chinese text comes back whole
        {"Chinese", "Room", "房间（新）"},              // the later of two rows wins
        {"Chinese", "Ceiling", "Ceiling"},              // no text: the key
        {"Chinese", "floor", "floor"},                  // keys compare exactly
        {"Chinese", "Floor ", "Floor "},                // a trailing blank is another key
        {"French", "Database error", "Database error"}, // an empty cell: the key
        {"French", "Floor", "Étage"},
        {"chinese", "Floor", "Floor"}, // a column named in another case is not the language
        {"English", "Room", "Room"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << "/" << c.key);
        startWith(c.language);
        EXPECT_EQ(Translate(QString::fromUtf8(c.key)), QString::fromUtf8(c.text));
    }
}

TEST_F(TranslationTest, WithoutAServiceTheKeyComesBack)
{
    startWith("Chinese");
    m_language.reset();
    EXPECT_EQ(g_pLanguage, nullptr);
    EXPECT_EQ(Translate("Floor"), "Floor");
}

TEST_F(TranslationTest, MissingTableGivesEnglish)
{
    ASSERT_EQ(m_db.Execute(QStringLiteral(R"(DROP TABLE "_TRANSLATE")")), 1);
    m_language = std::make_unique<CLanguage>(QStringLiteral("Chinese"));
    g_pLanguage = m_language.get();
    EXPECT_EQ(m_language->LoadTranslations(), 0);
    EXPECT_EQ(Translate("Floor"), "Floor");
}

// Qt's standard buttons and file dialogs speak the chosen language, from Qt's own translations;
// a reload that finds no table keeps every text, Qt's too.
TEST_F(TranslationTest, QtsOwnTextsFollowTheLanguage)
{
    const auto cancel = [] {
        return QCoreApplication::translate("QPlatformTheme", "Cancel");
    };
    const auto lookIn = [] {
        return QCoreApplication::translate("QFileDialog", "Look in:");
    };
    struct Case
    {
        const char* language;
        const char* cancel;
        const char* lookIn;
    } cases[] = {
        {"Chinese", "取消", "查找范围："},
        {"German", "Abbrechen", "Suchen in:"}, // no column of its own: Qt's texts all the same
        {"English", "Cancel", "Look in:"},
        {"Klingon", "Cancel", "Look in:"}, // a language Qt has no texts for
    };
    startWith("Chinese");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_EQ(m_language->ChangeLanguage(QString::fromUtf8(c.language)), 1);
        EXPECT_EQ(cancel(), QString::fromUtf8(c.cancel));
        EXPECT_EQ(lookIn(), QString::fromUtf8(c.lookIn));
    }
    startWith("French");
    ASSERT_EQ(m_db.Execute(QStringLiteral(R"(DROP TABLE "_TRANSLATE")")), 1);
    EXPECT_EQ(m_language->LoadTranslations(), 0);
    EXPECT_EQ(Translate("Floor"), "Étage");
    EXPECT_EQ(cancel(), "Annuler");
}

TEST_F(TranslationTest, OfferedLanguagesAreTheYesRows)
{
    EXPECT_EQ(LoadOfferedLanguages(), QStringList({"English", "Chinese", "French"}));
    ASSERT_EQ(m_db.Execute(QStringLiteral(R"(DROP TABLE "_TRANSLATE_LANGUAGE")")), 1);
    EXPECT_TRUE(LoadOfferedLanguages().isEmpty());
}

TEST_F(TranslationTest, LanguageChangeOnAClosedDatabaseKeepsTheLanguage)
{
    startWith("Chinese");
    InteractionRecorder user;
    m_db.Disconnect();
    EXPECT_EQ(m_language->ChangeLanguage("French"), 0);
    EXPECT_EQ(m_language->m_szLanguage, "Chinese");
    EXPECT_EQ(Translate("Floor"), "楼层");
    EXPECT_EQ(user.messageTexts(), QStringList({"数据库错误"}));

    // Once the main window can open the database again, the change goes through.
    SetProductDbReopener([this] { return m_db.AdoConnect(m_connectionText, -1) == 1; });
    EXPECT_EQ(m_language->ChangeLanguage("French"), 1);
    EXPECT_EQ(Translate("Floor"), "Étage");
}

// The reopening of a database another program holds past the wait: the user learns which file
// is in use, and the language stays.
TEST_F(TranslationTest, LanguageChangeOnAHeldDatabaseSaysItIsInUse)
{
    startWith("Chinese");
    InteractionRecorder user;
    SetAppSetting(QStringLiteral("Database/BusyTimeout"), 0);
    m_db.Disconnect();
    LockingProgram other(m_connectionText);
    ASSERT_TRUE(other.held());
    SetProductDbReopener([this] { return m_db.AdoConnect(m_connectionText, -1) == 1; });
    EXPECT_EQ(m_language->ChangeLanguage("French"), 0);
    EXPECT_EQ(m_language->m_szLanguage, "Chinese");
    EXPECT_EQ(Translate("Floor"), "楼层");
    EXPECT_EQ(user.messageTexts(), QStringList{InUseMessage(m_folder.file("Product.mdb"))});

    other.release();
    user.messages.clear();
    EXPECT_EQ(m_language->ChangeLanguage("French"), 1);
    EXPECT_EQ(Translate("Floor"), "Étage");
    EXPECT_TRUE(user.messages.isEmpty());
}

// A change whose texts cannot be read (the open database held by another program past the
// wait, its table gone) keeps every text of the current language, Qt's too, and is told each
// time it is asked for.
TEST_F(TranslationTest, LanguageChangeThatCannotReadKeepsTheLanguageAndIsToldEachTime)
{
    SetAppSetting(QStringLiteral("Database/BusyTimeout"), 0);
    ASSERT_EQ(m_db.AdoConnect(m_connectionText, -1), 1);
    startWith("Chinese");
    InteractionRecorder user;
    std::optional<LockingProgram> other;
    other.emplace(m_connectionText);
    ASSERT_TRUE(other->held());
    const QString inUse = InUseMessage(m_folder.file("Product.mdb"));
    const struct
    {
        const char* name;
        std::function<void()> spoil;
        QString message;
    } cases[] = {
        {"held", [] {}, inUse},
        {"held again", [] {}, inUse},
        {"table gone",
         [&] {
             other.reset();
             ASSERT_EQ(m_db.Execute(QStringLiteral(R"(DROP TABLE "_TRANSLATE")")), 1);
         },
         QStringLiteral("数据库错误")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        EXPECT_EQ(m_language->ChangeLanguage("French"), 0);
        EXPECT_EQ(m_language->m_szLanguage, "Chinese");
        EXPECT_EQ(Translate("Floor"), "楼层");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
        EXPECT_EQ(user.messageTexts(), QStringList{c.message});
        user.messages.clear();
    }
}

} // namespace
