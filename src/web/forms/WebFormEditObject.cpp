#include "web/forms/WebFormEditObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebFormEditObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormEditObject, .ExportPrefixId = WebFormEditObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormEditObject)

namespace {

constexpr int kSchema = 2;
constexpr int kFirstEncodedTextSchema = 2;
constexpr int kTextInset = 3;

} // namespace

WebFormEditObject::WebFormEditObject(const WebFormEditObject& other)
    : WebFormBaseObject(other), m_bReadOnly(other.m_bReadOnly), m_strInitialText(other.m_strInitialText),
      m_bPassword(other.m_bPassword), m_nMaxLength(other.m_nMaxLength), m_bConfTargetEmail(other.m_bConfTargetEmail)
{
}

WebFormEditObject::~WebFormEditObject() = default;

CString WebFormEditObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormEditObject::Clone() const
{
    return new WebFormEditObject(*this);
}

void WebFormEditObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    if (const auto* same = dynamic_cast<const WebFormEditObject*>(other); same && same != this) {
        m_bReadOnly = same->m_bReadOnly;
        m_strInitialText = same->m_strInitialText;
        m_bPassword = same->m_bPassword;
        m_nMaxLength = same->m_nMaxLength;
        m_bConfTargetEmail = same->m_bConfTargetEmail;
    }
}

V2DLtScale WebFormEditObject::AdjustScale(const V2DLtScale& scale) const
{
    return V2DLtScale(scale.GetX(), 1.0);
}

void WebFormEditObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    FillPixels(picture, pixels, GetDisabled() || m_bReadOnly ? kDisabledFieldColour : kFieldColour);
    RECT edge = picture.DPtoLP(pixels);
    DrawEdge(picture, edge, BDR_SUNKENOUTER, BF_RECT);
    CRect text = pixels;
    text.DeflateRect(kTextInset, 0);
    DrawControlText(picture, text, CPoint(text.left, text.CenterPoint().y), m_strInitialText,
                    VorelGDI::CRenderContextStack::AlignLeft | VorelGDI::CRenderContextStack::AlignMiddle,
                    GetTextColour());
}

void WebFormEditObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    VCFF::SerializeAsBool(ar, m_bReadOnly);
    if (ar.IsStoring() || schema >= kFirstEncodedTextSchema)
        SerializePlaceholderText(ar, m_strInitialText, true, false);
    else
        VCFF::Serialize(ar, m_strInitialText);
    VCFF::SerializeAsBool(ar, m_bPassword);
    LONG length = m_nMaxLength;
    VCFF::Serialize(ar, length);
    m_nMaxLength = length;
}



void WebFormEditObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Exchange(ex, u"ReadOnly", m_bReadOnly, false);
    ExchangePlaceholderText(ex, u"InitialText", m_strInitialText, false);
    Exchange(ex, u"Password", m_bPassword, false);
    Exchange(ex, u"MaxLength", m_nMaxLength, 0);
    Exchange(ex, u"ConfTargetEmail", m_bConfTargetEmail, false);
}
