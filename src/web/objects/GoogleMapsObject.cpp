/*
 * Keeps a map's position, view, controls and markers as a drawable object and turns them into page
 * markup: the map service's script tag, a "Loading..." div and a script block whose load function
 * builds the map and adds its markers. For the editor, UpdatePreview() converts the object's box
 * to pixels and has a small page rendered that frames the hosted map; Render() draws that bitmap,
 * or the placeholder while there is none. The attribute table drives copying, the archive and the
 * property form, while the markers are handled by hand in CopyMap() and ExchangeSettings(). A
 * rendered bitmap is kept until InvalidatePreview() or a load drops it. Each text is escaped for
 * the place it goes to, whether attribute, script string or query.
 */
#include "web/objects/GoogleMapsObject.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QUrl>

#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/links/ScriptText.h"
#include "model/resources/ResourceHelpers.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "settings/AppAttributesMgr.h"
#include "web/objects/BaseSquare.h"
#include "web/objects/HostedPreviews.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(GoogleMapsObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1959;
constexpr UINT kExportPrefix = 3267;
// Document units to one screen pixel: a box 318750 units wide is 318750 / 750 = 425 pixels.
constexpr int kUnitsPerPixel = 750;
constexpr const char16_t* kMapHostSetting = u"Map Service Host";
constexpr const char16_t* kDefaultMapHost = u"maps.google.com";
constexpr const char16_t* kResourcesHostSetting = u"Web Resources Host";
constexpr const char16_t* kDefaultResourcesHost = u"127.0.0.1";

// The names the property form uses for the control kinds; the attribute table and
// GetNavigationControlNames() share this list.
constexpr Kernel::EnumName kNavigationControlNames[] = {
    {GoogleMapsObject::FullNavigationControl, u"FullNavigationControl"},
    {GoogleMapsObject::CompactNavigationControl, u"CompactNavigationControl"},
    {GoogleMapsObject::NoNavigationControl, u"NoNavigationControl"},
};
constexpr Kernel::EnumName kMapTypeControlNames[] = {
    {GoogleMapsObject::BarMapTypeControl, u"BarMapTypeControl"},
    {GoogleMapsObject::MenuMapTypeControl, u"MenuMapTypeControl"},
    {GoogleMapsObject::NoMapTypeControl, u"NoMapTypeControl"},
};
// The rows before the markers' keys in the property form.
constexpr std::size_t kRowsBeforeMarkers = 10;

CString Setting(const char16_t* key, const char16_t* fallback)
{
    // Starts as the fallback, which is what comes back when there are no application attributes.
    CString value(fallback);
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(CString(key), value);
    return value;
}

// A number for script: the text when it is one, else "0".
QString Number(const CString& text)
{
    // Numbers go into the script without quotes, so text that is not a number must not get
    // through: " 12.5 " gives "12.5", while "abc" and empty text give "0".
    return GoogleMapsObject::IsNumber(text) ? text.ToQString().trimmed() : QStringLiteral("0");
}

// A name made only of the characters a script function name may hold.
QString ScriptName(const CString& id)
{
    // The load function, the marker function and the code calling them all take their names from
    // here, so they agree for the same id. Letters outside ASCII are replaced too: "map-1" becomes
    // "map_1".
    QString name = id.ToQString();
    for (QChar& ch : name)
        if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != u'_')
            ch = u'_';
    return name;
}

QString ScriptString(const CString& text)
{
    // The result has no quotes of its own; the caller's template supplies them.
    return EscapeScriptText(text).ToQString();
}

