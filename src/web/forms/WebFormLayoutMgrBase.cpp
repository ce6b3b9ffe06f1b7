#include "web/forms/WebFormLayoutMgrBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "commands/objects/ArrangeSelectionCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/DeleteCmd.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/IFilterManager.h"
#include "model/pictures/SMetaFileObject.h"
#include "model/resources/ResourceManager.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_DYNCREATE(WebFormLayoutMgrBase, VCObject)

namespace {

constexpr int kSchema = 1;
// Wide and high enough that no label breaks while it is measured.
constexpr int kMeasureSide = 10000000;

Story::CStory* StoryOf(Frame* frame)
{
    return frame ? frame->GetStory(0) : nullptr;
}

// A change of an object's own transform as the transform commands take it
// (in spread space, through its parent's world transform).
V2DLtGeneral InSpreadSpace(const DrawObject& object, const V2DLtGeneral& localChange)
{
    const DrawObject* parent = object.GetParentDrawObject();
    if (!parent)
        return localChange;
    const V2DLtGeneral toSpread = parent->GetWorldTransform();
    if (toSpread.IsIdentity() || !toSpread.IsInvertible())
        return localChange;
    return toSpread.GetInverse() + localChange + toSpread;
}

void RunTransform(CmdTransaction& transaction, DornelDoc* document, DrawObject& object, int kind,
                  const V2DLtGeneral& localChange)
{
    Selection selection(document, &object);
    Kernel::CPtr<TransformSelectionCmd> command(
        new TransformSelectionCmd(kind, InSpreadSpace(object, localChange), false));
    command->SetReselect(false);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), &selection);
}

// The object's box in its parent's coordinates.
CRect PlacedBox(DrawObject& object)
{
    RECT box = object.GetBBox(true);
    object.GetLocalTransform().ApplyTo(box);
    CRect placed(box);
    placed.NormalizeRect();
    return placed;
}

} // namespace

void WebFormLayoutMgrBase::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
}

void WebFormLayoutMgrBase::Setup(DornelDoc* document, CmdTransaction* transaction, DrawObject* form)
{
    m_pDocument = document;
    m_pTransaction = transaction;
    m_pForm = form;
    auto* spread = dynamic_cast<Spread*>(form);
    m_pLayer = spread ? spread->GetLastLayer() : nullptr;
    m_Created.clear();
}

void WebFormLayoutMgrBase::Clear()
{
    m_pDocument = nullptr;
    m_pForm = nullptr;
    m_pLayer = nullptr;
    m_pTransaction = nullptr;
}

bool WebFormLayoutMgrBase::IsReady() const
{
    return m_pDocument && m_pForm && m_pLayer;
}

void WebFormLayoutMgrBase::Layout(bool resetSize, bool full)
{
    if (!m_pForm)
        return;
    if (resetSize) {
        const CSize size = m_pForm->GetDefaultSize();
        m_pForm->FitToRect(CRect(0, 0, size.cx, size.cy), false);
    }
    if (full)
        LayoutAll();
    else
        PlaceNew();
}

void WebFormLayoutMgrBase::AddObject(DrawObject* object, bool remember)
{
    if (!object)
        return;
    if (remember)
        m_Created.push_back(object);
    InsertObjectInLayer(m_pTransaction, m_pDocument, m_pLayer, object);
}

bool WebFormLayoutMgrBase::IsCreated(const DrawObject* object) const
{
    return object && std::find(m_Created.begin(), m_Created.end(), object) != m_Created.end();
}

void WebFormLayoutMgrBase::PlaceObject(DrawObject* object, const CRect& rect)
{
    SetObjectRect(m_pTransaction, m_pDocument, object, rect);
}

void WebFormLayoutMgrBase::BringToFront(DrawObject* object)
{
    if (!object)
        return;
    if (m_pTransaction) {
        Selection selection(m_pDocument, object);
        m_pTransaction->DoSelectionCmd(
            Kernel::CPtr<SelectionCmd>(new ArrangeSelectionCmd(ArrangeSelectionCmd::BringToFront)), &selection);
        return;
    }
    Tree* parent = object->GetParent();
    if (!parent)
        return;
    object->Unlink();
    parent->AppendChild(object);
}

