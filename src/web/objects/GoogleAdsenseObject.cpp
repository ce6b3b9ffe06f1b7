/*
 * Draws a block of advert code as a web object whose size comes from the code itself. SetCode and
 * both load paths run ParseAdSize, which reads the pixel size with ReadAdPixels and sets the
 * natural size; RecalcBoundingBoxes reads the code again, so the box keeps to it. UpdatePreview
 * renders the code in a small page when hosted previews are available, and Render draws that
 * picture or, without it, the placeholder. Of this class's own members only the code is stored:
 * the size and the preview are derived from it.
 */
#include "web/objects/GoogleAdsenseObject.h"

#include <QByteArray>
#include <QRegularExpression>

#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/HostedPreviews.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(GoogleAdsenseObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1958;
constexpr UINT kExportPrefix = 3212;
constexpr int kUnitsPerPixel = 750;
constexpr int kDefaultPixels = 100;

// The number right after the key, -1 when there is none.
int NumberAfter(const QString& code, const QString& key)
{
    const int at = int(code.indexOf(key));
    if (at < 0)
        return -1;
    static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+"));
    const QRegularExpressionMatch number = digits.match(code.mid(at + key.size()));
    bool ok = false;
    // The conversion fails on a number too large for an int, which then counts as none: "728;"
    // gives 728, "99999999999" gives -1.
    const int value = number.hasMatch() ? number.captured(0).toInt(&ok) : -1;
    return ok ? value : -1;
}
} // namespace

TESSARY_KIND_CAPABILITIES(GoogleAdsenseObject, .CanHaveLayerEffects = No, .SuitsFixedGraphic = No,
                          .CapabilityC = No, .CanHaveFill = No, .CanHaveTransparency = No, .CanRotate = No,
                          .CanHaveLineAndBorder = No, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(GoogleAdsenseObject)

GoogleAdsenseObject::GoogleAdsenseObject()
{
    // The placeholder is loaded once, by the first advert.
    (void)GetAdvertPlaceholderBitmap();
    ResetAdvertAnnotations();
}

GoogleAdsenseObject::GoogleAdsenseObject(const GoogleAdsenseObject& other) : GoogleAdsenseObject()
{
    CopyAdsense(other);
    // CopyAdsense carries the code but does not parse it, so the natural size is copied here.
    m_NaturalSize = other.m_NaturalSize;
}

GoogleAdsenseObject::~GoogleAdsenseObject() = default;

void GoogleAdsenseObject::ResetAdvertAnnotations()
{
    // Adds only what is missing, so it can run again after a copy without doubling a placement.
    for (int placement : {kBeforePlacement, kAfterPlacement})
        if (!GetAnnotationPart().FindAnnotation(placement))
            GetAnnotationPart().AddAnnotation(placement);
}

void GoogleAdsenseObject::CopyAdsense(const GoogleAdsenseObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    ResetAdvertAnnotations();
    Attributes::Copy(GetAttributeTable(), *this, other);
}

const AttributeTable<GoogleAdsenseObject>& GoogleAdsenseObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = GoogleAdsenseObject;
    static const AttributeTable<Self> table(RUNTIME_CLASS(GoogleAdsenseObject), &DrawObject::GetAttributeTable(),
                                            Field(&Self::m_strCode, u"GoogleAdsenseCode", WebObjectRows::ClearedText{},
                                                  CString(), Stored));
    return table;
}

void GoogleAdsenseObject::SetCode(const CString& code)
{
    m_strCode = code;
    ParseAdSize();
}

CSize GoogleAdsenseObject::ReadAdPixels(const CString& code)
{
    QString copy = code.ToQString().trimmed().toLower();
    // With blanks gone and the case lowered, "google_ad_width = 728" is found by the same key as
    // the tight form.
    copy.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
    int width = NumberAfter(copy, QStringLiteral("google_ad_width="));
    int height = NumberAfter(copy, QStringLiteral("google_ad_height="));
    // A size that cannot be drawn is no size.
    if (width <= 0 || width > 100000)
        width = kDefaultPixels;
    // The bound also keeps the size in units within an int: 100000 pixels times 750 is 75000000.
    if (height <= 0 || height > 100000)
        height = kDefaultPixels;
    return CSize(width, height);
}

void GoogleAdsenseObject::ParseAdSize()
{
    // Empty code says nothing of a size, so the object keeps the one it has.
    if (m_strCode.IsEmpty())
        return;
    const CSize pixels = ReadAdPixels(m_strCode);
    // A 728 by 90 advert becomes 546000 by 67500 units.
    m_NaturalSize = CSize(pixels.cx * kUnitsPerPixel, pixels.cy * kUnitsPerPixel);
    SetSize(m_NaturalSize);
    InvalidateBounds(InvalidateDelay);
}

