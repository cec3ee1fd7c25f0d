#pragma once

#include <string>
#include <vector>

// Work on a folder through its open descriptor, never through its name: whatever another
// process renames or swaps for a link meanwhile leads nowhere else.

// The names in the open folder ("." and ".." left out), read through a descriptor of their
// own, so that the folder's is left as it was; empty where it cannot be read.
std::vector<std::string> FolderEntries(int folder);

// Removes everything inside the open folder and keeps the folder. Each subfolder is opened
// from its parent's descriptor, never through a link, emptied and removed relative to it; a
// link is removed as a link; a file system mounted, or a folder bound, inside is not entered.
// Nothing outside the folder is touched, whatever is swapped in while it runs. What cannot be
// removed is passed over.
void EmptyFolder(int folder);
