#include "vantro/lib/AccessCode.h"

#include "dbaccess/DatabaseSettings.h"

bool AccessCodeMatches(const QString& input)
{
    return input == ModifyDatabaseCode();
}
