#include "vantro/lib/AccessCode.h"

#include "dbaccess/DatabaseSettings.h"

bool AccessCodeMatches(const QString& input)
{
    // Without a code in the settings nothing opens, not even an empty input.
    const QString code = ModifyDatabaseCode();
    return !code.isEmpty() && input == code;
}
