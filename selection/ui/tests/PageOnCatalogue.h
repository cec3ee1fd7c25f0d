#pragma once

#include "selection/tests/DeliveredCatalogue.h"
#include "selection/ui/tests/SelectionProject.h"

#include <memory>

// A selection page on the delivered catalogue, made over the office and the hall once
// AddRows has given them their rows; its owner window is shown, the page itself not.
template <typename Page>
class PageOnCatalogue : public DeliveredCatalogue, protected SelectionProject
{
protected:
    void SetUp() override
    {
        DeliveredCatalogue::SetUp();
        if (IsSkipped())
            return;
        AddOfficeAndHall();
        AddRows();
        main.window.show();
        page = std::make_unique<Page>(&main.window);
        page->resize(960, 580);
    }
    void TearDown() override
    {
        page.reset();
        DeliveredCatalogue::TearDown();
    }

    virtual void AddRows() = 0;

    std::unique_ptr<Page> page;
};
