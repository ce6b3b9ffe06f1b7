// The link repair after a site import.
#include "import/html/WebImportHtml.h"

#include "model/text/HyperLinkAttProxy.h"
#include "model/text/StoryLayoutList.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace
{
constexpr UINT kFixingLink = 3121;
} // namespace

// Turns links to pages that came in with the import into links by page index. Runs whose page
// isn't found are left as they were.
void WebImportHtml::RelinkPages(const QStringList& visited, const std::map<QString, int>& pageOfAddress)
{
    SetProgressRange(int(m_linkRuns.size()));
    int step = 0;
    for (const LinkRun& run : m_linkRuns) {
        SetProgress(++step);
        QString bare = HtmlSiteLinks::WithoutFragment(run.address.ToQString());
        int page = -1;
        // This comparison ignores case, but the map lookup doesn't, so the visited spelling serves
        // as the key: a link to INDEX.HTM finds the page stored under index.htm. The first match
        // ends the search even if the map lacks it.
        for (const QString& address : visited)
            if (address.compare(bare, Qt::CaseInsensitive) == 0) {
                auto it = pageOfAddress.find(address);
                if (it != pageOfAddress.end())
                    page = it->second;
                break;
            }
        // Progress has already moved on by here, so skipped runs still count towards the range set
        // at the start.
        if (page < 0 || !run.story || run.end <= run.start)
            continue;
        Report(kFixingLink, run.address);
        Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy(Story::GlyphHyperLink::PageIndex));
        CString target;
        // The target is the page index written as text, so page 4 becomes "4".
        target.Format(u"%d", page);
        link->SetString(target);
        link->SetUsingHyperLinkColour(false);
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link.get()));
        Story::CSelection selection(run.story->ToLogPos(run.start), run.story->ToLogPos(run.end));
        Story::CCmdApplyGlyphDelta command(&delta);
        command.Do(&selection);
        StoryLayoutList::UpdateComposedLayouts(run.story.get());
    }
    SetProgress(int(m_linkRuns.size()));
}