// For a single-quoted attribute.
QString AttributeText(const QString& text)
{
    QString escaped = text.toHtmlEscaped();
    // toHtmlEscaped() leaves single quotes as they are, and one would end the attribute early.
    // They are replaced last, so that the "&" of "&#39;" is not escaped again.
    return escaped.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

QString Query(const CString& value)
{
    // Percent encoding works on the UTF-8 bytes and gives plain ASCII, so reading it as Latin-1
    // loses nothing: "é" becomes "%C3%A9".
    return QString::fromLatin1(QUrl::toPercentEncoding(value.ToQString()));
}

// Names and texts are HTML on the hosted page.
QString HtmlQuery(const CString& value)
{
    // HTML escaping comes first because the query is decoded before the page uses the text as
    // HTML: "<" becomes "&lt;" and then "%26lt%3B".
    return Query(CString(AttributeText(value.ToQString())));
}

// The stored type is compared, never copied, so the script receives one of these four names
// whatever the text holds. Empty or unknown text gives the normal map.
const char* MapTypeName(const CString& type)
{
    const QString value = type.ToQString();
    if (value == u"2")
        return "G_SATELLITE_MAP";
    if (value == u"3")
        return "G_HYBRID_MAP";
    if (value == u"4")
        return "G_PHYSICAL_MAP";
    return "G_NORMAL_MAP";
}
} // namespace

