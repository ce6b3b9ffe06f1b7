// Videos, Flash movies and hosted videos as the page writer publishes them:
// one row per setting with its element text, pages that validate, and
// outside texts that stay text.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/InstalledNavBars.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

namespace {

// Document units in one published pixel: the rectangle in Place is 200 * 750 = 150000 units wide
// and comes out as a width of 200 in the player's markup.
constexpr LONG kPixel = 750;

// The object covers 200 by 100 pixels at (10, 20) of page 0.
template <typename T> T* Place(TextExportFixture& page, T* object)
{
    // The rectangle is left, top, right, bottom, so 210 - 10 gives the width of 200 and 120 - 20
    // the height of 100 that the expected markup quotes. The object goes back with its own type,
    // which lets a test call the setters of VideoObject or YoutubeObject on it.
    object->FitToRect(CRect(10 * kPixel, 20 * kPixel, 210 * kPixel, 120 * kPixel), false);
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(object, true);
    return object;
}

// Sends the object through a fresh export visitor, which adds its markup to the page body, and
// returns the whole body, with anything a test put there beforehand. Indentation is stripped from
// the returned copy alone: the tests compare lines without knowing the nesting depth, while
// WritePage still publishes the text as the visitor left it.
QString Written(TextExportFixture& page, DrawObject* object)
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    object->Accept(&visitor);
    QString body = page.body.Text;
    body.replace(QRegularExpression(QStringLiteral("\r\n +")), QStringLiteral("\r\n"));
    return body;
}

// A VideoObject made without a file resource takes its movie from this link, so the address, and
// above all its extension, chooses the player. The new Hyperlink is handed to the object and
// nothing here deletes it.
void LinkTo(DrawObject& object, const QString& address)
{
    auto* link = new Hyperlink;
    link->SetURL(CString(address));
    object.SetHyperlink(link);
}

Kernel::CPtr<FileResource> FileOf(TempDir& folder, const char* name)
{
    QFile file(folder.File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FWS\x08");
    // Closing flushes the bytes to disk before the resource is created from the path.
    file.close();
    Kernel::CPtr<FileResource> resource(new FileResource());
    EXPECT_TRUE(resource->Create(CString(folder.File(name)), false, nullptr));
    return resource;
}

// Asked of the class under test, so the expected addresses follow the host it uses and the tests
// pin down only what stands around it.
const QString kHost = YoutubeObject::GetServiceHost().ToQString();

} // namespace

TEST(YoutubeMarkup, ThePlayerIsAnObjectWithTheServicesAddress)
{
    TextExportFixture page;
    auto* video = Place(page, new YoutubeObject);
    video->SetYoutubeId(CString(u"oGKQZY-uHMI"));
    video->SetAnchorName(CString(u"film"));
    const QString body = Written(page, video);
    // The separator stands here as an entity because the address is compared inside attribute
    // values. The browser test further down expects the same separator as a plain character.
    const QString address = QStringLiteral("http://%1/v/oGKQZY-uHMI&amp;fs=1").arg(kHost);
    const QString expected =
        QStringLiteral("<a name=\"film\"></a>\r\n<object width=\"200\" height=\"100\">\r\n"
                       "<param name=\"movie\" value=\"%1\"></param>\r\n"
                       "<param name=\"allowFullScreen\" value=\"true\"></param>\r\n"
                       "<param name=\"allowscriptaccess\" value=\"always\"></param>\r\n"
                       "<param name=\"wmode\" value=\"transparent\"></param>\r\n"
                       "<embed src=\"%1\" type=\"application/x-shockwave-flash\" wmode=\"transparent\" "
                       "allowscriptaccess=\"always\" allowfullscreen=\"true\" width=\"200\" height=\"100\"></embed>\r\n"
                       "</object>\r\n")
            .arg(address);
    // Both placeholders in the expected text take the same address, so the movie parameter and the
    // embed element must agree. The anchor has to come directly before the object element, with
    // nothing between them.
    EXPECT_TRUE(body.contains(expected)) << body.toStdString();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("youtube.html"))));
}

TEST(YoutubeMarkup, AnIdOrAnchorFromOutsideStaysText)
{
    for (const QString& attack : AttackStrings()) {
        SCOPED_TRACE(attack.toStdString());
        // A new fixture for each string keeps the markup of one round out of the next, which would
        // otherwise blur which string caused a failure.
        TextExportFixture page;
        auto* video = Place(page, new YoutubeObject);
        video->SetYoutubeId(CString(attack));
        video->SetAnchorName(CString(attack));
        const QString body = Written(page, video);
        EXPECT_FALSE(body.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << body.toStdString();
        // The whole id stays inside the player's path.
        EXPECT_TRUE(body.contains(QStringLiteral("value=\"http://%1/v/").arg(kHost))) << body.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("youtube.html"))));
    }
}

