/*
 * Drags one parameter handle of a shape by editing the live object. Start keeps a backup copy and
 * the parameter's value; each Step turns the pointer into a new value, writes it and redraws.
 * Finish puts the backup back and runs an edit command holding the edited copy, while Cancel only
 * puts the backup back. These calls go through GetTarget, which yields null as soon as the
 * selection is not exactly the target's object, and they then do nothing.
 */
#include "tools/gestures/ParameterHandleGesture.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtGeneral.h"
#include "tools/SelectTool.h"
#include "tools/shape/ParameterHandles.h"
#include "tools/shape/ShapeParameterTarget.h"
#include "tools/shape/ShapeToolSupport.h"

namespace {
constexpr LONG kHintObjectArea = 8;
constexpr LONG kHintTextWrap = 17;
} // namespace

ParameterHandleGesture::ParameterHandleGesture(SelectTool& tool, std::unique_ptr<ShapeParameterTarget> target,
                                               int index)
    : DragGesture(tool), m_pTarget(std::move(target)), m_nIndex(index)
{
}

ParameterHandleGesture::~ParameterHandleGesture() = default;

ShapeParameterTarget* ParameterHandleGesture::GetTarget() const
{
    Selection* selection = GetSelection();
    return m_pTarget && selection && selection->GetSingleObject() == &m_pTarget->GetObject() ? m_pTarget.get()
                                                                                            : nullptr;
}

int ParameterHandleGesture::PixelSize() const
{
    return ShapeToolSupport::PixelSize(View());
}

void ParameterHandleGesture::Start(UINT)
{
    ShapeParameterTarget* target = GetTarget();
    // An index out of range leaves m_pBackup null, which turns the later Step, Finish and Cancel
    // into no-ops.
    if (!target || m_nIndex < 0 || m_nIndex >= target->GetParamCount())
        return;
    m_pBackup = target->Copy();
    m_working = target->GetParam(m_nIndex);
}

void ParameterHandleGesture::Redraw()
{
    DornelView* view = View();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!document || !m_pTarget)
        return;
    DrawObject& object = m_pTarget->GetObject();
    document->UpdateAllViews(nullptr, kHintObjectArea, &object);
    // The first hint carries the object itself, this one a Selection, so a temporary one is built
    // around the object for the call.
    Selection wrapped(document, &object);
    document->UpdateAllViews(nullptr, kHintTextWrap, &wrapped);
    if (m_pTarget->InvalidatesPreview())
        object.InvalidatePreview(DrawObject::InvalidateDelay);
}

void ParameterHandleGesture::InvalidateHandles()
{
    DornelView* view = View();
    auto* spread = m_pTarget ? dynamic_cast<Spread*>(m_pTarget->GetObject().GetSpread()) : nullptr;
    if (view && spread)
        view->InvalidateSpreadRect(spread, m_pTarget->GetHandleArea(PixelSize()));
}

void ParameterHandleGesture::Step(UINT)
{
    ShapeParameterTarget* target = GetTarget();
    TileEngine* engine = Engine();
    if (!target || !m_pBackup || !engine)
        return;
    m_bMoved = true;
    DrawObject& object = target->GetObject();
    CPoint point = Tool().GetCurrentPaperPoint();
    // The pointer is taken back through the object's transform, so the value is worked out in the
    // object's own coordinates even when it is rotated.
    engine->GetInverseObjectTransform(&object, false).ApplyTo(static_cast<POINT&>(point));
    // From the object's own rectangle onto its box (they differ by the line).
    CRect box(object.GetBBox(true));
    box.NormalizeRect();
    const CSize size = object.GetSize();
    // For a size of 200 and a box from -10 to 230, x = 100 becomes -10 + 100 * 240 / 200 = 110.
    // The product is formed in 64 bits so that it cannot overflow a LONG, and an empty size skips
    // the division by zero.
    if (size.cx > 0 && size.cy > 0) {
        point.x = box.left + LONG((long long)point.x * box.Width() / size.cx);
        point.y = box.top + LONG((long long)point.y * box.Height() / size.cy);
    }
    m_working.SetValue(ParameterHandles::ValueAt(m_working, box, point));
    // An unchanged value needs no write and no redraw.
    if (m_working == target->GetParam(m_nIndex))
        return;
    // The handles' area depends on the parameter, so it is invalidated before the change and again
    // after it.
    InvalidateHandles();
    target->SetParam(m_nIndex, m_working);
    Redraw();
    InvalidateHandles();
}

void ParameterHandleGesture::Finish(UINT)
{
    ShapeParameterTarget* target = GetTarget();
    if (!target || !m_pBackup)
        return;
    // Taking the backup out of the member ends the gesture: a later Step or Cancel finds none and
    // leaves the object alone.
    std::unique_ptr<DrawObject> backup = std::move(m_pBackup);
    if (!m_bMoved)
        return;
    std::unique_ptr<DrawObject> edited = target->Copy();
    // The edited state is copied first, then the object returns to its old state, so that the
    // command itself makes the change from there.
    target->Restore(*backup);
    Kernel::CPtr<SelectionCmd> command(
        new EditObjectCmd(edited.release(), &target->GetObject(), target->GetEditDescription()));
    command->Execute(GetSelection(), true);
}

void ParameterHandleGesture::Cancel()
{
    ShapeParameterTarget* target = GetTarget();
    if (!target || !m_pBackup)
        return;
    InvalidateHandles();
    target->Restore(*m_pBackup);
    m_pBackup.reset();
    Redraw();
    InvalidateHandles();
}

void ParameterHandleGesture::DrawFeedback(VorelGDI::CRenderContextStack& surface)
{
    ShapeParameterTarget* target = GetTarget();
    DornelView* view = View();
    TileEngine* engine = Engine();
    // The handles are painted with QPainter straight onto the bitmap, so a surface that is not a
    // screen context with a bitmap gets none.
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (!target || !view || !engine || !screen || !screen->GetBitmap() ||
        !dynamic_cast<Spread*>(target->GetObject().GetSpread()))
        return;
    // The order matters: object to paper first, then paper to client.
    V2DLtGeneral toClient = engine->GetObjectTransform(&target->GetObject(), false);
    toClient += view->GetPaperToClient();
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    target->DrawHandles(painter, toClient, PixelSize(), m_nIndex);
}
