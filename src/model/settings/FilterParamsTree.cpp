/*
 * Finds or replaces the first set of a type in a tree of filter settings. Both walks test a set
 * before its children and go depth first, so they settle on the same one. Replacing builds a new
 * tree and leaves the given one unchanged.
 */
#include "model/settings/FilterParamsTree.h"

#include <memory>

#include "platform/raster/CCompositeFilterParams.h"

const CFilterParams* FindFilterParamsOfType(const CFilterParams* tree, int type)
{
    if (!tree)
        return nullptr;
    if (tree->GetType() == type)
        return tree;
    const auto* composite = dynamic_cast<const CCompositeFilterParams*>(tree);
    if (!composite)
        return nullptr;
    for (int i = 0; i < composite->GetCount(); ++i)
        if (const CFilterParams* found = FindFilterParamsOfType(composite->GetAt(i), type))
            return found;
    return nullptr;
}

CFilterParams* FindFilterParamsOfType(CFilterParams* tree, int type)
{
    // The cast to const selects the other overload; without it the function would call itself
    // endlessly.
    return const_cast<CFilterParams*>(FindFilterParamsOfType(static_cast<const CFilterParams*>(tree), type));
}

namespace {

CFilterParams* Replace(std::unique_ptr<CFilterParams>& replacement, const CFilterParams* tree)
{
    // The whole recursion shares one pointer. Releasing it empties it, so later sets of this type
    // fail the test and are cloned.
    if (replacement && tree->GetType() == replacement->GetType())
        return replacement.release();
    const auto* composite = dynamic_cast<const CCompositeFilterParams*>(tree);
    if (!composite)
        return tree->Clone();
    auto result = std::make_unique<CCompositeFilterParams>();
    for (int i = 0; i < composite->GetCount(); ++i)
        result->Add(Replace(replacement, composite->GetAt(i)));
    return result.release();
}

} // namespace

CFilterParams* ReplaceFilterParams(CFilterParams* replacement, const CFilterParams* tree)
{
    // Owned from the start, so the replacement is also deleted when the tree is null.
    std::unique_ptr<CFilterParams> owned(replacement);
    if (!tree)
        return nullptr;
    return Replace(owned, tree);
}