void WebFormLayoutMgrBase::ResizeForm(DrawObject* form, const CSize& size)
{
    if (!form)
        return;
    const CRect present(form->GetBBox(true));
    const CSize box(present.Width(), present.Height());
    if (box.cx <= 0 || box.cy <= 0 || size.cx <= 0 || size.cy <= 0)
        return;
    const V2DLtGeneral transform = form->GetLocalTransform();
    const CPoint at(static_cast<int>(std::lround(transform.GetDx())), static_cast<int>(std::lround(transform.GetDy())));
    const V2DLtGeneral toOrigin(V2DLtTranslate(-at.x, -at.y));
    const V2DLtGeneral scale(V2DLtScale(double(size.cx) / box.cx, double(size.cy) / box.cy));
    const V2DLtGeneral back(V2DLtTranslate(at.x, at.y));
    if (m_pTransaction) {
        Selection selection(m_pDocument, form);
        const struct
        {
            int kind;
            const V2DLtGeneral& matrix;
        } steps[] = {{TransformSelectionCmd::Move, toOrigin},
                     {TransformSelectionCmd::Resize, scale},
                     {TransformSelectionCmd::Move, back}};
        for (const auto& step : steps) {
            Kernel::CPtr<TransformSelectionCmd> command(new TransformSelectionCmd(step.kind, step.matrix, false));
            command->SetReselect(false);
            m_pTransaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), &selection);
        }
        return;
    }
    // Directly the form takes the size in place (its scale becomes its size).
    form->FitToRect(CRect(at, size), false);
    form->InvalidateBounds(kInvalidateDelay);
}

void WebFormLayoutMgrBase::SizeForm(CSize size)
{
    if (!m_pForm)
        return;
    if (m_pTransaction) {
        const CRect present(m_pForm->GetBBox(true));
        size.cx = std::max<LONG>(size.cx, present.Width());
        size.cy = std::max<LONG>(size.cy, present.Height());
    }
    ResizeForm(m_pForm, size);
}

Frame* WebFormLayoutMgrBase::CreateTextFrame(const CString& text, bool remember)
{
    if (text.IsEmpty() || !m_pDocument)
        return nullptr;
    auto* frame = new Frame;
    frame->AttachStoryLayout(m_pDocument->GetStoryRoot(), nullptr);
    frame->SetStoryProxyFlag(true);
    const CSize size = frame->GetDefaultSize();
    const CRect rect(0, 0, size.cx, size.cy);
    frame->ApplyDefaultAttributes(m_pDocument->GetAttributesMgr(), rect);
    frame->SetComposeTarget(m_pDocument->GetDocumentMode() == 1 ? 1 : 0);
    frame->FitToRect(rect, false);
    if (frame->HasNoColumns())
        frame->SetColumnCount(1);
    if (Story::CStory* story = StoryOf(frame)) {
        Story::CSelection selection(story->ToLogPos(0), story->GetLast());
        Story::CCmdInsertText insert(text, 1, false);
        insert.Do(&selection);
    }
    AddObject(frame, remember);
    return frame;
}

Frame* WebFormLayoutMgrBase::SetLabelText(Frame* frame, const CString& text)
{
    if (!frame)
        return CreateTextFrame(text, true);
    if (text.IsEmpty()) {
        DeleteObject(m_pTransaction, m_pDocument, frame);
        return nullptr;
    }
    Story::CStory* story = StoryOf(frame);
    if (!story)
        return frame;
    Story::CSelection selection(story->ToLogPos(0), story->GetLast());
    Kernel::CPtr<Story::CCmdInsertText> insert(new Story::CCmdInsertText(text, 1, false));
    if (m_pTransaction)
        m_pTransaction->DoCmd(Kernel::CPtr<VCCmd>(insert.get()), &selection);
    else
        insert->Do(&selection);
    frame->InvalidateBounds(kInvalidateDelay);
    return frame;
}

