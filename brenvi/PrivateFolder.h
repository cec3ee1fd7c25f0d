#pragma once

#include <filesystem>

// A folder of one call's own in the temporary folder (TMPDIR, else /tmp): a fresh name made
// by mkdtemp, readable and writable by this user only. Removed with everything in it when
// the object goes, so no two calls, in one process or in two, ever share a file.
class PrivateFolder
{
public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // False when no folder could be made.
    bool ok() const { return !m_path.empty(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
