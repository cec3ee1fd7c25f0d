#pragma once

#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// What the picture programs of the translated windows share.
struct ShotLanguage
{
    const char* name;   // of the translation table
    const char* suffix; // of the picture files
    bool chinese;
};

// The main of a picture program "<program> <program folder> <out folder>", run offscreen on a
// screen of the size given (else the platform's own): the usage when the arguments are not
// these, else the exit code of run.
int ShotProgram(int argc, char** argv, const char* program,
                const std::function<int(const QString& programFolder, const QDir& out)>& run,
                QSize screen = {});

// The text of the picture's language.
QString ShotText(const ShotLanguage& language, const char* english, const char* chinese);

// The widget shown and painted as it stands.
QImage GrabShot(QWidget& widget);

// Writes out/name; false, said on the error output, when it cannot.
bool SaveShot(const QImage& image, const QDir& out, const QString& name);

// The languages of the pictures: English and Chinese, and with them the longest words (German,
// Russian) and two more scripts (Korean, Turkish) for the pages that show how other texts fit.
extern const std::vector<ShotLanguage> kEnglish;
extern const std::vector<ShotLanguage> kEnglishAndChinese;
extern const std::vector<ShotLanguage> kWithLongestWords;

// With the program folder's product database open and its product index read, draws the
// pictures of each language, with its translations loaded; the process's exit code: 0 when all
// were drawn.
int ShotsInEachLanguage(const char* program, const std::function<bool(const ShotLanguage&)>& shots,
                        const std::vector<ShotLanguage>& languages = kEnglishAndChinese);

// Copies the named files of the program folder `from` (paths below it) into the folder `to`,
// making their folders, for pictures whose windows write below their program folder; false,
// said on the error output, when a file is missing.
bool CopyProgramFiles(const QString& from, const QString& to, const QStringList& names,
                      const char* program);
// The product database, the settings and the pictures of bmp/, which every drawing takes its
// units' pictures from, and the named files `more`.
bool CopyProgramFiles(const QString& from, const QString& to, const char* program,
                      const QStringList& more = {});
