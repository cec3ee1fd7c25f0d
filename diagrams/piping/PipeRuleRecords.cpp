#include "diagrams/piping/PipeRuleRecords.h"

#include "core/base/CapacityIndex.h"
#include "core/base/Numbers.h"
#include "core/base/Texts.h"
#include "core/services/ProductDatabase.h"
#include "dbaccess/AdoRecordSet.h"
#include "diagrams/piping/CalculationBatch.h"
#include "diagrams/piping/RuleRows.h"

#include <algorithm>

namespace {

QStringList Split(const QString& text, const char* separator)
{
    QStringList parts;
    SplitString(parts, text, QString::fromLatin1(separator));
    return parts;
}

void AppendNumbers(QList<double>& list, const QString& text)
{
    for (const QString& part : Split(text, ","))
        list.append(LeadingNumber(part));
}

// The record as the batch of calculations read it already, else read now (and kept for the
// batch).
template <typename Record>
void ReadOnce(Record& record, const QString& key,
              QHash<QString, std::shared_ptr<const Record>> CCalculationBatch::*cache,
              const std::function<void()>& read)
{
    CCalculationBatch* batch = CCalculationBatch::Current();
    if (batch && (batch->*cache).contains(key)) {
        record = *(batch->*cache).value(key);
        return;
    }
    read();
    if (batch)
        (batch->*cache).insert(key, std::make_shared<const Record>(record));
}

} // namespace

CPipePermittedPara::CPipePermittedPara(const QString& ruleName) : m_szRuleName(ruleName)
{
    Load();
}

void CPipePermittedPara::Load()
{
    ReadOnce(*this, m_szRuleName, &CCalculationBatch::m_Limits, [this] { Read(); });
}

void CPipePermittedPara::Read()
{
    CAdoRecordSet records(ProductDb());
    if (OpenRuleRows(records, "_PERMITTED", "PipeCalRule", m_szRuleName) != 1)
        return;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        ++m_nRows;
        // A malformed band table stops the row: its limits are not to be trusted either.
        const QStringList bands =
            Split(ColumnText(records, QStringLiteral("Pipe_Total_Length")), "+");
        if (bands.size() != 2)
            continue;
        AppendNumbers(m_TotalThresholds, bands[0]);
        AppendNumbers(m_TotalLengths, bands[1]);
        if (m_TotalThresholds.size() != m_TotalLengths.size())
            continue;
        auto number = [&records](const char* column) {
            return LeadingNumber(ColumnText(records, QString::fromLatin1(column)));
        };
        m_dbFarthestActual = number("Farthest_pipe_legth_actual");
        m_dbFarthestEquivalent = number("Farthest_pipe_legth_Equivalent");
        m_dbFromFirstBranch = number("Equivalent_length_from_first_branch");
        m_dbDropDown = number("Drop_Down");
        m_dbDropUp = number("Drop_Up");
        m_dbDropInIn = number("Drop_IN_In");

        m_bDnCheck = 0;
        const QStringList dn = Split(ColumnText(records, QStringLiteral("PIPE_DN_CHECK")), "+");
        if (dn.size() == 4) {
            const QStringList b = Split(dn[1], ",");
            const QStringList c = Split(dn[2], ",");
            if (b.size() == 2 && c.size() == 2) {
                const double values[6] = {LeadingNumber(dn[0]), LeadingNumber(b[0]),
                                          LeadingNumber(b[1]),  LeadingNumber(c[0]),
                                          LeadingNumber(c[1]),  LeadingNumber(dn[3])};
                std::copy(std::begin(values), std::end(values), m_dbDn);
                m_bDnCheck = 1;
            }
        }
        m_bDoubleCalMp2Length =
            ColumnText(records, QStringLiteral("IsDoubleCalPipeLengthBetweenMP2")) ==
            QLatin1String("YES");
    }
}

double CPipePermittedPara::GetPermittedTotalLength(const QString& capacity) const
{
    const double x = GetCapacityIndex(capacity);
    const qsizetype n = m_TotalThresholds.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (m_TotalThresholds[i] < x && x <= m_TotalThresholds[i + 1])
            // A band whose length an earlier malformed row left out permits nothing extra.
            return i < m_TotalLengths.size() ? m_TotalLengths[i] : 1000.0;
    }
    return 1000.0;
}

PipeDnLimits DnLimitsOf(const CPipePermittedPara& limits)
{
    const double* dn = limits.m_dbDn;
    return {dn[0], dn[1], dn[2], dn[3], dn[4], dn[5]};
}

CPipeFillLoadData::CPipeFillLoadData(const QString& setName) : m_szName(setName)
{
    Load();
}

bool CPipeFillLoadData::IsEmpty() const
{
    return m_Liquid.isEmpty() && m_Branch.isEmpty() && m_TShape.isEmpty();
}

void CPipeFillLoadData::Load()
{
    ReadOnce(*this, m_szName, &CCalculationBatch::m_Charges, [this] { Read(); });
}

void CPipeFillLoadData::Read()
{
    CAdoRecordSet records(ProductDb());
    if (OpenRuleRows(records, "_AdditionalCharge", "_AdditionalCharge", m_szName) != 1)
        return;
    for (records.MoveFirst(); !records.IsEOF(); records.MoveNext()) {
        const QString style = ColumnText(records, QStringLiteral("STYLE"));
        const CPipeFill fill{ColumnText(records, QStringLiteral("Pipetype")),
                             ColumnText(records, QStringLiteral("Val"))};
        if (style == QLatin1String("LIQUID"))
            m_Liquid.append(fill);
        else if (style == QLatin1String("BRANCH"))
            m_Branch.append(fill);
        else if (style == QLatin1String("TSHAPE"))
            m_TShape.append(fill);
    }
}
