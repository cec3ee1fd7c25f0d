#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class CBranchMap;
class CEquipmentMap;
class CMP2Map;
class CUnitSystem;
struct PIPE;

// Sizes every pipe of the system and the models of its joints and MS boxes from the outdoor
// unit's pipe rule (reloaded first); the main pipe takes the larger of what the outdoor unit
// and the connected indoor units ask for.
void SizePipes(CUnitSystem& system);

// Pipe numbers (every node but the outdoor unit, from 1) and the numbers of outdoor units,
// indoor units, joints and MS boxes within their kind, in list order.
void NumberPipes(CUnitSystem& system);

// Empties every pipe size the rule gave (the rule is reloaded first); the sizes chosen by hand
// stay, with their marks, and so do models, lengths and numbers.
void ClearPipeSizes(CUnitSystem& system);

// The rows a joint is sized from and its models chosen among: a joint feeding MS boxes carries
// three pipes (kRowJointToMs), any other two (kRowJoint).
int JointRowStyle(const CMP2Map& joint);

// Whether the pipe to a node carries a second gas pipe, by the rows it is sized from, whatever
// they gave: an MS box's and that of a joint feeding MS boxes do, and in a three-pipe system the
// main pipe into a joint or an indoor unit.
bool CarriesSecondGas(const CUnitSystem& system, const CEquipmentMap& node);

// The sizes chosen in the pipe dialog and the models chosen in the node dialogs, taken before
// a sizing and put back after it (or after a full sizing that failed), so that a sizing after
// an edit leaves the user's own choices as they were, as far as the tree still takes them.
class CHandChoices
{
public:
    explicit CHandChoices(const CUnitSystem& system);
    // Right after the rule sized the tree as it is now: a second gas chosen by hand for a pipe
    // that carries none (and got none from the rule) goes, and a joint model chosen for the
    // other number of pipes gives way to the rule's; their marks go with them.
    void FitToTree(CUnitSystem& system);
    // Each choice kept, only the kinds of size the user chose, and its mark; the user is told of
    // the models FitToTree replaced.
    void Restore() const;

private:
    struct Sizes
    {
        CEquipmentMap* node;
        int kinds; // HandSize bits
        QString liquid, gas, gas1;
    };
    struct Model
    {
        CBranchMap* node;
        QString model;
    };
    std::vector<Sizes> m_Sizes;
    std::vector<Model> m_Models;
    QStringList m_Replaced; // "(number) hand model → rule's model"
};

// Every size and model counts as the rule's again (a full sizing replaces them all).
void ForgetHandChoices(CUnitSystem& system);

// The first node after the outdoor unit whose pipe has no liquid or no gas size, or no second
// gas size where it carries one; none when every pipe is sized.
CEquipmentMap* FindUnsizedPipe(const CUnitSystem& system);

// Pipe sizes are equal whatever diameter sign they are written with.
bool SameSize(const QString& a, const QString& b);
