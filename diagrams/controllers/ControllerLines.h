#pragma once

#include <QList>
#include <QString>

struct CControllerCatalogue;
class CInUnitMap;
class CProject;

// The indoor-unit grid of the controller page: line r (1, 2, ...) is the project's indoor-unit
// node r - 1, counted over the systems in order and within a system over its nodes in list
// order; line 0 holds the titles and is no unit.

enum ControllerColumn
{
    kCtlNumber = 0,
    kCtlSystem,
    kCtlUnit,
    kCtlType,
    kCtlModel,
    kCtlPicture,
    kCtlController,
    kCtlName,
    kCtlColumnCount
};

// The node of a line; none for the title line or past the last unit.
CInUnitMap* ControllerLineNode(const CProject& project, int line);

// The three controller cells of a model: its picture, the model, its translated name; all
// empty for no controller.
struct ControllerCells
{
    QString picture;
    QString model;
    QString name;
};
ControllerCells ControllerCellsOf(const CControllerCatalogue& catalogue, const QString& model);

// What one line shows.
struct ControllerLine
{
    QString system;
    QString unit; // the unit's label
    QString typePicture;
    QString unitModel;
    ControllerCells controller;
};
// Every line after the titles, in order.
QList<ControllerLine> ControllerLines(const CProject& project,
                                      const CControllerCatalogue& catalogue);
