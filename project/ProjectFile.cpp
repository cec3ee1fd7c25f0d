#include "core/base/CommitLock.h"
#include "core/base/IDPEx.h"
#include "core/base/Messages.h"
#include "core/base/Numbers.h"
#include "core/base/ReplaceFile.h"
#include "core/base/Translate.h"
#include "diagrams/Controllers.h"
#include "project/Project.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

const QString kVersion = QStringLiteral("QJ1.0");

// A value under its key in the project file; the member is of the project data or of the
// load design data.
template <typename T> struct Key
{
    const char* key;
    T CProject::*member;
};

constexpr Key<QString> kTexts[] = {
    {"ProjectName", &CProjectData::m_szProjectName},
    {"ProjectSite", &CProjectData::m_szProjectSite},
    {"m_szSurName", &CProjectData::m_szSurName},
    {"m_szNation", &CProjectData::m_szNation},
    {"m_szJobTitle", &CProjectData::m_szJobTitle},
    {"m_szLabel", &CProjectData::m_szLabel},
    {"m_szLocation", &CProjectData::m_szLocation},
    {"m_szVelocity", &CProjectData::m_szVelocity},
};

constexpr Key<int> kInts[] = {
    {"m_nSelection", &CProjectData::m_nSelection},
    {"m_bLoad", &CProjectData::m_bLoad},
    {"m_bSelect", &CProjectData::m_bSelect},
    {"m_bIUGroup", &CProjectData::m_bIUGroup},
    {"m_bOUSelect", &CProjectData::m_bOUSelect},
    {"m_bPipeDraw", &CProjectData::m_bPipeDraw},
    {"m_bControlSelct", &CProjectData::m_bControlSelct},
    {"m_bElectricDraw", &CProjectData::m_bElectricDraw},
    {"m_bResult", &CProjectData::m_bResult},
    {"m_bEnd", &CProjectData::m_bEnd},
    {"m_nTempDegree", &CProjectData::m_nTempDegree},
    {"m_nUnit", &CProjectData::m_nUnit},
    {"m_bPrintPrice", &CProjectData::m_bPrintPrice},
    {"m_nLabelLoad", &CProjectData::m_nLabelLoad},
    {"m_nUnitIndex", &CProjectData::m_nUnitIndex},
};

constexpr Key<double> kDoubles[] = {
    {"m_dbCoolTemp", &CProjectData::m_dbCoolTemp},
    {"m_dbHeatTemp", &CProjectData::m_dbHeatTemp},
    {"m_dbCoolInletWaterTempature", &CProjectData::m_dbCoolInletWaterTempature},
    {"m_dbHeatInletWaterTempature", &CProjectData::m_dbHeatInletWaterTempature},
};

// The design texts the load calculation reads.
constexpr Key<QString> kDesignTexts[] = {
    {"m_szSummeryDry", &CLoadDesignData::m_szSummeryDry},
    {"m_szSummeryWet", &CLoadDesignData::m_szSummeryWet},
    {"m_szWinterDry", &CLoadDesignData::m_szWinterDry},
    {"m_szWinterWet", &CLoadDesignData::m_szWinterWet},
    {"m_szPress", &CLoadDesignData::m_szPress},
    {"m_szLongitude", &CLoadDesignData::m_szLongitude},
    {"m_szLatitude", &CLoadDesignData::m_szLatitude},
};

int NodeCount(const CIDPEx* node)
{
    int count = 0;
    node->GetInt("", count);
    return std::clamp(count, 0, CInterDpData::kMaxChildren);
}

QByteArray TreeDigest(const CIDPEx& tree)
{
    QByteArray bytes;
    tree.Serialize(bytes);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

} // namespace

void CProject::WriteKeys(CIDPEx& tree) const
{
    tree.SetString("VER", kVersion);
    for (const auto& text : kTexts)
        tree.SetString(text.key, this->*text.member);
    for (const auto& value : kInts)
        tree.SetInt(value.key, this->*value.member);
    for (const auto& value : kDoubles)
        tree.SetDouble(value.key, this->*value.member);
    for (const auto& text : kDesignTexts)
        tree.SetString(text.key, this->*text.member);
    tree.SetInt("m_nLoadCalculation", m_nLoadCalculation);
}

