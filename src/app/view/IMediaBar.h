#pragma once

#include <memory>
#include <vector>

class IAlbum;
class MediaBarDropTarget;

// What the page's picture drop handlers ask of whoever holds them: the
// list they belong to (a handler for warped objects asks the others), the
// album pictures come from, and a refill of the album's grid.
class IMediaBar
{
public:
    using DropTargets = std::vector<std::unique_ptr<MediaBarDropTarget>>;

    virtual ~IMediaBar() = default;
    virtual DropTargets::const_iterator GetDropTargetsBegin() const = 0;
    virtual DropTargets::const_iterator GetDropTargetsEnd() const = 0;
    virtual IAlbum* GetCurrentAlbum() const = 0;
    virtual void RefillGrid() = 0;
};
