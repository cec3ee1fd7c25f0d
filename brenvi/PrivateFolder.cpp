#include "brenvi/PrivateFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

PrivateFolder::PrivateFolder()
{
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error)
        return;
    std::string name = (temp / "brenvi-XXXXXX").string();
    if (mkdtemp(name.data()))
        m_path = name;
}

PrivateFolder::~PrivateFolder()
{
    if (ok()) {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
}
