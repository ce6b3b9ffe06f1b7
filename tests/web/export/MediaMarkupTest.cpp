// Videos, Flash movies and hosted videos as the page writer publishes them:
// one row per setting with its element text, pages that validate, and
// outside texts that stay text.

#include <gtest/gtest.h>

#include <QFile>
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
#include "web/export/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

namespace {

constexpr LONG kPixel = 750;

// The object covers 200 by 100 pixels at (10, 20) of page 0.
template <typename T> T* Place(TextExportFixture& page, T* object)
{
    object->FitToRect(CRect(10 * kPixel, 20 * kPixel, 210 * kPixel, 120 * kPixel), false);
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(object, true);
    return object;
}

QString Written(TextExportFixture& page, DrawObject* object)
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    object->Accept(&visitor);
    QString body = page.body.Text;
    body.replace(QRegularExpression(QStringLiteral("\r\n +")), QStringLiteral("\r\n"));
    return body;
}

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
    file.close();
    Kernel::CPtr<FileResource> resource(new FileResource());
    EXPECT_TRUE(resource->Create(CString(folder.File(name)), false, nullptr));
    return resource;
}

const QString kHost = YoutubeObject::GetServiceHost().ToQString();

} // namespace

TEST(YoutubeMarkup, ThePlayerIsAnObjectWithTheServicesAddress)
{
    TextExportFixture page;
    auto* video = Place(page, new YoutubeObject);
    video->SetYoutubeId(CString(u"oGKQZY-uHMI"));
    video->SetAnchorName(CString(u"film"));
    const QString body = Written(page, video);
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
    EXPECT_TRUE(body.contains(expected)) << body.toStdString();
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("youtube.html"))));
}

TEST(YoutubeMarkup, AnIdOrAnchorFromOutsideStaysText)
{
    for (const QString& attack : AttackStrings()) {
        SCOPED_TRACE(attack.toStdString());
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
        EXPECT_FALSE(body.contains(QStringLiteral("AC_FL_RunContent")));
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("video.html"))));
    }
    // An icon is a picture on the page, no player.
    TextExportFixture page;
    auto* icon = Place(page, new VideoObject);
    icon->SetDisplayType(MediaIcon2);
    icon->SetIconResource(GetVideoPlaceholderBitmap(MediaIcon2).get());
    LinkTo(*icon, QStringLiteral("http://example.com/film.wmv"));
    const QString body = Written(page, icon);
    EXPECT_FALSE(body.contains(QStringLiteral("<object"))) << body.toStdString();
}

TEST(VideoMarkup, AFlashMovieRunsThroughTheVersionCheckWithItsParametersAsTheQuery)
{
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
    video->GetVideoResources().Add(data);
    video->AddParam(new VideoParamPair(CString(u"feed"), CString(u"%file1%")));
    video->AddParam(new VideoParamPair(CString(u"more"), CString(u"a&b %file3%")));
    const QString body = Written(page, video);
    EXPECT_TRUE(page.exporter.GetPageScripts().flashVersionCheck);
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
    EXPECT_TRUE(body.contains(QStringLiteral("<\\/a><\\/strong>';")));
    EXPECT_TRUE(QFile::exists(page.out.File("data.xml"))) << "the companion file is published";
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("flash.html"))));
}

// In the browser the run-content script makes the movie's object from the
// pairs it is given (the library is the installation's; the page here gets
// a small one that makes the object's attributes of the pairs as that
// library does): the document then holds the div's id once.
TEST(VideoMarkup, ChromiumHoldsAFlashMoviesIdOnce)
{
    TempDir source;
    TextExportFixture page;
    Kernel::CPtr<FileResource> movie = FileOf(source, "intro.swf");
    auto* video = Place(page, new VideoObject(movie.get(), nullptr));
    video->SetIsShockwaveFile(true);
    video->SetDisplayType(MediaInline);
    video->SetObjectID(CString(u"vid_1"));
    page.body.Text += QStringLiteral(
        "<script type=\"text/javascript\">\r\n"
        "function DetectFlashVer() { return true; }\r\n"
        "function AC_FL_RunContent() {\r\n"
        "  var o = document.createElement('object');\r\n"
        "  for (var i = 0; i + 1 < arguments.length; i += 2)\r\n"
        "    if (arguments[i] == 'id' || arguments[i] == 'name') o.setAttribute(arguments[i], arguments[i + 1]);\r\n"
        "  var s = document.getElementsByTagName('script');\r\n"
        "  s[s.length - 1].parentNode.appendChild(o);\r\n"
        "}\r\n"
        "</script>\r\n");
    const QString written = Written(page, video);
    ASSERT_TRUE(written.contains(QStringLiteral("id=\"vid_1\""))) << written.toStdString();
    page.body.Text += QStringLiteral(
        "<script type=\"text/javascript\">\r\n"
        "var n = 0, all = document.getElementsByTagName('*');\r\n"
        "for (var i = 0; i < all.length; ++i) if (all[i].id == 'vid_1') ++n;\r\n"
        "document.title = document.getElementsByTagName('object').length + ' ' + n + ' ' + "
        "document.getElementsByName('vid_1').length;\r\n"
        "</script>\r\n");
    const QString dom = DumpDomWithChromium(page.WritePage(QStringLiteral("flash.html")));
    ASSERT_FALSE(dom.isEmpty()) << "Chromium did not run";
    // One movie object, one element with the id, the movie by its name.
    EXPECT_EQ(DomTitle(dom).toStdString(), "1 1 1") << dom.toStdString();
}

TEST(VideoMarkup, ParametersFromOutsideCannotLeaveTheScriptString)
{
    QStringList attacks = AttackStrings();
    attacks << QStringLiteral("\"); alert(1); //") << QStringLiteral("</script><script>alert(1)</script>");
    for (const QString& attack : attacks) {
        SCOPED_TRACE(attack.toStdString());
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
    Written(page, video);
    // The test's own script, after the page's: the title tells the
    // addresses the browser took from the markup.
    page.body.Text += QStringLiteral(
        "<script type=\"text/javascript\">\r\n"
        "document.title = document.getElementsByTagName('param')[0].value + ' ' + "
        "document.getElementsByTagName('embed')[0].getAttribute('src');\r\n"
        "</script>\r\n");
    const QString dom = DumpDomWithChromium(page.WritePage(QStringLiteral("youtube.html")));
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
