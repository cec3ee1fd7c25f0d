/*
 * Builds an encrypted database in a temporary file and moves it into place once it is complete.
 * BuildDatabase opens the file, build keys it and wraps the sources in one transaction, and
 * runSource steps through the statements of one source. The first error text travels back up and
 * decides whether the file is renamed or removed.
 */
#include "dbaccess/cipher/DatabaseBuilder.h"

#include "dbaccess/cipher/CipherKey.h"

#include <algorithm>
#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

namespace {

std::string errorOf(sqlite3* db)
{
    return sqlite3_errmsg(db);
}

int lineAt(const std::string& text, const char* at)
{
    return 1 + int(std::count(text.data(), at, '\n'));
}

// Runs every statement of one source; the empty text or "<name>:<line>: <error>".
std::string runSource(sqlite3* db, const SqlSource& source)
{
    const char* next = source.text.c_str();
    while (*next) {
        // Blanks are skipped first so that an error names the line where the statement starts, not
        // the one where the previous statement ended.
        while (*next == ' ' || *next == '\t' || *next == '\r' || *next == '\n')
            ++next;
        const char* start = next;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, start, -1, &stmt, &next);
        if (rc == SQLITE_OK && stmt) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        const std::string error = rc == SQLITE_OK ? std::string() : errorOf(db);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK)
            return source.name + ":" + std::to_string(lineAt(source.text, start)) + ": " + error;
    }
    return {};
}

std::string build(sqlite3* db, const std::string& password, const std::vector<SqlSource>& sources)
{
    // A return before COMMIT leaves the transaction open; closing the handle rolls it back.
    if (ApplyDatabaseKey(db, password) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return errorOf(db);
    for (const SqlSource& source : sources) {
        std::string error = runSource(db, source);
        if (!error.empty())
            return error;
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return errorOf(db);
    return {};
}

} // namespace

std::string BuildDatabase(const std::string& path, const std::string& password,
                          const std::vector<SqlSource>& sources)
{
    const std::string temp = path + ".tmp-" + std::to_string(getpid());
    std::remove(temp.c_str());
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string error = rc == SQLITE_OK ? build(db, password, sources) : errorOf(db);
    // A failed open can still leave a handle to close. An earlier error is kept, as it names the
    // cause.
    if (sqlite3_close(db) != SQLITE_OK && error.empty())
        error = "cannot close " + temp;
    if (error.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
        error = "cannot rename " + temp + " to " + path;
    if (!error.empty())
        std::remove(temp.c_str());
    return error;
}
