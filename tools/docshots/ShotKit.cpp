#include "tools/docshots/ShotKit.h"

#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QWidget>
#include <cstdio>

int ShotProgram(int argc, char** argv, const char* program,
                const std::function<int(const QString& programFolder, const QDir& out)>& run,
                QSize screen)
{
    QByteArray platform("offscreen");
    QTemporaryFile screens;
    if (screen.isValid() && screens.open()) {
        // Windows placed within their screen are placed as on a desktop of that size.
        screens.write(QStringLiteral(R"({"screens": [{"name": "shots", "x": 0, "y": 0, )"
                                     R"("width": %1, "height": %2, "logicalDpiX": 96, )"
                                     R"("logicalDpiY": 96, "dpr": 1}]})")
                          .arg(screen.width())
                          .arg(screen.height())
                          .toUtf8());
        screens.flush();
        platform += ":configfile=" + QFile::encodeName(screens.fileName());
    }
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <out folder>\n", program);
        return 2;
    }
    return run(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath(),
               QDir(QString::fromLocal8Bit(argv[2])));
}

QString ShotText(const ShotLanguage& language, const char* english, const char* chinese)
{
    return language.chinese ? QString::fromUtf8(chinese) : QString::fromUtf8(english);
}

QImage GrabShot(QWidget& widget)
{
    widget.show();
    QApplication::processEvents();
    return widget.grab().toImage();
}

bool SaveShot(const QImage& image, const QDir& out, const QString& name)
{
    if (!image.isNull() && image.save(out.filePath(name)))
        return true;
    std::fprintf(stderr, "docshots: cannot write %s\n", qPrintable(name));
    return false;
}

const std::vector<ShotLanguage> kEnglish = {{"English", "en", false}};
const std::vector<ShotLanguage> kEnglishAndChinese = {{"English", "en", false},
                                                      {"Chinese", "zh", true}};
const std::vector<ShotLanguage> kWithLongestWords = {
    {"English", "en", false}, {"Chinese", "zh", true}, {"German", "de", false},
    {"Russian", "ru", false}, {"Korean", "ko", false}, {"Turkish", "tr", false}};

int ShotsInEachLanguage(const char* program, const std::function<bool(const ShotLanguage&)>& shots,
                        const std::vector<ShotLanguage>& languages)
{
    CAdoConnection db;
    if (db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb"))) != 1) {
        std::fprintf(stderr, "%s: the program folder's product database cannot be opened\n",
                     program);
        return 1;
    }
    SetProductDb(&db);
    CProductIndex index;
    if (LoadProductIndex(index) != 1) {
        std::fprintf(stderr, "%s: the product index cannot be read\n", program);
        SetProductDb(nullptr);
        return 1;
    }
    bool ok = true;
    for (const ShotLanguage& language : languages) {
        CLanguage texts(QString::fromLatin1(language.name));
        g_pLanguage = &texts;
        texts.LoadTranslations();
        ok &= shots(language);
        g_pLanguage = nullptr;
    }
    g_pProductIndex = nullptr;
    SetProductDb(nullptr);
    return ok ? 0 : 1;
}

bool CopyProgramFiles(const QString& from, const QString& to, const QStringList& names,
                      const char* program)
{
    const QDir source(from);
    const QDir target(to);
    for (const QString& name : names)
        if (!target.mkpath(QFileInfo(name).path()) ||
            !QFile::copy(source.filePath(name), target.filePath(name))) {
            std::fprintf(stderr, "%s: %s is not in the program folder\n", program,
                         qPrintable(name));
            return false;
        }
    return true;
}

bool CopyProgramFiles(const QString& from, const QString& to, const char* program,
                      const QStringList& more)
{
    QDir(to).mkpath(QStringLiteral("bmp"));
    QStringList files =
        QStringList{QStringLiteral("Product.mdb"), QStringLiteral("settings.ini")} + more;
    for (const QString& name :
         QDir(QDir(from).filePath(QStringLiteral("bmp"))).entryList(QDir::Files))
        files << QStringLiteral("bmp/") + name;
    return CopyProgramFiles(from, to, files, program);
}
