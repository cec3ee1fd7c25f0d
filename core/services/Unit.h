#pragma once

#include <QString>
#include <functional>

class CIDPEx;
class CAdoRecordSet;
class CRoom;
class CIndexContent;

// One air-conditioning unit chosen from a product table: its model, the index key that names
// its table (product name, series, refrigerant), its capacities and data texts.
// A unit owns only its texts; m_pRoom is the room it serves (not owned, shared by copies).
class CUnit
{
public:
    CUnit() = default;
    CUnit(const CUnit&) = default;
    CUnit& operator=(const CUnit&) = default;
    virtual ~CUnit() = default;

    virtual int IsOutdoor() const { return 0; }
    virtual void Save(CIDPEx& node) const;
    virtual void Load(const CIDPEx& node);
    // Takes the chosen-unit fields of another unit; fan speed and data texts stay.
    virtual CUnit& CopySelection(const CUnit& other);

    // Picture files; the empty text when the unit has no picture.
    QString GetIndexPicturePath() const;
    QString GetPicturePath() const;
    QString GetTablePicturePath() const;
    QString GetOutdoorPicturePath() const;
    QString GetGasPicturePath() const;

    // Connection sizes of the model row: 1 found or not in the table, 0 no rows.
    int GetPipeDiameters();
    // Data texts and capacities of the model row (capacities by m_nFanSpeed):
    // 1 found or not in the table (members unchanged), 0 no rows.
    int LoadSpecifications();
    // Sound, dimension and weight of a model of a table: 1 found or not, 0 no rows.
    static int LoadSoundDimensionWeight(const QString& model, const QString& table, QString& sound,
                                        QString& dimension, QString& weight);

    // The unit's table names: the index table (_TableName of its index row) and the base
    // table (the index table without a "COMBINATION" suffix).
    QString IndexTableName() const;
    QString BaseTableName() const;

    int m_nFanSpeed = 0; // 1 Mid, 2 Low, else rated columns
    QString m_szModel;
    QString m_szCapacityCoolLoad;
    QString m_szCapacityHeatLoad;
    QString m_szCapacitySCoolLoad;
    QString m_szContents;
    QString m_szProductName;
    QString m_szRefrigerant;
    int m_nStyle = -1;
    QString m_szLiquidSide;
    QString m_szGasSide;
    QString m_szDrainSide;
    QString m_szPrice;
    QString m_szAirFlow;
    QString m_szSound;
    QString m_szDimension;
    QString m_szWeight;
    QString m_szStaticPressure;
    QString m_szPower;
    QString m_szCurrent;
    QString m_szRatedPower;
    CRoom* m_pRoom = nullptr;

    // Written by the available-capacity calculation only; not saved.
    QString m_szAvailableCoolLoad;
    QString m_szAvailableSCoolLoad;
    QString m_szAvailableHeatLoad;
    double m_dbCoolFactor = 1.0;
    double m_dbHeatFactor = 1.0;

protected:
    enum class Lookup
    {
        Found,
        NotFound,
        Failed, // the table gave no rows
    };
    // Walks the table in table order and hands the first record whose model column equals
    // the model exactly to `read`.
    static Lookup FindModelRow(const QString& table, const QString& model,
                               const std::function<void(CAdoRecordSet&)>& read);
    // A column of this unit's model row in the table; empty when absent.
    QString ModelRowText(const QString& table, const QString& column) const;
    CIndexContent IndexRow() const;
    // The first non-empty of the record's power supply columns.
    static QString PowerSupplyText(CAdoRecordSet& records);
};
