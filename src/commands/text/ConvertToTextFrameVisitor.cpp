/*
 * Turns drawing objects into text frames of the same outline. VisitObjectArray walks the selected
 * objects, and the visit method for each kind builds its frames: quick shapes keep their shape
 * type, closed curves and empty clipped picture frames lend their outline, and other objects are
 * rendered and their recorded shapes used. Place then inserts a frame and Remove deletes the
 * source, in that order, since the source is the insertion's target and lends its effects. All
 * changes run through one transaction, and the new frames gather in m_pResult.
 */
#include "commands/text/ConvertToTextFrameVisitor.h"

#include "commands/CmdTransaction.h"
#include "commands/shapes/CurveResultAttributes.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/objects/InsertObject.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "model/settings/DornelVectorRC.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/ShapedFrame.h"
#include "document/text/StoryRoot.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/raster/CLayerEffects.h"

namespace {
constexpr UINT IDS_CONVERT_TO_SHAPED_FRAME = 1560;

// The frame's box, grown by its line, so that fitting it to the box leaves
// the inside as large as the shape.
CRect BoxForPen(const Frame& frame, const CSize& size)
{
    // A line of width 10 around a 100 by 50 shape gives the box (-10, -10, 110, 60); without a
    // line the box is the shape's size.
    const VorelGDI::CLineStyle& line = frame.GetEffectiveLineStyle();
    const LONG width = line.IsNone() ? 0 : static_cast<LONG>(line.GetWidth());
    return CRect(-width, -width, size.cx + width, size.cy + width);
}
} // namespace

ConvertToTextFrameVisitor::ConvertToTextFrameVisitor(DornelDoc* document, CmdTransaction* transaction)
    : m_pDocument(document), m_pTransaction(transaction), m_pResult(std::make_unique<Selection>(document))
{
    // Without a caller's transaction the visitor opens its own and keeps it as a member. With
    // neither transaction nor document the pointer stays null, and the converting visits then do
    // nothing.
    if (!m_pTransaction && document) {
        m_pOwnTransaction = std::make_unique<CmdTransaction>(document, LoadResString(IDS_CONVERT_TO_SHAPED_FRAME));
        m_pTransaction = m_pOwnTransaction.get();
    }
}

ConvertToTextFrameVisitor::~ConvertToTextFrameVisitor() = default;

int ConvertToTextFrameVisitor::VisitObjectArray(Selection* selection)
{
    if (!selection || !m_pTransaction)
        return 0;
    // The loop runs over a copy because the conversions insert and delete objects as it goes.
    Selection objects(*selection);
    int result = 0;
    for (int i = 0; i < objects.GetCount() && result == 0; ++i) {
        DrawObject* object = objects.GetAt(i);
        // The first result other than 0 ends the loop, and a null entry counts as 1.
        result = object ? object->WalkVisitor(this, true) : 1;
    }
    if (!m_pResult->IsEmpty())
        m_pTransaction->FullUpdate(false);
    return result;
}

void ConvertToTextFrameVisitor::Place(DrawObject& source, DrawObject* after, DrawObject* frame)
{
    m_pTransaction->DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new InsertObject(frame, after, InsertObject::AfterTarget, false)));
    // Effects are applied after the insertion, by a command of their own on a selection holding
    // just the new frame.
    if (const CLayerEffects* effects = source.GetEffects()) {
        Selection made(m_pDocument, frame);
        m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new EffectsCmd(*effects)), &made);
    }
    m_pResult->AddObject(frame);
}

void ConvertToTextFrameVisitor::Remove(DrawObject& source)
{
    Selection only(m_pDocument, &source);
    m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &only);
}

CurveFrame* ConvertToTextFrameVisitor::MakeCurveFrame(DrawObject& source, const V2DPolyCurve& outline,
                                                      CurveFrame* previous) const
{
    auto* frame = new CurveFrame;
    // A previous frame's layout is passed on so that the new frame joins its chain; null starts
    // without one.
    frame->AttachStoryLayout(&m_pDocument->GetTextRoot(), previous ? previous->GetFrameLayout() : nullptr);
    const CRect box = outline.GetBBox();
    // The defaults go on first, so that the source's fills and line, taken next, replace them.
    frame->ApplyDefaultAttributes(m_pDocument->GetAttributesMgr(), box);
    CurveResultAttributes::TakeFillsAndLine(source, *frame);
    // The curve is in the source's coordinates: the frame starts at the
    // source's place and moves along its axes to the curve's box.
    frame->SetTransform(source.GetLocalTransform());
    frame->SetCurve(&outline, false);
    return frame;
}

