#pragma once

#include <QString>

class CEquipmentMap;
class CMP2Map;
class COutUnit;
class CPipePermittedPara;
class CUnitSystem;

// The name of the permitted-limits rule of the outdoor unit: its own, else its pipe rule's,
// where some pipe rules name smaller units' limits by their capacity.
QString ChoosePermittedRuleName(const COutUnit& unit);

// The first branch joint in list order; none when the system has no joint.
CMP2Map* FindFirstBranchJoint(const CUnitSystem& system);

enum class Enlarge
{
    No, // check only: the sizes stay as they are
    Yes,
};

// The extra length rules of the outdoor unit's limits: 1 when they are met (with Enlarge::Yes
// the branch pipes after the first joint may have been enlarged), 0 when they are not (the
// output text holds the lines shown to the user) or when the limits carry no extra rules.
int CheckPipeLengthRules(CUnitSystem& system, QString& output, Enlarge enlarge);
// The same with the limits the calculation has loaded already.
int CheckPipeLengthRules(CUnitSystem& system, const CPipePermittedPara& limits, QString& output,
                         Enlarge enlarge);

// The rules enlarge and limit the rule's sizes: a size the user chose by hand (its mark on the
// pipe) stays as chosen, and it is what limits the joints below it.
//
// One size up for every joint below the joint, reached through joints, left side first: all
// three pipes, or the liquid pipe alone.
void EnlargeBranchPipes(CMP2Map& joint);
void EnlargeBranchLiquid(CMP2Map& joint);
// The joints below the joint no larger than their parent joint: every size of the joint's own
// children, the liquid size further down. As many steps down as it takes.
void LimitBranchPipes(CMP2Map& joint);
void LimitBranchLiquid(CMP2Map& joint);
