#pragma once

#include <QHash>
#include <QString>
#include <functional>

class CEquipmentMap;
class CUnit;
class CUnitSystem;

// Piping trees written as text, so a test states a tree and the tree it expects in one line:
//   OU(J(I28@a, J(I56, _):5))
// OU the outdoor unit; J(right, left) a branch joint; D(outlets...) a distributor with four
// outlets, D2(...) one whose count is 2; M(child) an MS box; I<model> an indoor unit (its
// rated cooling is the model's number / 10, so I71 is 7.1 kW); _ an empty slot. Slots not
// written are empty. ":<m>" gives the pipe length when it is not 3 m, "@<name>" names the node
// (both may also stand before a node's children).

// Builds the tree below the system's root in list order (each parent before its children).
// The units come from makeUnit, called with the model; the system adds them as it adds
// any node (drawn directly, each gets a row). Returns the named nodes.
QHash<QString, CEquipmentMap*> BuildTree(CUnitSystem& system, const QString& text,
                                         const std::function<CUnit*(const QString&)>& makeUnit);

// The tree as text, every distributor with its four outlets, lengths only where not 3 m.
QString TreeText(const CUnitSystem& system);

// Empty when every real node of the tree is in the system's list once and the list holds
// nothing else, every parent link matches the slot the node hangs in and no slot is null;
// else what is wrong.
QString TreeFault(const CUnitSystem& system);
