/*
 * Turns the copies a selection makes of its objects into owned pointers and throws if the set is
 * incomplete.
 */
#include "commands/pages/PageCopies.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/mfc/CException.h"

std::vector<std::unique_ptr<DrawObject>> PageCopies::Duplicate(const Selection& originals)
{
    Selection copies(originals.GetDocument());
    const bool whole = originals.DuplicateInto(copies);
    std::vector<std::unique_ptr<DrawObject>> owned;
    // Ownership is taken before the check, so that the exception frees the copies already made.
    for (int i = 0; i < copies.GetCount(); ++i)
        owned.emplace_back(copies.GetAt(i));
    if (!whole)
        throw CInvalidArgException(u"the objects of the page could not be copied");
    return owned;
}
