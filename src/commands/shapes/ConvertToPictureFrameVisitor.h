#pragma once

#include <memory>

#include "model/visitors/Visitor.h"
#include "platform/geom/V2DPolyCurve.h"

class DornelDoc;
class Selection;

// Gathers the outlines of the selected shapes into one outline (overlapping
// ones united) and makes of it one empty picture frame in their place.
class ConvertToPictureFrameVisitor : public Visitor
{
public:
    // Contours wider or taller than this are smoothed when remade.
    static constexpr int kSmoothLimit = 7200;

    explicit ConvertToPictureFrameVisitor(DornelDoc* document);
    ~ConvertToPictureFrameVisitor() override;

    // Every shape the object draws.
    int VisitDrawObject(DrawObject* object) override;
    int VisitQuickShape(QuickShape* shape) override;
    int VisitPolyCurveObject(PolyCurveObject* curve) override;
    using Visitor::VisitObjectArray;
    // Each selected object with its subtree; the selection is kept for
    // CreateFrame.
    int VisitObjectArray(Selection* selection);

    // In one undo step: the frame, sized to the selection's bounds with the
    // first object's line, put after the first object; the selected objects
    // deleted. An empty selection throws CInvalidArgException.
    const Selection& CreateFrame();

    const V2DPolyCurve& GetOutline() const { return m_Outline; }
    const Selection& GetResult() const { return *m_pResult; }

private:
    // The curves, from the object's coordinates into the selection's.
    void AddOutline(const DrawObject& object, V2DPolyCurve curves);

    DornelDoc* m_pDocument;
    std::unique_ptr<Selection> m_pSource;
    std::unique_ptr<Selection> m_pResult;
    V2DPolyCurve m_Outline;
    CRect m_Bounds;
};
