// Map objects: their stored forms, copies, markup and previews.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/mfc/CArchive.h"
#include "settings/AppAttributesMgr.h"
#include "support/RoundTrip.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/HostedPreviews.h"

namespace {

// Gives text that compares with plain literals and prints in failure messages; Text below gives a
// QString for searching and counting.
std::string Utf8(const CString& text)
{
    return text.ToQString().toStdString();
}

QString Text(const CString& text)
{
    return text.ToQString();
}

// A map with every setting away from its default and two markers.
std::unique_ptr<GoogleMapsObject> FullMap()
{
    auto map = std::make_unique<GoogleMapsObject>();
    map->SetGoogleMapsInfo(CString(u"info"));
    map->SetMapLocationSearch(CString(u"Edinburgh"));
    map->SetMapLatitude(CString(u"55.95"));
    map->SetMapLongitude(CString(u"-3.19"));
    map->SetMapZoom(CString(u"12"));
    map->SetMapType(CString(u"3"));
    // The three single-marker fields below are separate from the marker list. They are stored and
    // compared, but the load function's expected text further down holds just the markers added to
    // the list.
    map->SetHasMapMarker(true);
    map->SetMapMarkerLatitude(CString(u"1.5"));
    map->SetMapMarkerLongitude(CString(u"2.5"));
    map->SetMapMarkerText(CString(u"old"));
    map->SetHasNavigationControl(false);
    map->SetNavigationControlType(GoogleMapsObject::CompactNavigationControl);
    map->SetHasMapTypeControl(false);
    map->SetMapTypeControlType(GoogleMapsObject::MenuMapTypeControl);
    map->SetEnableMouseScrollWheelZoom(true);
    map->SetMapWidth(300);
    map->SetMapHeight(200);
    // The two markers differ in their last argument, the format flag, so both of its states pass
    // through the stored forms.
    map->AddMarker(GoogleMapsMarker(CString(u"Castle"), CString(u"55.948"), CString(u"-3.199"),
                                    CString(u"Up the hill"), false));
    map->AddMarker(GoogleMapsMarker(CString(u"Palace"), CString(u"55.952"), CString(u"-3.172"),
                                    CString(u"At the foot"), true));
    return map;
}

void ExpectSameSettings(const GoogleMapsObject& read, const GoogleMapsObject& written)
{
    EXPECT_EQ(read.GetGoogleMapsInfo(), written.GetGoogleMapsInfo());
    EXPECT_EQ(read.GetMapLocationSearch(), written.GetMapLocationSearch());
    EXPECT_EQ(read.GetMapLatitude(), written.GetMapLatitude());
    EXPECT_EQ(read.GetMapLongitude(), written.GetMapLongitude());
    EXPECT_EQ(read.GetMapZoom(), written.GetMapZoom());
    EXPECT_EQ(read.GetMapType(), written.GetMapType());
    EXPECT_EQ(read.GetHasMapMarker(), written.GetHasMapMarker());
    EXPECT_EQ(read.GetMapMarkerLatitude(), written.GetMapMarkerLatitude());
    EXPECT_EQ(read.GetMapMarkerLongitude(), written.GetMapMarkerLongitude());
    EXPECT_EQ(read.GetMapMarkerText(), written.GetMapMarkerText());
    EXPECT_EQ(read.GetHasNavigationControl(), written.GetHasNavigationControl());
    EXPECT_EQ(read.GetNavigationControlType(), written.GetNavigationControlType());
    // The control strings are compared besides the kinds, because they are kept as settings of
    // their own and can disagree with the kind, as with kind 7 below.
    EXPECT_EQ(read.GetNavigationControlTypeString(), written.GetNavigationControlTypeString());
    EXPECT_EQ(read.GetHasMapTypeControl(), written.GetHasMapTypeControl());
    EXPECT_EQ(read.GetMapTypeControlType(), written.GetMapTypeControlType());
    EXPECT_EQ(read.GetMapTypeControlTypeString(), written.GetMapTypeControlTypeString());
    EXPECT_EQ(read.GetEnableMouseScrollWheelZoom(), written.GetEnableMouseScrollWheelZoom());
    EXPECT_EQ(read.GetMapWidth(), written.GetMapWidth());
    EXPECT_EQ(read.GetMapHeight(), written.GetMapHeight());
    // Stops before the loop if the counts differ, since the loop indexes both lists by the first
    // one's size. ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(read.GetMarkers().size(), written.GetMarkers().size());
    for (std::size_t i = 0; i < read.GetMarkers().size(); ++i) {
        EXPECT_EQ(read.GetMarkers()[i].GetName(), written.GetMarkers()[i].GetName());
        EXPECT_EQ(read.GetMarkers()[i].GetLatitude(), written.GetMarkers()[i].GetLatitude());
        EXPECT_EQ(read.GetMarkers()[i].GetLongitude(), written.GetMarkers()[i].GetLongitude());
        EXPECT_EQ(read.GetMarkers()[i].GetText(), written.GetMarkers()[i].GetText());
        EXPECT_EQ(read.GetMarkers()[i].GetFormatText(), written.GetMarkers()[i].GetFormatText());
    }
}

// Writes the map under its class name and returns the XML, so tests can look for single keys. With
// writesAll false, values at their defaults may be left out.
QString PropertyXml(GoogleMapsObject& map, bool writesAll)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    write.GetRoot()->PutObject(map.GetRuntimeClassName(), &map);
    return QString::fromUtf8(VCPropertyXml::Write(*write.GetRoot()));
}

