#pragma once

#include <QString>

// The two secrets of the databases, settings of the program folder's settings file and
// nowhere else. A missing one is told to the user and gives an empty text, which opens no
// delivered database and matches no access code. Neither is ever shown, logged or put into an
// error text.

QString DatabasePassword();   // setting "Database/Password"
QString ModifyDatabaseCode(); // setting "Database/ModifyCode": the "Modify database" access code

// "Provider=Vantro.SQLCipher;Data Source=<program folder>\<fileName>;Jet OLEDB:Database
// Password=<DatabasePassword()>", the text every program connects with.
QString DatabaseConnectionText(const QString& fileName);
