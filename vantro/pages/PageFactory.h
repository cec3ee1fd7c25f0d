#pragma once

#include "vantro/ui/PageFactory.h"

// The pages Vantro shows for the steps after the project page.
class CVantroPageFactory final : public IPageFactory
{
public:
    CDrawingPage* CreateDrawingPage(QWidget* parent) const override;
    CLoadPage* CreateLoadPage(QWidget* parent) const override;
    CIUSelectionPage* CreateIUSelectionPage(QWidget* parent) const override;
    CIUGroupPage* CreateIUGroupPage(QWidget* parent) const override;
    COUSelectionPage* CreateOUSelectionPage(QWidget* parent) const override;
    CResultPage* CreateResultPage(QWidget* parent) const override;
    CWiringPage* CreateWiringPage(QWidget* parent) const override;
    CControllerPage* CreateControllerPage(QWidget* parent) const override;
    CEndPage* CreateEndPage(QWidget* parent) const override;
    void RunBrowseDlg(QWidget* parent, int mode) const override;
};
