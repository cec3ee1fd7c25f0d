#pragma once

#include <string>

struct sqlite3;

// How every database file of the programs is keyed. Writer and reader must agree on the key
// derivation: 4000 PBKDF2 rounds instead of SQLCipher's 64000 keep opening a database within
// a few milliseconds while the file stays encrypted with a key derived from the password.
inline constexpr int kDatabaseKdfIterations = 4000;
// Pages of 4 KiB: a quarter of the pages to decrypt and authenticate of SQLCipher's 1 KiB.
inline constexpr int kDatabasePageSize = 4096;

// Keys a freshly opened handle; the key is checked by the first read. SQLITE_OK or an error.
int ApplyDatabaseKey(sqlite3* db, const std::string& password);

// Reads the schema, which fails with SQLITE_NOTADB for a wrong key or a damaged file.
int CheckDatabaseKey(sqlite3* db);
