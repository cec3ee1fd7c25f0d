#include "core/services/testing/BenchCatalogue.h"

#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"

struct BenchCatalogue::Parts
{
    TempProgramFolder folder;
    CAdoConnection db;
    CProductIndex index;
    std::unique_ptr<CLanguage> language; // reads the database's metric tables
};

BenchCatalogue::BenchCatalogue() : m_parts(std::make_unique<Parts>())
{
    m_ok = m_parts->folder.copyFromBuild(QStringLiteral("Product.mdb")) &&
           m_parts->db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1) == 1;
    if (!m_ok)
        return;
    SetProductDb(&m_parts->db);
    m_parts->language = std::make_unique<CLanguage>(QStringLiteral("English"));
    g_pLanguage = m_parts->language.get();
    m_ok = LoadProductIndex(m_parts->index) == 1;
}

BenchCatalogue::~BenchCatalogue()
{
    g_pProductIndex = nullptr;
    g_pLanguage = nullptr;
    SetProductDb(nullptr);
}
