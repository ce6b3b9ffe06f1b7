// The document's operations over its stories' layouts.

#include "document/DornelDoc.h"

#include <functional>
#include <set>

#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/BaseLayout.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/NoteLayout.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/StoryLayoutList.h"
#include "platform/story/atts/CIndexAtts.h"
#include "platform/story/atts/CTocAtts.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

// Each layout of each story of the root, in story order.
void ForEachLayout(Story::CRoot* root, const std::function<void(BaseLayout&)>& action)
{
    StoryLayoutList* list = StoryLayoutList::Of(root);
    if (!list)
        return;
    for (int s = 0; s < root->GetStoryCount(); ++s)
        for (const Kernel::CPtr<BaseLayout>& layout : list->GetLayouts(root->GetStory(s)))
            if (layout)
                action(*layout);
}

// A layout that knows the object showing each of its columns (a note
// layout asks the frame layout it stands in).
bool ShowsItsColumns(const BaseLayout& layout)
{
    return dynamic_cast<const FrameLayout*>(&layout) || dynamic_cast<const NoteLayout*>(&layout) ||
           dynamic_cast<const ArtTextLayout*>(&layout) || dynamic_cast<const PathTextLayout*>(&layout);
}

} // namespace

DrawObject* DornelDoc::GetFrameOfColumn(Story::CColumn* column) const
{
    auto* layout = dynamic_cast<BaseLayout*>(column ? column->GetLayout() : nullptr);
    if (!layout)
        return nullptr;
    if (ShowsItsColumns(*layout))
        return layout->GetObjectForColumn(column, nullptr);
    // Another kind: the object showing the story's first layout.
    StoryLayoutList* list = StoryLayoutList::Of(m_pStoryRoot.get());
    Story::CStory* story = layout->GetStory();
    if (!list || !story)
        return nullptr;
    const std::vector<Kernel::CPtr<BaseLayout>> layouts = list->GetLayouts(story);
    if (layouts.empty() || layouts.front().get() == layout || layouts.front()->GetColumnCount() == 0)
        return nullptr;
    return GetFrameOfColumn(layouts.front()->GetColumn(0));
}

void DornelDoc::InvalidateStoryLayout()
{
    ForEachLayout(m_pStoryRoot.get(), [](BaseLayout& layout) { layout.Uncompose(true); });
}

void DornelDoc::RelayoutText(int fromPage)
{
    // The page spreads that hold a page from fromPage on. (Asking an object
    // for its page would lay its text out on the way.)
    std::set<const DrawObject*> spreads;
    int pages = 0;
    for (int i = 0; i < GetSpreadCount(); ++i)
        if (const Spread* spread = GetSpread(i)) {
            pages += spread->GetPageCount();
            if (pages > fromPage)
                spreads.insert(spread);
        }
    ForEachLayout(m_pStoryRoot.get(), [&](BaseLayout& layout) {
        if (fromPage >= 0) {
            // Text on a master, on an earlier page or on no page stays.
            DrawObject* shown = layout.GetColumnCount() > 0 ? GetFrameOfColumn(layout.GetColumn(0)) : nullptr;
            if (!shown || !spreads.count(shown->GetSpread()))
                return;
        }
        layout.Uncompose(true);
        layout.Compose(true);
    });
}

Story::CTocAtts* DornelDoc::GetTocAtts()
{
    if (!m_pTocAtts)
        m_pTocAtts = new Story::CTocAtts;
    return m_pTocAtts.get();
}

Story::CIndexAtts* DornelDoc::GetIndexAtts()
{
    if (!m_pIndexAtts)
        m_pIndexAtts = new Story::CIndexAtts;
    return m_pIndexAtts.get();
}

void DornelDoc::SetTocAtts(Story::CTocAtts* atts)
{
    m_pTocAtts = atts;
}

void DornelDoc::SetIndexAtts(Story::CIndexAtts* atts)
{
    m_pIndexAtts = atts;
}

void DornelDoc::SetExtraAtts(Story::CAtt* atts)
{
    m_pExtraAtts = atts;
}

Story::CAtt* DornelDoc::GetExtraAtts() const
{
    return m_pExtraAtts.get();
}
