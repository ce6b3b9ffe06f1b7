/*
 * Replaces objects by curves in three stages: an object is rendered into a recording context, each
 * recorded shape becomes a curve object with its own fill and line, and commands put the result in
 * front of the source before the source is deleted. Pictures and text objects pass through the
 * same conversion as other drawables. VisitObjectArray drives the walk and afterwards runs the
 * deletions that converted frames have queued. The commands share one transaction, opened in the
 * constructor.
 */
#include "commands/shapes/ConvertToCurvesVisitor.h"

#include <cmath>
#include <utility>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/shapes/CurveResultAttributes.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/EffectsCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/pages/RegisterResourcesCmd.h"
#include "commands/SelectionHints.h"
#include "document/DornelDoc.h"
#include "model/FillBitmap.h"
#include "model/Selection.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/TextObject.h"
#include "model/visitors/CreateCurvesRC.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/selection/CSelection.h"

namespace {
constexpr UINT IDS_CONVERT_TO_CURVES = 1559;
constexpr LONG kHintBeforeChange = SelectionHint::BeforeChange;
} // namespace

// Without a document there is no transaction, and the visits then convert nothing.
ConvertToCurvesVisitor::ConvertToCurvesVisitor(DornelDoc* document)
    : m_pRenderContext(std::make_unique<CreateCurvesRC>(document)), m_pDocument(document)
{
    if (document)
        m_pTransaction = std::make_unique<CmdTransaction>(document, LoadResString(IDS_CONVERT_TO_CURVES));
}

ConvertToCurvesVisitor::~ConvertToCurvesVisitor() = default;

int ConvertToCurvesVisitor::VisitObjectArray(Selection* selection)
{
    if (!selection || !m_pDocument)
        return 0;
    // The walk uses its own copy, because the commands run on the way insert and delete objects.
    Selection objects(*selection);
    m_pDocument->UpdateAllViews(nullptr, kHintBeforeChange, &objects);
    m_pNewObjects = std::make_unique<Selection>(m_pDocument);
    int result = 0;
    for (int i = 0; i < objects.GetCount() && result == 0; ++i) {
        DrawObject* object = objects.GetAt(i);
        // A null entry ends the loop just as a non-zero walk does. What was queued before that is
        // still deleted below.
        result = object ? object->WalkVisitor(this, true) : 1;
    }
    // A queue exists only after VisitDrawObject has converted a frame, which needs a transaction,
    // so the pointer is not tested again. The text goes while its frames are still in place.
    if (m_pTextToDelete && !m_pTextToDelete->IsEmpty())
        m_pTransaction->DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText(1)), m_pTextToDelete.get());
    m_pTextToDelete.reset();
    if (m_pFramesToDelete && !m_pFramesToDelete->IsEmpty())
        m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), m_pFramesToDelete.get());
    m_pFramesToDelete.reset();
    // The new selection holds the results only; an object that drew nothing stays on the page but
    // is not in it.
    m_pDocument->UpdateAllViews(nullptr, SelectionHint::Select, m_pNewObjects.get());
    m_pDocument->UpdateAllViews(nullptr, SelectionHint::AfterChange, m_pNewObjects.get());
    m_pNewObjects.reset();
    return result;
}

// The caller owns the returned fill. The transform must be the one used for the curve's points, or
// the fill would no longer line up with the shape.
VorelGDI::CFill* ConvertToCurvesVisitor::CopyFill(const VorelGDI::CFill& fill, const V2DLtGeneral& transform) const
{
    VorelGDI::CFill* copy = nullptr;
    // A fill that already has a document resource is cloned and keeps it; only a bitmap without
    // one goes through the lookup.
    const auto* owned = dynamic_cast<const FillBitmap*>(&fill);
    const auto* bitmap = dynamic_cast<const VorelGDI::CFillBitmap*>(&fill);
    if (fill.GetKind() == VorelGDI::CFill::Kind::Bitmap && bitmap && !(owned && owned->GetResource()) &&
        bitmap->GetBitmap()) {
        // Tied to the document's resource for these pixels, so the picture
        // is kept once.
        std::unique_ptr<FillBitmap> found(m_pRenderContext->CreateFillBitmap(bitmap->GetBitmap().get()));
        copy = new FillBitmap(*bitmap, found->GetResource());
    } else {
        copy = fill.Clone();
    }
    copy->Transform(transform);
    return copy;
}

