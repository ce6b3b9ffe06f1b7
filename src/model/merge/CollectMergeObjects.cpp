/*
 * Gathers merge objects by sending a private visitor through the spread. The visitor holds a
 * reference to the caller's list and appends to it directly, so the list must outlive the walk;
 * the pointers give no ownership.
 */
#include "model/merge/CollectMergeObjects.h"

#include "model/Spread.h"
#include "model/visitors/Visitor.h"

namespace {

class MergeObjectCollector : public Visitor
{
public:
    explicit MergeObjectCollector(std::vector<DrawObject*>& objects) : m_Objects(objects)
    {
        // Objects on non-printing layers must be listed as well.
        SetSkipNonPrintingLayers(false);
    }
    int VisitMergeArea(MergeArea* area) override
    {
        m_Objects.push_back(VisitAsParent<DrawObject>(area));
        return Continue;
    }
    int VisitMergeHTMLFragment(MergeHTMLFragment* fragment) override
    {
        m_Objects.push_back(VisitAsParent<DrawObject>(fragment));
        return Continue;
    }

private:
    std::vector<DrawObject*>& m_Objects;
};

} // namespace

void CollectMergeObjects(Spread* spread, std::vector<DrawObject*>& objects)
{
    objects.clear();
    if (!spread)
        return;
    MergeObjectCollector collector(objects);
    collector.VisitSpread(spread);
}