TESSARY_KIND_CAPABILITIES(GoogleMapsObject, .CanHaveLayerEffects = No, .SuitsFixedGraphic = No,
                          .CapabilityC = No, .CanHaveFill = No, .CanHaveTransparency = No, .CanRotate = No,
                          .CanHaveLineAndBorder = No, .CanHaveBorder = No, .CanHaveLineStyle = No,
                          .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(GoogleMapsObject)

std::span<const Kernel::EnumName> GoogleMapsObject::GetNavigationControlNames()
{
    return kNavigationControlNames;
}

std::span<const Kernel::EnumName> GoogleMapsObject::GetMapTypeControlNames()
{
    return kMapTypeControlNames;
}

GoogleMapsObject::GoogleMapsObject()
{
    // The placeholder is loaded once, by the first map.
    (void)GetMapPlaceholderBitmap();
}

// CopyMap() leaves the natural size alone, so it is copied here. The rendered bitmap is not
// copied; the new map shows the placeholder until its own UpdatePreview() has rendered one.
GoogleMapsObject::GoogleMapsObject(const GoogleMapsObject& other) : GoogleMapsObject()
{
    CopyMap(other);
    m_NaturalSize = other.m_NaturalSize;
}

GoogleMapsObject::~GoogleMapsObject() = default;

CString GoogleMapsObject::GetMapServiceHost()
{
    return Setting(kMapHostSetting, kDefaultMapHost);
}

CString GoogleMapsObject::GetWebResourcesHost()
{
    return Setting(kResourcesHostSetting, kDefaultResourcesHost);
}

bool GoogleMapsObject::IsNumber(const CString& text)
{
    // Allows a sign, a leading or trailing point and an exponent of up to three digits: "-.5",
    // "12." and "1e3" pass, while "1,5", "12px" and empty text do not. Blanks around the number
    // are ignored, so a caller that writes the text out has to trim it, as Number() does.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d{1,3})?$"));
    return number.match(text.ToQString().trimmed()).hasMatch();
}

// The kind is kept twice: BuildLoadFunction() chooses the script control by the number, and
// BuildPreviewUrl() sends the word. Setting both here keeps the page and the preview alike. The
// words are indexed by kind, so their order must follow the enum; a kind outside 0 to 2 is stored
// but leaves the word as it was.
void GoogleMapsObject::SetNavigationControlType(int kind)
{
    m_nNavigationControlType = kind;
    static constexpr const char16_t* kStrings[] = {u"FULL", u"COMPACT", u"NONE"};
    if (kind >= 0 && kind < 3)
        m_strNavigationControlTypeString = CString(kStrings[kind]);
}

// Works as SetNavigationControlType() does: the number is for the page's script and the word for
// the preview address, and a kind outside 0 to 2 leaves the word unchanged.
void GoogleMapsObject::SetMapTypeControlType(int kind)
{
    m_nMapTypeControlType = kind;
    static constexpr const char16_t* kStrings[] = {u"BAR", u"MENU", u"NONE"};
    if (kind >= 0 && kind < 3)
        m_strMapTypeControlTypeString = CString(kStrings[kind]);
}

void GoogleMapsObject::CopyMap(const GoogleMapsObject& other)
{
    // Without this check, copying a map onto itself would lose its markers, since clear() below
    // would empty the source as well.
    if (&other == this)
        return;
    // Named with its class so that the call does not come back through the CopyFrom() override,
    // which calls this method.
    DrawObject::CopyFrom(&other);
    Attributes::Copy(GetAttributeTable(), *this, other);
    // The markers are not rows of the attribute table, so they are replaced here, in the same
    // order.
    m_Markers.clear();
    for (const GoogleMapsMarker& marker : other.m_Markers)
        m_Markers.push_back(marker);
}

// ---------------------------------------------------------------- markup

CString GoogleMapsObject::BuildApiScript(const CString& mapsKey) const
{
    // The colon is exempt from encoding so that a host setting with a port, such as "host:8080",
    // keeps its form.
    const QString source = QStringLiteral("http://%1/maps?file=api&v=2&key=%2")
                               .arg(QString::fromLatin1(QUrl::toPercentEncoding(GetMapServiceHost().ToQString(), ":")),
                                    Query(mapsKey));
    // As an attribute value the address has its "&" written as "&amp;", which the browser turns
    // back. DoUnload carries no id, unlike DoLoad: GUnload() cleans up for the whole page, not for
    // one map.
    return CString(
        QStringLiteral("<script src='%1' type='text/javascript'></script>").arg(AttributeText(source)) +
        QStringLiteral("<script type='text/javascript'>if (window.addEventListener) window.addEventListener('unload', "
                       "DoUnload, false); else if (window.attachEvent) window.attachEvent('onunload', DoUnload); else "
                       "if (document.getElementById) window.onunload=DoUnload;function DoUnload(){ GUnload(); };"
                       "</script>"));
}

CString GoogleMapsObject::BuildInnerDiv(const CString& id) const
{
    // The size is the pixel size last worked out by UpdatePreview(), or else the one read or
    // copied with the settings.
    return CString(QStringLiteral("<div id='%1_inner' style='border:1px solid #979797; background-color:#e5e3df; "
                                  "width:%2px; height:%3px;'><div style='padding:1em; color:gray;'>Loading...</div>"
                                  "</div>")
                       .arg(AttributeText(id.ToQString()))
                       .arg(m_nMapWidth)
                       .arg(m_nMapHeight));
}

CString GoogleMapsObject::BuildScriptBlock(const CString& id) const
{
    const QString name = ScriptName(id);
    // The load handler is attached in whichever of three ways the browser offers. It may be named
    // before its text because function declarations take effect for the whole script element. The
    // three texts are filled in by one arg() call, which does not search inserted text for
    // placeholders; marker texts can hold "%25", which a chained call would take for one.
    return CString(QStringLiteral("<script type='text/javascript'>if (window.addEventListener) "
                                  "window.addEventListener('load', DoLoad%1, false); else if (window.attachEvent) "
                                  "window.attachEvent('onload', DoLoad%1); else if (document.getElementById) "
                                  "window.onload=DoLoad%1;%2%3</script>")
                       .arg(name, BuildLoadFunction(id).ToQString(), BuildAddMarkerFunction(id).ToQString()));
}

CString GoogleMapsObject::BuildAddMarkerFunction(const CString& id) const
{
    // unescape() undoes the "%25" that GetScriptText() writes for a percent sign. With an empty
    // text the marker is placed without an info window.
    return CString(QStringLiteral("function AddMarker%1( map, mLati, mLong, mText ) { var marker = new GMarker(new "
                                  "GLatLng(mLati,mLong)); map.addOverlay(marker); if(mText != null && mText !='') { "
                                  "marker.bindInfoWindowHtml( unescape( mText ) ); }; };")
                       .arg(ScriptName(id)));
}

CString GoogleMapsObject::BuildLoadFunction(const CString& id) const
{
    const QString name = ScriptName(id);
    // These statements end up after setCenter() in the function body, because a GMap2 has to be
    // given a centre before other calls are made on it.
    QString statements = m_bEnableMouseScrollWheelZoom ? QStringLiteral("map.enableScrollWheelZoom();")
                                                       : QStringLiteral("map.disableScrollWheelZoom();");
    // Works for G_PHYSICAL_MAP because the body calls addMapType() for that type before these
    // statements run; it is not among a map's default types.
    statements += QStringLiteral("map.setMapType( %1 );").arg(QLatin1String(MapTypeName(m_strMapType)));
    if (m_bHasNavigationControl) {
        const QString control = m_nNavigationControlType == FullNavigationControl      ? QStringLiteral("new GLargeMapControl3D()")
                                : m_nNavigationControlType == CompactNavigationControl ? QStringLiteral("new GSmallZoomControl3D()")
                                                                                        : QString();
        statements += QStringLiteral("map.addControl( %1 );").arg(control);
    }
    if (m_bHasMapTypeControl) {
        const QString control = m_nMapTypeControlType == BarMapTypeControl    ? QStringLiteral("new GMapTypeControl()")
                                : m_nMapTypeControlType == MenuMapTypeControl ? QStringLiteral("new GMenuMapTypeControl()")
                                                                              : QString();
        statements += QStringLiteral("map.addControl( %1 );").arg(control);
    }
    // A marker without a position cannot be placed.
    for (const GoogleMapsMarker& marker : m_Markers)
        if (IsNumber(marker.GetLatitude()) && IsNumber(marker.GetLongitude()))
            statements += QStringLiteral("AddMarker%1( map, %2, %3, '%4' );")
                              .arg(name, Number(marker.GetLatitude()), Number(marker.GetLongitude()),
                                   marker.GetScriptText().ToQString());
    // The element is looked up by the id exactly as given, escaped for a script string, whereas
    // the function names use the ScriptName() form. The statements go in with the last arg() call,
    // so percent signs in marker texts are not mistaken for placeholders. A latitude, longitude or
    // zoom that is not a number becomes 0.
    const QString body = QStringLiteral("if (GBrowserIsCompatible()) { var map = new GMap2( "
                                        "document.getElementById('%1'), { size: new GSize(%2, %3) } );"
                                        "map.setCenter(new GLatLng(%4, %5), %6 );map.addMapType( G_PHYSICAL_MAP );%7 };")
                             .arg(ScriptString(id))
                             .arg(m_nMapWidth)
                             .arg(m_nMapHeight)
                             .arg(Number(m_strMapLatitude), Number(m_strMapLongitude), Number(m_strMapZoom), statements);
    return CString(QStringLiteral("function DoLoad%1(){ %2 }").arg(name, body));
}

CString GoogleMapsObject::BuildPreviewUrl() const
{
    // The pixel size must be current before this is called, which is why UpdatePreview() sets it
    // first.
    QString address = QStringLiteral("http://%1/maps/GoogleMapObject.html?w=%2&h=%3")
                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(GetWebResourcesHost().ToQString(), ":")))
                          .arg(m_nMapWidth)
                          .arg(m_nMapHeight);
    // One arg() call fills all seven values, since encoded text such as "A%20B" would upset a
    // chain of calls. Latitude, longitude and zoom are sent as typed, without the number check the
    // script applies.
    address += QStringLiteral("&lat=%1&lng=%2&z=%3&t=%4&nc=%5&mc=%6&sw=%7")
                   .arg(Query(m_strMapLatitude), Query(m_strMapLongitude), Query(m_strMapZoom), Query(m_strMapType),
                        Query(m_strNavigationControlTypeString), Query(m_strMapTypeControlTypeString),
                        m_bEnableMouseScrollWheelZoom ? QStringLiteral("1") : QStringLiteral("0"));
    address += QStringLiteral("&mq=%1").arg(m_Markers.size());
    for (std::size_t i = 0; i < m_Markers.size(); ++i) {
        const GoogleMapsMarker& marker = m_Markers[i];
        // Markers are numbered from 1 here but from 0 in the property form: the first one is "mn1"
        // in the address and "Marker_0_" in the form.
        const QString n = QString::number(i + 1);
        address += QStringLiteral("&mn%1=%2&mlt%1=%3&mlg%1=%4&mt%1=%5")
                       .arg(n, HtmlQuery(marker.GetName()), Query(marker.GetLatitude()), Query(marker.GetLongitude()),
                            HtmlQuery(marker.GetText()));
    }
    return CString(address);
}

