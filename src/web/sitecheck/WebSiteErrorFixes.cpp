/*
 * Builds the editors that open a problem's place in the document and carries out the automatic
 * repairs. Editors are returned as new objects, or null when there is nothing to edit. Repairs
 * that take a CmdTransaction add their commands to it, so several can form one step, while
 * BringToFront, RotateBack and RemoveCrop execute their command directly. Link repairs copy the
 * current link, change the copy and hand it to a command, leaving the link in the document
 * untouched until then.
 */
#include "web/sitecheck/WebSiteErrorFixes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/ECommEditConfigCmd.h"
#include "commands/shapes/CropCmd.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/web/EditHtmlAttributesCmd.h"
#include "commands/web/HyperlinkCmd.h"
#include "commands/web/InternalHyperlinkCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "commands/web/WebExportInfoDocCmd.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/text/TextObject.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebEditCommandCurrentAnimatedMarquee.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/strings/StrFormatKBSize.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "web/export/HTMLExport.h"
#include "web/export/commands/ModifyHtmlPageCmd.h"
#include "web/forms/EditWebFormBaseObjectCmd.h"
#include "web/forms/EditWebFormEditObjectCmd.h"
#include "web/forms/EditWebFormObjectInfoCmd.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/RSSFeedObject.h"
#include "web/sitecheck/FontReplacements.h"
#include "web/sitecheck/visitors/WebSiteErrorFormVisitor.h"
#include "web/sitecheck/WebSiteErrorChecks.h"

namespace {
constexpr int PageMargin = 500;

bool IsMarquee(const DrawObject* object)
{
    return dynamic_cast<const AnimatedMarqueeObject*>(object) != nullptr;
}

} // namespace

WebEditCommand* MakeHomePageEditor(DornelDoc* document)
{
    if (!document)
        return nullptr;
    // A negative index means that the document has no home page, and then there is no editor.
    const int home = document->GetHomePageIndex();
    Spread* spread = home >= 0 ? document->GetSpreadOfPage(home) : nullptr;
    return spread ? new WebEditCommandSpread(spread, home) : nullptr;
}

// Returns the link in force at the position, or null. A link attribute that says "none" is also
// turned into null, so callers need only one test.
const Story::CHyperLinkAtt* CurrentTextLink(const Story::CLogPos& position)
{
    Story::CStory* story = position.GetStory();
    if (!story || !position.HasPosition())
        return nullptr;
    const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(
        story->GetState(story->ToOffset(position)).GetAtts()->Get(Story::GlyphAtt::HyperLink));
    return link && !link->IsNone() ? link : nullptr;
}

const Hyperlink* CurrentLink(DrawObject* object, int messageIndex, const Story::CLogPos&)
{
    if (!object)
        return nullptr;
    // Only a marquee keeps a link for each message. A negative index, or any other kind of object,
    // falls through to the object's own link.
    if (messageIndex >= 0 && IsMarquee(object))
        return object->GetIndexedHyperlink(messageIndex);
    return object->GetHyperlink();
}

// Turns a link to an anchor into a link to the page the anchor is on. An object takes precedence;
// the text range is used only when object is null. Nothing happens if there is no link at present.
void PointLinkAtAnchorPage(CmdTransaction& transaction, DrawObject* object, int messageIndex,
                           const Story::CLogPos& start, const Story::CLogPos& end)
{
    if (object)
    {
        const Hyperlink* current = CurrentLink(object, messageIndex, start);
        if (!current)
            return;
        // Working on a copy keeps the link's other settings. The target page is read from the old
        // link, which SetSitePage on the copy cannot disturb.
        auto* link = new Hyperlink(*current);
        link->SetSitePage(current->GetTargetPage());
        ApplyObjectLink(transaction, object, messageIndex, link);
        return;
    }
    const Story::CHyperLinkAtt* current = CurrentTextLink(start);
    if (!current)
        return;
    // The link is read at the start of the range only, but the changed copy is applied from start
    // to end.
    auto* link = new HyperLinkAttProxy(*current);
    link->SetType(Story::GlyphHyperLink::PageIndex);
    ApplyTextLink(transaction, start, end, link);
}

