#pragma once

#include <QString>

class QObject;

// Ziriza's message boxes, through the interaction seam: warnings with one OK button and
// questions before anything is removed, captioned with the program's name.

void ZirizaMessage(QObject* owner, const QString& text);
// Yes or No; true for Yes.
bool ZirizaConfirm(QObject* owner, const QString& text);

// The texts shown by more than one editor.
inline const QString kDatabaseError = QStringLiteral("Database error");
inline const QString kTableExistsOrEmpty = QStringLiteral("表存在或为空!");
inline const QString kBadTableName = QStringLiteral("表名只能包含字母、数字和下划线!");