CString GoogleMapsObject::BuildPreviewFrame() const
{
    // The address goes in last, so that its percent escapes are not read as placeholders for the
    // width or height.
    return CString(QStringLiteral("<iframe width='%1' height='%2' frameborder='0' scrolling='no' marginheight='0' "
                                  "marginwidth='0' src='%3'></iframe>")
                       .arg(m_nMapWidth)
                       .arg(m_nMapHeight)
                       .arg(AttributeText(BuildPreviewUrl().ToQString())));
}

QByteArray GoogleMapsObject::WritePreviewPage() const
{
    QByteArray page = "<html>\t ";
    // Completion is signalled 2.5 seconds after the page has loaded, which leaves the framed map
    // time to draw itself.
    page += "<body style=\"margin:0; overflow:hidden; background-color:white\" "
            "onload=\"setTimeout(function() { window.external.PreviewComplete(); }, 2500);\">";
    // Nothing is lost in Latin-1, as the address is percent-encoded and the rest of the frame is
    // ASCII.
    page += BuildPreviewFrame().ToQString().toLatin1();
    page += "\t\t</body></html>";
    return page;
}

// ---------------------------------------------------------------- drawing

void GoogleMapsObject::FitToRect(const CRect& rect, bool)
{
    // The second argument is ignored: a map is fitted the same way with or without defaults.
    BaseSquare::FitToRect(*this, rect);
}

