#include "core/image/TwinsAhead.h"

#include "core/image/CopiesAhead.h"
#include "core/image/Dib.h"
#include "core/image/PngFile.h"

#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr int kBitmapDepth = 24;
// Canvases out at once: the pictures waiting for a worker are bounded by it.
constexpr size_t kCanvases = 4;

int g_scopes = 0; // on the GUI thread only
std::atomic<int> g_canvasesTaken = 0;

// The canvases' memory, the twins being written and those that failed; shared by the GUI
// thread and the workers.
struct Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::unique_ptr<std::vector<uchar>>> free;
    size_t out = 0;
    QStringList writing;        // twins' paths
    QStringList failed;         // metafiles' paths
    std::function<void()> held; // TwinWritersHeld
};

Shared& State()
{
    static Shared shared;
    return shared;
}

// Its own pool: waiting for the twins never waits for the copies made ahead.
QThreadPool& Writers()
{
    static QThreadPool writers;
    return writers;
}

// Lets the writers held for a test go, once its call is made.
void Release()
{
    Shared& s = State();
    std::function<void()> beforeWriting;
    {
        const std::lock_guard lock(s.mutex);
        beforeWriting = std::exchange(s.held, {});
    }
    if (beforeWriting)
        beforeWriting();
    s.changed.notify_all();
}

void GiveBack(void* memory)
{
    Shared& s = State();
    {
        const std::lock_guard lock(s.mutex);
        s.free.emplace_back(static_cast<std::vector<uchar>*>(memory));
        --s.out;
    }
    s.changed.notify_all();
}

} // namespace

TwinsWrittenAhead::TwinsWrittenAhead()
{
    ++g_scopes;
}

TwinsWrittenAhead::~TwinsWrittenAhead()
{
    Finish();
    --g_scopes;
}

QStringList TwinsWrittenAhead::Finish()
{
    Release();
    WaitForTwins();
    const std::lock_guard lock(State().mutex);
    return std::exchange(State().failed, {});
}

bool TwinsWrittenAhead::Active()
{
    return g_scopes > 0;
}

TwinWritersHeld::TwinWritersHeld(std::function<void()> beforeWriting)
{
    const std::lock_guard lock(State().mutex);
    State().held = std::move(beforeWriting);
}

TwinWritersHeld::~TwinWritersHeld()
{
    {
        const std::lock_guard lock(State().mutex);
        State().held = {};
    }
    State().changed.notify_all();
}

QImage TakeTwinCanvas(QSize size)
{
    const size_t bytes = size_t(size.width()) * 4 * size_t(size.height());
    Shared& s = State();
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return s.out < kCanvases; });
    ++s.out;
    // The largest free memory, grown when too small.
    std::unique_ptr<std::vector<uchar>> memory;
    auto largest = s.free.end();
    for (auto it = s.free.begin(); it != s.free.end(); ++it)
        if (largest == s.free.end() || (*it)->size() > (*largest)->size())
            largest = it;
    if (largest != s.free.end()) {
        memory = std::move(*largest);
        s.free.erase(largest);
    }
    lock.unlock();
    if (!memory)
        memory = std::make_unique<std::vector<uchar>>();
    if (memory->size() < bytes) {
        *memory = std::vector<uchar>(bytes);
        ++g_canvasesTaken;
    }
    std::vector<uchar>* kept = memory.release();
    QImage canvas(kept->data(), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32,
                  GiveBack, kept);
    canvas.fill(Qt::white);
    return canvas;
}

int TwinCanvasesTaken()
{
    return g_canvasesTaken;
}

void StartTwinWrite(QImage canvas, const QString& emfPath, const QString& bmpPath,
                    const QString& pngPath)
{
    WaitForTwinAt(bmpPath);
    {
        const std::lock_guard lock(State().mutex);
        State().writing << bmpPath;
    }
    Writers().start([canvas = std::move(canvas), emfPath, bmpPath, pngPath]() mutable {
        {
            Shared& s = State();
            std::unique_lock lock(s.mutex);
            s.changed.wait(lock, [&] { return !s.held; });
        }
        const bool written = WriteBitmapFile(bmpPath, canvas, kBitmapDepth, DiskSync::Deferred);
        // The copy is made from the picture in memory: the same bytes as from the twin's file.
        if (written && !pngPath.isEmpty() && WritePngFile(pngPath, canvas, DiskSync::Deferred))
            RecordPictureCopy(bmpPath, pngPath);
        canvas = QImage(); // its memory goes back before the writing counts as done
        Shared& s = State();
        {
            const std::lock_guard lock(s.mutex);
            s.writing.removeOne(bmpPath);
            if (!written)
                s.failed << emfPath;
        }
        s.changed.notify_all();
    });
}

void WaitForTwinAt(const QString& bmpPath)
{
    Shared& s = State();
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&] { return !s.writing.contains(bmpPath); });
}

void WaitForTwins()
{
    Writers().waitForDone();
}
