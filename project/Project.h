#pragma once

#include "core/services/PriceTable.h"
#include "load/LoadProject.h"
#include "project/CurrentSystem.h"
#include "project/DiskCopy.h"
#include "project/Floor.h"
#include "project/ProjectHost.h"
#include "project/ProjectListener.h"
#include "project/ProjectLock.h"
#include "project/UnitSystem.h"
#include "selection/RowData.h"

#include <chrono>
#include <memory>
#include <vector>

class CIDPEx;
class CRoom;

// The project's own values with a new project's defaults.
struct CProjectData
{
    int m_nLabelLoad = 1;
    QString m_szFilePath;
    QString m_szProjectName = QStringLiteral("New Project");
    QString m_szProjectSite;
    QString m_szSurName;
    QString m_szNation = QStringLiteral("China");
    QString m_szJobTitle;
    QString m_szLabel;
    QString m_szLocation = QStringLiteral("GuangZhou");
    QString m_szVelocity = QStringLiteral("0.7");
    int m_nSelection = 0;
    int m_bLoad = 0, m_bSelect = 0, m_bIUGroup = 0, m_bOUSelect = 0, m_bPipeDraw = 0,
        m_bControlSelct = 0, m_bElectricDraw = 0, m_bResult = 0, m_bEnd = 0;
    int m_nTempDegree = 0;
    int m_nUnit = 0;
    int m_nUnitIndex = 0;
    double m_dbCoolTemp = 19.0;
    double m_dbHeatTemp = 20.0;
    double m_dbCoolInletWaterTempature = 25.0;
    double m_dbHeatInletWaterTempature = 25.0;
    int m_bPrintPrice = 1;
};

// The one project of a run: identity, design conditions, method choices, the wizard's step
// flags, floors, rows and refrigerant systems. Ownership rules: OWNERSHIP.md beside this file.
// The design data the load calculation reads come from CLoadDesignData; the project installs
// itself as the load library's project while it lives.
class CProject : public CLoadDesignData, public CProjectData
{
public:
    CProject();
    ~CProject() override;

    // Not owned; none restores the headless defaults.
    void SetHost(IProjectHost* host);
    IProjectHost& Host() const;
    // Not owned; a listener removes itself before it goes.
    void AddListener(IProjectListener* listener);
    void RemoveListener(IProjectListener* listener);
    // Tells every listener what is about to be freed.
    void NotifyDeleting(const ProjectDeletion& what) const;
    void RoomDeleting(CRoom* room) override;

    // Empties the project for a new or opened one: floors, rows, systems, the file path, the
    // step flags, the temperature scale, length unit, load method, outdoor design temperatures
    // and the controller choices go back to a new project's; the user's other choices stay
    // (name, site, engineer, city, pressure, position, indoor temperatures, selection method,
    // power unit, price printing, labels), for the project page or the opened file to set.
    // The window lets go of the project's file.
    void Clear();
    void DeleteAllUnitSystems();
    CUnitSystem* FindUnitSystem(const QString& name) const;
    int UnitSystemExists(const QString& name) const;
    CUnitSystem* AddUnitSystem(std::unique_ptr<CUnitSystem> system);
    void DeleteUnitSystem(CUnitSystem* system);
    void RenumberUnitSystems();
    // The system the pages and editors work on; emptied before that system is freed.
    CCurrentSystem& CurrentSystem() { return m_CurrentSystem; }

    CFloor* AddFloor();
    int FloorNameTaken(int n) const;
    CFloor* FindFloor(const QString& name) const;
    void DeleteFloor(const QString& name);
    void SortFloors();
    CRoom* FindRoom(const QString& floorName, const QString& roomNo) const;

    int HasRoomRows(const CRoom* room) const;
    CRowData* FindRoomRow(const CRoom* room) const;
    int CountRoomRows(const CRoom* room) const;
    // Position of the room's last row, -1 when it has none.
    int LastRoomRowIndex(const CRoom* room) const;
    int GetRowIndex(const CRowData* row) const;
    CRowData* FindRowBySystem(const QString& systemName) const;
    void RelinkRoomRows(CRoom* room);
    void RenumberRows();
    void SetRoomUnitCount(CRoom* room, int n);
    void DeleteRoomRows(CRoom* room) override;
    void RemoveRowFromSystems(CRowData* row);
    // Deletes the row after taking it out of its room, every system and every piping tree.
    void DeleteRow(CRowData* row);
    // Hands over the first row whose unit is the unit, out of the list and its room.
    [[nodiscard]] std::unique_ptr<CRowData> RemoveProjectRow(const CUnit* unit);
    CEquipmentMap* GetIndoorUnitNode(int n) const;
    // The controllers of every system's indoor units, counted afresh into the catalogue's
    // first list (nothing else selected there); returns the number of them in use.
    int CountControllers(CControllerCatalogue& catalogue) const;

