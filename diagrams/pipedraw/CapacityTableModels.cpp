#include "diagrams/pipedraw/CapacityTableModels.h"

#include "core/services/OutUnit.h"

QStringList CapacityTableModels(const COutUnit& unit)
{
    QStringList models = unit.GetModelList().split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (models.size() <= 1)
        models << unit.m_szModel;
    return models;
}
