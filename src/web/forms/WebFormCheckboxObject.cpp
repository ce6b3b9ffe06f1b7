#include "web/forms/WebFormCheckboxObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebFormCheckboxObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormCheckboxObject, .ExportPrefixId = WebFormCheckboxObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormCheckboxObject)

namespace {

constexpr int kSchema = 1;

} // namespace

WebFormCheckboxObject::WebFormCheckboxObject(const WebFormCheckboxObject& other)
    : WebFormBaseObject(other), m_bCheck(other.m_bCheck), m_strValue(other.m_strValue)
{
}

WebFormCheckboxObject::~WebFormCheckboxObject() = default;

CString WebFormCheckboxObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormCheckboxObject::Clone() const
{
    return new WebFormCheckboxObject(*this);
}

void WebFormCheckboxObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    if (const auto* same = dynamic_cast<const WebFormCheckboxObject*>(other); same && same != this) {
        m_bCheck = same->m_bCheck;
        m_strValue = same->m_strValue;
    }
}

void WebFormCheckboxObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    // Inset from the top and bottom, on nothing.
    CRect box = pixels;
    box.top += 3;
    box.bottom -= 4;
    RECT face = picture.DPtoLP(box);
    const UINT state = DFCS_BUTTONCHECK | DFCS_PUSHED | (m_bCheck ? DFCS_CHECKED : 0) | (GetDisabled() ? DFCS_INACTIVE : 0);
    DrawFrameControl(picture, face, DFC_BUTTON, state);
}

void WebFormCheckboxObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    VCFF::SerializeAsBool(ar, m_bCheck);
    VCFF::Serialize(ar, m_strValue);
}



void WebFormCheckboxObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Exchange(ex, u"Check", m_bCheck, false);
    Exchange(ex, u"Value", m_strValue);
}
