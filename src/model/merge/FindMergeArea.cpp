/*
 * Finds a repeating area with a visitor that ends its walk at the first match.
 */
#include "model/merge/FindMergeArea.h"

#include "model/Spread.h"
#include "model/merge/MergeArea.h"
#include "model/visitors/Visitor.h"

namespace {

class FirstMergeAreaVisitor : public Visitor
{
public:
    int VisitMergeArea(MergeArea* area) override
    {
        Found = area;
        // Stopping here keeps a later area from replacing the one found.
        return Stop;
    }
    MergeArea* Found = nullptr;
};

} // namespace

MergeArea* FindMergeArea(Spread* spread)
{
    // A spread that is itself a repeating area is turned away before any walk begins.
    if (!spread || dynamic_cast<MergeArea*>(spread))
        return nullptr;
    FirstMergeAreaVisitor visitor;
    visitor.VisitSpread(spread);
    return visitor.Found;
}
