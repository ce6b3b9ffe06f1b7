/*
 * Finds subscribe buttons and feed links whose feed the document can no longer find, asks once,
 * and removes them through the caller's transaction. Two visitors first collect the buttons and
 * the object and text links; quick scans then decide whether there is anything to ask about. After
 * a Yes, buttons are deleted before links are cleared, and the set of deleted buttons keeps the
 * link pass away from them. The feeds must already be gone from the document when this runs, since
 * each test looks them up there.
 */
#include "web/rss/RemoveDeletedFeedReferences.h"

#include <unordered_set>

#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/links/RSSFeed.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "web/export/checks/PublishProblemFixes.h"
#include "web/export/visitors/WebSiteErrorHyperlinkVisitor.h"
#include "web/objects/RSSFeedObject.h"
#include "web/rss/RSSFeedObjectVisitor.h"

namespace
{
constexpr UINT kRemoveReferencesQuestion = 5246;

bool IsFeedMissing(DornelDoc* document, const CString& hash)
{
    return document->FindRSSFeed(hash) == nullptr;
}

// The link's text is a feed reference; only its hash part is looked up, so the agent makes no
// difference.
bool IsDanglingObjectLink(DornelDoc* document, const WebSiteErrorHyperlinkVisitor::HyperlinkData& data)
{
    return data.link && data.link->GetType() == Hyperlink::RssFeed &&
           IsFeedMissing(document, GetRSSFeedLinkHash(data.link->GetText()));
}

bool IsDanglingTextLink(DornelDoc* document, const WebSiteErrorHyperlinkVisitor::HyperlinkAttData& data)
{
    return data.link && data.link->GetType() == Story::GlyphHyperLink::LinkText &&
           IsFeedMissing(document, GetRSSFeedLinkHash(data.link->GetString()));
}

int Ask(UINT stringId)
{
    const CString text = LoadResString(stringId);
    if (CWinApp* app = CWinApp::Get())
        return app->DoMessageBox(text, MB_YESNO | MB_ICONQUESTION, stringId);
    // Without an application nobody can answer, so it counts as No and the references stay.
    return IDNO;
}
} // namespace

void RemoveDeletedFeedReferences(DornelDoc* document, StoryNavigator* navigator, CmdTransaction& transaction)
{
    if (!document)
        return;

    RSSFeedObjectVisitor buttons;
    buttons.VisitDocument(document);
    bool removeButtons = false;
    // One missing feed is enough to ask, so the scan stops at the first; the removal below tests
    // every button again.
    for (const RSSFeedObject* button : buttons.GetButtons())
        if (IsFeedMissing(document, button->GetFeedHash()))
        {
            removeButtons = true;
            break;
        }

    WebSiteErrorHyperlinkVisitor links(document, navigator, false);
    links.Run();
    bool clearLinks = false;
    for (const auto& data : links.GetObjectLinks())
        if (IsDanglingObjectLink(document, data))
        {
            clearLinks = true;
            break;
        }
    // One flag covers both kinds of link, so text links need no look once an object link dangles.
    if (!clearLinks)
        for (const auto& data : links.GetTextLinks())
            if (IsDanglingTextLink(document, *data))
            {
                clearLinks = true;
                break;
            }

    if (!removeButtons && !clearLinks)
        return;
    if (Ask(kRemoveReferencesQuestion) != IDYES)
        return;

    // A deleted button's own link goes with it.
    std::unordered_set<const DrawObject*> deleted;
    // Goes through the list collected earlier, not a live walk, so deleting buttons does not
    // disturb the iteration.
    if (removeButtons)
        for (RSSFeedObject* button : buttons.GetButtons())
            if (IsFeedMissing(document, button->GetFeedHash()))
            {
                Selection selection(document, button);
                transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &selection);
                deleted.insert(button);
            }
    if (!clearLinks)
        return;
    // These links were collected before the deletions, so the set is tested before the link itself
    // is read.
    for (const auto& data : links.GetObjectLinks())
        if (data.object && !deleted.count(data.object) && IsDanglingObjectLink(document, data))
            RemoveLink(transaction, data.object, data.itemIndex, Story::CLogPos(), Story::CLogPos());
    // Text links have no object or item index; the start and end positions say what to clear.
    for (const auto& data : links.GetTextLinks())
        if (IsDanglingTextLink(document, *data))
            RemoveLink(transaction, nullptr, -1, data->start, data->end);
}
