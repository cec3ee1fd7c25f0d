#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <functional>

class QWidget;

// What the picture programs of the translated windows share.
struct ShotLanguage
{
    const char* name;   // of the translation table
    const char* suffix; // of the picture files
    bool chinese;
};

// The main of a picture program "<program> <program folder> <out folder>", run offscreen:
// the usage when the arguments are not these, else the exit code of run.
int ShotProgram(int argc, char** argv, const char* program,
                const std::function<int(const QString& programFolder, const QDir& out)>& run);

// The text of the picture's language.
QString ShotText(const ShotLanguage& language, const char* english, const char* chinese);

// The widget shown and painted as it stands.
QImage GrabShot(QWidget& widget);

// Writes out/name; false, said on the error output, when it cannot.
bool SaveShot(const QImage& image, const QDir& out, const QString& name);

// With the program folder's product database open, draws the pictures of English and of
// Chinese, each with its translations loaded; the process's exit code: 0 when all were drawn.
int ShotsInEachLanguage(const char* program, const std::function<bool(const ShotLanguage&)>& shots);

// Copies the program folder's product database and pictures into another folder, for pictures
// whose windows write below their program folder; false, said on the error output, when a
// file is missing.
bool CopyProgramFiles(const QString& from, const QString& to, const char* program);
