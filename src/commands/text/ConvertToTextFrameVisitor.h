#pragma once

#include <memory>

#include "model/visitors/Visitor.h"

class CmdTransaction;
class CurveFrame;
class DornelDoc;
class Selection;
class V2DPolyCurve;

namespace VorelGDI {
class CGDIBrush;
}

// Turns closed shapes and curves into text frames of their outline: a quick
// shape into a shaped frame of its kind, a closed curve or an empty picture
// frame into a curve frame, anything else that draws closed shapes into a
// chain of curve frames, one a shape. Each new frame takes the object's
// place, fills, line and effects; the object goes. Text frames and tables
// are left as they are.
class ConvertToTextFrameVisitor : public Visitor
{
public:
    // Without a transaction the visitor runs its own, "Convert to Shaped
    // Frame", which closes when the visitor goes.
    ConvertToTextFrameVisitor(DornelDoc* document, CmdTransaction* transaction);
    ~ConvertToTextFrameVisitor() override;

    int VisitDrawObject(DrawObject* object) override;
    int VisitPictureObject(PictureObject* picture) override;
    int VisitQuickShape(QuickShape* shape) override;
    int VisitPolyCurveObject(PolyCurveObject* curve) override;
    // A text frame or a table holds text of its own: not converted.
    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    using Visitor::VisitObjectArray;
    // Each selected object with its subtree; then every story is laid out.
    int VisitObjectArray(Selection* selection);

    // The frames made, in the order made.
    const Selection& GetResult() const { return *m_pResult; }

private:
    // A curve frame of the outline (in the source's coordinates) at the
    // source's place, continuing the previous frame's story when given.
    CurveFrame* MakeCurveFrame(DrawObject& source, const V2DPolyCurve& outline, CurveFrame* previous) const;
    // The frame put after the object in the transaction, with the source's
    // effects.
    void Place(DrawObject& source, DrawObject* after, DrawObject* frame);
    // The source taken out, once its frames are in.
    void Remove(DrawObject& source);

    DornelDoc* m_pDocument;
    std::unique_ptr<CmdTransaction> m_pOwnTransaction;
    CmdTransaction* m_pTransaction;
    std::unique_ptr<Selection> m_pResult;
};
