#include "web/forms/WebFormRadioObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebFormRadioObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormRadioObject, .ExportPrefixId = WebFormRadioObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormRadioObject)

namespace {

constexpr int kSchema = 1;

} // namespace

WebFormRadioObject::WebFormRadioObject(const WebFormRadioObject& other)
    : WebFormBaseObject(other), m_bCheck(other.m_bCheck), m_strValue(other.m_strValue)
{
}

WebFormRadioObject::~WebFormRadioObject() = default;

CString WebFormRadioObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormRadioObject::Clone() const
{
    return new WebFormRadioObject(*this);
}

void WebFormRadioObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    if (const auto* same = dynamic_cast<const WebFormRadioObject*>(other); same && same != this) {
        m_bCheck = same->m_bCheck;
        m_strValue = same->m_strValue;
    }
}

void WebFormRadioObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    RECT face = picture.DPtoLP(pixels);
    const UINT state = DFCS_BUTTONRADIO | DFCS_PUSHED | (m_bCheck ? DFCS_CHECKED : 0) | (GetDisabled() ? DFCS_INACTIVE : 0);
    DrawFrameControl(picture, face, DFC_BUTTON, state);
}

void WebFormRadioObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    VCFF::SerializeAsBool(ar, m_bCheck);
    VCFF::Serialize(ar, m_strValue);
}



void WebFormRadioObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Exchange(ex, u"Check", m_bCheck, false);
    Exchange(ex, u"Value", m_strValue);
}
