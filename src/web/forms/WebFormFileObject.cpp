#include "web/forms/WebFormFileObject.h"

#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "web/forms/WebFormRows.h"

IMPLEMENT_SERIAL(WebFormFileObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormFileObject, .ExportPrefixId = WebFormFileObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormFileObject)

namespace {

constexpr int kSchema = 1;
constexpr int kButtonMargin = 26;
constexpr int kFieldGap = 2;

} // namespace

// No rows of its own: the control's.
const AttributeTable<WebFormFileObject>& WebFormFileObject::GetAttributeTable()
{
    static const AttributeTable<WebFormFileObject> table(RUNTIME_CLASS(WebFormFileObject),
                                                         &WebFormBaseObject::GetAttributeTable());
    return table;
}


WebFormFileObject::~WebFormFileObject() = default;

CString WebFormFileObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormFileObject::Clone() const
{
    return new WebFormFileObject(*this);
}

void WebFormFileObject::RecalcBoundingBoxes()
{
    m_nButtonWidth = MeasureControlText(LoadResString(IdsBrowse)) + kButtonMargin;
    WebFormBaseObject::RecalcBoundingBoxes();
}

V2DLtScale WebFormFileObject::AdjustScale(const V2DLtScale& scale) const
{
    return V2DLtScale(scale.GetX(), 1.0);
}

bool WebFormFileObject::AcceptsTransform(const V2DLtGeneral& transform) const
{
    if (!WebFormBaseObject::AcceptsTransform(transform))
        return false;
    if (transform.GetM11() >= 1.0)
        return true;
    // Browsers draw the field at least this wide.
    const double width = GetNaturalPixelSize().cx * GetScale().GetX() * transform.GetM11();
    return width >= kNarrowestPixels;
}

void WebFormFileObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    FillPixels(picture, pixels, GetDisabled() ? kDisabledFieldColour : kFieldColour);
    const int buttonWidth = m_nButtonWidth > 0 ? m_nButtonWidth : MeasureControlText(LoadResString(IdsBrowse)) + kButtonMargin;
    const CRect button(pixels.right - buttonWidth, pixels.top, pixels.right, pixels.bottom);
    RECT field = picture.DPtoLP(CRect(pixels.left, pixels.top, button.left - kFieldGap, pixels.bottom));
    DrawEdge(picture, field, EDGE_SUNKEN, BF_RECT);
    RECT face = picture.DPtoLP(button);
    DrawFrameControl(picture, face, DFC_BUTTON, DFCS_BUTTONPUSH | (GetDisabled() ? DFCS_INACTIVE : 0));
    DrawControlText(picture, button, button.CenterPoint(), LoadResString(IdsBrowse),
                    VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignMiddle,
                    GetTextColour());
}

void WebFormFileObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
}
