/*
 * Holds a database locked from a second thread, with a connection that this thread alone uses. The
 * thread reports through a promise whether it got the lock, then sleeps until it is released or a
 * deadline passes, and commits. The mutex guards the flag and the deadline.
 */
#include "dbaccess/testing/LockingProgram.h"

#include "dbaccess/AdoConnection.h"

#include <QDir>

LockingProgram::LockingProgram(const QString& connectionText)
    : m_thread([this, connectionText] { hold(connectionText); })
{}

LockingProgram::~LockingProgram()
{
    release();
}

void LockingProgram::hold(const QString& connectionText)
{
    CAdoConnection writer;
    const bool locked = writer.AdoConnect(connectionText) == 1 &&
                        writer.Execute(QStringLiteral("BEGIN EXCLUSIVE")) == 1;
    m_held.set_value(locked);
    {
        std::unique_lock lock(m_mutex);
        // Both conditions are looked at again after each wake-up, so a deadline set during an
        // unlimited wait takes effect at once.
        while (!m_released) {
            if (!m_deadline)
                m_changed.wait(lock);
            else if (m_changed.wait_until(lock, *m_deadline) == std::cv_status::timeout)
                break;
        }
    }
    writer.Execute(QStringLiteral("COMMIT"));
}

bool LockingProgram::held()
{
    return m_heldResult.get();
}

void LockingProgram::release()
{
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    // Joining makes the COMMIT happen before the return; the test lets a second call, such as the
    // destructor's, pass.
    if (m_thread.joinable())
        m_thread.join();
}

void LockingProgram::releaseAfter(std::chrono::milliseconds delay)
{
    const std::lock_guard lock(m_mutex);
    m_deadline = std::chrono::steady_clock::now() + delay;
    m_changed.notify_all();
}

QString InUseMessage(const QString& path)
{
    return QStringLiteral("This file is in use by another program:\n%1\nWait until that program "
                          "has finished with it, then try again.")
        .arg(QDir::toNativeSeparators(path));
}