void WebFormLayoutMgrBase::SetParagraphAttribute(Frame* frame, int value)
{
    Story::CStory* story = StoryOf(frame);
    if (!story)
        return;
    Kernel::CPtr<Story::CParaAttsDelta> delta(new Story::CParaAttsDelta);
    delta->Add(Story::ParaInt::Alignment, value);
    Story::CSelection selection(story->ToLogPos(0), story->GetLast());
    Kernel::CPtr<Story::CCmdApplyParaDelta> apply(new Story::CCmdApplyParaDelta(delta.get()));
    if (m_pTransaction)
        m_pTransaction->DoCmd(Kernel::CPtr<VCCmd>(apply.get()), &selection);
    else
        apply->Do(&selection);
}

CSize WebFormLayoutMgrBase::Measure(Frame* frame, const CSize& area, bool keepWidth)
{
    Story::CStory* story = StoryOf(frame);
    if (!story || story->IsClientEmpty())
        return CSize(keepWidth ? area.cx : 0, 0);
    SetParagraphAttribute(frame, 0);
    const CSize oldSize = frame->GetSize();
    const V2DLtGeneral oldTransform = frame->GetTransform();
    frame->SetSize(area);
    frame->LayoutColumns();
    frame->Compose();
    CSize size(0, 0);
    const Story::CColumn* column = frame->GetFirstColumn();
    const auto composed = column ? column->GetComposed() : nullptr;
    if (composed && !composed->lines.empty()) {
        // The set glyphs across, the lines' bands down.
        CRect lines;
        bool first = true;
        for (const Story::CLinePart& line : composed->lines) {
            const CRect content = line.GetContentRect();
            const CRect band(content.left, line.GetLineRect().top, content.right, line.GetLineRect().bottom);
            lines = first ? band : (lines | band);
            first = false;
        }
        size.cx = lines.Width() + 2 * std::max<LONG>(0, lines.left);
        size.cy = lines.Height() + 2 * std::max<LONG>(0, lines.top);
    }
    frame->SetSize(oldSize);
    frame->LayoutColumns();
    frame->SetTransform(oldTransform);
    frame->Compose();
    frame->InvalidateBounds(kInvalidateDelay);
    if (keepWidth)
        size.cx = area.cx;
    return size;
}

CSize WebFormLayoutMgrBase::MeasureText(Frame* frame)
{
    return Measure(frame, CSize(kMeasureSide, kMeasureSide), false);
}

CSize WebFormLayoutMgrBase::MeasureTextInWidth(Frame* frame, int width)
{
    return Measure(frame, CSize(std::max(1, width), kMeasureSide), true);
}

void WebFormLayoutMgrBase::DeleteObject(CmdTransaction* transaction, DornelDoc* document, DrawObject* object)
{
    if (!object)
        return;
    if (transaction) {
        Selection selection(document, object);
        transaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new DeleteCmd), &selection);
        return;
    }
    object->DisconnectAndDelete();
}

void WebFormLayoutMgrBase::InsertObjectInLayer(CmdTransaction* transaction, DornelDoc*, Layer* layer,
                                               DrawObject* object)
{
    if (!layer || !object)
        return;
    if (transaction) {
        transaction->DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(object, layer, false)));
        return;
    }
    layer->AppendChild(object);
}

