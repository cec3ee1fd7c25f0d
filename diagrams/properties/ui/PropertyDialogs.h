#pragma once

#include <memory>

class CEquipmentMap;
class CInUnitMap;
class IPipingCalculationHost;
class IPropertyDialog;
class QWidget;

// Where the piping editor gets the property dialogs of its views. editor: the editor that
// repaints, lays out and calculates after an edit; not owned, may be none.

// The dialog of a node by its kind: outdoor unit, indoor unit, branch joint, four-way
// distributor or MS box; none for an empty slot or a unit outside the tree's kinds.
std::unique_ptr<IPropertyDialog> MakeNodePropertyDialog(CEquipmentMap& node,
                                                        IPipingCalculationHost* editor);
// The dialog of the pipe from the node up to its parent.
std::unique_ptr<IPropertyDialog> MakePipePropertyDialog(CEquipmentMap& node,
                                                        IPipingCalculationHost* editor);
// An indoor unit just dropped into a project drawn directly: its dialog run modally. True
// when the user confirmed it (the drop stays), false when the drop is to be undone.
bool RunDroppedIndoorUnitDialog(CInUnitMap& node, IPipingCalculationHost* editor, QWidget* parent);
