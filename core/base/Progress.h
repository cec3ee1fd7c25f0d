#pragma once

#include <QString>
#include <functional>
#include <memory>

// The progress window of a long calculation, reached from headless code. The programs
// install windows that block input to the whole program while the work runs, so the user can
// neither start it again nor delete what it works on; tests and headless runs see nothing.
class IProgress
{
public:
    virtual ~IProgress() = default; // closes the window
    virtual void SetText(const QString& text) = 0;
    // One step further; lets waiting window events run now and then.
    virtual void StepIt() = 0;
};

using ProgressOpener = std::function<std::unique_ptr<IProgress>(const QString& caption, int steps)>;

// A progress window with a caption and a number of steps, from the installed opener; without
// one, a window that shows nothing.
std::unique_ptr<IProgress> OpenProgress(const QString& caption, int steps);

// An empty function restores the default.
void SetProgressOpener(ProgressOpener opener);
