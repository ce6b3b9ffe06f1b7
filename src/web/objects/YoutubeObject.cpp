/*
 * Implements a page object that shows a hosted video from its id and player options. The options
 * are listed once in an attribute table, which copying, the archive and the property form all work
 * from. The same options build the player address, the address goes into a small HTML page, and
 * UpdatePreview has that page rendered to a bitmap. Render draws the bitmap if it shows more than
 * one colour and the placeholder otherwise. InvalidatePreview and both ways of loading drop the
 * bitmap, and a later UpdatePreview makes a new one.
 */
#include "web/objects/YoutubeObject.h"

#include <QByteArray>
#include <QUrl>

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
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "settings/AppAttributesMgr.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/HostedPreviews.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(YoutubeObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 2001;
constexpr UINT kExportPrefix = 3318;
constexpr int kAddressPlacements[] = {9807, 9808};
// Document units in one preview pixel: the default width of 318750 units gives 425 pixels.
constexpr int kUnitsPerPixel = 750;
constexpr const char16_t* kHostSetting = u"Video Service Host";
constexpr const char16_t* kDefaultHost = u"www.youtube.com";

// A colour word (red in the low byte) as six hexadecimal digits of red,
// green and blue.
QString RgbHex(DWORD colour)
{
    // Swaps the red and blue bytes and leaves green in place. The default first colour 0x004923
    // has red 0x23 in its low byte and comes out as "0x234900".
    const unsigned rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    return QStringLiteral("0x%1").arg(rgb, 6, 16, QLatin1Char('0'));
}
// A browser without the player's plug-in renders the preview page as its
// bare background: one colour throughout is no picture of the player.
bool ShowsSomething(VorelGDI::BitmapResource& preview)
{
    // The smart pointer holds the bitmap while the raw pixels pointer below is in use.
    Kernel::CPtr<VorelGDI::CBitmap> bitmap = preview.GetBitmap(false);
    const auto* pixels = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get());
    if (!pixels || pixels->GetWidth() <= 0 || pixels->GetHeight() <= 0)
        return false;
    // Compares each pixel with the top left one and stops at the first that differs, so only a
    // blank picture is scanned to the end.
    const QRgb first = pixels->GetPixel(0, 0);
    for (int y = 0; y < pixels->GetHeight(); ++y)
        for (int x = 0; x < pixels->GetWidth(); ++x)
            if (pixels->GetPixel(x, y) != first)
                return true;
    return false;
}
} // namespace

TESSARY_KIND_CAPABILITIES(YoutubeObject, .CanHaveLayerEffects = No, .SuitsFixedGraphic = No,
                          .CapabilityC = No, .CanHaveFill = No, .CanHaveTransparency = No, .CanRotate = No,
                          .CanHaveLineAndBorder = No, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .CapabilityN = No, .DisablesFillControls = Yes, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(YoutubeObject)

YoutubeObject::YoutubeObject()
{
    ResetYoutubeAnnotations();
}

// Delegates to the default constructor, so members outside the attribute table start from their
// initial values: the copy has the standard default size and no preview.
YoutubeObject::YoutubeObject(const YoutubeObject& other) : YoutubeObject()
{
    CopyYoutube(other);
}

YoutubeObject::~YoutubeObject() = default;

CString YoutubeObject::GetServiceHost()
{
    // The built-in host stands when there is no attribute manager.
    CString host(kDefaultHost);
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(kHostSetting), host);
    return host;
}

void YoutubeObject::ResetYoutubeAnnotations()
{
    // Adds only the placements that are missing, so repeated calls create no duplicates and
    // existing annotations stay as they are.
    for (int placement : kAddressPlacements)
        if (!GetAnnotationPart().FindAnnotation(placement))
            GetAnnotationPart().AddAnnotation(placement);
}

void YoutubeObject::CopyYoutube(const YoutubeObject& other)
{
    if (&other == this)
        return;
    // The base copy comes first and the placements are checked after it, so both exist whatever it
    // did to the annotations. The table then copies the video's own options.
    DrawObject::CopyFrom(&other);
    ResetYoutubeAnnotations();
    Attributes::Copy(GetAttributeTable(), *this, other);
}

