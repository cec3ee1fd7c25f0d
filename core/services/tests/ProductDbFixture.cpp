#include "core/services/tests/ProductDbFixture.h"

#include "core/services/ProductDatabase.h"
#include "dbaccess/ConnectionText.h"
#include "dbaccess/DatabaseSettings.h"
#include "dbaccess/testing/FixtureDatabase.h"

ProductDbFixture::~ProductDbFixture()
{
    SetProductDb(nullptr);
}

void ProductDbFixture::openProductDb(const QString& sql)
{
    const QString path = m_folder.file(QStringLiteral("Product.mdb"));
    ASSERT_TRUE(MakeFixtureDatabase(path, sql));
    m_connectionText = BuildConnectionText(path, DatabasePassword());
    ASSERT_EQ(m_db.AdoConnect(m_connectionText, -1), 1) << m_db.GetLastError().toStdString();
    SetProductDb(&m_db);
}