CSize GoogleMapsObject::GetDefaultSize() const
{
    // One side other than zero is enough for the natural size to count; only 0 by 0 falls back to
    // 1000 by 1000 units.
    if (m_NaturalSize.cx != 0 || m_NaturalSize.cy != 0)
        return m_NaturalSize;
    return CSize(1000, 1000);
}

CString GoogleMapsObject::GetDescription() const
{
    return CString(FormatChecked(LoadResString(kDescription).GetString(), {FormatArg(m_strMapLocationSearch)}));
}

void GoogleMapsObject::InvalidatePreview(int delay)
{
    // From here on Render() draws the placeholder, until UpdatePreview() has made a new bitmap.
    m_pPreview = nullptr;
    DrawObject::InvalidatePreview(delay);
}

DrawObject* GoogleMapsObject::UpdatePreview(int resolution, bool force)
{
    const VCRect box = GetBaseBBox(true);
    // Taken from the box on every call, even when nothing is rendered, because the markup builders
    // use these members too. The division drops part pixels: 1499 units give 1, and a side under
    // 750 gives 0, which rules out rendering below.
    m_nMapWidth = box.Width() / kUnitsPerPixel;
    m_nMapHeight = box.Height() / kUnitsPerPixel;
    // A bitmap already held is kept, even with force set, which is just passed on to the base
    // class. Nothing is rendered while the current tool is busy.
    if (!m_pPreview && HostedPreviews::AreEnabled() && !WebObjectPreviewDrawing::IsCurrentToolBusy() &&
        HostedPreviews::HasRenderer() && m_nMapWidth > 0 && m_nMapHeight > 0) {
        m_pPreview = HostedPreviews::RenderPage(WritePreviewPage(), m_nMapWidth, m_nMapHeight, false);
        // A failed rendering leaves the pointer null, so the next call tries again. The views are
        // redrawn only when there is a new bitmap to show.
        if (m_pPreview)
            if (IDornelDoc* document = GetDocument())
                document->UpdateAllViews(nullptr, 0, nullptr);
    }
    return DrawObject::UpdatePreview(resolution, force);
}

