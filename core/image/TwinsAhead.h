#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

// Bitmap twins written on worker threads while the program goes on with the next drawing. A
// pass that writes the drawing of every system opens a scope; WriteDrawingWithBmp then only
// paints each twin and leaves its file (and its PNG copy, while copies are ahead) to a worker.
// The pass waits for them once, at its end, and learns which could not be written.

class TwinsWrittenAhead
{
public:
    TwinsWrittenAhead(); // on the GUI thread only
    ~TwinsWrittenAhead();
    TwinsWrittenAhead(const TwinsWrittenAhead&) = delete;
    TwinsWrittenAhead& operator=(const TwinsWrittenAhead&) = delete;

    // Waits until every twin started in the scope is written; the metafile paths of those
    // whose twin could not be, in the order they were started.
    QStringList Finish();

    static bool Active();
};

// For tests: while one lives, the twins started wait for the scope's Finish, which first calls
// beforeWriting (on its own thread).
class TwinWritersHeld
{
public:
    explicit TwinWritersHeld(std::function<void()> beforeWriting);
    ~TwinWritersHeld();
    TwinWritersHeld(const TwinWritersHeld&) = delete;
    TwinWritersHeld& operator=(const TwinWritersHeld&) = delete;
};

// A white picture of the size to paint a twin on. Its memory is kept from one twin to the next
// (fresh megabytes for each drawing cost more than painting it); it goes back when the last
// copy of the picture is gone. At most a few are out at once: taking one more waits.
QImage TakeTwinCanvas(QSize size);

// How many times memory was taken afresh for a twin's canvas; for tests.
int TwinCanvasesTaken();

// Writes the painted canvas as the twin bmpPath of the metafile emfPath on a worker, and then,
// when pngPath is not empty, its PNG copy as CopyPictureAsPng makes it of the twin.
void StartTwinWrite(QImage canvas, const QString& emfPath, const QString& bmpPath,
                    const QString& pngPath);

// Waits until no twin is being written to the path.
void WaitForTwinAt(const QString& bmpPath);

// Waits until every twin started is written.
void WaitForTwins();
