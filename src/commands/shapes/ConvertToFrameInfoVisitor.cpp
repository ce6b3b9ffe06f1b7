/*
 * Counts closed outlines while walking the selected objects, and CanConvert reads the count
 * afterwards. Quick shapes and curve objects are asked for their outline directly; other drawables
 * are rendered into a recorder and their shapes examined.
 */
#include "commands/shapes/ConvertToFrameInfoVisitor.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/settings/DornelVectorRC.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DPolyCurve.h"

ConvertToFrameInfoVisitor::~ConvertToFrameInfoVisitor() = default;

int ConvertToFrameInfoVisitor::VisitObjectArray(Selection* selection)
{
    if (!selection)
        return 0;
    for (int i = 0; i < selection->GetCount(); ++i) {
        DrawObject* object = selection->GetAt(i);
        // A null entry ends the walk with 1.
        if (const int result = object ? object->WalkVisitor(this, true) : 1)
            return result;
    }
    return 0;
}

int ConvertToFrameInfoVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object)
        return 0;
    DornelVectorRC recorder(object->GetDocument());
    object->Render(recorder);
    for (const VorelGDI::CVectorRC::Shape& shape : recorder.GetShapes()) {
        for (int i = 0; i < shape.curves.GetCount(); ++i) {
            const V2DCurve& curve = shape.curves.GetCurve(i);
            if (curve.GetPointCount() > 0 && curve.IsClosed()) {
                ++m_nCount;
                // One closed curve is enough: an object that draws five of them still adds only
                // one.
                return 0;
            }
        }
    }
    return 0;
}

int ConvertToFrameInfoVisitor::VisitFrame(Frame*)
{
    // Order matters: closed shape, frame, closed shape gives 1, 0, 1, so the selection can
    // convert; with the frame last it cannot.
    m_nCount = 0;
    return SkipChildren;
}

int ConvertToFrameInfoVisitor::VisitTableObject(TableObject*)
{
    // Cells are not entered, so their contents cannot raise the count again.
    m_nCount = 0;
    return SkipChildren;
}

int ConvertToFrameInfoVisitor::VisitQuickShape(QuickShape* shape)
{
    V2DPolyCurve outline;
    if (shape)
        shape->GetOutlineCurves(outline);
    if (outline.IsClosed())
        ++m_nCount;
    return 0;
}

int ConvertToFrameInfoVisitor::VisitPolyCurveObject(PolyCurveObject* curve)
{
    if (curve && curve->GetPolyCurve().IsClosed())
        ++m_nCount;
    return 0;
}
