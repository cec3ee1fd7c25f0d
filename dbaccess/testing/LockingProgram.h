#pragma once

#include <QString>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

// Another program writing a database (Ziriza, Ledgra, the sqlcipher shell): holds it locked
// with BEGIN EXCLUSIVE on a thread of its own until it is let go, at the latest when it ends.
class LockingProgram
{
public:
    explicit LockingProgram(const QString& connectionText);
    ~LockingProgram();
    LockingProgram(const LockingProgram&) = delete;
    LockingProgram& operator=(const LockingProgram&) = delete;

    // Waits until the lock is taken: false when it could not be.
    bool held();
    // Returns once the lock is let go.
    void release();
    // Lets go by itself once `delay` has passed from now, as a long write finishes.
    void releaseAfter(std::chrono::milliseconds delay);

private:
    void hold(const QString& connectionText);

    std::promise<bool> m_held;
    std::shared_future<bool> m_heldResult = m_held.get_future().share();
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    std::thread m_thread;
};

// What a reader tells the user of a database another program held past the wait, in English.
QString InUseMessage(const QString& path);
