#pragma once

#include <QList>
#include <QStringList>

class QTextDocument;

// The rows of a document's tables as laid out in pages, read from where their lines stand.

// A row's lines holding text: the pages they stand on (counted from 0) and how far down the
// first one starts.
struct PagedRow
{
    int table = 0; // counted from 1 in the document
    int row = 0;
    QList<int> pages;
    qreal top = 0;
    QStringList texts; // its cells' texts but for the joiners laid into them
    bool led = false;  // a cell of it led by an empty line: a strut that moves the row whole
};

// Each row below the head rows of each of the document's tables.
QList<PagedRow> PagedRows(QTextDocument& pages);

// The rows standing on more pages than one, each as "table <n> row <r>: <texts>".
QStringList SplitRows(QTextDocument& pages);
