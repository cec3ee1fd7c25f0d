#include "brenvi/PrivateFolder.h"

#include "core/base/FolderLock.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "brenvi-";
// A call locks its folder from just after making it; a folder this young may be one whose
// call has not taken its lock yet.
constexpr auto kStarting = std::chrono::minutes(1);

fs::path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // Relative values are no valid folders of the user's.
    return value && *value == '/' ? fs::path(value) : fs::path();
}

std::vector<fs::path> Places()
{
    std::vector<fs::path> places;
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (!error)
        places.push_back(temp);
    if (const fs::path runtime = FromEnvironment("XDG_RUNTIME_DIR"); !runtime.empty())
        places.push_back(runtime);
    fs::path cache = FromEnvironment("XDG_CACHE_HOME");
    if (const fs::path home = FromEnvironment("HOME"); cache.empty() && !home.empty())
        cache = home / ".cache";
    if (!cache.empty()) {
        fs::create_directories(cache, error);
        places.push_back(cache);
    }
    return places;
}

bool AllowsLibraries(const fs::path& place)
{
    struct statvfs info
    {};
    return statvfs(place.c_str(), &info) == 0 && !(info.f_flag & ST_NOEXEC);
}

// A folder whose lock nobody holds belongs to a call that has ended.
bool Stale(const fs::path& folder)
{
    std::error_code error;
    const auto written = fs::last_write_time(folder, error);
    if (error || fs::file_time_type::clock::now() - written < kStarting)
        return false;
    const int lock = OpenFolderAt(AT_FDCWD, folder.c_str());
    if (lock < 0)
        return false;
    const bool free = TryExclusiveLock(lock) == 0;
    close(lock);
    return free;
}

void SweepStaleFolders(const fs::path& place)
{
    std::error_code error;
    for (fs::directory_iterator it(place, error), end; !error && it != end; it.increment(error)) {
        const fs::path folder = it->path();
        struct stat info
        {};
        if (folder.filename().string().rfind(kPrefix, 0) != 0 ||
            lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != getuid() || !Stale(folder))
            continue;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
}

} // namespace

PrivateFolder::PrivateFolder()
{
    for (const fs::path& place : Places()) {
        if (!AllowsLibraries(place))
            continue;
        SweepStaleFolders(place);
        std::string name = (place / (std::string(kPrefix) + "XXXXXX")).string();
        if (!mkdtemp(name.data()))
            continue;
        // Too young for any sweep to lock it: the lock is had at once.
        m_lock = OpenFolderAt(AT_FDCWD, name.c_str());
        if (m_lock >= 0 && TryExclusiveLock(m_lock) == 0) {
            m_path = name;
            return;
        }
        if (m_lock >= 0)
            close(m_lock);
        m_lock = -1;
        std::error_code error;
        fs::remove_all(name, error);
    }
}

PrivateFolder::~PrivateFolder()
{
    if (ok()) {
        std::error_code error;
        fs::remove_all(m_path, error);
        close(m_lock);
    }
}
