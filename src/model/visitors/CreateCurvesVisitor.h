#pragma once

#include <memory>

#include "model/visitors/Visitor.h"
#include "platform/geom/V2DPolyPolyCurve.h"

class CreateCurvesRC;
class IDornelDoc;

// Collects the outlines objects draw, as curves in each visited object's
// own coordinates (text as glyph outlines): one poly-curve per shape the
// object draws, in drawing order. Visit objects through Accept: a visit
// takes in the object's children too.
class CreateCurvesVisitor : public Visitor
{
public:
    explicit CreateCurvesVisitor(IDornelDoc* document);
    ~CreateCurvesVisitor() override;

    // 2 without a render context, 1 without an object, else 0.
    int VisitDrawObject(DrawObject* object) override;
    // As a drawable, with the picture's resource current meanwhile.
    int VisitPictureObject(PictureObject* object) override;
    // Each object in turn; the first non-zero answer ends the walk.
    int VisitObjectArray(DrawObjectArray* objects) override;

    const V2DPolyPolyCurve& GetCurves() const { return m_Curves; }
    // Every collected curve in one list.
    V2DPolyCurve GetAllCurves() const;
    CreateCurvesRC* GetRenderContext() const { return m_pRenderContext.get(); }

private:
    std::unique_ptr<CreateCurvesRC> m_pRenderContext;
    V2DPolyPolyCurve m_Curves;
};