QByteArray GoogleAdsenseObject::WritePreviewPage() const
{
    QByteArray page = "<html>";
    // The page reports itself complete 2.5 seconds after loading, time in which scripts in the
    // code can draw.
    page += "<body onload=\"setTimeout('window.external.PreviewComplete();',2500);\" style=\"margin: 0px 0px 0px "
            "0px; overflow: hidden; background-color: white\">";
    page += m_strCode.ToQString().toLocal8Bit();
    page += "</body></html>";
    return page;
}

// ---------------------------------------------------------------- drawing

void GoogleAdsenseObject::FitToRect(const CRect& rect, bool)
{
    // The side has to be the one RecalcBoundingBoxes maps, or the box of an advert without code
    // would not match the rectangle.
    BaseSquare::FitToRect(*this, rect, kBaseSide);
}

CSize GoogleAdsenseObject::GetDefaultSize() const
{
    if (m_NaturalSize.cx != 0 || m_NaturalSize.cy != 0)
        return m_NaturalSize;
    return CSize(kBaseSide, kBaseSide);
}

CString GoogleAdsenseObject::GetDescription() const
{
    return CString(FormatChecked(LoadResString(kDescription).GetString(), {FormatArg(m_strCode)}));
}

void GoogleAdsenseObject::InvalidatePreview(int delay)
{
    // Dropping the picture lets the next UpdatePreview render a new one; until then the
    // placeholder is drawn.
    m_pPreview = nullptr;
    DrawObject::InvalidatePreview(delay);
}

DrawObject* GoogleAdsenseObject::UpdatePreview(int resolution, bool force)
{
    const VCRect box = GetBBox(true);
    // Back from units to whole pixels, rounding down; a box under 750 units on a side gives 0 and
    // no page is rendered.
    const int width = box.Width() / kUnitsPerPixel;
    const int height = box.Height() / kUnitsPerPixel;
    // A held picture is reused, whatever force says, until InvalidatePreview or a load drops it.
    if (!m_pPreview && HostedPreviews::AreEnabled() && !WebObjectPreviewDrawing::IsCurrentToolBusy() &&
        HostedPreviews::HasRenderer() && width > 0 && height > 0) {
        m_pPreview = HostedPreviews::RenderPage(WritePreviewPage(), width, height, false);
        // A null result leaves the placeholder in use and lets a later call try again.
        if (m_pPreview)
            if (IDornelDoc* document = GetDocument())
                document->UpdateAllViews(nullptr, 0, nullptr);
    }
    return DrawObject::UpdatePreview(resolution, force);
}

bool GoogleAdsenseObject::HasWidth()
{
    return false;
}

bool GoogleAdsenseObject::HasHeight()
{
    return false;
}

void GoogleAdsenseObject::CopyFrom(const DrawObject* other)
{
    // From another kind of object only the shared drawing properties are taken; the code stays.
    if (const auto* advert = dynamic_cast<const GoogleAdsenseObject*>(other))
        CopyAdsense(*advert);
    else
        DrawObject::CopyFrom(other);
}

void GoogleAdsenseObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int GoogleAdsenseObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (m_pPreview && HostedPreviews::AreEnabled()) {
        WebObjectPreviewDrawing::DrawPreviewResource(context, *this, m_pPreview);
    } else {
        Kernel::CPtr<VorelGDI::DocResource> placeholder(GetAdvertPlaceholderBitmap().get());
        DrawResource(context, placeholder.get(), GetBBox(true));
    }
    RenderFormMarker(context);
    return 0;
}

const CRuntimeClass* GoogleAdsenseObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* GoogleAdsenseObject::Clone() const
{
    return new GoogleAdsenseObject(*this);
}

void GoogleAdsenseObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    VCRect box = BaseSquare::MappedBox(*this, kBaseSide);
    // The box always follows the code's size.
    if (!m_strCode.IsEmpty()) {
        const CSize pixels = ReadAdPixels(m_strCode);
        // Only the top left corner comes from the scale, so stretching an advert that has code
        // moves it at most.
        box.right = box.left + pixels.cx * kUnitsPerPixel;
        box.bottom = box.top + pixels.cy * kUnitsPerPixel;
    }
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = box;
    m_bBoundsValid = true;
}

// ---------------------------------------------------------------- stored forms

void GoogleAdsenseObject::Serialize(CArchive& ar)
{
    DrawObject::Serialize(ar);
    // The base class's data stands before this schema, and reads must keep that order.
    VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    if (ar.IsLoading()) {
        m_pPreview = nullptr;
        // The size is not in the archive rows, so it is worked out from the code just read.
        ParseAdSize();
    }
}

bool GoogleAdsenseObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading()) {
        m_pPreview = nullptr;
        ParseAdSize();
        // The parse may have changed the size, so the outline that text wraps round is worked out
        // anew.
        RecalcWrapOutline();
    }
    return true;
}
