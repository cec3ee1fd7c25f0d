#pragma once

#include <QApplication>

// Vantro's application: runs the main window and ends when it closes.
class CVantroApp : public QApplication
{
public:
    CVantroApp(int& argc, char** argv);
    // The process's exit code: 0 after a normal end, 1 when the program could not start.
    int InitInstance();
};
