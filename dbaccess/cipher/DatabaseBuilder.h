#pragma once

#include <string>
#include <vector>

struct SqlSource
{
    std::string name; // for error texts: a file name
    std::string text;
};

// Writes an encrypted database from SQL texts, run in order in one transaction: into a
// temporary file beside `path`, renamed over `path` only when every statement succeeded.
// Returns the empty text on success, else what failed ("02-data.sql:14: no such table: X").
std::string BuildDatabase(const std::string& path, const std::string& password,
                          const std::vector<SqlSource>& sources);
