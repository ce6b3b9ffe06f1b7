#pragma once

// Helpers that the drawable's source files share; not for other classes.

#include "model/DrawObject.h"

namespace DrawObjectInternal {

// The width of the line a new object gets, and of the line a pen turned
// on again gets when no line was kept.
constexpr int kDefaultLineWidth = 750;

inline DrawObject* AsDrawObject(Tree* node)
{
    return node && node->IsDrawObject() ? static_cast<DrawObject*>(node) : nullptr;
}

inline const DrawObject* AsDrawObject(const Tree* node)
{
    return node && node->IsDrawObject() ? static_cast<const DrawObject*>(node) : nullptr;
}

// Calls f on each child drawable; the next sibling is taken first, so f may
// delete or move the child it is given.
template <typename F> void ForEachChildDrawObject(Tree* node, F&& f)
{
    for (Tree* child = node->GetFirstChild(); child;) {
        Tree* next = child->GetNextSibling();
        if (DrawObject* object = AsDrawObject(child))
            f(object);
        child = next;
    }
}

} // namespace DrawObjectInternal
