#pragma once

#include <QApplication>

// The price-list editor's application: shows its one window and ends when it closes.
class CLedgraApp : public QApplication
{
public:
    CLedgraApp(int& argc, char** argv);
    int InitInstance();
};
