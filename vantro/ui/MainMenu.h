#pragma once

class CVantroDlg;
class QMenu;

// The program menu of the MAIN buttons: the file commands, the save settings, the unit
// settings, the product database (viewing, and editing behind the access code) and Close,
// each with its translated text and a coloured swatch.
void BuildMainMenu(QMenu& menu, CVantroDlg& window);