void GoogleMapsObject::CopyFrom(const DrawObject* other)
{
    // Null or another kind of object fails the cast, and then only the settings common to all
    // drawables are copied.
    if (const auto* map = dynamic_cast<const GoogleMapsObject*>(other))
        CopyMap(*map);
    else
        DrawObject::CopyFrom(other);
}

void GoogleMapsObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int GoogleMapsObject::Render(VorelGDI::CRenderContextStack& context)
{
    // Both are checked because previews can be switched off while a bitmap is still held; the
    // placeholder is then drawn instead.
    if (m_pPreview && HostedPreviews::AreEnabled()) {
        WebObjectPreviewDrawing::DrawPreviewResource(context, *this, m_pPreview);
    } else {
        Kernel::CPtr<VorelGDI::DocResource> placeholder(GetMapPlaceholderBitmap().get());
        DrawResource(context, placeholder.get(), GetBBox(true));
    }
    // Drawn last so that it lies on top of the picture.
    RenderFormMarker(context);
    return 0;
}

const CRuntimeClass* GoogleMapsObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* GoogleMapsObject::Clone() const
{
    return new GoogleMapsObject(*this);
}

void GoogleMapsObject::RecalcBoundingBoxes()
{
    // The base class goes first, since the lines below replace its boxes. All three are the same
    // mapped square: a map has no line, border or layer effects that would need a larger visible
    // box.
    DrawObject::RecalcBoundingBoxes();
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

// ---------------------------------------------------------------- stored forms

void GoogleMapsObject::Serialize(CArchive& ar)
{
    // The order is the stored layout and must be the same for writing and reading: base class,
    // schema number, then the rows marked Stored.
    DrawObject::Serialize(ar);
    VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
    if (ar.IsLoading()) {
        // A bitmap made before loading shows the old map, so it is dropped.
        m_pPreview = nullptr;
        RecalcWrapOutline();
    }
}

bool GoogleMapsObject::ExchangeProperties(PropertyExchange& ex)
{
    // If the base class fails, the map's own settings are left untouched.
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring()) {
        ExchangeSettings(ex);
        return true;
    }
    ExchangeSettings(ex);
    // What depends on the settings is renewed only after all of them have been read.
    m_pPreview = nullptr;
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}

void GoogleMapsObject::ExchangeSettings(PropertyExchange& ex)
{
    const AttributeTable<GoogleMapsObject>& table = GetAttributeTable();
    // The form holds the first ten rows, the marker count, the markers and then the remaining
    // rows, in that order.
    Attributes::Exchange(table, ex, *this, 0, kRowsBeforeMarkers);
    // Starts at 0 when reading, so a form without the count adds no markers; a negative count
    // skips the loop as well.
    int count = ex.IsStoring() ? int(m_Markers.size()) : 0;
    ExchangeAlways(ex, u"MapMarkerQuantity", count, 0);
    // Read markers come after the ones the object holds.
    const std::size_t first = ex.IsStoring() ? 0 : m_Markers.size();
    for (int i = 0; i < count; ++i) {
        // Added before the reference below is taken, because growing the vector can move its
        // elements.
        if (ex.IsLoading())
            m_Markers.emplace_back();
        // Keys count from 0 whatever the map already holds: reading three markers into a map with
        // two puts "Marker_0_" to "Marker_2_" at positions 2 to 4.
        GoogleMapsMarker& marker = m_Markers[first + std::size_t(i)];
        const QString prefix = QStringLiteral("Marker_%1_").arg(i);
        // Returns a string by value; the c_str() taken from it below lasts until the end of that
        // one call, which is long enough.
        const auto key = [&prefix](const char16_t* name) { return (prefix + QString::fromUtf16(name)).toStdU16String(); };
        CString name = marker.GetName(), latitude = marker.GetLatitude(), longitude = marker.GetLongitude(),
                text = marker.GetText();
        // When reading, a marker is formatted unless the form says otherwise, although a newly
        // made GoogleMapsMarker is not.
        bool format = ex.IsStoring() ? marker.GetFormatText() : true;
        Exchange(ex, key(u"MapMarkerName").c_str(), name);
        Exchange(ex, key(u"MapMarkerLatitude").c_str(), latitude);
        Exchange(ex, key(u"MapMarkerLongitude").c_str(), longitude);
        Exchange(ex, key(u"MapMarkerText").c_str(), text);
        ExchangeAlways(ex, key(u"MapMarkerFormatText").c_str(), format, true);
        marker = GoogleMapsMarker(name, latitude, longitude, text, format);
    }
    // Starts at HasNavigationControl, the eleventh row.
    Attributes::Exchange(table, ex, *this, kRowsBeforeMarkers, table.GetCount());
}

