#pragma once

#include <functional>

// The test executable's own fsync(2): every call goes to the system, but a test can arm the
// next sync of a file, or of a folder, to run something first (another writer's save, which
// a slow disk lets happen in that moment) and then to fail as a failing disk makes it fail.
// Each arming serves one sync; syncs made while it runs go to the system.
enum class SyncOf
{
    File,
    Folder
};

// `during` runs at the next sync of that kind and answers 0 to let the sync happen, or an
// errno value (EIO) for the sync to fail with instead.
void OnNextSync(SyncOf what, std::function<int()> during);
// True while an arming waits for its sync.
bool SyncArmed(SyncOf what);
