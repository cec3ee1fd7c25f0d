#pragma once

class CControllerPage;
class CDrawingPage;
class CEndPage;
class CIUGroupPage;
class CIUSelectionPage;
class CLoadPage;
class COUSelectionPage;
class CResultPage;
class CWiringPage;
class QWidget;

// Creates the pages of the wizard's later steps (and runs the product-database browser) for the
// main window, each as a hidden child of the given parent (the main window), in the main window's
// order. The program's factory is vantro/PageFactory.cpp; tests give the window pages of their own.
class IPageFactory
{
public:
    virtual ~IPageFactory() = default;
    virtual CDrawingPage* CreateDrawingPage(QWidget* parent) const = 0;
    virtual CLoadPage* CreateLoadPage(QWidget* parent) const = 0;
    virtual CIUSelectionPage* CreateIUSelectionPage(QWidget* parent) const = 0;
    virtual CIUGroupPage* CreateIUGroupPage(QWidget* parent) const = 0;
    virtual COUSelectionPage* CreateOUSelectionPage(QWidget* parent) const = 0;
    virtual CResultPage* CreateResultPage(QWidget* parent) const = 0;
    virtual CWiringPage* CreateWiringPage(QWidget* parent) const = 0;
    virtual CControllerPage* CreateControllerPage(QWidget* parent) const = 0;
    virtual CEndPage* CreateEndPage(QWidget* parent) const = 0;
    // The product-database browser, run modally: mode 0 views, 1 allows editing.
    virtual void RunBrowseDlg(QWidget* parent, int mode) const = 0;
};
