/*
 * Sorts a page's objects during the walk: a visit method adds its object to one list, passes it on
 * to VisitDrawObject or VisitText, or leaves it out. VisitText asks CanExportTextAsHtml and lists
 * only text that fails. Groups are listed ahead of their members, and NextPicture later reads the
 * list in that order, with an index the caller keeps.
 */
#include "web/export/visitors/WebPictureVisitor.h"

#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/text/frames/ShapedFrame.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/PictureDecisions.h"
#include "web/export/text/TextExportDecision.h"

WebPictureVisitor::WebPictureVisitor(DornelDoc* document) : m_pDocument(document) {}

DrawObject* WebPictureVisitor::NextPicture(int& index, bool skipMerged) const
{
    const int optimisation = HTMLExportVisitor::GetSiteOptimisation(m_pDocument);
    // The test looks at the parent, so a top-level group stays and its members are passed over.
    // With a list of group, a, b, c, where a and b belong to a group published as one graphic,
    // index 0 gives the group; the next call moves from 1 to 3, gives c and leaves 4.
    if (skipMerged)
        while (index >= 0 && index < static_cast<int>(m_Pictures.size())) {
            DrawObject* group = m_Pictures[index]->GetParentGroup();
            if (!group || !IsInSingleGraphicGroup(group, true, true, optimisation))
                break;
            ++index;
        }
    if (index < 0 || index >= static_cast<int>(m_Pictures.size()))
        return nullptr;
    return m_Pictures[index++];
}

int WebPictureVisitor::VisitDrawObject(DrawObject* object)
{
    m_Pictures.push_back(object);
    return Visitor::SkipChildren;
}

int WebPictureVisitor::VisitGroupObject(GroupObject* group)
{
    // The group, then its members as the walk goes on.
    m_Pictures.push_back(VisitAsParent<DrawObject>(group));
    return Visitor::Continue;
}

int WebPictureVisitor::VisitText(DrawObject* text)
{
    const TextExportContext context;
    if (!CanExportTextAsHtml(m_pDocument, text, false, false, &context, nullptr, false))
        m_Pictures.push_back(text);
    return Visitor::SkipChildren;
}

int WebPictureVisitor::VisitFrame(Frame* frame)
{
    return VisitText(VisitAsParent<DrawObject>(frame));
}

int WebPictureVisitor::VisitShapedFrame(ShapedFrame* frame)
{
    // Only a plain rectangle gets the HTML text test; any other shape is a picture whatever its
    // text.
    if (frame->IsPlainRectangle())
        return VisitFrame(VisitAsParent<Frame>(frame));
    return VisitDrawObject(VisitAsParent<DrawObject>(frame));
}

int WebPictureVisitor::VisitTableObject(TableObject* table)
{
    return VisitText(VisitAsParent<DrawObject>(table));
}

int WebPictureVisitor::VisitArtTextObject(ArtTextObject* text)
{
    return VisitText(VisitAsParent<DrawObject>(text));
}

int WebPictureVisitor::VisitPathTextObject(PathTextObject* text)
{
    // Text on a path is listed without asking CanExportTextAsHtml.
    return VisitDrawObject(VisitAsParent<DrawObject>(text));
}

int WebPictureVisitor::VisitJavaAppletObject(JavaAppletObject*)
{
    return Visitor::SkipChildren;
}

int WebPictureVisitor::VisitHTMLFragmentObject(HTMLFragmentObject*)
{
    return Visitor::SkipChildren;
}

int WebPictureVisitor::VisitHotSpot(HotSpot*)
{
    return Visitor::SkipChildren;
}

int WebPictureVisitor::VisitRolloverObject(RolloverObject*)
{
    return Visitor::SkipChildren;
}

int WebPictureVisitor::VisitPopupRolloverObject(PopupRolloverObject*)
{
    return Visitor::SkipChildren;
}