// Replaces the shared preview renderer while it is in scope and counts the calls, so tests can
// tell a preview that was built from one that was reused. The installed function captures this
// object, so the object has to stay where it was built until the destructor takes the function
// out.
struct PreviewRenderer
{
    int calls = 0;
    PreviewRenderer()
    {
        HostedPreviews::InstallRenderer([this](const QString&, int width, int height, bool, bool&) {
            ++calls;
            // The picture is made in just the size asked for, without rendering any page.
            QImage image(width, height, QImage::Format_ARGB32);
            image.fill(Qt::green);
            Kernel::CPtr<VorelGDI::BitmapResource> picture(new VorelGDI::BitmapResource);
            picture->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
            return picture;
        });
    }
    ~PreviewRenderer()
    {
        HostedPreviews::InstallRenderer({});
        // Turns previews on again for later tests, because one test below switches them off and
        // the setting is shared.
        GetAppAttributes()->Set(CString(u"Hosted Object Previews"), true);
    }
};

} // namespace

TEST(MapStoredForms, ThePropertyFormKeepsEverySettingInFullAndWithDefaultsLeftOut)
{
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        // FullMap shows that changed values survive, while the plain map below shows that values
        // left out come back as the same defaults.
        std::unique_ptr<GoogleMapsObject> map = FullMap();
        std::unique_ptr<GoogleMapsObject> read = PropertyRoundTrip<GoogleMapsObject>(*map, writesAll);
        ASSERT_TRUE(read);
        ExpectSameSettings(*read, *map);

        GoogleMapsObject plain;
        std::unique_ptr<GoogleMapsObject> defaults = PropertyRoundTrip<GoogleMapsObject>(plain, writesAll);
        ASSERT_TRUE(defaults);
        ExpectSameSettings(*defaults, plain);
        EXPECT_EQ(Utf8(defaults->GetNavigationControlTypeString()), "FULL");
        EXPECT_EQ(Utf8(defaults->GetMapTypeControlTypeString()), "BAR");
        const QString xml = PropertyXml(plain, writesAll);
        EXPECT_TRUE(xml.contains(u"HasMapMarker") && xml.contains(u"EnableMouseScrollWheelZoom"))
            << "booleans are always written";
        // The closing quote keeps the search from matching a longer key that merely begins with
        // this name. A control kind at its default is written only when all values are asked for.
        EXPECT_EQ(xml.contains(u"NavigationControlType\""), writesAll) << xml.toStdString();
    }
}