WebEditCommand* MakeLinkEditor(DornelDoc* document, Spread*, DrawObject* object, int messageIndex,
                               const Story::CLogPos& start, const Story::CLogPos& end)
{
    // The marquee is tested first because it is an object too, and the general test below would
    // give it the plain link editor without the message index.
    if (object && IsMarquee(object))
        return new WebEditCommandCurrentAnimatedMarquee(document, object, messageIndex);
    if (object)
        return new WebEditCommandHyperlink(object);
    return new WebEditCommandStoryHyperlink(nullptr, start, end);
}

bool IsRssFeedObject(const DrawObject* object)
{
    return dynamic_cast<const RSSFeedObject*>(object) != nullptr;
}

void DeleteObject(CmdTransaction& transaction, DrawObject* object)
{
    // The command works on a selection, so one is made that holds just this object. The object
    // must not be null, as it is asked for its document here.
    Selection selection(object->GetDocument(), object);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &selection);
}

void BringToFront(DrawObject& object)
{
    Selection selection(object.GetDocument(), &object);
    Kernel::CPtr<ArrangeSelectionCmd> command(new ArrangeSelectionCmd(ArrangeSelectionCmd::BringToFront));
    command->Execute(&selection, true);
}

CRect FitBoxIntoPage(const CRect& box, const CRect& page)
{
    // The box is kept inside the page less the margin, at least one unit
    // wide and high, so a frame wholly beyond an edge is never mirrored.
    const CRect inner(page.left + PageMargin, page.top + PageMargin, std::max(page.left + PageMargin + 1, page.right - PageMargin),
                      std::max(page.top + PageMargin + 1, page.bottom - PageMargin));
    CRect fitted = box;
    // A side beyond the page moves to the margin line, not just to the edge: on a page from 0 to
    // 10000, a left side of -200 becomes 500.
    if (fitted.left < page.left)
        fitted.left = inner.left;
    if (fitted.top < page.top)
        fitted.top = inner.top;
    if (fitted.right > page.right)
        fitted.right = inner.right;
    if (fitted.bottom > page.bottom)
        fitted.bottom = inner.bottom;
    // A box wholly to the right, from 12000 to 13000 on that page, has its right side set to 9500
    // by now. The clamp brings the left side to 9499, which leaves a width of one.
    fitted.left = std::clamp<LONG>(fitted.left, inner.left, inner.right - 1);
    fitted.top = std::clamp<LONG>(fitted.top, inner.top, inner.bottom - 1);
    // A box wholly to the left, from -3000 to -1000, now has its left side at 500 and its right
    // side still at -1000. The right side is rebuilt from the old width as 2500, and would stop at
    // the inner edge if the box were wider.
    if (fitted.right <= fitted.left)
        fitted.right = std::min<LONG>(inner.right, fitted.left + std::max<LONG>(1, box.Width()));
    if (fitted.bottom <= fitted.top)
        fitted.bottom = std::min<LONG>(inner.bottom, fitted.top + std::max<LONG>(1, box.Height()));
    return fitted;
}

void FitIntoPage(CmdTransaction& transaction, DrawObject& object)
{
    auto* spread = dynamic_cast<Spread*>(object.GetSpread());
    if (!spread || spread->GetPageCount() < 1)
        return;
    const CRect box = object.GetWorldBBox();
    const CRect fitted = FitBoxIntoPage(box, spread->GetPageRect(0));
    if (fitted == box)
        return;
    Selection selection(object.GetDocument(), &object);
    // The repair is a move followed by a resize. A box from -200 to 4000 that must fit 500 to 4000
    // is shifted by 700 to 500 to 4700, and the resize then brings the right side back to 4000.
    const V2DLtGeneral move(V2DLtTranslate(fitted.left - box.left, fitted.top - box.top));
    transaction.DoSelectionCmd(
        Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(TransformSelectionCmd::Move, move, false)), &selection);
    // A side of no size cannot be scaled: only sides with a size change.
    CRect moved = box;
    // The resize starts from where the move has put the object, so the old box is shifted by the
    // same distance first.
    moved.OffsetRect(fitted.left - box.left, fitted.top - box.top);
    CRect target = fitted;
    if (box.Width() <= 0)
        target.right = moved.right;
    if (box.Height() <= 0)
        target.bottom = moved.bottom;
    if (target != moved && moved.Width() > 0 && moved.Height() > 0)
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TransformSelectionCmd(
                                       TransformSelectionCmd::Resize, V2DLtGeneral(target, moved), false)),
                                   &selection);
}

