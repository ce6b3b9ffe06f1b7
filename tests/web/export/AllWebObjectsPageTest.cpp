// One page holding one of each web page object, published as a site: the
// writers' markup, head scripts and copied files together make a valid page.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <functional>

#include "model/Hyperlink.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "support/TempDir.h"
#include "support/web/SitePublish.h"
#include "web/export/AttackLinesCheck.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/export/OnePageSite.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/GoogleAdsenseObject.h"
#include "web/objects/GoogleMapsMarker.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/IWebServiceObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"

namespace {

constexpr LONG kPixel = 750;

Kernel::CPtr<VorelGDI::DocResource> Picture(QColor colour, const char* name)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), static_cast<int>(bytes.size()), nullptr);
    resource->SetFileName(CString(QString::fromLatin1(name)));
    return Kernel::CPtr<VorelGDI::DocResource>(resource.get());
}

Kernel::CPtr<FileResource> ClassFile(TempDir& folder)
{
    QFile file(folder.File("Clock.class"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xCA\xFE\xBA\xBE");
    file.close();
    Kernel::CPtr<FileResource> resource(new FileResource());
    EXPECT_TRUE(resource->Create(CString(folder.File("Clock.class")), false, nullptr));
    return resource;
}

// The texts a user types into the objects' fields; Fill puts one text in
// all of them.
struct ObjectTexts
{
    QString frameAddress = QStringLiteral("http://example.org/inner.html");
    QString title = QStringLiteral("Inner page");
    QString parameter = QStringLiteral("4");
    QString message = QStringLiteral("Open daily");
    QString soundAddress = QStringLiteral("http://example.org/tune.mp3");
    QString videoAddress = QStringLiteral("http://example.org/film.wmv");
    QString videoId = QStringLiteral("oGKQZY-uHMI");
    QString pictureAddress = QStringLiteral("http://example.org/sun.png");
    QString serviceAddress = QStringLiteral("http://example.org/widget");
    QString parameterName = QStringLiteral("speed");
    QString markerName = QStringLiteral("Harbour");
    QString markerText = QStringLiteral("Boats leave at ten");
    QString pictureTitle = QStringLiteral("The sun");
    QString alternativeText = QStringLiteral("A yellow sun");
    QString popupText = QStringLiteral("Opening hours");
    QString popupFont = QStringLiteral("DejaVu Sans");
    QString queryText = QStringLiteral("Find");

    static ObjectTexts Fill(const QString& text)
    {
        ObjectTexts texts;
        for (QString* field :
             {&texts.frameAddress, &texts.title, &texts.parameter, &texts.message, &texts.soundAddress,
              &texts.videoAddress, &texts.videoId, &texts.pictureAddress, &texts.serviceAddress, &texts.parameterName,
              &texts.markerName, &texts.markerText, &texts.pictureTitle, &texts.alternativeText, &texts.popupText,
              &texts.popupFont, &texts.queryText})
            *field = text;
        return texts;
    }
};

// One of each web object on the site's page, each in a cell of its own,
// three to a row.
void PlaceOneOfEach(OnePageSite& site, const ObjectTexts& texts, TempDir& source)
{
    int slot = 0;
    auto place = [&](DrawObject* object, int width = 200, int height = 100) {
        const LONG left = 10 + 260 * (slot % 3);
        const LONG top = 20 + 140 * (slot / 3);
        ++slot;
        object->FitToRect(CRect(left * kPixel, top * kPixel, (left + width) * kPixel, (top + height) * kPixel),
                          false);
        site.Add(object);
    };
    // Ids given here are recorded as an opened site records them, so that
    // the ones the export hands out pass over them.
    auto named = [&](DrawObject* object, const char16_t* id) {
        object->SetObjectID(CString(id));
        site.GetDocument().GetHtmlIds()->RecordExportName(object);
    };
    auto link = [](const QString& address, const QString& title = QString()) {
        auto* made = new Hyperlink;
        made->SetURL(CString(address));
        made->m_strTitle = CString(title);
        return made;
    };
    auto* frame = new IFrameObject;
    frame->SetHyperlink(link(texts.frameAddress, texts.title));
    place(frame);
    auto* applet = new JavaAppletObject;
    applet->SetClassResource(ClassFile(source));
    applet->SetClassName(CString(u"Clock.class"));
    applet->AddParam(CString(texts.parameterName), CString(texts.parameter));
    place(applet);
    auto* marquee = new AnimatedMarqueeObject;
    auto* message = new AnimatedMarqueeParam;
    message->SetText(CString(texts.message));
    message->SetLegacyPercentSize(false);
    marquee->AddMessage(message);
    place(marquee, 200, 30);
    auto* fragment = new HTMLFragmentObject;
    fragment->SetCode(CString(u"<b>bold words</b>"));
    place(fragment);
    auto* sound = new SoundObject;
    sound->SetDisplayType(MediaInline);
    sound->SetHyperlink(link(texts.soundAddress));
    place(sound, 32, 32);
    auto* video = new VideoObject;
    video->SetDisplayType(MediaInline);
    named(video, u"vid_1");
    video->SetHyperlink(link(texts.videoAddress));
    place(video);
    auto* youtube = new YoutubeObject;
    youtube->SetYoutubeId(CString(texts.videoId));
    place(youtube);
    auto* map = new GoogleMapsObject;
    named(map, u"map_1");
    GoogleMapsMarker marker;
    marker.SetName(CString(texts.markerName));
    marker.SetText(CString(texts.markerText));
    marker.SetLatitude(CString(u"54.5"));
    marker.SetLongitude(CString(u"-3.2"));
    map->AddMarker(marker);
    place(map);
    auto* results = new SiteSearchObject;
    named(results, u"search_results");
    place(results);
    auto* query = new SiteSearchQueryObject;
    named(query, u"site_search_1");
    query->SetFrameName(CString(u"search_results"));
    query->SetResultsPage(0);
    query->SetUseCustomText(true);
    query->SetCustomText(CString(texts.queryText));
    place(query, 250, 22);
    auto* remote = new RemotePictureObject(CString(texts.pictureAddress));
    WebExportInfo* described = remote->GetWebExportInfo(true);
    described->SetTitleText(CString(texts.pictureTitle));
    described->SetAltText(CString(texts.alternativeText));
    described->SetUseDefaultAltText(false);
    place(remote, 120, 90);
    auto* rollover = new RolloverObject;
    rollover->SetStateImage(0, Picture(Qt::red, "normal.png").get());
    rollover->SetStateImage(1, Picture(Qt::green, "over.png").get());
    named(rollover, u"roll_1");
    place(rollover, 40, 20);
    auto* service = new IWebServiceObject;
    service->SetHyperlink(link(texts.serviceAddress));
    place(service);
    auto* popup = new PopupRolloverObject;
    popup->SetImage(Picture(Qt::blue, "trigger.png").get());
    named(popup, u"popup_roll_1");
    PopupRolloverTextObject& popupText = popup->GetPopupTextObject();
    popupText.SetIncludeText(true);
    popupText.SetTextDescription(CString(texts.popupText));
    popupText.SetFontType(CString(texts.popupFont));
    popupText.FitToRect(CRect(0, 0, 60 * kPixel, 10 * kPixel), false);
    place(popup, 40, 20);
    // The advert's code is the user's own script, the same on every page.
    auto* advert = new GoogleAdsenseObject;
    advert->SetCode(CString(u"<script type=\"text/javascript\">google_ad_width = 120; google_ad_height = 60;</script>"));
    place(advert, 120, 60);
}

// The site saved and opened again, published into the folder; false when
// a step failed.
bool PublishReopened(OnePageSite& site, TempDir& source, const QString& folder)
{
    const QString saved = source.File(QStringLiteral("one-of-each.tsy"));
    site.GetDocument().SetQuiet(true);
    if (!site.GetDocument().SavePackageFile(CString(saved)))
        return false;
    DornelDoc opened;
    opened.SetQuiet(true);
    return opened.OpenPackage(CString(saved)) && PublishSiteOnAllCores(opened, folder);
}

// The page of one of each object as published into the folder, from the
// site itself or from the site saved and opened again.
QString PublishOneOfEach(const ObjectTexts& texts, TempDir& source, TempDir& out, bool reopened = false)
{
    OnePageSite site;
    PlaceOneOfEach(site, texts, source);
    if (!reopened)
        return site.Publish(out);
    if (!PublishReopened(site, source, out.Path()))
        return QString();
    return QString::fromUtf8(ReadAll(out.File(QStringLiteral("index.html"))));
}

QStringList WrittenIds(const QString& page)
{
    const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    QStringList ids;
    for (auto it = id.globalMatch(page); it.hasNext();)
        ids << it.next().captured(1);
    return ids;
}

} // namespace

TEST(AllWebObjectsPage, OneOfEachObjectOnOnePageValidates)
{
    TempDir source;
    TempDir out;
    const QString page = PublishOneOfEach(ObjectTexts(), source, out);
    ASSERT_FALSE(page.isEmpty());
    for (const char* written : {"<iframe", "<applet code=\"Clock.class\"", "<b>bold words</b>", "tune.mp3",
                                "film.wmv", "oGKQZY-uHMI", "map_1", "search_results", "sun.png", "roll_1",
                                "google_ad_width = 120;"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(written))) << written;
    // Each id once: a player inside its object's div is found by its name.
    const QStringList ids = WrittenIds(page);
    EXPECT_EQ(ids.size(), QSet<QString>(ids.begin(), ids.end()).size()) << ids.join(u' ').toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<object name=\"vid_1\"")));
    EXPECT_TRUE(IsValidHtml401(out.File(QStringLiteral("index.html"))));
}

