#include "web/forms/WebFormEditObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/FrameControls.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "web/forms/WebFormRows.h"

IMPLEMENT_SERIAL(WebFormEditObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormEditObject, .ExportPrefixId = WebFormEditObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormEditObject)

namespace {

constexpr int kSchema = 2;
constexpr int kFirstEncodedTextSchema = 2;
constexpr int kTextInset = 3;

} // namespace

const AttributeTable<WebFormEditObject>& WebFormEditObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebFormEditObject;
    // The confirmation address is no part of the archive.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebFormEditObject), &WebFormBaseObject::GetAttributeTable(),
        Field(&Self::m_bReadOnly, u"ReadOnly", Bool{}, false, Stored),
        Field(&Self::m_strInitialText, u"InitialText", WebFormRows::PlaceholderText{}, CString(), Stored)
            .Stored(kFirstEncodedTextSchema),
        // Older texts were archived as they were.
        Step<Self>(u"InitialTextAsWritten", 0, kFirstEncodedTextSchema,
                   [](CArchive& ar, Self& self, int) { VCFF::Serialize(ar, self.m_strInitialText); }),
        Field(&Self::m_bPassword, u"Password", Bool{}, false, Stored),
        Field(&Self::m_nMaxLength, u"MaxLength", Int{}, 0, Stored),
        Field(&Self::m_bConfTargetEmail, u"ConfTargetEmail", Bool{}, false, Property | Copied));
    return table;
}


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
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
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
    Attributes::Serialize(GetAttributeTable(), ar, *this, ar.IsStoring() ? kSchema : schema);
}



void WebFormEditObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
}
