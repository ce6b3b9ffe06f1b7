/*
 * Shows a fixed placeholder picture above a sunken input field and stores a single label for it.
 * The constructor loads the picture from the program's resources and notes its size, from which
 * GetPixelSize and DrawPicture both work out the layout. Only the label has a row in the attribute
 * table, so the language, the picture and its size are left out of archives and properties and
 * have to be copied by hand.
 */
#include "web/forms/WebFormCaptchaObject.h"

#include <QImage>
#include <QString>

#include <algorithm>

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

IMPLEMENT_SERIAL(WebFormCaptchaObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)
TESSARY_KIND_CAPABILITIES(WebFormCaptchaObject, .ExportPrefixId = WebFormCaptchaObject::IdsExportPrefix);

TESSARY_VISIT_ACCEPT(WebFormCaptchaObject)

namespace {

constexpr int kSchema = 1;
constexpr int kNarrowest = 50;
// Two more than kFieldPixels; DrawPicture takes the same two pixels off the bottom of the picture.
constexpr int kBelowPicture = 24;

} // namespace

const AttributeTable<WebFormCaptchaObject>& WebFormCaptchaObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebFormCaptchaObject;
    // An archived label passes the translation hook.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebFormCaptchaObject), &WebFormBaseObject::GetAttributeTable(),
        Field(&Self::m_strLabel, u"Label", WebFormRows::PlaceholderText(true), CString(), Stored));
    return table;
}


WebFormCaptchaObject::WebFormCaptchaObject()
{
    // The number fills %1 and the type from the string resource fills %2, so the path starts with
    // ":/pictures/15221." and ends with that type.
    const QString path = QStringLiteral(":/pictures/%1.%2")
                             .arg(kPlaceholderPicture)
                             .arg(LoadResString(IdsPictureType).ToQString());
    const QImage image(path);
    m_pPicture = Kernel::CPtr<VorelGDI::CLtBitmap>(new VorelGDI::CLtBitmap(image));
    m_nImageWidth = m_pPicture->GetWidth();
    m_nImageHeight = m_pPicture->GetHeight();
}

// Copies each member by name, not through the table; a new member has to be added here and, if it
// has no row, in CopyFrom.
WebFormCaptchaObject::WebFormCaptchaObject(const WebFormCaptchaObject& other)
    : WebFormBaseObject(other), m_strLabel(other.m_strLabel), m_strLanguage(other.m_strLanguage),
      m_nImageWidth(other.m_nImageWidth), m_nImageHeight(other.m_nImageHeight), m_pPicture(other.m_pPicture)
{
}

WebFormCaptchaObject::~WebFormCaptchaObject() = default;

CSize WebFormCaptchaObject::GetPixelSize() const
{
    // A picture of 200 by 60 gives 200 by 84; one only 30 wide is still given 50.
    return CSize(std::max(m_nImageWidth, kNarrowest), m_nImageHeight + kBelowPicture);
}

CString WebFormCaptchaObject::GetDescription() const
{
    return LoadResString(IdsDescription);
}

DrawObject* WebFormCaptchaObject::Clone() const
{
    return new WebFormCaptchaObject(*this);
}

void WebFormCaptchaObject::CopyFrom(const DrawObject* other)
{
    WebFormBaseObject::CopyFrom(other);
    // For a null pointer, another class or the object itself, nothing beyond the base call is
    // copied.
    if (const auto* same = dynamic_cast<const WebFormCaptchaObject*>(other); same && same != this) {
        Attributes::Copy(GetAttributeTable(), *this, *same);
        m_strLanguage = same->m_strLanguage;
        m_nImageWidth = same->m_nImageWidth;
        m_nImageHeight = same->m_nImageHeight;
        m_pPicture = same->m_pPicture;
    }
}

V2DLtScale WebFormCaptchaObject::AdjustScale(const V2DLtScale& scale) const
{
    // Width scales freely and height not at all: a scale of 2 by 3 becomes 2 by 1.
    return V2DLtScale(scale.GetX(), 1.0);
}

void WebFormCaptchaObject::DrawPicture(VorelGDI::CRenderContextStack& picture, const CRect& pixels) const
{
    FillPixels(picture, pixels, GetDisabled() ? kDisabledFieldColour : kFieldColour);
    const int height = pixels.Height();
    // Shares out the box in proportion, in whole pixels. With a picture 60 high and a box from 0
    // to 84, the field starts at 84 * 60 / 82 = 61. The divisor is at least 22, even for an image
    // height of 0.
    const int fieldTop = pixels.top + height * m_nImageHeight / (m_nImageHeight + kFieldPixels);
    RECT field = picture.DPtoLP(CRect(pixels.left, fieldTop, pixels.right, pixels.bottom));
    DrawEdge(picture, field, EDGE_SUNKEN, BF_RECT);
    // In the same example this is 84 - (22 + 2) = 60, so the picture is drawn at its own height.
    // In a very low box the result can reach the top edge, and then no picture is drawn.
    const int pictureBottom = pixels.bottom - (height * kFieldPixels / (m_nImageHeight + kFieldPixels) + 2);
    if (m_pPicture && m_pPicture->IsValid() && pictureBottom > pixels.top)
        picture.DrawBitmap(*m_pPicture, picture.DPtoLP(CRect(pixels.left, pixels.top, pixels.right, pictureBottom)));
}

void WebFormCaptchaObject::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    WebFormBaseObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, kSchema);
}



void WebFormCaptchaObject::ExchangeOwnProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
}
