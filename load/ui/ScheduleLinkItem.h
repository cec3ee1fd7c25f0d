#pragma once

#include "load/HourSeries.h"
#include "platform/widgets/OptionTreeItems.h"

// The schedule row of the people, equipment and light pages: a link that opens the schedule
// editor on the row's 24 hourly percentages and takes them back after OK.
class CScheduleLinkItem : public COptionTreeItemHyperLink
{
public:
    CScheduleLinkItem();

    HourSeries m_dHours;

protected:
    void OnLinkClick() override;
};