void CProject::ReadKeys(const CIDPEx& tree)
{
    for (const auto& text : kTexts)
        tree.GetString(text.key, this->*text.member);
    for (const auto& value : kInts)
        tree.GetInt(value.key, this->*value.member);
    for (const auto& value : kDoubles)
        tree.GetDouble(value.key, this->*value.member);
    for (const auto& text : kDesignTexts)
        tree.GetString(text.key, this->*text.member);
    tree.GetInt("m_nLoadCalculation", m_nLoadCalculation);
}

void CProject::SaveUnitSystems(CIDPEx* node) const
{
    node->SetInt("", int(m_UnitSystemAr.size()));
    node->AddNumberedChildren(QStringLiteral("System"), int(m_UnitSystemAr.size()));
    for (size_t i = 0; i < m_UnitSystemAr.size(); ++i) {
        if (CIDPEx* child = node->GetChild(FormatNumber("System%d", int(i))))
            m_UnitSystemAr[i]->Save(child, m_RowList);
    }
}

void CProject::LoadUnitSystems(const CIDPEx* node)
{
    const int count = NodeCount(node);
    for (int i = 0; i < count; ++i) {
        const CIDPEx* child = node->GetChild(FormatNumber("System%d", i));
        if (!child)
            continue;
        auto system = std::make_unique<CUnitSystem>(-1);
        system->Load(child, m_RowList);
        m_UnitSystemAr.push_back(std::move(system));
    }
    if (count > 0)
        RenumberUnitSystems();
}

void CProject::WriteTree(CIDPEx& tree) const
{
    WriteKeys(tree);
    tree.SetString("RowListContent", QStringLiteral("RowListContent"));
    if (CIDPEx* rows = tree.GetChild("RowListContent"))
        SaveRowList(m_RowList, rows);
    tree.SetString("UnitSystem", QString());
    if (CIDPEx* systems = tree.GetChild("UnitSystem"))
        SaveUnitSystems(systems);
    tree.SetInt("Building", int(m_FloorAr.size()));
    if (CIDPEx* building = tree.GetChild("Building")) {
        for (size_t i = 0; i < m_FloorAr.size(); ++i) {
            const QString key = FormatNumber("%d", int(i));
            building->SetString(key, key); // the child carries its own name
            if (CIDPEx* floor = building->GetChild(key))
                m_FloorAr[i]->Save(floor);
        }
    }
    tree.SetString("Control", QString());
    if (CIDPEx* control = tree.GetChild("Control"))
        if (const CControllerCatalogue* catalogue = Host().ControllerCatalogue())
            SaveControllerLists(*catalogue, control);
}

QByteArray CProject::ProjectDigest() const
{
    CIDPEx tree;
    WriteTree(tree);
    return TreeDigest(tree);
}

bool CProject::FileChangedOnDisk() const
{
    return m_DiskCopy.FileChanged(m_szFilePath);
}

bool CProject::FileHeldElsewhere()
{
    return !m_szFilePath.isEmpty() && !m_Lock.Take(m_szFilePath);
}

bool CProject::OpenInAnotherWindow(const QString& path)
{
    return m_Lock.HeldElsewhere(path);
}

QString CProject::HeldElsewhereText(const QString& key, const QString& path) const
{
    const LockOwner& holder = m_Lock.Holder();
    const QString unknown = QStringLiteral("?");
    return Translate(key).arg(path.isEmpty() ? m_szFilePath : path,
                              holder.user.isEmpty() ? unknown : holder.user,
                              holder.host.isEmpty() ? unknown : holder.host,
                              holder.pid > 0 ? QString::number(holder.pid) : unknown);
}

void CProject::AgreeToOverwrite()
{
    m_DiskCopy.AgreeToOverwrite(m_szFilePath);
}

bool CProject::HasUnsavedWork() const
{
    return !m_DiskCopy.Holds(ProjectDigest());
}

