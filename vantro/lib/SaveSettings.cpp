#include "vantro/lib/SaveSettings.h"

#include "core/base/AppPaths.h"
#include "core/base/IDPEx.h"
#include "core/base/Messages.h"

#include <utility>

bool CSaveSettings::TimerShouldSave(bool projectHasFile, qint64 now) const
{
    if (!projectHasFile || m_bSaveAuto == 0 || m_nSaveStyle != 0)
        return false;
    const qint64 elapsed = now - m_tLastSave;
    return elapsed / 60.0 >= m_nMintues;
}

void CMainSettings::Read(const CIDPEx& tree)
{
    tree.GetString("Language", m_szLanguage);
    tree.GetInt("m_nSaveStyle", m_Save.m_nSaveStyle);
    tree.GetDouble("m_nMintues", m_Save.m_nMintues);
    tree.GetInt("m_bSaveAuto", m_Save.m_bSaveAuto);
    tree.GetInt("DrawMode", m_nDrawMode);
}

void CMainSettings::Write(CIDPEx& tree) const
{
    tree.SetString("Language", m_szLanguage);
    tree.SetInt("m_nSaveStyle", m_Save.m_nSaveStyle);
    tree.SetDouble("m_nMintues", m_Save.m_nMintues);
    tree.SetInt("m_bSaveAuto", m_Save.m_bSaveAuto);
    tree.SetInt("DrawMode", m_nDrawMode);
}

QString DefaultIniPath()
{
    return ResolveAppPath(QStringLiteral("default.ini"), PathUse::Write);
}

void UpdateDefaultIni(const std::function<void(CIDPEx& ini)>& write)
{
    static QString failed; // the file whose failure the user was last told
    const QString path = DefaultIniPath();
    CIDPEx ini;
    ini.LoadFile(path);
    write(ini);
    if (ini.SaveFile(path))
        failed.clear();
    else if (std::exchange(failed, path) != path)
        ShowSaveFailed(path);
}