const AttributeTable<YoutubeObject>& YoutubeObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = YoutubeObject;
    // In the order of the property form; the archive holds the video's id alone.
    constexpr unsigned kPropertyOnly = Property | Copied;
    // Built once, on the first call. The defaults given here repeat the member initialisers in the
    // class, and the two must be changed together. An option without a row here is neither copied
    // nor stored.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(YoutubeObject), &DrawObject::GetAttributeTable(),
        Field(&Self::m_bAutoPlay, u"AutoPlay", Bool{}, false, kPropertyOnly),
        Field(&Self::m_bLoop, u"Loop", Bool{}, false, kPropertyOnly),
        Field(&Self::m_bShowInfo, u"ShowInfo", Bool{}, true, kPropertyOnly),
        Field(&Self::m_strYoutubeId, u"YoutubeId", WebObjectRows::ClearedText{}, CString(), Stored),
        Field(&Self::m_bAllowFullscreen, u"AllowFullscreen", Bool{}, true, kPropertyOnly),
        Field(&Self::m_bIncludeRelated, u"IncludeRelated", Bool{}, true, kPropertyOnly),
        Field(&Self::m_bPlayInHd, u"PlayInHd", Bool{}, false, kPropertyOnly),
        Field(&Self::m_bBorder, u"Border", Bool{}, false, kPropertyOnly),
        Field(&Self::m_Colour1, u"Colour1", Dword{}, kDefaultColour1, kPropertyOnly),
        Field(&Self::m_Colour2, u"Colour2", Dword{}, kDefaultColour2, kPropertyOnly));
    return table;
}

CString YoutubeObject::GetPlayerParameters() const
{
    // Only settings that need saying are written: ShowInfo and IncludeRelated add text when off,
    // the others when on. With the id "abc" and the default options the result is "abc&fs=1".
    QString text = m_strYoutubeId.ToQString();
    if (m_bAutoPlay)
        text += u"&autoplay=1";
    if (m_bLoop)
        text += u"&loop=1";
    if (!m_bShowInfo)
        text += u"&showinfo=0";
    if (!m_bIncludeRelated)
        text += u"&rel=0";
    if (m_bAllowFullscreen)
        text += u"&fs=1";
    if (m_bPlayInHd)
        text += u"&hd=1";
    // The colours are sent only along with the border, so changing them while it is off does not
    // alter the address.
    if (m_bBorder)
        text += QStringLiteral("&border=1&color1=%1&color2=%2").arg(RgbHex(m_Colour1), RgbHex(m_Colour2));
    return CString(text);
}

CString YoutubeObject::GetPlayerUrl() const
{
    // The id is the user's text: as one path segment it cannot leave the
    // player's path or start a query of its own.
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(m_strYoutubeId.ToQString()));
    // Cuts the raw id off the front, leaving the options to follow the encoded id. This relies on
    // GetPlayerParameters starting with the id unchanged.
    const QString options = GetPlayerParameters().ToQString().mid(m_strYoutubeId.GetLength());
    // The three values are filled in by one arg call, which does not scan inserted text again. In
    // chained calls, an encoded id containing "%20" could be taken for the "%2" marker.
    return CString(QStringLiteral("http://%1/v/%2%3").arg(GetServiceHost().ToQString(), id, options));
}

QByteArray YoutubeObject::WritePreviewPage(int width, int height) const
{
    // Escaping turns each "&" of the options into "&amp;" and keeps quotes from ending the
    // attributes the address is placed in.
    const QByteArray address = GetPlayerUrl().ToQString().toHtmlEscaped().toUtf8();
    const QByteArray w = QByteArray::number(width);
    const QByteArray h = QByteArray::number(height);
    QByteArray page = "<html>";
    // The page reports itself complete 2500 milliseconds after loading, which gives the player
    // time to draw.
    page += "<body style=\"margin:0; overflow:hidden; background-color:white\" "
            "onload=\"setTimeout(function() { window.external.PreviewComplete(); }, 2500);\">";
    page += "<object width=\"" + w + "\" height=\"" + h + "\">";
    page += "<param name=\"movie\" value=\"" + address + "\"></param>";
    page += "<param name=\"wmode\" value=\"transparent\"></param>";
    page += "<embed src=\"" + address + "\" type=\"application/x-shockwave-flash\" wmode=\"transparent\" width=\"" +
            w + "\" height=\"" + h + "\"></embed>";
    page += "</object></body></html>";
    return page;
}

