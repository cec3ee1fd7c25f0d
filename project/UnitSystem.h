#pragma once

#include "core/services/OutUnit.h"
#include "diagrams/EquipmentMap.h"
#include "selection/RowData.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class CIDPEx;
class CRoom;
struct CControllerCatalogue;

constexpr int kHoursPerYear = 8760;
using YearSeries = std::array<double, kHoursPerYear>;

// One refrigerant system: its outdoor unit, the rows grouped into it (not owned), its piping
// tree (owned, position 0 the outdoor unit) and the hourly arrays of the annual economics.
class CUnitSystem
{
public:
    explicit CUnitSystem(int style);
    CUnitSystem(const CUnitSystem&) = delete;
    CUnitSystem& operator=(const CUnitSystem&) = delete;
    virtual ~CUnitSystem();

    // Takes ownership; returns the node count. In drawing-directly mode an indoor unit gets a
    // row of its own in the project.
    int AddEquipment(std::unique_ptr<CEquipmentMap> node);
    // Removes the node with its subtree (the outdoor unit stays); returns the node count.
    int RemoveEquipment(CEquipmentMap* node);
    // Removes a branch joint alone, its subtree having been reconnected elsewhere.
    int RemoveEquipmentNode(CEquipmentMap* joint);
    void DeleteAllEquipment();
    void DetachDrawingEntities();
    // Removes every indoor-unit node that shows the unit; empty slots take their places.
    void RemoveUnitNodes(const CUnit* unit);
    void BuildCandidateUnits();

    int HasFourWayDistributor() const { return CountStyle(kDistributor) > 0; }
    int HasMsBox() const { return CountStyle(kMsBox) > 0; }
    int GetIndoorUnitCount() const { return CountStyle(kIndoorUnit); }
    int GetBranchJointCount() const { return CountStyle(kBranchJoint); }
    int GetDistributorCount() const { return CountStyle(kDistributor); }
    int GetMsBoxCount() const { return CountStyle(kMsBox); }

    double GetRowsCoolLoad() const;
    double GetRowsSensibleLoad() const;
    double GetRowsHeatLoad() const;
    double GetRowsUnitCoolCapacity() const;
    double GetRowsUnitHeatCapacity() const;
    double GetNodesCoolCapacity() const;
    double GetNodesSensibleCapacity() const;
    double GetNodesHeatCapacity() const;
    int GetMaxIndoorUnitLeft() const;
    // Counts this system's indoor units' controllers into the catalogue's first list afresh;
    // returns the number of selected controllers in use. A loop over the systems keeps only
    // the last one's counts: the project's totals come from CProject::CountControllers.
    int CountControllers(CControllerCatalogue& catalogue) const;
    // Adds this system's indoor units' controllers to the first list's counts and selects them.
    void AddControllers(CControllerCatalogue& catalogue) const;

    int ContainsUnit(const CUnit* unit) const;
    CRowData* FindRowByUnit(const CUnit* unit) const;
    void RemoveRow(CRowData* row);
    void RemoveRowByUnit(const CUnit* unit);
    int GetEquipmentIndex(const CEquipmentMap* node) const;
    int GetRowIndexByUnit(const CUnit* unit) const;
    CUnitSystem& CopyFrom(const CUnitSystem& source);

    // A digest of all the piping calculation of this system reads of it: its own values, the
    // outdoor unit, its rows with their units and rooms, and its piping tree with the pipes
    // (SystemFingerprint.cpp). The project-wide settings are CProject's.
    QByteArray CalculationFingerprint() const;

    // The project file (see UnitSystemFile.cpp); rows are saved and found by their position
    // in the project's row list.
    void Save(CIDPEx* node, const RowList& projectRows) const;
    void Load(const CIDPEx* node, const RowList& projectRows);

    // Annual energy and cost from the hourly loads of Brenvi (see AnnualEnergy.cpp). A room
    // that serves several rows of the system counts once in its loads and room temperature.
    // Fills m_dbHourLoad: 1 done; 0 with m_dbHourLoad kept and m_szAnnualFailure telling why.
    int LoadHourlyLoads(float longitude, float summerDry, float winterDry, float coolingRoom,
                        float heatingRoom, float coolLoad, float heatLoad);
    // Clears the four annual texts, then fills them: 1 done; 0 with them left empty and
    // m_szAnnualFailure telling why (a system without loads, an EER that is no number above 0,
    // hourly loads that cannot be obtained).
    int CalcAnnualEnergy();
    // Design loads of the rooms the rows serve, W; the cooling load recalculates the rooms.
    double GetRoomsCoolLoad() const;
    double GetRoomsHeatLoad() const;
    // Empties the annual texts; called whenever what they were computed from changes.
    void ClearAnnualResults();

    // Combination ratio and capacity checks (see SystemRatios.cpp).
    double GetOutdoorCoolCapacity() const;
    double GetCombinationRatio() const;
    double GetProductShare(const CUnit* unit) const;
    int CheckCapacityRatios(QStringList& messages) const;
    int ConvertToTwoPipe();

    QString m_szSystemName;
    int m_nSystemStyle;
    QString m_szContents;
    QString m_szRefrigerant;
    int m_bIsThree = 0;
    int m_bIsMP4 = 0;
    QString m_szEER = QStringLiteral("3.2");
    double m_dbCoolInletWaterTempature = 0.0;
    double m_dbHeatInletWaterTempature = 0.0;
    COutUnit m_OutUnit;
    QString m_szKeyName = QStringLiteral("System");
    std::unique_ptr<YearSeries> m_dbSchedule;
    std::unique_ptr<YearSeries> m_dbPrice;
    std::unique_ptr<YearSeries> m_dbHourLoad;
    QString m_szAnnualEnergy, m_szAnnualCoolLoad, m_szAnnualCost, m_szAnnualHeatLoad;
    QString m_szAnnualFailure; // translated; empty while the annual texts hold a result
    QStringList m_ResultLines;
    int m_bCalcPassed = 0;
    // Not saved: what the last calculation of every system found this one calculated from
    // (how its pipes were sized, the project, language, method and its drawing on disk; see
    // diagrams/piping/KeptResults.h); empty when none holds, and emptied by a failed
    // calculation of the system.
    QByteArray m_CalculatedFrom;
    std::vector<std::unique_ptr<CUnit>> m_CandidateAr;
    std::vector<std::unique_ptr<CEquipmentMap>> m_EquipmentAr;
    QList<CRowData*> m_SystemRows; // not owned

private:
    int CountStyle(int style) const;
    QList<CRoom*> ServedRooms() const;
    double SumNodes(QString CUnit::*capacity) const;
    // Frees nodes of the list, their views taken off the canvas first: an empty slot takes
    // each one's place in its parent, its children forget it.
    void EraseNodes(const std::vector<CEquipmentMap*>& nodes);
    void AddDrawnRow(CInUnitMap& node, const CUnit& unit);
};

// 0 .. 8759 of the first hour of each weekday's working hours 8 to 16 in 2001, else 0.
void FillWorkingSchedule(YearSeries& schedule);