TEST(VideoMarkup, ThePlayerFollowsTheKindAndTheExtension)
{
    // The display type and the address together choose the player, and the expected text is a
    // fragment found in that player's markup alone among the three rows.
    struct Row
    {
        const char* address;
        int displayType;
        const char* expected;
    };
    const Row rows[] = {
        {"http://example.com/film.wmv", MediaInline, "classid='CLSID:22d6f312-b0f6-11d0-94ab-0080c74c7e95'"},
        {"http://example.com/film.mov", MediaInlineStartOnLoad, "<param name='autoplay' value=\"true\">"},
        {"http://example.com/film.webm", MediaUrl, "<embed src=\"http://example.com/film.webm\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        TextExportFixture page;
        auto* video = Place(page, new VideoObject);
        video->SetDisplayType(row.displayType);
        LinkTo(*video, QString::fromUtf8(row.address));
        const QString body = Written(page, video);
        EXPECT_TRUE(body.contains(QString::fromUtf8(row.expected))) << body.toStdString();
        // This call belongs to the Flash loader, so its absence shows that none of the three
        // extensions was taken for a Flash movie.
        EXPECT_FALSE(body.contains(QStringLiteral("AC_FL_RunContent")));
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("video.html"))));
    }
    // An icon is a picture on the page, no player.
    TextExportFixture page;
    // The link is the same film as in the first row, so the display type alone accounts for the
    // missing object element.
    auto* icon = Place(page, new VideoObject);
    icon->SetDisplayType(MediaIcon2);
    icon->SetIconResource(GetVideoPlaceholderBitmap(MediaIcon2).get());
    LinkTo(*icon, QStringLiteral("http://example.com/film.wmv"));
    const QString body = Written(page, icon);
    EXPECT_FALSE(body.contains(QStringLiteral("<object"))) << body.toStdString();
}

TEST(VideoMarkup, AFlashMovieRunsThroughTheVersionCheckWithItsParametersAsTheQuery)
{
    // Declared before the fixture and so destroyed after it: the source files outlast the export
    // that reads them.
    TempDir source;
    TextExportFixture page;
    Kernel::CPtr<FileResource> movie = FileOf(source, "intro.swf");
    Kernel::CPtr<FileResource> data = FileOf(source, "data.xml");
    auto* video = Place(page, new VideoObject(movie.get(), nullptr));
    video->SetIsShockwaveFile(true);
    video->SetDisplayType(MediaInline);
    video->SetObjectID(CString(u"vid_1"));
    video->SetShockAlignment(VideoObject::AlignTopLeft);
    video->SetIsTransparentBackground(true);
    // The companion file is the one that %file1% in the first parameter refers to. In the query
    // that placeholder gives way to a name ending in data.xml, and the file itself is copied to
    // the output folder.
    video->GetVideoResources().Add(data);
    video->AddParam(new VideoParamPair(CString(u"feed"), CString(u"%file1%")));
    // The ampersand belongs to the value and must not start a new query pair, so "a&b " has to
    // arrive as a%26b%20, while the ampersand between the two parameters stays a separator.
    video->AddParam(new VideoParamPair(CString(u"more"), CString(u"a&b %file3%")));
    const QString body = Written(page, video);
    // Writing the movie also marks the page as needing the version-check library; without that
    // mark the call to DetectFlashVer in the markup would have no function behind it.
    EXPECT_TRUE(page.exporter.GetPageScripts().flashVersionCheck);
    // No minimum version is set on this object, so the 8 is the object's default.
    EXPECT_TRUE(body.contains(QStringLiteral("var hasReqestedVersion = DetectFlashVer(8, 0, 0);"))) << body.toStdString();
    const QRegularExpressionMatch src =
        QRegularExpression(QStringLiteral("\"src\", \"([^\"]*)\",")).match(body);
    ASSERT_TRUE(src.hasMatch()) << body.toStdString();
    EXPECT_TRUE(src.captured(1).contains(QStringLiteral("intro?feed="))) << "the extension is the script's to add";
    // The script string holds the query's "&" as an escape of the same character.
    EXPECT_TRUE(src.captured(1).contains(QStringLiteral("data.xml\\x26more=a%26b%20"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("\"salign\", \"tl\",")));
    EXPECT_TRUE(body.contains(QStringLiteral("\"wmode\", \"transparent\",")));
    // The id is the div's; the movie is reached by its name.
    EXPECT_FALSE(body.contains(QStringLiteral("\"id\", "))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("\"name\", \"vid_1\",")));
    // The closing tags of the notice sit inside a script string. HTML 4.01 ends script content at
    // a less-than sign followed by a slash and a letter, so the slashes are escaped to keep the
    // script whole.
    EXPECT_TRUE(body.contains(QStringLiteral("<\\/a><\\/strong>';")));
    // The page has not been written yet at this point: the visitor itself put the companion file
    // in the output folder.
    EXPECT_TRUE(QFile::exists(page.out.File("data.xml"))) << "the companion file is published";
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("flash.html"))));
}

