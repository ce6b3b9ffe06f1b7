/*
 * Measures nesting by walking the tree: down with a list of pending nodes, up along the parents.
 * Spreads and layers are passed through without taking a level, so a drawable directly on a layer
 * sits at level 1. CheckFits joins the two measures, levels above and height, and throws when
 * their sum passes the archive's limit.
 */
#include "model/ObjectNesting.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/Tree.h"
#include "platform/kernel/DocumentLimitException.h"

// Ties the depth CheckFits tests to the limit its exception names; changing one alone stops the
// build.
static_assert(Tree::kMaxArchiveDepth == Kernel::MaxOf(Kernel::DocumentLimit::ObjectTreeDepth));

namespace {

// A drawable that counts a level: spreads and layers, drawables too, hold
// the levels and take none.
const DrawObject* AsNested(const Tree* node)
{
    if (dynamic_cast<const Spread*>(node) || dynamic_cast<const Layer*>(node))
        return nullptr;
    return dynamic_cast<const DrawObject*>(node);
}

// The deepest level below start, start's own level given; children and
// hidden objects one level deeper than their holder.
int DeepestFrom(const Tree* start, int startLevel)
{
    int deepest = 0;
    std::vector<std::pair<const Tree*, int>> pending{{start, startLevel}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        const DrawObject* object = AsNested(node);
        if (object) {
            deepest = std::max(deepest, level);
            for (const Tree* hidden = object->GetHiddenObject(); hidden; hidden = hidden->GetNextSibling())
                pending.emplace_back(hidden, level + 1);
        }
        // A group at level 2 puts its members at 3; below a spread or layer the count begins at 1,
        // whatever level that node was given.
        for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling())
            pending.emplace_back(child, object ? level + 1 : 1);
    }
    return deepest;
}

} // namespace

int ObjectNesting::Height(const Tree* object)
{
    return object ? DeepestFrom(object, 1) : 0;
}

int ObjectNesting::LevelsAbove(const Tree* object)
{
    int levels = 0;
    for (const Tree* node = object ? object->GetParent() : nullptr; AsNested(node); node = node->GetParent())
        ++levels;
    return levels;
}

int ObjectNesting::DeepestLevel(const Tree* root)
{
    return root ? DeepestFrom(root, 1) : 0;
}

void ObjectNesting::CheckFits(int levelsAbove, int height)
{
    // Exactly the limit still fits: 2 levels above and a height of 3 need 5.
    if (levelsAbove + height > Tree::kMaxArchiveDepth)
        throw Kernel::DocumentLimitException(Kernel::DocumentLimit::ObjectTreeDepth);
}