int ConvertToTextFrameVisitor::VisitQuickShape(QuickShape* shape)
{
    if (!shape || !m_pTransaction || !shape->GetQuickShape())
        return SkipChildren;
    auto* frame = new ShapedFrame;
    frame->AttachStoryLayout(&m_pDocument->GetTextRoot(), nullptr);
    const CSize size = shape->GetSize();
    frame->ApplyDefaultAttributes(m_pDocument->GetAttributesMgr(), CRect(CPoint(0, 0), size));
    CurveResultAttributes::TakeFillsAndLine(*shape, *frame);
    // The frame gets a clone because the source shape is deleted below.
    frame->SetShape(shape->GetShapeType(), shape->GetQuickShape()->Clone());
    // BoxForPen reads the frame's own line, so the line must have been taken over before this.
    frame->FitToRect(BoxForPen(*frame, size), false);
    frame->SetTransform(shape->GetLocalTransform());
    Place(*shape, shape, frame);
    Remove(*shape);
    return SkipChildren;
}

int ConvertToTextFrameVisitor::VisitPolyCurveObject(PolyCurveObject* curve)
{
    if (!curve || !m_pTransaction)
        return SkipChildren;
    // An open curve has no inside for text.
    if (!curve->GetPolyCurve().IsClosed())
        return SkipChildren;
    Place(*curve, curve, MakeCurveFrame(*curve, curve->GetPolyCurve(), nullptr));
    Remove(*curve);
    return SkipChildren;
}

int ConvertToTextFrameVisitor::VisitPictureObject(PictureObject* picture)
{
    if (!picture || !m_pTransaction)
        return SkipChildren;
    const bool emptyFrame = picture->IsFrameObject() && !picture->GetResource();
    // Pictures with content, and empty ones without a closed clip area, are converted from their
    // rendering instead.
    if (!emptyFrame || !picture->HasClipArea() || !picture->GetClipArea().IsClosed())
        return VisitDrawObject(picture);
    Place(*picture, picture, MakeCurveFrame(*picture, picture->GetClipArea(), nullptr));
    Remove(*picture);
    return SkipChildren;
}

int ConvertToTextFrameVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object || !m_pTransaction)
        return SkipChildren;
    // Rendering into the recorder yields the drawn outlines with their brushes and pens, whatever
    // kind of object it is.
    DornelVectorRC recorder(m_pDocument);
    object->Render(recorder);
    CurveFrame* previous = nullptr;
    for (const VorelGDI::CVectorRC::Shape& shape : recorder.GetShapes()) {
        if (!shape.curves.HasPoints())
            continue;
        // Each frame continues the story of the one before: one text chain.
        CurveFrame* frame = MakeCurveFrame(*object, shape.curves, previous);
        if (shape.brush) {
            frame->SetBrushFill(&shape.brush->GetFill());
            frame->SetBrushTransparency(&shape.brush->GetTransparency());
        }
        if (shape.pen) {
            frame->SetPenFill(shape.pen->fill.get());
            frame->SetPenTransparency(shape.pen->transparency.get());
            frame->SetLineStyle(shape.pen->style.get());
        } else {
            // No line was drawn here, so the pen fill that MakeCurveFrame took from the source is
            // cleared.
            frame->SetPenFill(nullptr);
        }
        // The first frame goes after the object and later ones after their predecessor, so shapes
        // A, B, C keep that order.
        Place(*object, previous ? static_cast<DrawObject*>(previous) : object, frame);
        previous = frame;
    }
    // If no shape had points, no frame was made and the object stays in the document.
    if (previous)
        Remove(*object);
    return SkipChildren;
}

// Text frames are left as they are, and the walk does not go into them.
int ConvertToTextFrameVisitor::VisitFrame(Frame*)
{
    return SkipChildren;
}

// Tables stay unconverted, and skipping the children keeps their contents untouched too.
int ConvertToTextFrameVisitor::VisitTableObject(TableObject*)
{
    return SkipChildren;
}
