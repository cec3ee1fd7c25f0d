#pragma once

#include <QApplication>

// The product-database editor's application: shows its main window and ends when it closes.
class CManageApp : public QApplication
{
public:
    CManageApp(int& argc, char** argv);
    // The exit code: 0 after the main window closed, 1 when the database could not be opened.
    int InitInstance();
};
