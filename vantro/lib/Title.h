#pragma once

#include <QString>

// The main window's title: the translated product title, then " - [name]" when the project
// has a name and " - [path]" when it has a file.
QString MainWindowTitle(const QString& productTitle, const QString& projectName,
                        const QString& filePath);