namespace {

// A stand-in for a browser's Flash plug-in: the version the plug-in list
// reports, before the page's own scripts run.
QString PluginReporting(const char* description)
{
    // The browser's plug-in list is read-only, so a plain assignment would not replace it;
    // defineProperty does. The text has to join the body before the movie's markup, because
    // scripts in a page run in document order. The description lands between single quotes and so
    // must not contain one.
    return QStringLiteral("<script type=\"text/javascript\">\r\n"
                          "Object.defineProperty(navigator, 'plugins', {value: [{name: 'Shockwave Flash', "
                          "description: '%1'}]});\r\n"
                          "</script>\r\n")
        .arg(QString::fromUtf8(description));
}

// A page's script text as a script literal, safe inside a script element.
QString ScriptLiteral(const QJsonArray& values)
{
    // Compact JSON is also a valid script array. A less-than sign can occur only inside its
    // strings, so replacing it with its escape leaves the values unchanged, and a closing script
    // tag among them can no longer end the element.
    return QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)).replace(QStringLiteral("<"), QStringLiteral("\\u003c"));
}

} // namespace

// In the browser the shipped version-check library decides between the
// movie and the upgrade notice (its strong words); the movie's object and embed are made from
// the pairs, and the document holds the div's id once.
TEST(VideoMarkup, TheShippedLibraryWritesTheMovieOnlyForAPlayerOfItsVersion)
{
    struct Row
    {
        const char* plugin; // none: the browser's own list, without a player
        int minimum;
        // The title the page gives itself: the number of object elements, of elements with the id
        // vid_1, of elements with that name, then the embed's source, the movie parameter and
        // whether the notice is there. With player 10.1, a minimum of 10 still gives the movie,
        // while 11 leaves the div alone with its notice.
        const char* title;
    };
    const Row rows[] = {
        {"Shockwave Flash 10.1 r53", 8, "1 1 1 intro.swf intro.swf false"},
        {"Shockwave Flash 10.1 r53", 10, "1 1 1 intro.swf intro.swf false"},
        {"Shockwave Flash 10.1 r53", 11, "0 1 0 - - true"},
        {nullptr, 8, "0 1 0 - - true"},
    };
    InstalledNavBars scripts;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        TempDir source;
        TextExportFixture page;
        Kernel::CPtr<FileResource> movie = FileOf(source, "intro.swf");
        auto* video = Place(page, new VideoObject(movie.get(), nullptr));
        video->SetIsShockwaveFile(true);
        video->SetDisplayType(MediaInline);
        video->SetObjectID(CString(u"vid_1"));
        video->SetMinFlashVer(row.minimum);
        // Copies the library into the output folder, as the next check confirms, so that the
        // browser can load it from beside the page.
        page.exporter.UseScriptLibrary(3152);
        ASSERT_TRUE(QFile::exists(page.out.File(QStringLiteral("tzscripts/jsFlashVer.js"))));
        if (row.plugin)
            page.body.Text += PluginReporting(row.plugin);
        const QString written = Written(page, video);
        ASSERT_TRUE(written.contains(QStringLiteral("id=\"vid_1\""))) << written.toStdString();
        // The probe is added after the movie's markup, so it counts the elements that the library
        // has already written. A dash stands for a missing embed or parameter, which keeps the
        // number of fields in the title constant.
        page.body.Text += QStringLiteral(
            "<script type=\"text/javascript\">\r\n"
            "var n = 0, all = document.getElementsByTagName('*');\r\n"
            "for (var i = 0; i < all.length; ++i) if (all[i].id == 'vid_1') ++n;\r\n"
            "var e = document.getElementsByTagName('embed')[0];\r\n"
            "var p = document.getElementsByName('movie')[0];\r\n"
            "document.title = document.getElementsByTagName('object').length + ' ' + n + ' ' + "
            "document.getElementsByName('vid_1').length + ' ' + (e ? e.getAttribute('src') : '-') + ' ' + "
            "(p ? p.getAttribute('value') : '-') + ' ' + "
            "(document.getElementsByTagName('strong').length > 0);\r\n"
            "</script>\r\n");
        const QString dom = DumpDomWithChromium(page.WritePage(QStringLiteral("flash.html")));
        // An empty dump means the browser gave nothing to judge, so the test stops here instead of
        // reporting a wrong title.
        ASSERT_FALSE(dom.isEmpty()) << "Chromium did not run";
        EXPECT_EQ(DomTitle(dom).toStdString(), row.title) << dom.toStdString();
    }
}

