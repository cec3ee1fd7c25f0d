#pragma once

#include "core/base/tests/PrintQString.h"
#include "core/services/Language.h"
#include "core/services/ProductIndex.h"
#include "core/testing/InteractionRecorder.h"
#include "core/testing/TempProgramFolder.h"
#include "dbaccess/AdoConnection.h"
#include "diagrams/piping/PipingCalculation.h"
#include "diagrams/piping/PipingCalculationHost.h"
#include "project/Project.h"
#include "selection/tests/DeliveredCatalogue.h"

#include <QHash>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// One node of a worked example: where it hangs, what it is, its pipe to its parent.
struct NodeSpec
{
    const char* name;
    int kind;           // kIndoorUnit, kBranchJoint, kDistributor, kMsBox
    const char* parent; // "OU" for the outdoor unit
    int slot;
    const char* product; // indoor units: product of the system's series
    const char* model;
    double length;
    double height = 0; // against the outdoor unit
    int elbows = 0;
    int oilTraps = 0;
};

// A system of the delivered catalogue built from its node table, its nodes by name.
struct Example
{
    CUnitSystem* system = nullptr;
    QHash<QString, CEquipmentMap*> nodes;
    CEquipmentMap* operator[](const char* name) const
    {
        return nodes.value(QString::fromLatin1(name));
    }
};

// A change made to a worked example before it is calculated.
using Change = std::function<void(const Example&)>;
Change SetLength(const char* name, double metres);
Change SetLengths(const std::vector<std::pair<const char*, double>>& lengths);
Change SetHeights(const std::vector<const char*>& names, double height);
Change Both(const Change& first, const Change& second);

// An example changed to reach one of its limits, and the message its calculation ends with
// (empty: it passes); what the tree shows afterwards where the test looks at it.
struct LimitCase
{
    const char* what;
    Change change;
    const char* message;
    QString after = {};
};

// The three worked examples on the catalogue delivered beside the programs, in an empty
// project (design conditions of a new project).
class WorkedExamples : public DeliveredCatalogue
{
public:
    // Sizes of a pipe as "liquid/gas/second gas".
    static QString Sizes(const CEquipmentMap* node);

protected:
    void SetUp() override;
    void TearDown() override;

    Example Build(const char* product, const char* series, const char* model,
                  const std::vector<NodeSpec>& nodes);
    Example HeatPump();
    Example Combination();
    Example HeatRecovery();

    // What the catalogue charges per metre of a liquid size, or per part, in a charge set.
    static double Charge(const char* set, const char* style, const QString& pipetype);
    // The catalogue's figures a hand calculation rests on: {style, size or part, kg}, -1 for
    // none.
    struct ChargeFigure
    {
        const char* style;
        const char* pipetype;
        double kg;
    };
    static void ExpectCharges(const char* set, const std::vector<ChargeFigure>& figures);
    // Calculates the example with sizing: true when it passed and showed nothing.
    bool CalculatedQuietly(const Example& example);
    // The pipes' sizes and the parts' models of the named nodes.
    static void ExpectSizes(const Example& example, const QHash<QString, QString>& sizes);
    static void ExpectModels(const Example& example, const QHash<QString, QString>& models);
    // Each case on a new example, calculated with sizing: its outcome and message, and what
    // `after` shows of the tree when given.
    void ExpectOutcomes(const std::function<Example()>& build, const std::vector<LimitCase>& cases,
                        const std::function<QString(const Example&)>& after = {});

    InteractionRecorder user;
    std::unique_ptr<CProject> project;
    // The available capacities from the performance tables; nothing drawn or shown.
    IPipingCalculationHost host;
    CPipingCalculation calculation{&host};
};