TEST(MapStoredForms, MarkersAreNumberedFromZeroAndReadAfterTheOnesHeld)
{
    std::unique_ptr<GoogleMapsObject> map = FullMap();
    const QString xml = PropertyXml(*map, false);
    EXPECT_TRUE(xml.contains(u"Marker_0_MapMarkerName") && xml.contains(u"Marker_1_MapMarkerFormatText"));
    EXPECT_FALSE(xml.contains(u"Marker_2_"));
    EXPECT_TRUE(xml.contains(u"MapMarkerQuantity"));

    VCClassPropertySession write(nullptr, false, false);
    map->GetProperties(write.GetRoot());
    GoogleMapsObject holder;
    // The reading map already holds one marker, and reading adds to it: one held and two read make
    // three, with Palace last. Code that reads into a map in use has to call ClearMarkers first if
    // it wants the stored markers alone.
    holder.AddMarker(GoogleMapsMarker(CString(u"Held"), CString(u"1"), CString(u"2"), CString(), false));
    ASSERT_TRUE(holder.SetProperties(write.GetRoot()));
    ASSERT_EQ(holder.GetMarkers().size(), 3u);
    EXPECT_EQ(Utf8(holder.GetMarkers()[0].GetName()), "Held");
    EXPECT_EQ(Utf8(holder.GetMarkers()[2].GetName()), "Palace");
}

