#include "app/view/DragBackdrop.h"

#include <QPainter>

#include <typeinfo>

#include "app/tile/TileEngine.h"
#include "app/tile/TileSingle.h"
#include "app/view/DornelView.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/bitmaps/CMemoryBitmap.h"
#include "platform/gdi/render/CRenderSplit.h"
#include "platform/gdi/render/CRenderer.h"
#include "platform/gdi/render/CScreenRC.h"

namespace {

// The view's own drawing of an area, kept to everything before the object.
class BeforeObjectRenderer : public VorelGDI::CRenderer
{
public:
    BeforeObjectRenderer(TileEngine& engine, DornelDoc& document, const DrawObject& object, const void* parent)
        : m_engine(engine), m_document(document), m_object(object), m_pParent(parent)
    {
    }
    void Render(VorelGDI::CRenderContextStack& context, const CRect&) override
    {
        VorelGDI::CRenderSplit split(context, &m_object, m_pParent, VorelGDI::CRenderSplit::Part::Before);
        m_engine.DrawBackground(context, &m_document);
        m_engine.Draw(context, &m_document);
        m_bHeld = split.Finish() && m_bHeld;
    }
    bool Held() const { return m_bHeld; }

private:
    TileEngine& m_engine;
    DornelDoc& m_document;
    const DrawObject& m_object;
    const void* m_pParent;
    bool m_bHeld = true;
};

} // namespace

bool DragBackdrop::CanSplitAt(DornelView& view, DrawObject& object)
{
    TileEngine* engine = view.GetTileEngine();
    VorelGDI::CScreenRC* context = view.GetScreenRC();
    auto* layer = dynamic_cast<Layer*>(object.GetParent());
    if (!engine || !engine->GetModel() || !context || !context->GetBitmap() || !layer || !view.GetDornelDoc())
        return false;
    // Other page models draw a spread more than once, or around a clip.
    if (typeid(*engine->GetModel()) != typeid(TileSingle) || IsCropPreview() || context->GetColourTransform())
        return false;
    const int current = engine->GetCurrentSpreadIndex();
    Spread* spread = current >= 0 ? engine->GetSpread(current) : nullptr;
    if (!spread || layer->GetParent() != spread || spread->IsMasterSpread())
        return false;
    // A layer's effects draw its objects into a picture of their own.
    return !layer->HasEnabledEffects();
}

bool DragBackdrop::Take(DornelView& view, VorelGDI::CScreenRC& context, DrawObject& object, const CRect& paper)
{
    Drop();
    TileEngine* engine = view.GetTileEngine();
    DornelDoc* document = view.GetDornelDoc();
    if (!engine || !document || !context.GetBitmap())
        return false;
    BeforeObjectRenderer before(*engine, *document, object, object.GetParent());
    context.AddInvalidRegion(paper, true, false, false);
    context.Update(before, true, false);
    context.EndPainting();
    if (!before.Held())
        return false;
    m_image = context.GetBitmap()->GetImage().copy();
    m_transform = view.GetPaperToClient();
    m_pObject = &object;
    m_pParent = object.GetParent();
    return true;
}

void DragBackdrop::Drop()
{
    m_pObject = nullptr;
    m_pParent = nullptr;
    m_image = QImage();
}

bool DragBackdrop::DrawOver(DornelView& view, VorelGDI::CRenderContextStack& context)
{
    VorelGDI::CScreenRC* screen = view.GetScreenRC();
    TileEngine* engine = view.GetTileEngine();
    DornelDoc* document = view.GetDornelDoc();
    if (!IsHeld() || !screen || screen != &context || !screen->GetBitmap() || !engine || !document)
        return false;
    QImage& image = screen->GetBitmap()->GetImage();
    const V2DLtGeneral now = view.GetPaperToClient();
    if (image.size() != m_image.size() || image.format() != m_image.format() || now.GetM11() != m_transform.GetM11() ||
        now.GetM12() != m_transform.GetM12() || now.GetM21() != m_transform.GetM21() ||
        now.GetM22() != m_transform.GetM22() || now.GetDx() != m_transform.GetDx() ||
        now.GetDy() != m_transform.GetDy())
        return false;
    const CRect box = context.GetDeviceClipBox();
    if (box.IsRectEmpty())
        return true;
    context.EndPainting();
    const QRect area = QRect(box.left, box.top, box.Width(), box.Height()) & image.rect();
    if (!VorelGDI::CMemoryBitmap::CopyPixels(m_image, area, image, area.topLeft())) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(area.topLeft(), m_image, area);
    }
    VorelGDI::CRenderSplit split(context, m_pObject, m_pParent, VorelGDI::CRenderSplit::Part::FromObject);
    engine->Draw(context, document);
    return split.Finish();
}