void WebFormLayoutMgrBase::SetObjectRect(CmdTransaction* transaction, DornelDoc* document, DrawObject* object,
                                         const CRect& rect)
{
    if (!object)
        return;
    const V2DLtGeneral present = object->GetLocalTransform();
    const V2DLtGeneral undo = present.IsInvertible() ? present.GetInverse() : V2DLtGeneral();
    const CSize goal(std::max(1, rect.Width()), std::max(1, rect.Height()));
    // Back to its own axes, scaled to the size about its corner, then moved:
    // an object that keeps its own size (or rounds it) still lands on the
    // rectangle's corner.
    if (transaction) {
        RunTransform(*transaction, document, *object, TransformSelectionCmd::Move, undo);
        const CRect own = PlacedBox(*object);
        if (!own.IsRectEmpty() && own.Size() != goal)
            RunTransform(*transaction, document, *object, TransformSelectionCmd::Resize,
                         V2DLtGeneral(CRect(own.TopLeft(), goal), own));
        const CRect sized = PlacedBox(*object);
        if (sized.TopLeft() != rect.TopLeft())
            RunTransform(*transaction, document, *object, TransformSelectionCmd::Move,
                         V2DLtGeneral(V2DLtTranslate(rect.left - sized.left, rect.top - sized.top)));
        return;
    }
    object->ApplyTransform(undo, 0);
    for (int round = 0; round < TransformSelectionCmd::MaxResizeRounds; ++round) {
        const CRect current = PlacedBox(*object);
        if (current.IsRectEmpty() || current.Size() == goal)
            break;
        object->ApplyTransform(V2DLtGeneral(CRect(current.TopLeft(), goal), current), 0);
        if (PlacedBox(*object).Size() == current.Size())
            break;
    }
    const CRect sized = PlacedBox(*object);
    object->ApplyTransform(V2DLtGeneral(V2DLtTranslate(rect.left - sized.left, rect.top - sized.top)), 0);
    object->InvalidateBounds(kInvalidateDelay);
}

CString WebFormLayoutMgrBase::GetFrameText(Frame* frame)
{
    Story::CStory* story = StoryOf(frame);
    return story ? story->GetText() : CString();
}

DrawObject* WebFormLayoutMgrBase::CreatePictureObject(DornelDoc* document, const CString& fileName, bool embed,
                                                      Spread* spread)
{
    ResourceManager* resources = document ? document->GetResourceManager() : nullptr;
    if (!resources || fileName.IsEmpty())
        return nullptr;
    Kernel::CPtr<VorelGDI::DocResource> resource(resources->FindResourceW(fileName));
    if (!resource)
        if (IFilterManager* filters = ModelServices::GetFilterManager())
            resource = filters->ImportResource(fileName, resources, embed);
    std::unique_ptr<DrawObject> picture(DrawObject::CreatePictureObjectForResource(resource.get()));
    if (!picture)
        return nullptr;
    const CSize natural = picture->GetNaturalSize();
    if (dynamic_cast<SMetaFileObject*>(picture.get())) {
        if (natural.cx > 0 && natural.cy > 0)
            picture->FitToRect(CRect(CPoint(0, 0), natural), false);
        return picture.release();
    }
    constexpr LONG kUnitsPerPixel = 750;
    constexpr LONG kSmallest = 75;
    constexpr LONG kLimitWithoutSpread = 250;
    CSize limit(kLimitWithoutSpread, kLimitWithoutSpread);
    if (spread) {
        const CSize page = spread->GetFirstPageSize();
        limit = CSize(std::max(kSmallest, page.cx / kUnitsPerPixel / 2),
                      std::max(kSmallest, page.cy / kUnitsPerPixel / 2));
    }
    CSize pixels(natural.cx / kUnitsPerPixel, natural.cy / kUnitsPerPixel);
    if (pixels.cx <= 0 || pixels.cy <= 0)
        pixels = CSize(kSmallest, kSmallest);
    if (pixels.cx > limit.cx) {
        pixels.cy = std::max<LONG>(1, LONG(qint64(pixels.cy) * limit.cx / pixels.cx));
        pixels.cx = limit.cx;
    }
    if (pixels.cy > limit.cy) {
        pixels.cx = std::max<LONG>(1, LONG(qint64(pixels.cx) * limit.cy / pixels.cy));
        pixels.cy = limit.cy;
    }
    picture->FitToRect(CRect(0, 0, pixels.cx * kUnitsPerPixel, pixels.cy * kUnitsPerPixel), false);
    return picture.release();
}
