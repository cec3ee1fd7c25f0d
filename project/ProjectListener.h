#pragma once

class CFloor;
class CRoom;

// What the project is about to free: one room, one floor with its rooms, or everything when
// the project is emptied for a new or opened one.
struct ProjectDeletion
{
    const CRoom* room = nullptr;
    const CFloor* floor = nullptr;
    bool everything = false;

    // Whether a held pointer is among what goes; a room goes with its floor.
    bool Covers(const CRoom* held) const;
    bool Covers(const CFloor* held) const { return held && (everything || held == floor); }
};

// A holder of a current or marked room or floor: a page or an editor. The project tells every
// listener before it frees such an object, so none keeps a pointer to freed memory. Listeners
// add themselves to the project and remove themselves when they go. (Systems have one holder,
// the project's current system.)
class IProjectListener
{
public:
    virtual ~IProjectListener() = default;
    virtual void ProjectDeleting(const ProjectDeletion& what) = 0;
};
