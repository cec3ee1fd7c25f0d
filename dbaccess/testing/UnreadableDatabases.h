#pragma once

#include "dbaccess/testing/LockingProgram.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A way a database file of the program folder cannot be read, and what the user is told then.
struct UnreadableDatabase
{
    const char* name;
    std::function<void()> spoil;
    QString message;
};

// Held by another program past the wait (`holder` holds it; the wait is set to none), and
// damaged. `file` names it in the program folder ("Price.mdb").
std::vector<UnreadableDatabase> UnreadableDatabases(const QString& file,
                                                    std::optional<LockingProgram>& holder);

// The ways the program folder's price list cannot be read, and what a reader of its prices
// tells then: held past the wait (`holder` holds it), damaged, missing, without its table.
std::vector<UnreadableDatabase> UnreadablePriceLists(std::optional<LockingProgram>& holder);
