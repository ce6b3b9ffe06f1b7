#include "dialogs/hyperlink/HyperlinkEditor.h"

#include <memory>

#include "commands/CmdTransaction.h"
#include "commands/web/HyperlinkCmd.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupOffsiteControls.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/PictureFieldObject.h"
#include "model/pictures/PictureObject.h"
#include "model/text/HyperLinkAttProxy.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CGlyphAttsRange.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace {

// The one link attribute of the whole selection; null when the selection
// mixes links or has none.
const Story::CHyperLinkAtt* SelectionLink(const Story::CSelection& selection)
{
    const Kernel::CPtr<Story::CGlyphAttsRange> range = selection.GetGlyphAttsRange();
    if (!range || range->IsEmpty() || range->IsMixed(Story::CAttKey(Story::GlyphAtt::HyperLink)))
        return nullptr;
    return dynamic_cast<const Story::CHyperLinkAtt*>(range->Get(Story::GlyphAtt::HyperLink));
}

bool HoldsLink(const Story::CHyperLinkAtt* link)
{
    return link && !link->IsNone();
}

const Story::CAtt* LinkAt(Story::CStory& story, int offset)
{
    const Story::CGlyphAtts* atts = story.GetState(offset).GetAtts();
    return atts ? atts->Get(Story::GlyphAtt::HyperLink) : nullptr;
}

} // namespace

bool HyperlinkEditor::EditHyperlink(IDornelView* view, bool textOnly, QWidget* parent)
{
    Selection* selection = view ? view->GetSelection() : nullptr;
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (!m_pDocument || !object || !object->CanHaveHyperlink())
        return false;
    WebHyperlinkSetup dialog(m_pDocument, dynamic_cast<Spread*>(object->GetSpread()), 0, parent);
    if (!textOnly) {
        // A picture may link to its own full-size picture.
        DrawObject* picture = object->GetContentObject() ? object->GetContentObject() : object;
        auto* pictureObject = dynamic_cast<PictureObject*>(picture);
        VorelGDI::DocResource* resource = pictureObject ? pictureObject->GetResource() : nullptr;
        if (resource)
            dialog.AddImagePage(resource->GetFileName());
        else if (dynamic_cast<PictureFieldObject*>(picture))
            dialog.AddImagePage();
    }
    const Hyperlink* current = object->GetHyperlink();
    dialog.SetSourcePage(object, current ? current->GetType() : 0);
    dialog.SetHyperlink(current);
    if (dialog.DoModal() != IDOK)
        return true;
    std::unique_ptr<Hyperlink> made(dialog.CreateHyperlink());
    const bool had = current && current->GetType() != Hyperlink::NoLink;
    const UINT description = !made ? IDS_REMOVE_HYPERLINK : had ? IDS_MODIFY_HYPERLINK : IDS_INSERT_HYPERLINK;
    CmdTransaction transaction(m_pDocument, LoadResString(description));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(made.release())), selection);
    return true;
}

bool HyperlinkEditor::RemoveHyperlink(IDornelView* view)
{
    Selection* selection = view ? view->GetSelection() : nullptr;
    DrawObject* object = selection ? selection->GetSingleObject() : nullptr;
    if (!m_pDocument || !object || !object->CanHaveHyperlink())
        return false;
    CmdTransaction transaction(m_pDocument, LoadResString(IDS_REMOVE_HYPERLINK));
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(nullptr)), selection);
    return true;
}

bool HyperlinkEditor::EditExternalLink(WebTreeExternalLink* node, QWidget* parent)
{
    return node && EditOffsiteLink(m_pDocument, node, parent);
}

bool HyperlinkEditor::EditTextHyperlink(DrawObject* frame, Story::CSelection* selection, QWidget* parent)
{
    if (!m_pDocument || !frame || !selection || !selection->HasPosition())
        return false;
    const Story::CHyperLinkAtt* current = SelectionLink(*selection);
    const bool had = HoldsLink(current);
    UINT description = had ? IDS_MODIFY_HYPERLINK : IDS_INSERT_HYPERLINK;
    WebHyperlinkSetup dialog(m_pDocument, dynamic_cast<Spread*>(frame->GetSpread()), 0, parent);
    dialog.AddTitleOnlyPage();
    dialog.SetSourcePage(frame, current ? current->GetType() : 0);
    dialog.SetTextHyperlink(current);
    if (dialog.DoModal() != IDOK)
        return true;
    const Kernel::CPtr<const Story::CAtt> made(dialog.CreateTextHyperlink());
    if (!HoldsLink(dynamic_cast<const Story::CHyperLinkAtt*>(made.get()))) {
        if (!had)
            return true;
        description = IDS_REMOVE_HYPERLINK;
    }
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, made);
    CmdTransaction transaction(m_pDocument, LoadResString(description));
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyGlyphDelta(&delta)), selection);
    transaction.FullUpdate(false);
    return true;
}

void HyperlinkEditor::ExtendSelectionToHyperlink(Story::CSelection& selection)
{
    Story::CStory* story = selection.HasPosition() ? selection.GetStory() : nullptr;
    const Story::CHyperLinkAtt* link = story ? SelectionLink(selection) : nullptr;
    if (!HoldsLink(link))
        return;
    const Story::CLogRange range(selection.gbegin(), selection.gend());
    int from = story->ToOffset(range.GetFrom());
    int to = story->ToOffset(range.GetTo());
    const int last = story->size() - 1;
    while (from > 0 && Story::AttEquals(LinkAt(*story, from - 1), link))
        --from;
    while (to < last && Story::AttEquals(LinkAt(*story, to), link))
        ++to;
    const Story::CLogPos start = story->ToLogPos(from);
    const Story::CLogPos end = story->ToLogPos(to);
    if (start != range.GetFrom() || end != range.GetTo())
        selection.SetRange(start, end);
}
