/*
 * Finds drawing objects by label with one recursive walk over the object tree, run either to its
 * end to gather the matches or up to the first one.
 */
#include "model/themegraphics/ThemeGraphicObjectSearch.h"

#include "model/DrawObject.h"

namespace ThemeGraphicObjectSearch {

namespace {
// Stops at the first match when first is set; answers whether it stopped.
bool Walk(std::vector<DrawObject*>& found, DrawObject* parent, const CString& label, bool recurse, bool first)
{
    if (!parent)
        return false;
    for (Tree* node = parent->GetFirstChild(); node; node = node->GetNextSibling()) {
        auto* child = dynamic_cast<DrawObject*>(node);
        // A node that is no DrawObject is passed over together with whatever lies beneath it.
        if (!child)
            continue;
        if (child->GetLabel() == label) {
            found.push_back(child);
            if (first)
                return true;
        }
        // A match was recorded before its subtree is entered, so a parent comes ahead of its
        // descendants; true is handed up through each level to end the whole walk.
        if (recurse && Walk(found, child, label, recurse, first))
            return true;
    }
    return false;
}
} // namespace

void FindObjectsByName(std::vector<DrawObject*>& found, DrawObject* parent, const CString& label, bool recurse)
{
    Walk(found, parent, label, recurse, false);
}

DrawObject* FindFirstObjectByName(DrawObject* parent, const CString& label, bool recurse)
{
    std::vector<DrawObject*> found;
    Walk(found, parent, label, recurse, true);
    return found.empty() ? nullptr : found.front();
}

bool HasObjectNamed(DrawObject* parent, const CString& label)
{
    return FindFirstObjectByName(parent, label, true) != nullptr;
}

} // namespace ThemeGraphicObjectSearch
