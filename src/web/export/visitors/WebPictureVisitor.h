#pragma once

#include <vector>

#include "model/visitors/Visitor.h"

class DornelDoc;

// The objects of a page that are published as pictures, in walk order:
// drawn objects of every kind, groups and their members, and text that
// cannot be written as HTML; never applets, code fragments, hot spots or
// rollovers.
class WebPictureVisitor : public Visitor
{
public:
    explicit WebPictureVisitor(DornelDoc* document);

    const std::vector<DrawObject*>& GetPictures() const { return m_Pictures; }
    // The picture at the index, which then moves on; null past the end.
    // With skipMerged, first steps over members of groups published as one
    // graphic.
    DrawObject* NextPicture(int& index, bool skipMerged) const;

    int VisitDrawObject(DrawObject* object) override;
    int VisitGroupObject(GroupObject* group) override;
    int VisitFrame(Frame* frame) override;
    int VisitShapedFrame(ShapedFrame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* text) override;
    int VisitPathTextObject(PathTextObject* text) override;
    int VisitJavaAppletObject(JavaAppletObject* applet) override;
    int VisitHTMLFragmentObject(HTMLFragmentObject* fragment) override;
    int VisitHotSpot(HotSpot* spot) override;
    int VisitRolloverObject(RolloverObject* rollover) override;
    int VisitPopupRolloverObject(PopupRolloverObject* rollover) override;

private:
    int VisitText(DrawObject* text);

    DornelDoc* m_pDocument;
    std::vector<DrawObject*> m_Pictures;
};
