// Maps as the page writer publishes them: the hosted frame without a map
// key, the map service's script with one, pages that validate, and outside
// texts that stay text in the info windows.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "model/Layer.h"
#include "model/Spread.h"
#include "settings/AppAttributesMgr.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "web/objects/GoogleMapsObject.h"

namespace {

// Document units to one pixel: a map 200 pixels wide is 150000 units, and the markup must come
// back to width 200.
constexpr LONG kPixel = 750;

// Adds a map to the first page and returns it for further setup; the layer has the object by then,
// so callers don't delete it. The index must differ for each map on a page, because the object's
// id ends up in element ids and script function names.
GoogleMapsObject* PlaceMap(TextExportFixture& page, int index)
{
    auto* map = new GoogleMapsObject;
    map->SetObjectID(CString(QStringLiteral("map_%1").arg(index)));
    // Four to a row, so that twenty stay on the page.
    const LONG left = 10 + 210 * (index % 4);
    // Index 5 lands in the second column and second row: left is 10 + 210 = 220 and top is 20 +
    // 110 = 130. With maps of 200 by 100 pixels, that leaves a gap of 10 between neighbours.
    const LONG top = 20 + 110 * (index / 4);
    map->FitToRect(CRect(left * kPixel, top * kPixel, (left + 200) * kPixel, (top + 100) * kPixel), false);
    map->UpdatePreview(0, false);
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(map, true);
    return map;
}

// Uses a visitor of its own, which suits a page with one map. The tests with several maps pass a
// single visitor through all of them.
void Write(TextExportFixture& page, DrawObject* object)
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    object->Accept(&visitor);
}

// The flag and the key are separate settings and both are set here. Call it before a map is
// visited, since that is when the markup is written.
void UseKey(TextExportFixture& page, const QString& key)
{
    page.fixture.GetDocument().GetKeyValues().m_bHasMapsKey = true;
    page.fixture.GetDocument().GetKeyValues().m_strMapsKey = CString(key);
}

// Stands in for the map service's script: the info window's HTML goes
// into the page as the service would show it.
const QString kServiceStandIn = QStringLiteral(
    "<script type=\"text/javascript\">\r\n"
    "function GBrowserIsCompatible() { return true; }\r\n"
    "function GMap2(element, options) {}\r\n"
    "GMap2.prototype = { setCenter: function() {}, addMapType: function() {}, enableScrollWheelZoom: function() {},\r\n"
    "  disableScrollWheelZoom: function() {}, setMapType: function() {}, addControl: function() {},\r\n"
    "  addOverlay: function() {} };\r\n"
    "function GLatLng(a, b) {} function GSize(w, h) {} function GUnload() {}\r\n"
    "function GMarker(at) {}\r\n"
    "GMarker.prototype.bindInfoWindowHtml = function(html) {\r\n"
    "  var d = document.createElement('div'); d.className = 'info'; d.innerHTML = html; document.body.appendChild(d); };\r\n"
    "var G_NORMAL_MAP = 1, G_SATELLITE_MAP = 2, G_HYBRID_MAP = 3, G_PHYSICAL_MAP = 4;\r\n"
    "function GLargeMapControl3D() {} function GSmallZoomControl3D() {}\r\n"
    "function GMapTypeControl() {} function GMenuMapTypeControl() {}\r\n"
    "</script>\r\n");

// Keeps the two service hosts changed for the length of a test. The settings are shared by the
// application, so declare it before anything is exported.
struct ServiceHosts
{
    ServiceHosts()
    {
        // Nothing answers there: the page never waits for a real service.
        GetAppAttributes()->Set(CString(u"Map Service Host"), CString(u"127.0.0.1:9"));
        GetAppAttributes()->Set(CString(u"Web Resources Host"), CString(u"127.0.0.1:9"));
    }
    // Writes these two literal hosts; the values found by the constructor are not remembered.
    ~ServiceHosts()
    {
        GetAppAttributes()->Set(CString(u"Map Service Host"), CString(u"maps.google.com"));
        GetAppAttributes()->Set(CString(u"Web Resources Host"), CString(u"127.0.0.1"));
    }
};

} // namespace

TEST(MapMarkup, WithoutAKeyTheMapIsTheHostedFrame)
{
    ServiceHosts hosts;
    TextExportFixture page;
    GoogleMapsObject* map = PlaceMap(page, 0);
    Write(page, map);
    // Without a key the map needs nothing in the page's head, so no script may appear there.
    EXPECT_TRUE(page.head.Text.isEmpty() || !page.head.Text.contains(u"<script")) << page.head.Text.toStdString();
    EXPECT_TRUE(page.body.Text.contains(u"id=\"map_0\""));
    // The ampersands are expected as &amp; because the address sits in an attribute. The text
    // searched for stops after the size, so the rest of the query is not checked here.
    EXPECT_TRUE(page.body.Text.contains(
        u"<iframe width='200' height='100' frameborder='0' scrolling='no' marginheight='0' marginwidth='0' "
        u"src='http://127.0.0.1:9/maps/GoogleMapObject.html?w=200&amp;h=100&amp;"))
        << page.body.Text.toStdString();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("map.html"))));
}