TEST(VideoMarkup, TheShippedVersionCheckComparesMajorMinorAndRevision)
{
    InstalledNavBars scripts;
    TextExportFixture page;
    page.exporter.UseScriptLibrary(3152);
    // No object is written; the page asks the library directly. Against 10.1 r53, a request for
    // 10.1.54 fails on the revision and 10.2.0 on the minor number, although its revision is
    // lower. 9.9.99 passes, because a higher major number settles the matter before the rest is
    // looked at.
    page.body.Text += PluginReporting("Shockwave Flash 10.1 r53") +
                      QStringLiteral("<script type=\"text/javascript\">\r\n"
                                     "document.title = [DetectFlashVer(10, 1, 53), DetectFlashVer(10, 1, 54), "
                                     "DetectFlashVer(10, 2, 0), DetectFlashVer(9, 9, 99), DetectFlashVer(11, 0, 0), "
                                     "DetectFlashVer(10, 0, 0)].join(' ');\r\n"
                                     "</script>\r\n");
    const QString dom = DumpDomWithChromium(page.WritePage(QStringLiteral("check.html")));
    EXPECT_EQ(DomTitle(dom).toStdString(), "true false false true false true") << dom.toStdString();
}

// Whatever the pairs hold, the markup the library writes has one movie a
// call, each value exactly as given and no script of its own.
TEST(VideoMarkup, TheShippedLibraryKeepsEveryValueInsideItsAttribute)
{
    QStringList attacks = AttackStrings();
    attacks << QStringLiteral("x\" onmouseover=\"alert(1)") << QStringLiteral("</script><script>alert(1)</script>");
    QJsonArray values;
    for (const QString& attack : attacks)
        values.append(attack);
    InstalledNavBars scripts;
    TextExportFixture page;
    page.exporter.UseScriptLibrary(3152);
    // Each string is used as a source, a name, a title, a quality and even as the name of a pair,
    // and an onload pair is added that the library must drop. The source is expected with the
    // extension before its first question mark, so "a?b" becomes "a.swf?b", or at the end when
    // there is none. The last loop looks for event attributes on the whole page, which would show
    // a value that had broken out of its quotes.
    page.body.Text += PluginReporting("Shockwave Flash 10.1 r53") +
                      QStringLiteral(
                          "<script type=\"text/javascript\">\r\n"
                          "var attacks = %1;\r\n"
                          "for (var i = 0; i < attacks.length; ++i)\r\n"
                          "  AC_FL_RunContent('src', attacks[i], 'name', attacks[i], 'title', attacks[i], "
                          "attacks[i], 'x', 'quality', attacks[i], 'onload', 'alert(2)');\r\n"
                          "</script>\r\n"
                          "<script type=\"text/javascript\">\r\n"
                          "var e = document.getElementsByTagName('embed'), bad = [];\r\n"
                          "if (e.length != attacks.length) bad.push('embeds ' + e.length);\r\n"
                          "for (var i = 0; i < e.length && i < attacks.length; ++i) {\r\n"
                          "  var a = attacks[i], o = e[i].parentNode;\r\n"
                          "  if (e[i].getAttribute('src') != (a.indexOf('?') < 0 ? a + '.swf' : a.replace('?', "
                          "'.swf?')) || e[i].getAttribute('name') != a || e[i].getAttribute('quality') != a || "
                          "o.getAttribute('title') != a || e[i].hasAttribute('onload')) bad.push(i);\r\n"
                          "}\r\n"
                          "var all = document.getElementsByTagName('*');\r\n"
                          "for (var i = 0; i < all.length; ++i)\r\n"
                          "  for (var j = 0; j < all[i].attributes.length; ++j)\r\n"
                          "    if (/^on/i.test(all[i].attributes[j].name)) bad.push(all[i].attributes[j].name);\r\n"
                          "document.title = document.getElementsByTagName('script').length + ' ' + "
                          "document.getElementsByTagName('object').length + ' ' + (bad.join(',') || 'clean');\r\n"
                          "</script>\r\n")
                          .arg(ScriptLiteral(values));
    const QString dom = DumpDomWithChromium(page.WritePage(QStringLiteral("attacks.html")));
    // The library's own script element, the stand-in and the test's two.
    EXPECT_EQ(DomTitle(dom).toStdString(), QStringLiteral("4 %1 clean").arg(attacks.size()).toStdString())
        << dom.toStdString();
}

