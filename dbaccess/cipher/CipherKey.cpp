/*
 * Keys a database handle, then proves the key by a first read, in that order.
 */
#include "dbaccess/cipher/CipherKey.h"

#include <sqlite3.h>
#include <string>

int ApplyDatabaseKey(sqlite3* db, const std::string& password)
{
    int rc = sqlite3_key(db, password.data(), int(password.size()));
    if (rc != SQLITE_OK)
        return rc;
    // These settings must follow the key and come before the first read, because SQLCipher derives
    // the file's key at that read.
    const std::string pragmas = "PRAGMA kdf_iter = " + std::to_string(kDatabaseKdfIterations) +
                                "; PRAGMA cipher_page_size = " + std::to_string(kDatabasePageSize) +
                                ";";
    return sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr);
}

int CheckDatabaseKey(sqlite3* db)
{
    return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
}
