#pragma once

#include <QString>

// Deletes every file and subfolder inside the folder and keeps the folder itself. A symbolic
// link is removed as a link: what it points to, inside or outside, is never touched.
// Failures to delete are ignored.
void DeleteFolder(const QString& folder);
