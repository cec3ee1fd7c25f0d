#include "ledgra/lib/EqualRuns.h"

QList<EqualRun> FindEqualRuns(const QStringList& texts, const QStringList& groups)
{
    QList<EqualRun> runs;
    int start = 0;
    for (int i = 1; i <= texts.size(); ++i) {
        const bool ends = i == texts.size() || texts[i] != texts[start] ||
                          (!groups.isEmpty() && groups[i] != groups[start]);
        if (!ends)
            continue;
        if (i - 1 > start)
            runs.append({start, i - 1});
        start = i;
    }
    return runs;
}
