#pragma once

#include <QString>

// Where the program's files lie. The program folder holds the programs, the databases, the
// pictures and templates, and everything the programs write below it.

// The folder of the running program, without a trailing separator.
QString GetAppDirectory();

// Tests run their code against a temporary program folder; an empty text restores the
// folder of the running program.
void SetAppDirectory(const QString& dir);

enum class PathUse
{
    Read,  // nothing is created; a missing component keeps its spelling
    Write, // missing folders are created as spelled, so the file can be written
};

// Turns a path below the program folder written with backslashes ("result\image\System0.emf")
// into a real path. Each component is matched against what exists without regard to case, so
// "RESULT\result.htm" and "result\image" end in one folder. An absolute path is resolved the
// same way from its root.
QString ResolveAppPath(const QString& path, PathUse use = PathUse::Read);

// ResolveAppPath for a path below a folder that is taken as it is spelled: only the path's
// own components are looked up.
QString ResolvePathBelow(const QString& folder, const QString& path, PathUse use = PathUse::Read);

// A file the program writes in a folder below base and finds again by the name it gave it:
// the folder is resolved (and made, as spelled, where missing) as ResolvePathBelow does, the
// name is taken as it is. A folder of many files is not listed for each name not yet written
// there.
QString FileToWriteBelow(const QString& base, const QString& folder, const QString& name);

// How many path components ResolveAppPath has looked up on disk; for tests.
int AppPathLookups();

// The file-name part of a path given with either separator.
QString FileNameOfPath(const QString& path);