// Every attack line typed into every text field of the objects (addresses,
// the link title, the applet parameter and its name, the marquee message,
// the video id, the map marker's name and text, the picture's title and
// alternative text, the pop-up text and font, the search box's text),
// as typed and through a saved site opened again, stays inside the attribute or text it was typed into: the page validates
// and holds no more script elements, frames or objects than the plain one;
// an address that runs script is not written as one (not even a player's
// file name parameter).
TEST(AllWebObjectsPage, AttackLinesInEveryFieldStayInsideTheirPlaces)
{
    auto count = [](const QString& page, const char* tag) {
        return int(page.count(QRegularExpression(QStringLiteral("<%1[\\s>]").arg(QString::fromLatin1(tag)),
                                                 QRegularExpression::CaseInsensitiveOption)));
    };
    const QRegularExpression addressRunningScript(
        QStringLiteral("(\\b(href|src|data|action|codebase|archive|background)\\s*=\\s*|"
                       "name=[\"'](filename|movie|src)[\"']\\s+value=)[\"']\\s*javascript:"),
        QRegularExpression::CaseInsensitiveOption);
    TempDir source;
    TempDir plainOut;
    const QString plain = PublishOneOfEach(ObjectTexts::Fill(QStringLiteral("plain words")), source, plainOut);
    ASSERT_FALSE(plain.isEmpty());
    for (const QString& attack : AttackStrings()) {
      for (const bool reopened : {false, true}) {
        SCOPED_TRACE(attack.toStdString() + (reopened ? " (saved and opened)" : ""));
        TempDir out;
        const QString page = PublishOneOfEach(ObjectTexts::Fill(attack), source, out, reopened);
        ASSERT_FALSE(page.isEmpty());
        for (const char* tag : {"script", "iframe", "object", "applet", "img", "a", "embed", "param", "form"})
            EXPECT_LE(count(page, tag), count(plain, tag)) << tag;
        const QStringList ids = WrittenIds(page);
        EXPECT_EQ(ids.size(), QSet<QString>(ids.begin(), ids.end()).size()) << ids.join(u' ').toStdString();
        // A parameter's value is the applet's data, not an address.
        EXPECT_FALSE(page.contains(addressRunningScript)) << page.toStdString();
        EXPECT_TRUE(IsValidHtml401(out.File(QStringLiteral("index.html"))));
      }
    }
}

// The same in the browser, through the site saved and opened again: every
// field of every object holding an attack line, the page keeps its title
// and Chromium builds the same elements and attributes as from plain words.
TEST(AllWebObjectsPage, AttackLinesThroughAnOpenedSiteLeaveTheBrowsersPageAsPlainWordsDo)
{
    TempDir source;
    const auto publish = [&source](const QString& text, const QString& folder) {
        OnePageSite site;
        PlaceOneOfEach(site, ObjectTexts::Fill(text), source);
        return PublishReopened(site, source, folder) ? QDir(folder).filePath(QStringLiteral("index.html")) : QString();
    };
    TempDir titled;
    const QString plain = publish(QStringLiteral("Plain words"), titled.Path());
    ASSERT_FALSE(plain.isEmpty());
    const QString dom = DumpDomWithChromium(plain);
    ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
    ExpectAttackLinesStayText(publish, DomTitle(dom));
}
