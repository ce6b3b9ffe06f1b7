/*
 * Renumbers page links through a page map, both in Hyperlink objects and in links on text runs.
 * With a map of 3 to 5 and 4 to -1, a link to page 3 goes to 5, a link to page 4 is removed and a
 * link to page 7 stays as it was.
 */
#include "commands/web/TemplateUpdateHyperlinkVisitor.h"

#include "model/Hyperlink.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/StoryLayoutList.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"

TemplateUpdateHyperlinkVisitor::TemplateUpdateHyperlinkVisitor(IDornelDoc*, IDornelDoc* targetDocument,
                                                               const std::map<int, int>& pageMap)
    : CompleteHyperlinkVisitor(targetDocument, true), m_PageMap(pageMap)
{
}

TemplateUpdateHyperlinkVisitor::~TemplateUpdateHyperlinkVisitor() = default;

bool TemplateUpdateHyperlinkVisitor::Lookup(int page, int& mapped) const
{
    if (page < 0)
        return false;
    // A page without an entry answers false, which differs from an entry of -1: the first leaves
    // the link alone, the second clears it.
    const auto it = m_PageMap.find(page);
    if (it == m_PageMap.end())
        return false;
    mapped = it->second;
    return true;
}

int TemplateUpdateHyperlinkVisitor::VisitLink(Hyperlink& link)
{
    int mapped = 0;
    if (link.GetType() != Hyperlink::SitePage || !Lookup(link.GetTargetPage(), mapped))
        return 0;
    if (mapped == -1)
        link.Clear();
    else
        link.SetSitePage(mapped);
    return 0;
}

int TemplateUpdateHyperlinkVisitor::VisitTextRun(Story::CParagraph& paragraph, int first, int last)
{
    // The link of the first character stands for the whole run.
    const Story::CHyperLinkAtt* link = GetRunLink(paragraph[first]);
    Story::CStory* story = paragraph.GetStory();
    if (!link || !story || link->GetType() != Story::GlyphHyperLink::PageIndex)
        return 0;
    bool isNumber = false;
    // A text link holds its page index as a string, so one that is not a number is left unchanged.
    const int page = link->GetString().ToQString().toInt(&isNumber);
    int mapped = 0;
    if (!isNumber || !Lookup(page, mapped))
        return 0;

    // A new attribute is built and applied to the run; the existing one is const here.
    Kernel::CPtr<HyperLinkAttProxy> replacement;
    if (mapped == -1) {
        replacement = new HyperLinkAttProxy(Story::GlyphHyperLink::None);
    } else {
        replacement = new HyperLinkAttProxy(Story::GlyphHyperLink::PageIndex);
        CString text;
        text.Format(u"%d", mapped);
        replacement->SetString(text);
    }
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(replacement.get()));
    // Paragraph positions become story offsets, with last exclusive: if first is 4, last is 9 and
    // start comes out as 104, the selection runs from 104 to 109.
    const int start = story->ToOffset(Story::CLogPos(story, story->GetParagraphIndex(&paragraph), first));
    Story::CSelection selection(story->ToLogPos(start), story->ToLogPos(start + (last - first)));
    Story::CCmdApplyGlyphDelta command(&delta);
    command.Do(&selection);
    // Drawn before (the page was shown as the copy arrived), the text would
    // stay blank.
    StoryLayoutList::UpdateComposedLayouts(story);
    return 0;
}