TEST(MapMarkup, WithAKeyTheServicesScriptIsWrittenOncePerPage)
{
    ServiceHosts hosts;
    TextExportFixture page;
    // The key holds a quote and an ampersand on purpose. The script's address stands in single
    // quotes, which a bare quote would end, and a bare ampersand would start another parameter;
    // they must come out as %27 and %26.
    UseKey(page, QStringLiteral("my'key&x"));
    GoogleMapsObject* first = PlaceMap(page, 0);
    GoogleMapsObject* second = PlaceMap(page, 1);
    // One visitor takes both maps, as for one page, so that the count below can show the service's
    // script being shared.
    HTMLExportVisitor visitor(&page.exporter, 1);
    first->Accept(&visitor);
    second->Accept(&visitor);
    const QString head = page.head.Text;
    EXPECT_EQ(head.count(u"/maps?file=api"), 1) << head.toStdString();
    EXPECT_TRUE(head.contains(u"<script src='http://127.0.0.1:9/maps?file=api&amp;v=2&amp;key=my%27key%26x' "
                              u"type='text/javascript'></script>"))
        << head.toStdString();
    // The service's script is shared, but each map still has its own load function, named after
    // its id.
    EXPECT_TRUE(head.contains(u"function DoLoadmap_0()") && head.contains(u"function DoLoadmap_1()"));
    EXPECT_TRUE(page.body.Text.contains(u"<div id='map_1_inner' style='border:1px solid #979797; "
                                        u"background-color:#e5e3df; width:200px; height:100px;'>"));
    EXPECT_FALSE(page.body.Text.contains(u"<iframe"));
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("map.html"))));
}

// Exports the same page twice, once with plain texts and once with awkward ones, and compares the
// structure the browser builds. If a text had turned into markup, the two structures would differ.
TEST(MapMarkup, OutsideTextsStayTextInEveryField)
{
    ServiceHosts hosts;
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    // The hosted frame and the service's script put the texts in different places, so both forms
    // are tried.
    for (const bool keyed : {false, true}) {
        SCOPED_TRACE(keyed);
        // One map per line, and the same page with plain texts.
        QString doms[2];
        // Pass 0 writes the plain page and pass 1 the one with the outside texts; doms uses the
        // same numbers.
        for (int attacked = 0; attacked < 2; ++attacked) {
            TextExportFixture page;
            if (keyed)
                UseKey(page, attacked ? attacks.front() : QStringLiteral("key"));
            HTMLExportVisitor visitor(&page.exporter, 1);
            for (int i = 0; i < attacks.size(); ++i) {
                // Both passes create the same number of maps with the same ids and positions, so
                // only the texts can make the results differ.
                const QString text = attacked ? attacks[i] : QStringLiteral("plain %1").arg(i);
                GoogleMapsObject* map = PlaceMap(page, i);
                map->SetMapLocationSearch(CString(text));
                map->SetMapLatitude(CString(text));
                map->SetMapLongitude(CString(text));
                map->SetMapZoom(CString(text));
                map->SetMapType(CString(text));
                // The text goes into the marker's first and fourth arguments, while 1 and 2 stay
                // fixed. The last argument alternates with the index, so both of its values are
                // used.
                map->AddMarker(GoogleMapsMarker(CString(text), CString(u"1"), CString(u"2"), CString(text), i % 2));
                map->Accept(&visitor);
            }
            // Must be checked before the test adds its own script to the body a few lines below.
            EXPECT_FALSE(page.body.Text.contains(u"<script", Qt::CaseInsensitive));
            // Goes in front of the exported head, so the service's functions are defined before
            // the maps' scripts use them.
            page.head.Text.prepend(kServiceStandIn);
            // Placed last in the body: the title becomes "kept" only if the browser gets this far
            // and still reads it as a script. A text that left a comment or string open would
            // prevent that.
            page.body.Text += QStringLiteral("<script type=\"text/javascript\">document.title = 'kept';</script>\r\n");
            const QString path = page.WritePage(QStringLiteral("map.html"));
            EXPECT_TRUE(IsValidHtml401(path));
            doms[attacked] = DumpDomWithChromium(path);
        }
        // An empty result for the plain page means there is no browser to ask. The skip leaves the
        // whole test, so a keyed round still to come is not run.
        if (doms[0].isEmpty())
            GTEST_SKIP() << "Chromium is not available";
        EXPECT_EQ(DomTitle(doms[1]).toStdString(), "kept");
        EXPECT_EQ(DomStructure(doms[1]), DomStructure(doms[0])) << doms[1].toStdString();
        // Only the keyed form has info windows. Each map has one marker, so there must be one
        // window per text; a script broken by its text would leave some out. The service functions
        // write className = 'info', which this search does not match, so only real elements are
        // counted.
        if (keyed)
            EXPECT_EQ(doms[1].count(QStringLiteral("class=\"info\"")), attacks.size())
                << "every marker's window\n" << doms[1].toStdString();
    }
}