void CProject::TakeAsOnDisk()
{
    m_DiskCopy.TakeProject(ProjectDigest());
}

void CProject::TellChangedOnDisk()
{
    if (!std::exchange(m_DiskCopy.m_bChangeTold, true))
        ShowMessage(
            Translate(QStringLiteral(
                          "Another program changed this file after this window opened or saved "
                          "it:\n%1\nAutomatic saving stops until you save the project yourself."))
                .arg(m_szFilePath));
}

void CProject::TellHeldElsewhere()
{
    if (!std::exchange(m_bHeldTold, true))
        ShowMessage(HeldElsewhereText(QStringLiteral(
            "This project is open in another window of this program (user %2, computer %3, process "
            "%4):\n%1\nThis window does not save it automatically; Save asks before writing "
            "over the other window's work.")));
}

int CProject::AutoSave()
{
    if (m_szFilePath.isEmpty())
        return 0;
    if (FileHeldElsewhere()) {
        TellHeldElsewhere();
        return 0;
    }
    if (FileChangedOnDisk()) {
        TellChangedOnDisk();
        return 0;
    }
    return Write(m_szFilePath, false, m_szFailedSave != m_szFilePath);
}

int CProject::Save(const QString& path)
{
    return Write(path, true, true);
}

int CProject::Write(const QString& path, bool asked, bool tellFailure)
{
    if (!Host().PagesReady())
        return 0; // start-up not finished: there is nothing to save yet
    CIDPEx tree;
    WriteTree(tree);
    // Looked at again right before the new file takes the old one's place: another window
    // may have saved while this one wrote and forced its bytes to disk.
    bool changed = false;
    QCryptographicHash written(CDiskCopy::kFileDigest);
    CommitOutcome outcome;
    const auto mayReplace = [&] {
        changed = !m_DiskCopy.MayReplace(path, asked);
        return !changed;
    };
    // The store replaces the file only by a whole new one, so a failure leaves the old file.
    if (!tree.SaveFile(path, &written, mayReplace, &outcome,
                       asked ? CCommitLock::kWait : kAutoSaveLockWait)) {
        TellNotWritten(path, asked, tellFailure, changed, outcome.lockError);
        return 0;
    }
    m_szFailedSave.clear();
    // What this window wrote, not what the file holds by now.
    m_DiskCopy.Remember(path, {outcome.placed, written.result()}, TreeDigest(tree));
    if (m_Lock.Take(path))
        m_bHeldTold = false;
    Host().SetLastSaveTime(QDateTime::currentDateTime());
    Host().RefreshTitle();
    return 1;
}

// Another window's work is never saved over unasked, and a folder busy a moment is no failure:
// only a failure of the disk or the folder is kept, so that the saves after it are quiet.
void CProject::TellNotWritten(const QString& path, bool asked, bool tellFailure, bool changed,
                              int lockError)
{
    if (changed && !asked) {
        TellChangedOnDisk();
        return;
    }
    if (changed) {
        ShowMessage(Translate(QStringLiteral("Another program changed this file while this window "
                                             "was saving it:\n%1\nNothing was written. Save again "
                                             "to choose whether to overwrite it."))
                        .arg(path));
        return;
    }
    if (lockError == EWOULDBLOCK) {
        if (asked) {
            ShowMessage(
                Translate(QStringLiteral("The folder of this file is busy with another save:\n"
                                         "%1\nNothing was written. Try again in a moment, or "
                                         "save the project with Save As in another folder."))
                    .arg(path));
            return;
        }
        // A save on its own comes again at its next turn; one skipped turn is no news yet.
        if (m_DiskCopy.m_nBusySkips++ == 0)
            m_DiskCopy.m_FirstBusySkip = QDateTime::currentDateTime();
        else if (m_DiskCopy.m_nBusySkips == 2)
            TellNotSavedSince(path);
        return;
    }
    m_szFailedSave = path;
    if (!tellFailure)
        return;
    // A disk without room for the lock file is as full as one without room for the project.
    if (lockError == 0 || lockError == ENOSPC || lockError == EDQUOT) {
        ShowSaveFailed(path);
        return;
    }
    const QString lock = CCommitLock::PathIn(QFileInfo(WrittenPath(path)).absolutePath());
    if (lockError == EEXIST) {
        const QFileInfo other(lock);
        const QString kind = other.isSymLink() ? Translate(QStringLiteral("symbolic link"))
                             : other.isDir()   ? Translate(QStringLiteral("folder"))
                                               : Translate(QStringLiteral("special file"));
        ShowMessage(Translate(QStringLiteral("The folder of this file cannot be locked against "
                                             "saves of other windows:\n%1\nThe name of its lock "
                                             "file is taken by something else (%2):\n%3\nNothing "
                                             "was written. Remove it, or save the project with "
                                             "Save As in another folder."))
                        .arg(path, kind, lock));
        return;
    }
    ShowMessage(Translate(QStringLiteral("The folder of this file cannot be locked against saves "
                                         "of other windows:\n%1\nIts lock file cannot be used:\n"
                                         "%2\nNothing was written. Save the project with Save As "
                                         "in another folder."))
                    .arg(path, lock));
}