TEST(MapStoredForms, TheArchiveAloneKeepsOnlyTheInfo)
{
    std::unique_ptr<GoogleMapsObject> map = FullMap();
    GoogleMapsObject read;
    // Serialize is called directly on both sides, so this shows what the map's own archive data
    // holds.
    ArchiveRoundTrip([&](CArchive& ar) { map->Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(Utf8(read.GetGoogleMapsInfo()), "info");
    EXPECT_TRUE(read.GetMapLatitude().IsEmpty());
    EXPECT_TRUE(read.GetMarkers().empty());
    // FullMap switched this control off, so finding it on shows that the reader kept its own
    // default and read nothing for it.
    EXPECT_TRUE(read.GetHasNavigationControl());
}

TEST(Map, ACopyHasEverySettingButNoPreview)
{
    PreviewRenderer renderer;
    std::unique_ptr<GoogleMapsObject> map = FullMap();
    map->SetNaturalSize(75000, 60000);
    // At 750 units to a pixel, as the preview test below shows, this box is 300 by 200, which
    // matches the size FullMap already set.
    map->FitToRect(CRect(0, 0, 225000, 150000), false);
    // The preview has to exist before cloning, or the check that the clone has none would prove
    // nothing.
    map->UpdatePreview(0, true);
    ASSERT_TRUE(map->GetPreview());
    std::unique_ptr<DrawObject> cloned(map->Clone());
    auto* copy = dynamic_cast<GoogleMapsObject*>(cloned.get());
    ASSERT_TRUE(copy);
    ExpectSameSettings(*copy, *map);
    EXPECT_FALSE(copy->GetPreview());
    EXPECT_EQ(copy->GetDefaultSize(), CSize(75000, 60000)) << "the clone keeps the natural size";
    GoogleMapsObject target;
    target.CopyFrom(map.get());
    // Clone and CopyFrom differ here: the clone takes over the natural size, while a map copied
    // into keeps the one it was built with.
    EXPECT_EQ(target.GetDefaultSize(), GoogleMapsObject::kNaturalSize) << "a copy into another map does not";
    EXPECT_EQ(Utf8(map->GetDescription()), "Google Maps Edinburgh");
}

TEST(Map, ControlKindsSetTheirStringsAndOtherKindsLeaveThem)
{
    // All rows act on this one map, so their order matters. Kind 7 is unknown: the number is
    // stored, but the strings stay "NONE" from the row before. Kind 0 comes last and shows that a
    // known kind sets them again.
    GoogleMapsObject map;
    const struct
    {
        int kind;
        const char* navigation;
        const char* mapType;
    } rows[] = {{1, "COMPACT", "MENU"}, {2, "NONE", "NONE"}, {7, "NONE", "NONE"}, {0, "FULL", "BAR"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        map.SetNavigationControlType(row.kind);
        map.SetMapTypeControlType(row.kind);
        EXPECT_EQ(map.GetNavigationControlType(), row.kind);
        EXPECT_EQ(Utf8(map.GetNavigationControlTypeString()), row.navigation);
        EXPECT_EQ(Utf8(map.GetMapTypeControlTypeString()), row.mapType);
    }
}

TEST(MapMarkup, TheLoadFunctionSaysTypeControlsWheelAndMarkers)
{
    // Each wanted text is a connected piece of the script, so it also fixes the order: wheel, map
    // type, then the two controls. Types "9" and "" fall back to the normal map. Kind 5 is known
    // to neither control and leaves an empty addControl call.
    const struct
    {
        const char* type;
        int navigation;
        int mapType;
        bool wheel;
        const char* wanted;
    } rows[] = {
        {"1", 0, 0, false, "map.disableScrollWheelZoom();map.setMapType( G_NORMAL_MAP );"
                           "map.addControl( new GLargeMapControl3D() );map.addControl( new GMapTypeControl() );"},
        {"2", 1, 1, true, "map.enableScrollWheelZoom();map.setMapType( G_SATELLITE_MAP );"
                          "map.addControl( new GSmallZoomControl3D() );map.addControl( new GMenuMapTypeControl() );"},
        {"3", 5, 5, false, "map.setMapType( G_HYBRID_MAP );map.addControl(  );map.addControl(  );"},
        {"4", 0, 0, false, "G_PHYSICAL_MAP );"},
        {"9", 0, 0, false, "map.setMapType( G_NORMAL_MAP );"},
        {"", 0, 0, false, "map.setMapType( G_NORMAL_MAP );"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        GoogleMapsObject map;
        map.SetMapType(CString(QString::fromLatin1(row.type)));
        map.SetNavigationControlType(row.navigation);
        map.SetMapTypeControlType(row.mapType);
        map.SetEnableMouseScrollWheelZoom(row.wheel);
        EXPECT_TRUE(Text(map.BuildLoadFunction(CString(u"map_1"))).contains(QLatin1String(row.wanted)))
            << Utf8(map.BuildLoadFunction(CString(u"map_1")));
    }
    // Switching a control off drops its addControl call altogether, unlike an unknown kind, which
    // leaves the call empty.
    GoogleMapsObject hidden;
    hidden.SetHasNavigationControl(false);
    hidden.SetHasMapTypeControl(false);
    EXPECT_FALSE(Text(hidden.BuildLoadFunction(CString(u"m"))).contains(u"addControl"));

    std::unique_ptr<GoogleMapsObject> map = FullMap();
    // The whole text is compared, so a change of a single blank fails here. FullMap has both
    // controls off and the wheel on, which is why there is no addControl. Each list marker becomes
    // a call with latitude, longitude and its script text, in list order.
    EXPECT_EQ(Utf8(map->BuildLoadFunction(CString(u"map_1"))),
              "function DoLoadmap_1(){ if (GBrowserIsCompatible()) { var map = new GMap2( "
              "document.getElementById('map_1'), { size: new GSize(300, 200) } );map.setCenter(new GLatLng(55.95, "
              "-3.19), 12 );map.addMapType( G_PHYSICAL_MAP );map.enableScrollWheelZoom();map.setMapType( G_HYBRID_MAP );"
              "AddMarkermap_1( map, 55.948, -3.199, '" +
                  Utf8(map->GetMarkers()[0].GetScriptText()) + "' );AddMarkermap_1( map, 55.952, -3.172, '" +
                  Utf8(map->GetMarkers()[1].GetScriptText()) + "' ); }; }");
}

TEST(MapMarkup, MarkerTextsReachTheInfoWindowAsText)
{
    // The format flag decides about line ends: with it the text goes into a styled div and a CR LF
    // becomes "<br>", without it a plain line feed. Quotes and angle brackets are escaped for HTML
    // in the unformatted rows.
    const struct
    {
        const char* text;
        bool format;
        const char* html;
    } rows[] = {
        {"one\r\ntwo", true,
         "<div style=\"font-family:'Arial', sans-serif; font-size:12.0px; line-height:1.15em;\">one<br>two</div>"},
        {"one\r\ntwo", false, "one\ntwo"},
        {"it's \"here\"", false, "it&#39;s &quot;here&quot;"},
        {"</script><b>x</b>", false, "&lt;/script&gt;&lt;b&gt;x&lt;/b&gt;"},
        {"a\\b\tc", false, "a\\b\tc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const GoogleMapsMarker marker(CString(u"m"), CString(u"1"), CString(u"2"), CString(QString::fromUtf8(row.text)),
                                      row.format);
        EXPECT_EQ(Utf8(marker.GetInfoWindowHtml()), row.html);
        const QString script = Text(marker.GetScriptText());
        // The script text is a second encoding on top of the HTML. None of these may remain, since
        // a quote or a line end would break the script's string and a "<" could close the script
        // element. "%3C" is listed because unescape() would turn it back into "<".
        for (const char16_t* forbidden : {u"'", u"\"", u"<", u"\n", u"\r", u"%3C"})
            EXPECT_FALSE(script.contains(QString::fromUtf16(forbidden))) << script.toStdString();
    }
    // A typed escape stays text after the page's unescape().
    const GoogleMapsMarker percent(CString(u"m"), CString(u"1"), CString(u"2"), CString(u"%3Cb%3E"), false);
    EXPECT_TRUE(Text(percent.GetScriptText()).contains(u"\\x253Cb\\x253E") ||
                Text(percent.GetScriptText()).contains(u"%253Cb%253E"))
        << Utf8(percent.GetScriptText());
}

TEST(MapMarkup, OnlyNumbersReachTheScript)
{
    GoogleMapsObject map;
    // Coordinates are free text, so one that is not a number is written as 0, and so is the zoom
    // "Infinity". The longitude is valid and goes out as typed, "-0.5e2", without being
    // reformatted.
    map.SetMapLatitude(CString(u"1); alert(1"));
    map.SetMapLongitude(CString(u"-0.5e2"));
    map.SetMapZoom(CString(u"Infinity"));
    // A marker with a bad coordinate is dropped whole and not moved to 0, so one AddMarker call is
    // left. The good marker keeps its odd but valid spellings "+.5" and "3.".
    map.AddMarker(GoogleMapsMarker(CString(u"bad"), CString(u"alert(2)"), CString(u"3"), CString(), false));
    map.AddMarker(GoogleMapsMarker(CString(u"good"), CString(u"+.5"), CString(u"3."), CString(), false));
    const QString script = Text(map.BuildLoadFunction(CString(u"id")));
    EXPECT_TRUE(script.contains(u"new GLatLng(0, -0.5e2), 0 )")) << script.toStdString();
    EXPECT_FALSE(script.contains(u"alert"));
    EXPECT_TRUE(script.contains(u"AddMarkerid( map, +.5, 3., '' );"));
    EXPECT_EQ(script.count(u"AddMarkerid("), 1);
    const struct
    {
        const char* text;
        // Blanks around a number are accepted, but hexadecimal, a decimal comma, NaN and an
        // exponent without digits are not.
        bool number;
    } rows[] = {{"12", true}, {"-3.25", true}, {" 4 ", true}, {"1e3", true}, {"", false},
                {"0x10", false}, {"1,5", false}, {"NaN", false}, {"1e", false}, {"--1", false}};
    for (const auto& row : rows)
        EXPECT_EQ(GoogleMapsObject::IsNumber(CString(QString::fromLatin1(row.text))), row.number) << row.text;
}

TEST(MapMarkup, TheIdStaysInsideItsNamesAndStrings)
{
    GoogleMapsObject map;
    const CString id(u"x'); alert(1); ('");
    const QString block = Text(map.BuildScriptBlock(id));
    EXPECT_FALSE(block.contains(u"x'")) << block.toStdString();
    // Counting against a harmless id shows that the id adds no quote of its own, whatever number
    // of quotes the page uses.
    EXPECT_EQ(block.count(u'\''), Text(map.BuildScriptBlock(CString(u"plain"))).count(u'\''))
        << "only the page's own quotes";
    // Each character that cannot stand in a name becomes one underscore: the four after "x" give
    // four, and the five at the end give five.
    EXPECT_TRUE(block.contains(u"DoLoadx____alert_1_____"));
    EXPECT_FALSE(Text(map.BuildInnerDiv(id)).contains(u"x'"));
}

TEST(MapMarkup, TheHostedAddressCountsMarkersFromOneAndEncodesEveryValue)
{
    // The host is a shared application setting, so the last line of this test sets it again
    // without the port.
    GetAppAttributes()->Set(CString(u"Web Resources Host"), CString(u"127.0.0.1:8080"));
    std::unique_ptr<GoogleMapsObject> map = FullMap();
    map->ClearMarkers();
    map->AddMarker(GoogleMapsMarker(CString(u"a=b"), CString(u"1"), CString(u"2"), CString(u"x & 'y'"), false));
    map->AddMarker(GoogleMapsMarker(CString(u"c"), CString(u"3&mq=9"), CString(u"4"), CString(), false));
    const QString address = Text(map->BuildPreviewUrl());
    // Markers count from 1 here, while the property form counts from 0. Marker texts are escaped
    // for HTML first and percent-encoded after, so "&" becomes "&amp;" and then "%26amp%3B".
    // Coordinates are not checked for being numbers here, but encoding keeps "3&mq=9" one value,
    // so it cannot add a second mq.
    EXPECT_EQ(address.toStdString(),
              "http://127.0.0.1:8080/maps/GoogleMapObject.html?w=300&h=200&lat=55.95&lng=-3.19&z=12&t=3&nc=COMPACT"
              "&mc=MENU&sw=1&mq=2&mn1=a%3Db&mlt1=1&mlg1=2&mt1=x%20%26amp%3B%20%26%2339%3By%26%2339%3B"
              "&mn2=c&mlt2=3%26mq%3D9&mlg2=4&mt2=");
    const QString frame = Text(map->BuildPreviewFrame());
    EXPECT_TRUE(frame.startsWith(u"<iframe width='300' height='200' frameborder='0' scrolling='no' marginheight='0' "
                                 u"marginwidth='0' src='http://127.0.0.1:8080/maps/GoogleMapObject.html?w=300&amp;h=200"));
    // Seven attributes with two quotes each make 14. Quotes in the marker text were already
    // encoded in the address.
    EXPECT_EQ(frame.count(u'\''), 14) << "no quote of a value ends the attribute";
    GetAppAttributes()->Set(CString(u"Web Resources Host"), CString(u"127.0.0.1"));
}

TEST(MapPreview, OnePassSetsThePreviewAndPreviewsOffWriteNoPage)
{
    PreviewRenderer renderer;
    GoogleMapsObject map;
    // The box gives the size in pixels at 750 units each: 150000 is 200 wide and 75000 is 100
    // high. UpdatePreview takes these over, not FitToRect's caller.
    map.FitToRect(CRect(0, 0, 150000, 75000), false);
    EXPECT_FALSE(map.GetPreview());
    map.UpdatePreview(0, true);
    ASSERT_TRUE(map.GetPreview());
    EXPECT_EQ(map.GetMapWidth(), 200) << "the size follows the box";
    EXPECT_EQ(map.GetMapHeight(), 100);
    map.UpdatePreview(0, true);
    EXPECT_EQ(renderer.calls, 1) << "a second pass builds nothing";
    // Drops the picture without asking for a new one; the next UpdatePreview would have to build
    // it.
    map.InvalidatePreview(0);
    EXPECT_FALSE(map.GetPreview());
    // The renderer's destructor turns this setting on again, even if a check stops the test early.
    GetAppAttributes()->Set(CString(u"Hosted Object Previews"), false);
    // The box is changed after previews go off, so that a refreshed width of 100 can be told from
    // the earlier 200.
    map.FitToRect(CRect(0, 0, 75000, 75000), false);
    map.UpdatePreview(0, true);
    EXPECT_EQ(renderer.calls, 1) << "previews off: no page is written";
    EXPECT_EQ(map.GetMapWidth(), 100) << "the size is refreshed all the same";
    // The page can still be asked for directly with previews off, and it uses the refreshed 100 by
    // 100 size.
    const QByteArray page = map.WritePreviewPage();
    EXPECT_TRUE(page.startsWith("<html>\t <body"));
    EXPECT_TRUE(page.endsWith("\t\t</body></html>"));
    EXPECT_TRUE(page.contains("<iframe width='100' height='100'"));
}
