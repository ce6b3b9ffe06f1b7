/*
 * Gathers outlines by letting each object render into a recording context and copying out the
 * shapes it leaves there. The context is scratch space, emptied around each render, while the
 * curves add up over all visits. A picture visit wraps the same step with its resource set as
 * current, and an array visit dispatches through Accept.
 */
#include "model/visitors/CreateCurvesVisitor.h"

#include "model/DrawObject.h"
#include "model/pictures/PictureObject.h"
#include "model/visitors/CreateCurvesRC.h"
#include "model/visitors/DrawObjectArray.h"

CreateCurvesVisitor::CreateCurvesVisitor(IDornelDoc* document)
    : m_pRenderContext(std::make_unique<CreateCurvesRC>(document))
{
}

CreateCurvesVisitor::~CreateCurvesVisitor() = default;

int CreateCurvesVisitor::VisitDrawObject(DrawObject* object)
{
    if (!m_pRenderContext)
        return 2;
    if (!object)
        return 1;
    // Shapes left from other use of the context would otherwise be counted as this object's.
    m_pRenderContext->ClearShapes();
    // Drawn in the object's own coordinates: its local transform is not
    // pushed. A warp draws its content bent; other kinds draw their shapes.
    object->Render(*m_pRenderContext);
    for (const VorelGDI::CVectorRC::Shape& shape : m_pRenderContext->GetShapes())
        m_Curves.AddCurves(shape.curves);
    m_pRenderContext->ClearShapes();
    return 0;
}

int CreateCurvesVisitor::VisitPictureObject(PictureObject* object)
{
    if (!m_pRenderContext)
        return 2;
    m_pRenderContext->SetCurrentResource(object ? object->GetResource() : nullptr);
    const int result = VisitDrawObject(object);
    // Reset so that objects drawn later do not have their bitmaps matched against this picture's
    // resource.
    m_pRenderContext->SetCurrentResource(nullptr);
    return result;
}

int CreateCurvesVisitor::VisitObjectArray(DrawObjectArray* objects)
{
    if (!objects)
        return 0;
    for (int i = 0; i < objects->GetCount(); ++i) {
        DrawObject* object = objects->GetAt(i);
        // A null slot counts as 0 and is passed over.
        if (const int result = object ? object->Accept(this) : 0)
            return result;
    }
    return 0;
}

V2DPolyCurve CreateCurvesVisitor::GetAllCurves() const
{
    V2DPolyCurve all;
    for (int i = 0; i < m_Curves.GetCount(); ++i)
        all.AddCurves(m_Curves.GetPolyCurve(i));
    return all;
}