void CProject::TellNotSavedSince(const QString& path)
{
    QDateTime since = m_DiskCopy.Written();
    if (!since.isValid())
        since = m_DiskCopy.m_FirstBusySkip;
    ShowMessage(Translate(QStringLiteral("The folder of this project's file is busy with another "
                                         "save:\n%1\nThe project has not been saved since %2.\n"
                                         "The automatic saves keep trying. To save the project in "
                                         "another folder, use Save As."))
                    .arg(path, since.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
}

int CProject::Load(const QString& path)
{
    // The file held so far stays held until another one opened: a project given back after a
    // failed open keeps it, and no other window takes it meanwhile.
    Empty();
    if (!Host().PagesReady())
        return 0;
    CIDPEx tree;
    QCryptographicHash read(CDiskCopy::kFileDigest);
    FileStamp stamp;
    if (!tree.LoadFile(path, &read, &stamp)) {
        ShowMessage(Translate(QStringLiteral("File open failed")));
        return 0;
    }
    if (!ReadTree(tree))
        return 0;
    // Only a file that opened becomes the project's file; a failed one is never overwritten.
    m_szFilePath = path;
    m_bHeldTold = false;
    // What this window read, not what the file holds by now.
    m_DiskCopy.Remember(path, {stamp, read.result()}, ProjectDigest());
    if (FileHeldElsewhere())
        TellHeldElsewhere();
    Host().RefreshTitle();
    return 1;
}

int CProject::ReadTree(const CIDPEx& tree)
{
    Empty();
    QString version;
    tree.GetString("VER", version);
    if (version != kVersion) {
        ShowMessage(Translate(QStringLiteral("Data file Version Incorrect")));
        return 0;
    }
    ReadKeys(tree);
    RebuildSolarData();
    Host().SetSelectionMode(m_nSelection == 1 ? 1 : 0);
    Host().SetDetailedCalculation(m_nLoadCalculation == 0 ? 1 : 0);

    if (const CIDPEx* building = tree.GetChild("Building")) {
        const int count = NodeCount(building);
        for (int i = 0; i < count; ++i) {
            const CIDPEx* child = building->GetChild(FormatNumber("%d", i));
            if (!child)
                continue;
            auto floor = std::make_unique<CFloor>();
            floor->Load(child);
            m_FloorAr.push_back(std::move(floor));
        }
    }
    if (const CIDPEx* rows = tree.GetChild("RowListContent"))
        LoadRowList(m_RowList, rows, [this](const QString& floor, const QString& room) {
            return FindRoom(floor, room);
        });
    if (const CIDPEx* systems = tree.GetChild("UnitSystem"))
        LoadUnitSystems(systems);
    if (CControllerCatalogue* catalogue = Host().ControllerCatalogue())
        if (const CIDPEx* control = tree.GetChild("Control"))
            LoadControllerLists(*catalogue, control);
    return 1;
}