    // Saves to the project's own file when the user chose to save after every edit.
    void AutoSaveAfterEdit();
    // The project's own file holds other bytes than this window last read or wrote there.
    bool FileChangedOnDisk() const;
    // Another window of this program has the project's file open: it opened or saved it
    // first and has not closed it. When no other window holds the file, this one takes it.
    bool FileHeldElsewhere();
    // Another window of this program has the file at path open; never this window's own file.
    bool OpenInAnotherWindow(const QString& path);
    // A message about the window holding a file, as FileHeldElsewhere or OpenInAnotherWindow
    // last found it: in the translated key, %1 is the path (the project's file when none is
    // given), %2 the user, %3 the machine and %4 the process ("?" for what the lock does not
    // tell).
    QString HeldElsewhereText(const QString& key, const QString& path = {}) const;
    // The user agreed to write over the project's file as it is now: the next Save may
    // replace it.
    void AgreeToOverwrite();
    // The project differs from what this window last read, wrote or took as on disk.
    bool HasUnsavedWork() const;
    // The project as it is counts as the one on disk: after the pages adjusted an opened
    // project, or for a new project before the user made anything.
    void TakeAsOnDisk();
    // The save the user asked for, once asked whatever had to be asked. 1 saved; 0 not
    // written, the last save time kept: before start-up has finished, when the file cannot be
    // written, when another program wrote it while this save was under way, or when another
    // save into the folder held it a few seconds or the folder cannot be locked against other
    // saves (the user is told).
    int Save(const QString& path);
    // A save the program makes on its own (after edits, on the timer) to the project's file.
    // 0 without writing while another window holds the file, or when the file changed on disk
    // since this window read or wrote it, up to the moment it would be replaced (the user is
    // told once), so another window's work is never overwritten unasked. A failure is told
    // once: the saves that fail after it, tried again and again while the disk stays full, are
    // quiet until one succeeds. A folder busy with another save holds it kAutoSaveLockWait at
    // most: the project keeps its unsaved work for the next save, and the second such save in
    // a row tells the user since when the project is not saved, once until a save succeeds.
    int AutoSave();
    // How long a save the program makes on its own waits for another save into the folder;
    // the window waits meanwhile.
    static constexpr std::chrono::milliseconds kAutoSaveLockWait{200};
    // 1 opened; 0 with the project empty, without a file path, and the user told why, the
    // window still holding the file it had until the project is given back or cleared. A file
    // another window holds opens, and the user is told so.
    int Load(const QString& path);
    // The project as a node tree, and back: ReadTree empties the project first (its file stays
    // held) and refuses (0, with the user told) a tree of another format version.
    void WriteTree(CIDPEx& tree) const;
    // A digest of the project-wide values a calculation of a system's piping reads
    // (SystemFingerprint.cpp): not the project's names, the engineer's, the print-price tick
    // or the steps reached, which change no result. What it reads of its system is the
    // system's own digest.
    QByteArray CalculationInputs() const;
    int ReadTree(const CIDPEx& tree);
    void SaveUnitSystems(CIDPEx* node) const;
    void LoadUnitSystems(const CIDPEx* node);

    const std::vector<std::unique_ptr<CFloor>>& Floors() const { return m_FloorAr; }
    const std::vector<std::unique_ptr<CUnitSystem>>& UnitSystems() const { return m_UnitSystemAr; }

    int m_nDrawMode = 0; // from default.ini, not the project file
    CPriceTable m_PriceTable;
    RowList m_RowList;
    // The project's file as this window last read or wrote it; emptied with the project.
    CDiskCopy m_DiskCopy;

private:
    // Clear, but the window keeps holding the file it has.
    void Empty();
    void DeleteContents();
    void ForgetOldProject();
    void ReadKeys(const CIDPEx& tree);
    void WriteKeys(CIDPEx& tree) const;
    // asked: the user asked for the save (else the program saves on its own).
    int Write(const QString& path, bool asked, bool tellFailure);
    void TellNotWritten(const QString& path, bool asked, bool tellFailure, bool changed,
                        int lockError);
    void TellChangedOnDisk();
    void TellNotSavedSince(const QString& path);
    void TellHeldElsewhere();
    QByteArray ProjectDigest() const;

    IProjectHost* m_pHost = nullptr;
    std::vector<IProjectListener*> m_Listeners;
    std::vector<std::unique_ptr<CFloor>> m_FloorAr;
    std::vector<std::unique_ptr<CUnitSystem>> m_UnitSystemAr;
    CCurrentSystem m_CurrentSystem{*this};
    QString m_szFailedSave; // the file whose failed save the user was last told of
    CProjectLock m_Lock;
    bool m_bHeldTold = false; // the user knows another window holds the file
};

extern CProject* g_pProject;