const AttributeTable<GoogleMapsObject>& GoogleMapsObject::GetAttributeTable()
{
    using namespace Attr;
    using WebObjectRows::ClearedText;
    using Self = GoogleMapsObject;
    // In the order of the property form, the markers' keys after the first
    // kRowsBeforeMarkers rows; the archive holds the address alone.
    constexpr unsigned kPropertyOnly = Property | Copied;
    Enum navigation;
    navigation.names = kNavigationControlNames;
    Enum mapType;
    mapType.names = kMapTypeControlNames;
    // Built once, on the first call, and shared by all maps. The first ten rows end with
    // MapMarkerText; a row added before HasNavigationControl needs kRowsBeforeMarkers raised by
    // one, or the last of them would move behind the markers' keys in the form.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(GoogleMapsObject), &DrawObject::GetAttributeTable(),
        Field(&Self::m_strGoogleMapsInfo, u"GoogleMapsInfo", ClearedText{}, CString(), Stored),
        Field(&Self::m_strMapLocationSearch, u"MapLocationSearch", ClearedText{}, CString(), kPropertyOnly),
        Field(&Self::m_strMapLatitude, u"MapLatitude", ClearedText{}, CString(), kPropertyOnly),
        Field(&Self::m_strMapLongitude, u"MapLongitude", ClearedText{}, CString(), kPropertyOnly),
        Field(&Self::m_strMapZoom, u"MapZoom", ClearedText{}, CString(), kPropertyOnly),
        Field(&Self::m_strMapType, u"MapType", ClearedText{}, CString(), kPropertyOnly),
        Field(&Self::m_bHasMapMarker, u"HasMapMarker", Always<bool>{}, false, kPropertyOnly),
        Field(&Self::m_strMapMarkerLatitude, u"MapMarkerLatitude", ClearedText{}, CString(), kPropertyOnly),
        Field(&Self::m_strMapMarkerLongitude, u"MapMarkerLongitude", ClearedText{}, CString(), kPropertyOnly),
        Field(&Self::m_strMapMarkerText, u"MapMarkerText", ClearedText{}, CString(), kPropertyOnly),
        Field(&Self::m_bHasNavigationControl, u"HasNavigationControl", Always<bool>{}, true, kPropertyOnly),
        Field(&Self::m_nNavigationControlType, u"NavigationControlType", navigation, int(FullNavigationControl),
              kPropertyOnly),
        Field(&Self::m_strNavigationControlTypeString, u"NavigationControlTypeString", String{}, CString(u"FULL"),
              kPropertyOnly),
        Field(&Self::m_bHasMapTypeControl, u"HasMapTypeControl", Always<bool>{}, true, kPropertyOnly),
        Field(&Self::m_nMapTypeControlType, u"MapTypeControlType", mapType, int(BarMapTypeControl), kPropertyOnly),
        Field(&Self::m_strMapTypeControlTypeString, u"MapTypeControlTypeString", String{}, CString(u"BAR"),
              kPropertyOnly),
        Field(&Self::m_bEnableMouseScrollWheelZoom, u"EnableMouseScrollWheelZoom", Always<bool>{}, false,
              kPropertyOnly),
        Field(&Self::m_nMapWidth, u"MapWidth", Int{}, 425, kPropertyOnly),
        Field(&Self::m_nMapHeight, u"MapHeight", Int{}, 355, kPropertyOnly));
    return table;
}
