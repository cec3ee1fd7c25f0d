#pragma once

#include "core/services/Language.h"
#include "core/services/ProductDatabase.h"
#include "core/services/ProductIndex.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "dbaccess/DatabaseSettings.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

// The catalogue delivered beside the programs, in a temporary program folder: the product
// database installed for the services, its index loaded and its texts in a language.
class DeliveredCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_folder.copyFromBuild(QStringLiteral("Product.mdb")))
            GTEST_SKIP() << "no Product.mdb in the built program folder";
        // The pictures the pages show.
        const QDir pictures(BuiltProgramDir() + QStringLiteral("/bmp"));
        for (const QString& name : pictures.entryList(QDir::Files))
            m_folder.copyFromBuild(QStringLiteral("bmp/") + name);
        ASSERT_EQ(m_db.AdoConnect(DatabaseConnectionText(QStringLiteral("Product.mdb")), -1), 1);
        SetProductDb(&m_db);
        ASSERT_EQ(LoadProductIndex(m_index), 1);
        UseLanguage(QStringLiteral("English"));
    }
    void TearDown() override
    {
        g_pLanguage = nullptr;
        g_pProductIndex = nullptr;
        SetProductDb(nullptr);
    }

    void UseLanguage(const QString& name)
    {
        m_language = std::make_unique<CLanguage>(name);
        g_pLanguage = m_language.get();
        ASSERT_EQ(m_language->LoadTranslations(), 1);
    }

    TempProgramFolder m_folder;
    CAdoConnection m_db;
    CProductIndex m_index;
    std::unique_ptr<CLanguage> m_language;
};
