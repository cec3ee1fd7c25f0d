#include "core/services/HeldProductTables.h"

#include "core/services/tests/ProductDbFixture.h"
#include "dbaccess/AdoRecordSet.h"

namespace {

class HeldProductTables : public ProductDbFixture
{
protected:
    void SetUp() override
    {
        openProductDb(QStringLiteral(R"(CREATE TABLE "UNITS" ("Model+Model+Model" TEXT);
                                        INSERT INTO "UNITS" VALUES ('A-1'), ('A-2');)"));
    }
    static CAdoRecordSet* Lent(const QString& table = QStringLiteral("UNITS"))
    {
        return CHeldProductTable(table).Records();
    }
};

} // namespace

TEST_F(HeldProductTables, ATableIsReadOnceWhileTheOutermostScopeLives)
{
    EXPECT_EQ(Lent(), nullptr) << "no scope";
    CAdoRecordSet* held = nullptr;
    {
        const CHeldProductTables outer;
        held = Lent();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->GetRecordCount(), 2);
        EXPECT_EQ(Lent(), held) << "given back, lent again";
        {
            const CHeldProductTables inner;
            EXPECT_EQ(Lent(), held) << "an inner scope walks the outer one's records";
        }
        EXPECT_EQ(Lent(), held) << "kept past the inner scope";
        EXPECT_EQ(Lent(QStringLiteral("MISSING")), nullptr) << "a table that cannot be read";
    }
    EXPECT_EQ(Lent(), nullptr) << "the scope ended";
}

TEST_F(HeldProductTables, RecordsInAWalkAreNotLentToAnother)
{
    const CHeldProductTables scope;
    {
        const CHeldProductTable walking(QStringLiteral("UNITS"));
        ASSERT_NE(walking.Records(), nullptr);
        EXPECT_EQ(Lent(), nullptr);
    }
    EXPECT_NE(Lent(), nullptr);
}
