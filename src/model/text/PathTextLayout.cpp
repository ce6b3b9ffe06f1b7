/*
 * Ties a layout to the path text object that shows it. Changed columns and ranges are handed to
 * PathTextVBBox, which visits the text on the curve, and the rectangle passed in is ignored.
 */
#include "model/text/PathTextLayout.h"

#include "model/text/PathTextFieldExpander.h"
#include "model/text/PathTextObject.h"
#include "model/text/PathTextVBBox.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(PathTextLayout, BaseLayout, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 0;
} // namespace

PathTextLayout::PathTextLayout() : PathTextLayout(nullptr) {}

PathTextLayout::PathTextLayout(PathTextObject* owner) : m_pOwner(owner)
{
    SetIsArtistic(true);
    // Paragraphs run on round a closed path.
    SetFieldExpander(Kernel::CPtr<Story::CFieldExpander>(new PathTextFieldExpander));
}

DrawObject* PathTextLayout::GetObjectForColumn(Story::CColumn*, void*)
{
    return m_pOwner;
}

void PathTextLayout::InvalidateColumnArea(void* view, int, int, Story::CColumn* column, const CRect&)
{
    // A temporary visitor does the work for this view; without a column there is nothing to visit.
    if (column)
        PathTextVBBox(view).VisitColumn(*column);
}

void PathTextLayout::InvalidateRange(const Story::CLayPos& from, const Story::CLayPos& to)
{
    PathTextVBBox().VisitRange(from, to);
}

void PathTextLayout::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    Story::CLayout::Serialize(ar);
    if (ar.IsStoring()) {
        // The owner is stored as an object reference and read back as one, so the link between
        // layout and object survives loading.
        ar.WriteObject(m_pOwner);
        return;
    }
    m_pOwner = static_cast<PathTextObject*>(ar.ReadBackReference(RUNTIME_CLASS(PathTextObject), true));
}
