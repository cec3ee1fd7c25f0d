#pragma once

#include <QString>

// The "Modify database" access code of the settings file, compared exactly (letter case and
// blanks count). The code itself never leaves this comparison.
bool AccessCodeMatches(const QString& input);
