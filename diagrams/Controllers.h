#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CIDPEx;

// One controller of the catalogue read from _ControlSystem, with the project's choice of it.
class CControlStyle
{
public:
    QString m_szKind;
    QString m_szBmp;
    QString m_szLinkBmp;
    QString m_szModel;
    int m_nMaxUnitNum = 0;
    int m_nLinkUnitMode = 0;
    int m_bSelect = 0;
    QString m_szControlName;
    QString m_szNotice;
    int m_nNum = 0; // how many the project needs
    int m_bIsShow = 1;
    int m_bIsDraw = 0;
    int m_bSelectDefault = 0; // the table's bSelect, so a new or opened project starts from it
};

// The catalogue of the controller page: indoor-unit controllers, central controllers and
// gateways, building-management interfaces, each in table order.
struct CControllerCatalogue
{
    QList<CControlStyle> m_ControllerAr;
    QList<CControlStyle> m_CentrAr;
    QList<CControlStyle> m_NetWorkAr;
};

// Fills the catalogue from the product database's _ControlSystem; empty when the table gives
// no rows.
void LoadControllerCatalogue(CControllerCatalogue& catalogue);
// Counts back to 0 and selections back to the table's, so no project inherits another's.
void ResetControllerChoices(CControllerCatalogue& catalogue);
// Lists 2 and 3 under "m_CentrAr" and "m_NetWorkAr": name, selection and count by position.
void SaveControllerLists(const CControllerCatalogue& catalogue, CIDPEx* control);
// Reads back by position into the catalogue's own entries; missing items and keys leave
// entries as they are, stored items beyond the catalogue are ignored.
void LoadControllerLists(CControllerCatalogue& catalogue, const CIDPEx* control);
// The first entry of that model over lists 1, 2, 3; a default record when none has it.
CControlStyle FindControllerStyle(const CControllerCatalogue& catalogue, const QString& model);
// The picture of that model in the bmp folder; empty when no entry has the model.
QString GetControllerBmpPath(const CControllerCatalogue& catalogue, const QString& model);
// The larger picture ("_" before the name) when that file exists, else the plain one.
QString GetControllerPicturePath(const CControllerCatalogue& catalogue, const QString& model);
// The translated name, a line break and the translated notice; empty for an unknown model.
QString GetControllerNotice(const CControllerCatalogue& catalogue, const QString& model);
// The link pictures of the shown building-management, then central entries in use, each once.
void CollectControllerPictures(QStringList& pictures, const CControllerCatalogue& catalogue);
// Entries of the units' controllers that are selected and in use.
int CountUsedControllers(const CControllerCatalogue& catalogue);
// Entries selected over all three lists.
int CountSelectedControllers(const CControllerCatalogue& catalogue);
// The selected entries the project needs (counted above 0), lists 1, 2, 3 in order: the
// controller lines of every document. An entry ticked by default but counted 0 is nobody's
// choice.
QList<const CControlStyle*> NeededControllers(const CControllerCatalogue& catalogue);