int ConvertToCurvesVisitor::VisitDrawObject(DrawObject* object)
{
    if (!m_pRenderContext)
        return Stop;
    if (!m_pTransaction || !object)
        return SkipChildren;
    // Shapes left from an earlier object would otherwise become part of this one's result.
    m_pRenderContext->ClearShapes();
    // Drawn in the object's own coordinates; a warp draws its content bent.
    object->Render(*m_pRenderContext);
    // These pointers lead into the context's own list, so nothing may clear the shapes until the
    // loop below has read them all.
    std::vector<const VorelGDI::CVectorRC::Shape*> shapes;
    for (const VorelGDI::CVectorRC::Shape& shape : m_pRenderContext->GetShapes())
        if (shape.curves.HasPoints())
            shapes.push_back(&shape);
    // An object that draws no points is left untouched rather than replaced by nothing.
    if (!object->GetDocument() || shapes.empty()) {
        m_pRenderContext->ClearShapes();
        return SkipChildren;
    }

    // The result keeps only the scale and the place of the object; turns,
    // shears and mirrors go into its curves.
    const V2DLtGeneral local = object->GetLocalTransform();
    V2DLtTranslate place;
    V2DLtScale scale;
    V2DLtRotate rotation;
    double shear = 0;
    local.Decompose(place, scale, rotation, shear);
    // The absolute value moves a mirror into the curves: a scale of -2 is kept as 2, and the
    // points are flipped. A zero scale becomes 1, since kept has to be inverted.
    const double sx = std::abs(scale.GetX()) > 0 ? std::abs(scale.GetX()) : 1.0;
    const double sy = std::abs(scale.GetY()) > 0 ? std::abs(scale.GetY()) : 1.0;
    const V2DLtGeneral kept = V2DLtScale(sx, sy) + place;
    // Transforms apply from left to right. With a scale of 2, a quarter turn and a place of (100,
    // 50), local takes (10, 0) to (100, 70); intoCurve makes it (0, 10), which kept takes to (100,
    // 70) again.
    const V2DLtGeneral intoCurve = local + kept.GetInverse();

    // A single shape needs no group and stands for the object by itself.
    GroupObject* group = shapes.size() > 1 ? new GroupObject : nullptr;
    DrawObject* result = group;
    for (const VorelGDI::CVectorRC::Shape* shape : shapes) {
        auto* curve = new PolyCurveObject;
        V2DPolyCurve curves = shape->curves;
        curves.Transform(intoCurve);
        curve->SetCurve(curves);
        curve->SetTransform(kept);
        CurveResultAttributes::TakeWrap(*object, *curve);
        // No brush means that the shape was drawn unfilled, so the fill is set to null explicitly
        // instead of keeping the new object's default. The pen below is treated the same way.
        if (shape->brush) {
            std::unique_ptr<VorelGDI::CFill> fill(CopyFill(shape->brush->GetFill(), intoCurve));
            std::unique_ptr<VorelGDI::CFill> transparency(CopyFill(shape->brush->GetTransparency(), intoCurve));
            curve->SetBrushFill(fill.get());
            curve->SetBrushTransparency(transparency.get());
        } else {
            curve->SetBrushFill(nullptr);
        }
        if (shape->pen) {
            std::unique_ptr<VorelGDI::CFill> fill(CopyFill(*shape->pen->fill, intoCurve));
            std::unique_ptr<VorelGDI::CFill> transparency(CopyFill(*shape->pen->transparency, intoCurve));
            curve->SetPenFill(fill.get());
            curve->SetPenTransparency(transparency.get());
            curve->SetLineStyle(shape->pen->style.get());
        } else {
            curve->SetPenFill(nullptr);
            curve->SetLineStyle(nullptr);
        }
        if (group)
            group->AppendChild(curve);
        else
            result = curve;
    }
    // From here on the pointers in shapes are dangling.
    m_pRenderContext->ClearShapes();
    if (group)
        group->SetOriginToBBox();

    // Pixels no listed resource held became new resources: they leave the
    // list again with the step.
    if (std::vector<Kernel::CPtr<VorelGDI::DocResource>> made = m_pRenderContext->TakeRegistered(); !made.empty())
        m_pTransaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new RegisterResourcesCmd(m_pDocument->GetResourceManager(), std::move(made))));
    // The source is the insertion target, so this has to come before its deletion.
    m_pTransaction->DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new InsertObject(result, object, InsertObject::BeforeTarget, false)));
    // Effects go on the result as a whole, so a group gets them once and not once for each curve.
    if (const CLayerEffects* effects = object->GetEffects()) {
        Selection made(m_pDocument, result);
        m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new EffectsCmd(*effects)), &made);
    }
    auto* frame = dynamic_cast<Frame*>(object);
    const Story::CLogPos textStart = frame ? frame->GetTextStart().GetLogPos() : Story::CLogPos();
    const Story::CLogPos textEnd = frame ? frame->GetTextEnd().GetLogPos() : Story::CLogPos();
    // A frame that shows no laid-out text of its own has none to give up.
    if (frame && frame->HasText() && textStart.HasPosition() && textEnd.HasPosition() &&
        textStart.GetStory() == textEnd.GetStory()) {
        // The text this frame shows goes with it at the end, so that the
        // rest of its story still flows through the chain's other frames.
        if (!m_pTextToDelete)
            m_pTextToDelete = std::make_unique<Story::CSelection>(m_pDocument->GetStoryRoot());
        // Deleting the range now could reflow the story and change what a linked frame later in
        // the walk draws.
        m_pTextToDelete->AddRange(Story::CLogRange(textStart, textEnd));
        if (!m_pFramesToDelete)
            m_pFramesToDelete = std::make_unique<Selection>(m_pDocument);
        m_pFramesToDelete->AddObject(frame);
    } else {
        // Anything without such text can go at once, as its replacement is already in the tree.
        Selection only(m_pDocument, object);
        m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd(true)), &only);
    }
    // The list exists only while VisitObjectArray runs.
    if (m_pNewObjects)
        m_pNewObjects->AddObject(result);
    // The drawing already included the children, so converting them too would double them.
    return SkipChildren;
}

int ConvertToCurvesVisitor::VisitGroupObject(GroupObject*)
{
    // The group stays in the tree, and its members are replaced inside it.
    return Continue;
}

int ConvertToCurvesVisitor::VisitPictureObject(PictureObject* object)
{
    if (!m_pRenderContext)
        return Stop;
    // The resource is current only for this object, so that the next one does not inherit it.
    m_pRenderContext->SetCurrentResource(object ? object->GetResource() : nullptr);
    const int result = VisitDrawObject(object);
    m_pRenderContext->SetCurrentResource(nullptr);
    return result;
}

int ConvertToCurvesVisitor::VisitTextObject(TextObject* object)
{
    const int result = VisitDrawObject(object);
    // Continue is turned into SkipChildren so that the walk stays out of the text object whatever
    // the shared conversion returns.
    return result == Continue ? SkipChildren : result;
}
