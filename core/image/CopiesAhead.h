#pragma once

#include <QString>

// PNG copies of the drawings' bitmap twins made ahead, on worker threads, while the program
// goes on with the next drawing: the report that shows the drawings then finds their copies
// made instead of encoding them all at once.

// While one lives on the GUI thread, every twin WriteDrawingWithBmp writes has its copy
// started beside it, as "<name>.png".
class CopyTwinsAhead
{
public:
    CopyTwinsAhead();
    ~CopyTwinsAhead();
    CopyTwinsAhead(const CopyTwinsAhead&) = delete;
    CopyTwinsAhead& operator=(const CopyTwinsAhead&) = delete;

    static bool Active();
};

// Starts making the copy at target of the picture file at source, as CopyPictureAsPng makes
// it, on a worker thread.
void StartPictureCopy(const QString& source, const QString& target);

// The file at target was just made as the copy of the file at source, as it now is; for the
// twins' writers, which make the copy from the picture in memory.
void RecordPictureCopy(const QString& source, const QString& target);

// Once every copy started has ended: true when the file at target is the copy one of them made
// of the file at source as it still is (path, time of change and size).
bool PictureCopyMadeAhead(const QString& source, const QString& target);

// Waits until every copy started, and every twin written ahead, has ended; nothing writes
// into the folders after it.
void WaitForPictureCopies();
