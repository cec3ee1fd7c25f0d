#pragma once

#include <QString>

// The start screen's NEW and OPEN icons for a language name (compared exactly): a language of
// its own gets the icons with its letters, any other name the plain ones.
struct CFileButtonIcons
{
    QString newIcon;
    QString openIcon;
};
CFileButtonIcons StartScreenIcons(const QString& language);
