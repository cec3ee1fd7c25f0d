#include "core/services/PerformanceTableName.h"

#include <gtest/gtest.h>

namespace {

struct NameCase
{
    const char* model;
    const char* cooling;
    const char* heating;
};

TEST(PerformanceTableName, ModelTextsBecomeTableNames)
{
    const NameCase cases[] = {
        {"VCA-280", "VCA_280_C", "VCA_280_H"},
        {"ABC-12/3 (X)", "ABC_12_3_X__C", "ABC_12_3_X__H"},
        {"ABC-1 (2)/X", "ABC_1_2__X_C", "ABC_1_2__X_H"},
        // The full stop too: a model "ABC1.5" must not keep it in one program only.
        {"ABC1.5", "ABC1_5_C", "ABC1_5_H"},
        {" A B ", "AB_C", "AB_H"},
        {"", "_C", "_H"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(PerformanceTableName(QString::fromUtf8(c.model), PerformanceKind::Cooling),
                  QString::fromUtf8(c.cooling));
        EXPECT_EQ(PerformanceTableName(QString::fromUtf8(c.model), PerformanceKind::Heating),
                  QString::fromUtf8(c.heating));
    }
}

TEST(PerformanceTableName, AWholeTableNameStaysAsItIs)
{
    // The database editor passes whole names typed by the user through the same rule.
    EXPECT_EQ(PerformanceTableStem(QStringLiteral("VCA_280_C")), QStringLiteral("VCA_280_C"));
    EXPECT_EQ(PerformanceTableStem(QStringLiteral("VCA-280 (2)_H")),
              QStringLiteral("VCA_280_2__H"));
}

} // namespace
