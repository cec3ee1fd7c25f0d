#pragma once

#include <QList>
#include <QStringList>

struct EqualRun
{
    int first; // indexes into the list, inclusive
    int last;
    bool operator==(const EqualRun&) const = default;
};

// The runs of two or more adjacent equal texts (exact comparison). A run also ends where the
// text of groups changes, so runs stay inside their group; groups, when given, is as long as
// texts.
QList<EqualRun> FindEqualRuns(const QStringList& texts, const QStringList& groups = {});