// Angles are in hundredths of a degree. A positive angle is completed to a full turn, 9000 giving
// 27000, and a negative one is simply reversed, -4500 giving 4500.
int RotateBackAngle(int angle)
{
    return angle < 1 ? -angle : 36000 - angle;
}

void RotateBack(DrawObject& object)
{
    if (object.IsLocked())
        return;
    // The rotation in radians becomes whole hundredths of a degree: a quarter turn gives 9000.
    // Rounding turns a tiny remainder into 0, which counts as not rotated.
    const int angle =
        static_cast<int>(std::lround(object.GetLocalTransform().GetRotation() * 18000.0 / std::numbers::pi));
    if (angle == 0)
        return;
    Selection selection(object.GetDocument(), &object);
    Kernel::CPtr<TransformSelectionCmd> command(new TransformSelectionCmd(
        TransformSelectionCmd::TransformAboutCentre, V2DLtGeneral(V2DLtRotate(RotateBackAngle(angle))), false));
    command->Execute(&selection, true);
    // Reached only after a rotation: a locked or unrotated object returns earlier and keeps its
    // recorded action.
    ClearObjectWebErrorAction(object, 2);
}

void RemoveCrop(DrawObject& object)
{
    if (object.HasClipArea())
    {
        Selection selection(object.GetDocument(), &object);
        Kernel::CPtr<CropCmd> command(new CropCmd(0, V2DPolyCurve(), 0));
        command->Execute(&selection, true);
    }
    // The action is cleared even when there was no clip area to remove.
    ClearObjectWebErrorAction(object, 4);
}

CString FormatKBSize(qint64 bytes)
{
    // Negative sizes become 0 before the cast, because -1 as an unsigned number would show as an
    // enormous size.
    return StrFormatKBSizeW(static_cast<std::uint64_t>(std::max<qint64>(0, bytes)), 32);
}

void KeepFirstConfirmationTarget(CmdTransaction& transaction, WebFormObject* form)
{
    // The order of the walk decides which control keeps its setting. If three are marked, the
    // first is left alone and the other two each get a command that clears the mark.
    bool first = true;
    const WebSiteErrorFormVisitor walked(form);
    for (DrawObject* control : walked.GetControls())
    {
        auto* edit = dynamic_cast<WebFormEditObject*>(control);
        if (!edit || !edit->GetConfTargetEmail())
            continue;
        if (first)
        {
            first = false;
            continue;
        }
        Kernel::CPtr<EditWebFormEditObjectCmd> command(new EditWebFormEditObjectCmd(*edit));
        command->SetConfTargetEmail(false);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    }
}

// The two flags say what may stay: false clears the setting, while true leaves it as it is and
// does not switch it on.
void ChangeFormObjectInfo(CmdTransaction& transaction, DrawObject* object, bool imageButton, bool label)
{
    if (!object)
        return;
    // Starting from the object's current info carries its other settings over into the command; an
    // object without any starts from the defaults.
    WebFormObjectInfo info;
    if (const WebFormObjectInfo* current = object->GetWebFormObjectInfo(false))
        info = *current;
    if (!imageButton)
        info.SetImageButton(false);
    if (!label)
        info.SetLabelNextWebFormItem(false);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebFormObjectInfoCmd(*object, info)));
}

void SwitchPayPalToLive(CmdTransaction& transaction, DornelDoc* document)
{
    // A null command means there is nothing to change, and the transaction is left as it was.
    if (ECommEditConfigCmd* command = ECommEditConfigCmd::LeavePaypalSandbox(document))
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command));
}