TEST(VideoMarkup, ParametersFromOutsideCannotLeaveTheScriptString)
{
    QStringList attacks = AttackStrings();
    attacks << QStringLiteral("\"); alert(1); //") << QStringLiteral("</script><script>alert(1)</script>");
    for (const QString& attack : attacks) {
        SCOPED_TRACE(attack.toStdString());
        // Parameters take a different way into the query when translation is off, so both ways
        // have to hold for each string.
        for (bool translate : {true, false}) {
            TextExportFixture page;
            auto* video = Place(page, new VideoObject);
            video->SetIsShockwaveFile(true);
            video->SetDisplayType(MediaInline);
            video->SetNoParamTranslation(!translate);
            video->SetObjectID(CString(u"vid_1"));
            LinkTo(*video, attack + QStringLiteral(".swf"));
            video->AddParam(new VideoParamPair(CString(attack), CString(attack)));
            const QString body = Written(page, video);
            // The player brings one script element of its own. A second opening or closing tag
            // could only have come from the outside text.
            EXPECT_EQ(body.count(QStringLiteral("<script")), 1) << body.toStdString();
            EXPECT_EQ(body.count(QStringLiteral("</script>")), 1) << body.toStdString();
            // Each pair stays one whole script string: quotes inside are escaped.
            for (const char* key : {"src"})
                EXPECT_TRUE(body.contains(QRegularExpression(
                    QStringLiteral("\"%1\", \"(?:[^\"\\\\\r\n]|\\\\.)*\",\r\n").arg(QString::fromUtf8(key)))))
                    << key << body.toStdString();
            EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("flash.html"))));
        }
    }
}

TEST(YoutubeMarkup, ChromiumReadsThePlayersAddressExactly)
{
    TextExportFixture page;
    auto* video = Place(page, new YoutubeObject);
    video->SetYoutubeId(CString(u"oGKQZY-uHMI"));
    video->SetLoop(true);
    // The returned copy is not needed: the markup stays in the page body, and the browser reads it
    // from there.
    Written(page, video);
    // The test's own script, after the page's: the title tells the
    // addresses the browser took from the markup.
    page.body.Text += QStringLiteral(
        "<script type=\"text/javascript\">\r\n"
        "document.title = document.getElementsByTagName('param')[0].value + ' ' + "
        "document.getElementsByTagName('embed')[0].getAttribute('src');\r\n"
        "</script>\r\n");
    const QString dom = DumpDomWithChromium(page.WritePage(QStringLiteral("youtube.html")));
    // Looping adds its part ahead of the full-screen one. The separators are plain here because
    // the browser has decoded the entities when the script reads the attributes.
    const QString address = QStringLiteral("http://%1/v/oGKQZY-uHMI&loop=1&fs=1").arg(kHost);
    // The dump writes the title's "&" as an entity again.
    EXPECT_EQ(DomTitle(dom).replace(QStringLiteral("&amp;"), QStringLiteral("&")).toStdString(),
              (address + u' ' + address).toStdString())
        << dom.toStdString();
}

TEST(VideoMarkup, ChromiumFindsThePlayerOfAnInlineVideo)
{
    TextExportFixture page;
    auto* video = Place(page, new VideoObject);
    video->SetDisplayType(MediaInline);
    video->SetObjectID(CString(u"vid_1"));
    // A loopback address, so the browser looks for the film on the local machine and the test
    // needs no network.
    LinkTo(*video, QStringLiteral("http://127.0.0.1/film.wmv"));
    Written(page, video);
    page.body.Text += QStringLiteral(
        "<script type=\"text/javascript\">\r\n"
        "var e = document.getElementsByTagName('embed')[0];\r\n"
        "document.title = e ? e.getAttribute('src') : 'none';\r\n"
        "</script>\r\n");
    const QString dom = DumpDomWithChromium(page.WritePage(QStringLiteral("video.html")));
    EXPECT_EQ(DomTitle(dom).toStdString(), "http://127.0.0.1/film.wmv") << dom.toStdString();
}
