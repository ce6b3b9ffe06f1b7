/*
 * Checks how a hyperlink's target and pop-up settings turn into HTML attributes, from the smallest
 * piece to a whole published page. The first test compares the window feature string alone, the
 * second the attribute text that ResolveHyperlink gives back, and the last two publish the first
 * page of a fixture document to a temporary folder and search the written index.html. The expected
 * texts are exact, so a change in the order, spelling or escaping of the attributes shows up here.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/HyperlinkTarget.h"
#include "model/webinfo/WebPopupInfo.h"
#include "model/Spread.h"
#include "platform/mfc/CRect.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "model/pictures/BitmapObject.h"
#include "support/document/PagePicture.h"
#include "support/web/HtmlValidation.h"
#include "web/export/HTMLExport.h"

namespace {

// Validity flags and values are given separately, so a case can set a value while leaving its flag
// clear and show that the value is then ignored.
WebPopupInfo Popup(int valid, int chrome, int width = 0, int height = 0, int left = 0, int top = 0)
{
    WebPopupInfo popup;
    popup.m_nValidFlags = valid;
    popup.m_nChromeFlags = chrome;
    popup.m_nWidth = width;
    popup.m_nHeight = height;
    popup.m_nLeft = left;
    popup.m_nTop = top;
    return popup;
}

TEST(PopupLinksTest, FeatureStringsListSizePositionAndBrowserParts)
{
    // Measures 130 - 10 = 120 wide and 100 - 20 = 80 high, the size the third case expects.
    const CRect picture(10, 20, 130, 100);
    struct Case
    {
        WebPopupInfo popup;
        const CRect* rect;
        const char* features;
    };
    // In the third case the width 999 has no valid flag and the valid height 300 gives way to the
    // picture's 80, so neither number may appear. The directories and location parts are written
    // just when switched on, whereas the other five stand in every string as yes or no.
    const Case cases[] = {
        {Popup(0, 0), nullptr, "menubar=no,resizable=no,scrollbars=no,status=no,toolbar=no"},
        {Popup(WebPopupInfo::WidthValid | WebPopupInfo::HeightValid, 0, 400, 300), nullptr,
         "width=400,height=300,menubar=no,resizable=no,scrollbars=no,status=no,toolbar=no"},
        // Values whose bit is clear are left out; a picture's size wins.
        {Popup(WebPopupInfo::HeightValid | WebPopupInfo::LeftValid | WebPopupInfo::TopValid, 0x7F, 999, 300, 5, 7),
         &picture,
         "width=120,height=80,left=5,top=7,directories=yes,location=yes,menubar=yes,resizable=yes,"
         "scrollbars=yes,status=yes,toolbar=yes"},
        {Popup(WebPopupInfo::WidthValid, WebPopupInfo::LocationBar | WebPopupInfo::ScrollBars, 250), nullptr,
         "width=250,location=yes,menubar=no,resizable=no,scrollbars=yes,status=no,toolbar=no"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.popup.GetFeatures(c.rect).ToQString().toStdString(), c.features);
}

TEST(PopupLinksTest, FixedSizeWindowsOpenThroughTheScriptOthersKeepThePlainTarget)
{
    struct Case
    {
        const char* name;
        int targetType;
        const char16_t* targetName;
        int popupKind;
        const char* attributes;
    };
    // The quoted name must be escaped in two ways. In the target attribute it becomes HTML
    // entities, but inside onclick it becomes \x27 and \x22: the HTML parser decodes entities
    // before the script runs, so an entity there would turn back into a quote and end the script
    // string. The picture-sized case expects no attributes at all, not even a target, and the top
    // frame keeps its target without a script although its kind is fixed.
    const Case cases[] = {
        {"new window, fixed size", HyperlinkTarget::New, nullptr, Hyperlink::PopupFixed,
         " target=\"_blank\" onclick=\"window.open(this.href,'_blank','width=400,height=300,menubar=no,"
         "resizable=no,scrollbars=no,status=no,toolbar=no').focus(); return false;\""},
        {"named window, quote in the name", HyperlinkTarget::Named, u"w'\"x", Hyperlink::PopupFixed,
         " target=\"w&#39;&quot;x\" onclick=\"window.open(this.href,'w\\x27\\x22x','width=400,height=300,"
         "menubar=no,resizable=no,scrollbars=no,status=no,toolbar=no').focus(); return false;\""},
        {"new window, no size", HyperlinkTarget::New, nullptr, Hyperlink::PopupNoSize, " target=\"_blank\""},
        {"new window sized to a picture", HyperlinkTarget::New, nullptr, Hyperlink::PopupImage, ""},
        {"top frame", HyperlinkTarget::Top, nullptr, Hyperlink::PopupFixed, " target=\"_top\""},
    };
    // The same valid size goes to every case, so it is the pop-up kind and the target that decide
    // whether a script is written, not the presence of a size.
    const WebPopupInfo popup = Popup(WebPopupInfo::WidthValid | WebPopupInfo::HeightValid, 0, 400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        HTMLExport exporter(&fixture.GetDocument(), {0, 1, 2}, {});
        // No ExportSite runs in this test, so the mode and the current page's path are set by hand
        // before the link is resolved.
        exporter.SetMode(HTMLExport::ModePublishFolder);
        exporter.SetCurrentPagePaths(CString(u"index.html"));
        Hyperlink link;
        link.SetURL(CString(u"http://example.org/"));
        link.m_Target = HyperlinkTarget(c.targetType, c.targetName);
        link.SetPopup(c.popupKind, &popup);
        CString href, target, attributes;
        ASSERT_TRUE(exporter.ResolveHyperlink(&link, href, target, attributes, nullptr, false, false));
        EXPECT_EQ(attributes.ToQString().toStdString(), c.attributes);
    }
}

TEST(PopupLinksTest, PictureLinksWriteTheirTargetOnceAndStayValid)
{
    DocumentFixture fixture;
    // Both links are allocated on the heap, handed to their objects as raw pointers and not
    // deleted here.
    auto* link = new Hyperlink;
    link->SetURL(CString(u"http://example.org/"));
    link->m_Target = HyperlinkTarget(HyperlinkTarget::Named, u"help");
    const WebPopupInfo popup = Popup(WebPopupInfo::WidthValid | WebPopupInfo::HeightValid, 0x10, 320, 200);
    link->SetPopup(Hyperlink::PopupFixed, &popup);
    fixture.Find(u"A")->SetHyperlink(link);
    // A plain new window beside it: its target once, not twice.
    auto* plain = new Hyperlink;
    plain->SetURL(CString(u"http://example.org/plain"));
    plain->m_Target = HyperlinkTarget(HyperlinkTarget::New);
    fixture.Find(u"B")->SetHyperlink(plain);
    TempDir dir;
    HTMLExport exporter(&fixture.GetDocument(), {0}, {});
    exporter.SetMode(HTMLExport::ModePublishFolder);
    HTMLExportRequest request;
    request.OutputFolder = CString(dir.Path());
    ASSERT_TRUE(exporter.ExportSite(request));
    QFile page(dir.File("index.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray written = page.readAll();
    // The text searched for stops after the height, so the browser parts are left to the feature
    // string test.
    EXPECT_TRUE(written.contains("onclick=\"window.open(this.href,'help','width=320,height=200,"));
    // Counted over the whole page. The window name inside onclick stands in single quotes without
    // "target=", so it does not add to either count. An attribute written twice in one tag would
    // also make the page invalid HTML, which the validation below catches.
    EXPECT_EQ(written.count("target=\"_blank\""), 1);
    EXPECT_EQ(written.count("target=\"help\""), 1);
    EXPECT_TRUE(IsValidHtml401(dir.File("index.html")));
}

// A link to the object's own picture leads to the picture's published file,
// in a window of the picture's size through the utilities script when the
// link asks for a pop-up, else in its target.
TEST(PopupLinksTest, APictureLinksToItsOwnPublishedFile)
{
    // The attributes are compared as the start of what follows the address in the tag. The plain
    // case ends in ">", so it also proves that nothing comes after the target, while the script
    // case leaves the rest of the tag open.
    struct Case
    {
        const char* name;
        int popup;
        const char* attributes;
    } cases[] = {
        {"picture-sized window", Hyperlink::PopupImage,
         "target=\"view\" onclick=\"TZImagePopup('view','Picture',this.href,'width=90,height=60'); return false;\""},
        {"plain target", Hyperlink::PopupNoSize, "target=\"view\">"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DocumentFixture fixture;
        // The 200 given here is given again to PagePicturePixel below, so the expected pixel is
        // worked out for the same picture.
        DrawObject* picture = AddPagePicture(fixture.GetDocument().GetSpread(0), 200, 30 * 750, 400 * 750);
        auto* link = new Hyperlink;
        link->SetImage(CString());
        link->m_Target = HyperlinkTarget(HyperlinkTarget::Named, u"view");
        // No WebPopupInfo is passed, so the 90 by 60 in the expected features has to come from the
        // picture itself.
        link->SetPopup(c.popup, nullptr);
        picture->SetHyperlink(link);
        TempDir dir;
        HTMLExport exporter(&fixture.GetDocument(), {0}, {});
        exporter.SetMode(HTMLExport::ModePublishFolder);
        HTMLExportRequest request;
        request.OutputFolder = CString(dir.Path());
        ASSERT_TRUE(exporter.ExportSite(request));
        QFile page(dir.File("index.html"));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(page.readAll());
        // Captures the address and then the rest of the tag up to and including ">". It relies on
        // href being the first attribute of the link.
        const QRegularExpressionMatch href =
            QRegularExpression(QStringLiteral("<a href=\"([^\"]+)\" ([^>]*>)")).match(written);
        ASSERT_TRUE(href.hasMatch()) << written.toStdString();
        // The address is a picture of the site, the picture's own pixels.
        const QImage linked(dir.File(href.captured(1)));
        // An address that names no readable image leaves a null QImage, whose size is 0 by 0, so
        // this check also covers a missing or broken file.
        EXPECT_EQ(linked.size(), QSize(90, 60)) << href.captured(1).toStdString();
        EXPECT_EQ(linked.pixel(5, 7), PagePicturePixel(200, 5, 7));
        EXPECT_TRUE(href.captured(2).startsWith(QString::fromUtf8(c.attributes))) << href.captured(2).toStdString();
        const QRegularExpressionMatch library =
            QRegularExpression(QStringLiteral("src=\"([^\"]*jsTZUtils\\.js)\"")).match(written);
        // The utilities script is linked just when the link needs it. When it is, the path taken
        // from the page is opened too, which shows that the file was published, and its function
        // must take its parameters in the order of the call expected above: target, title,
        // address, features.
        EXPECT_EQ(library.hasMatch(), c.popup != Hyperlink::PopupNoSize);
        if (library.hasMatch())
        {
            QFile utilities(dir.File(library.captured(1)));
            ASSERT_TRUE(utilities.open(QIODevice::ReadOnly));
            EXPECT_TRUE(utilities.readAll().contains("function TZImagePopup(target, title, url, features)"));
        }
        EXPECT_TRUE(IsValidHtml401(dir.File("index.html")));
    }
}

} // namespace
