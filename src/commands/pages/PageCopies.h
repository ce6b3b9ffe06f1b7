#pragma once

#include <memory>
#include <vector>

class DrawObject;
class Selection;

// Deep copies of the objects of a page, one for each original in its
// order, owned until the caller places them; a copy that cannot be made
// fails the whole copy (a page copy that silently lost objects would be
// wrong and could not pair copies with their originals).
class PageCopies
{
public:
    // Throws CInvalidArgException, with every copy freed, when an object
    // cannot be copied.
    static std::vector<std::unique_ptr<DrawObject>> Duplicate(const Selection& originals);
};
