/*
 * Keeps the edited style and a flag that says whether the picture is stale, and gives the derived
 * previews the steps they share. A derived Draw makes a sample document, puts its sample on
 * SampleLayer, applies the style, calls RenderSample and then DeleteSample. New attributes, a new
 * cached object or a resize set the flag, and UpdatePreview clears it once the base class has run.
 */
#include "ui/previews/ObStyleAttPreviewWnd.h"

#include <QGuiApplication>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/render/CRenderContextStack.h"

namespace {
// The draw mode of previews: no guides, frames or selection.
constexpr int kPreviewDrawMode = 2;
constexpr int kScreenResolution = 96;
} // namespace

// Qt stacks override cursors, so each one set needs one restore. Tying the pair to a scope covers
// the early returns in the Draw methods too.
ObStyleAttPreviewWnd::WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

ObStyleAttPreviewWnd::WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

ObStyleAttPreviewWnd::ObStyleAttPreviewWnd(QWidget* parent) : CPreviewWnd(parent)
{
}

ObStyleAttPreviewWnd::~ObStyleAttPreviewWnd() = default;

void ObStyleAttPreviewWnd::SetAttributes(ObStyle* style)
{
    m_pAttributes = style;
    m_bNeedsUpdate = true;
    update();
}

void ObStyleAttPreviewWnd::UpdatePreview()
{
    // Repeated updates stop here, which spares building a document and styling a sample for an
    // unchanged picture.
    if (!m_bNeedsUpdate)
        return;
    CPreviewWnd::UpdatePreview();
    m_bNeedsUpdate = false;
}

void ObStyleAttPreviewWnd::resizeEvent(QResizeEvent* event)
{
    // A picture of the old size is no picture of this one.
    m_bNeedsUpdate = true;
    CPreviewWnd::resizeEvent(event);
}

V2DLtGeneral ObStyleAttPreviewWnd::GetTransform() const
{
    // The text previews cache no object and so get the identity here; their Draw sets a transform
    // of its own on the context.
    if (!m_pCached)
        return V2DLtGeneral();
    CRect area = GetPreviewRect();
    area.DeflateRect(kMargin, kMargin);
    return FitTransform(CRect(m_pCached->GetBBox(true)), area);
}

V2DLtGeneral ObStyleAttPreviewWnd::FitTransform(const CRect& bounds, const CRect& area)
{
    // A sample without extent (an empty text) has nothing to fit: dividing
    // by its size would give an infinite scale.
    if (bounds.Width() <= 0 && bounds.Height() <= 0)
        return V2DLtGeneral();
    // Bounds of 1000 by 500 in an area from 10 to 210 both ways give 0.2 and 0.4, so the scale is
    // 0.2, dx is 110 - 100 = 10 and dy is 110 - 50 = 60. A flat line's missing axis counts as 1,
    // which also caps its scale at 1.
    const double sx = bounds.Width() > 0 ? double(area.Width()) / bounds.Width() : 1.0;
    const double sy = bounds.Height() > 0 ? double(area.Height()) / bounds.Height() : 1.0;
    const double scale = std::min(sx, sy);
    const double dx = (area.left + area.right) / 2.0 - (bounds.left + bounds.right) / 2.0 * scale;
    const double dy = (area.top + area.bottom) / 2.0 - (bounds.top + bounds.bottom) / 2.0 * scale;
    return V2DLtGeneral(scale, 0, 0, scale, dx, dy);
}

void ObStyleAttPreviewWnd::SetSourceObjects(const std::vector<DrawObject*>&)
{
}

// Replaces and frees the earlier object. It marks the picture stale but, unlike SetAttributes,
// asks for no repaint.
void ObStyleAttPreviewWnd::SetCachedObject(std::unique_ptr<DrawObject> object)
{
    m_pCached = std::move(object);
    m_bNeedsUpdate = true;
}

std::unique_ptr<DornelDoc> ObStyleAttPreviewWnd::MakeSampleDocument()
{
    auto document = std::make_unique<DornelDoc>();
    document->SetQuiet(true);
    document->OnNewDocument();
    // A document without a first page's spread has no layer for a sample, so callers get null and
    // must check for it.
    if (!document->GetSpreadOfPage(0))
        document.reset();
    return document;
}

Layer* ObStyleAttPreviewWnd::SampleLayer(DornelDoc& document)
{
    Spread* spread = document.GetSpreadOfPage(0);
    return spread ? spread->GetLastLayer() : nullptr;
}

void ObStyleAttPreviewWnd::DeleteSample(DornelDoc& document, DrawObject* object)
{
    if (!object)
        return;
    // The stack is emptied while the object still exists, and the object is unlinked before it is
    // freed, so neither is left pointing at deleted memory.
    if (VCCmdStack* stack = document.GetCmdStack())
        stack->Clear();
    object->Unlink();
    delete object;
}

// Sets the mode, screen flag and fonts but not the view transform, which must be on the context
// before this call.
void ObStyleAttPreviewWnd::RenderSample(DornelDoc& document)
{
    VorelGDI::CRenderContextStack* rc = GetRenderContext();
    Layer* layer = SampleLayer(document);
    if (!rc || !layer)
        return;
    rc->SetDrawMode(kPreviewDrawMode);
    rc->SetIsForCurrentScreen(true);
    rc->SetFontMap(document.GetFontMap());
    // What the style wrapped the sample in (a 3-D object) and its effects
    // are brought up to date at the screen's resolution first.
    for (Tree* node = layer->GetFirstChild(); node; node = node->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(node))
            object->UpdatePreview(kScreenResolution, true);
    // The whole layer is rendered rather than the sample itself, so that an object the style
    // wrapped round it is drawn as well.
    layer->Render(*rc);
}
