#pragma once

#include <QString>
#include <QStringList>

// A field that holds a number in every record takes numbers only: the programs compute with
// it and would read any other text as 0. True when the text may go into a field whose records
// hold these texts: a finite number with a decimal point, blanks around it allowed, or any
// text where a record already holds another.
bool FitsNumberColumn(const QStringList& column, const QString& text);