void YoutubeObject::FitToRect(const CRect& rect, bool)
{
    // The second argument is ignored: the fit is the same with or without defaults.
    BaseSquare::FitToRect(*this, rect);
}

CSize YoutubeObject::GetDefaultSize() const
{
    // Only a size of zero in both directions counts as unset; 0 by 500 is returned as it is.
    if (m_DefaultSize.cx != 0 || m_DefaultSize.cy != 0)
        return m_DefaultSize;
    return CSize(1000, 1000);
}

CString YoutubeObject::GetDescription() const
{
    return CString(FormatChecked(LoadResString(kDescription).GetString(), {FormatArg(m_strYoutubeId)}));
}

void YoutubeObject::InvalidatePreview(int delay)
{
    // The flag is cleared with the picture, as it describes that picture alone.
    m_pPreview = nullptr;
    m_bPreviewShows = false;
    DrawObject::InvalidatePreview(delay);
}

DrawObject* YoutubeObject::UpdatePreview(int resolution, bool force)
{
    // A held preview is not rendered again, even when force is set; that value only goes on to the
    // base class. A picture of one colour is kept too, so it is not retried until the preview is
    // dropped.
    if (!m_pPreview && HostedPreviews::AreEnabled() && !WebObjectPreviewDrawing::IsCurrentToolBusy() &&
        HostedPreviews::HasRenderer()) {
        const VCRect box = GetBaseBBox(true);
        const int width = box.Width() / kUnitsPerPixel;
        const int height = box.Height() / kUnitsPerPixel;
        // The division rounds down, so a box under 750 units in either direction gives 0 pixels
        // and nothing is rendered.
        if (width > 0 && height > 0) {
            m_pPreview = HostedPreviews::RenderPage(WritePreviewPage(width, height), width, height, false);
            m_bPreviewShows = m_pPreview && ShowsSomething(*m_pPreview);
            // Views are refreshed only for a new picture. After a failed rendering m_pPreview
            // stays null, and the next call tries again.
            if (m_pPreview)
                if (IDornelDoc* document = GetDocument())
                    document->UpdateAllViews(nullptr, 0, nullptr);
        }
    }
    return DrawObject::UpdatePreview(resolution, force);
}

void YoutubeObject::CopyFrom(const DrawObject* other)
{
    // An object of another kind fails the cast and gives only its drawable part; the video options
    // here keep their values.
    if (const auto* video = dynamic_cast<const YoutubeObject*>(other))
        CopyYoutube(*video);
    else
        DrawObject::CopyFrom(other);
}

void YoutubeObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int YoutubeObject::Render(VorelGDI::CRenderContextStack& context)
{
    // The setting is tested again at drawing time, so turning previews off brings back the
    // placeholder even while a rendered preview is held.
    if (m_pPreview && m_bPreviewShows && HostedPreviews::AreEnabled()) {
        WebObjectPreviewDrawing::DrawPreviewResource(context, *this, m_pPreview);
        RenderFormMarker(context);
    } else {
        Kernel::CPtr<VorelGDI::DocResource> placeholder(GetVideoServicePlaceholderBitmap().get());
        DrawResource(context, placeholder.get(), GetBBox(true));
        RenderFormMarker(context);
    }
    return 0;
}

const CRuntimeClass* YoutubeObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* YoutubeObject::Clone() const
{
    return new YoutubeObject(*this);
}

void YoutubeObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    // The base class runs first and its boxes are then replaced. All three become the same mapped
    // box, as nothing is drawn outside the square.
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

void YoutubeObject::Serialize(CArchive& ar)
{
    // Schema, base part and table rows must keep this order, since the archive is read back in the
    // order it was written.
    VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    if (ar.IsLoading()) {
        // A preview from before the load would show the old video, and the wrap outline has to
        // follow the geometry just read.
        m_pPreview = nullptr;
        RecalcWrapOutline();
    }
}

bool YoutubeObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    // Reached only when the base part succeeded; otherwise the video options stay untouched.
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring())
        return true;
    // Storing has returned above, so writing the object out does not cost it its preview. After a
    // read, what depends on the new values is dropped or rebuilt, here including the ports.
    m_pPreview = nullptr;
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
