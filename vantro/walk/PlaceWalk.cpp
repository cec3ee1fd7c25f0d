// A project keeps its place whatever language saved it: the file holds the nation and city as
// the page showed them, and the program, in any language it speaks, shows that place in its
// own words, with the nation's cities, on the project page and in the results. A place no
// language knows keeps its names, shown whole.
#include "core/base/IDPEx.h"
#include "core/base/Translate.h"
#include "core/base/tests/PrintQString.h"
#include "reports/ui/ResultDlg.h"
#include "vantro/ui/OpenDialog.h"
#include "vantro/walk/WalkFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

namespace {

QString Stored(const QString& path, const char* key)
{
    CIDPEx tree;
    QString text;
    return tree.LoadFile(path) && tree.GetString(key, text) ? text : QString();
}

QStringList Entries(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

// The part of a box's text that its field shows, from its left edge to its right.
QString ShownPart(QComboBox* box)
{
    QLineEdit* field = box->lineEdit();
    field->repaint(); // the field scrolls its text as it paints it
    const int middle = field->height() / 2;
    const int first = field->cursorPositionAt(QPoint(0, middle));
    const int last = field->cursorPositionAt(QPoint(field->width() - 1, middle));
    return field->text().mid(first, last - first);
}

class PlaceWalk : public WalkTest
{
protected:
    // A fresh window in the language, at its start screen.
    void startIn(const QString& language)
    {
        restart();
        chooseLanguage(language);
    }
    void open(const QString& path)
    {
        recorder.files.push_back({path});
        walker->click(Find<QToolButton>(dlg->OpenPage(), QStringLiteral("OPEN")));
        ASSERT_EQ(dlg->Project().m_szFilePath, path);
        ASSERT_EQ(dlg->Step(), kStepResult) << qPrintable(takeMessages().join('\n'));
    }
    // Saved from the main menu, in the window's language, and the program closed.
    void saveAndCloseInLanguage()
    {
        walker->onNextMenu(Translate(QStringLiteral("Save Project")));
        walker->click(button(CVantroDlg::kMainButton));
        walker->onNextMenu(Translate(QStringLiteral("Close")));
        walker->click(button(CVantroDlg::kMainButton));
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(takeMessages(), QStringList());
    }
    // The sample office (London, United Kingdom) copied to a file of its own.
    QString office(const QString& name)
    {
        const QString path = folder.file(name);
        EXPECT_TRUE(QFile::copy(folder.file(QStringLiteral("samples/office.csp")), path));
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    QWidget* projectPage() const { return page(WizardPageId::Project); }
    QComboBox* nationBox() const
    {
        return Find<QComboBox>(projectPage(), QStringLiteral("Nation"));
    }
    QComboBox* cityBox() const { return Find<QComboBox>(projectPage(), QStringLiteral("City")); }

    // The results' line of a label: the label and the value printed after it.
    QString resultLine(const char* label) const
    {
        auto* results = qobject_cast<CResultDlg*>(page(WizardPageId::Result));
        const QString shown = results ? results->Browser()->toPlainText() : QString();
        const QString words = Translate(QString::fromLatin1(label));
        const QStringList lines = shown.split(QLatin1Char('\n'));
        const qsizetype at = lines.indexOf(words);
        return at >= 0 && at + 1 < lines.size() ? words + QLatin1Char(' ') + lines[at + 1]
                                                : QString();
    }

    // The project opened in the language shows the place so named on its results and on its
    // project page, with the nation's cities listed, every name whole.
    void expectPlace(const QString& nation, const QString& city, const QStringList& cities)
    {
        EXPECT_EQ(resultLine("Nation:"), Translate(QStringLiteral("Nation:")) + ' ' + nation);
        EXPECT_EQ(resultLine("Location:"), Translate(QStringLiteral("Location:")) + ' ' + city);
        walker->click(button(CVantroDlg::kProjectButton));
        ASSERT_EQ(dlg->Step(), kStepProject);
        EXPECT_EQ(nationBox()->currentText(), nation);
        EXPECT_EQ(cityBox()->currentText(), city);
        EXPECT_EQ(Entries(cityBox()), cities);
        EXPECT_EQ(ShownPart(nationBox()), nation);
        EXPECT_EQ(ShownPart(cityBox()), city);
    }
};

TEST_F(PlaceWalk, AProjectSavedInOneLanguageOpensWithItsPlaceInAnother)
{
    const struct
    {
        const char* saved;
        const char* nation; // as the file holds it
        const char* city;
        const char* opened;
        const char* shownNation;
        const char* shownCity;
        QStringList cities;
    } cases[] = {
        {"German",
         "Vereinigtes Königreich",
         "London",
         "English",
         "United Kingdom",
         "London",
         {"London", "Manchester", "Birmingham", "Edinburgh", "Glasgow", "Cardiff", "Belfast",
          "Bristol", "Leeds"}},
        {"Chinese",
         "英国",
         "伦敦",
         "Russian",
         "Великобритания",
         "Лондон",
         {"Лондон", "Манчестер", "Бирмингем", "Эдинбург", "Глазго", "Кардифф", "Белфаст",
          "Бристоль", "Лидс"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        const QString path = office(QString::fromLatin1(c.saved) + QStringLiteral(".csp"));
        startIn(QString::fromLatin1(c.saved));
        open(path);
        saveAndCloseInLanguage();
        // The file keeps the names as the page showed them.
        EXPECT_EQ(Stored(path, "m_szNation"), QString::fromUtf8(c.nation));
        EXPECT_EQ(Stored(path, "m_szLocation"), QString::fromUtf8(c.city));

        startIn(QString::fromLatin1(c.opened));
        open(path);
        expectPlace(QString::fromUtf8(c.shownNation), QString::fromUtf8(c.shownCity), c.cities);
        walker->shot(QStringLiteral("place-%1-in-%2")
                         .arg(QString::fromLatin1(c.saved), QString::fromLatin1(c.opened)));
    }
}

TEST_F(PlaceWalk, APlaceNoLanguageKnowsKeepsItsNamesShownWhole)
{
    const QString path = office(QStringLiteral("own.csp"));
    const QString nation = QStringLiteral("Kingdom of Atlantis and Lemuria");
    const QString city = QStringLiteral("Poseidonia");
    startIn(QStringLiteral("English"));
    open(path);
    walker->click(button(CVantroDlg::kProjectButton));
    walker->type(nationBox(), nation);
    walker->type(cityBox(), city);
    saveAndCloseInLanguage();
    EXPECT_EQ(Stored(path, "m_szNation"), nation);

    startIn(QStringLiteral("English"));
    open(path);
    expectPlace(nation, city, {});
}

} // namespace
