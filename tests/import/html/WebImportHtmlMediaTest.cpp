/*
 * Pastes small HTML snippets through WebImportHtml and checks what the site document holds
 * afterwards: sounds, videos, applets, marquees, inline frames, code fragments, site scripts and
 * page metadata. A test builds a new site, gives the engine its settings, runs it, and then
 * searches the first spread by object type. Problems records what the engine reports, while
 * LocalFiles and ServedFiles stand for the two places it can get media from, a folder or a
 * fetcher. The last two tests carry one mixed page further, through publishing and through saving
 * and reopening.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QHash>

#include "HtmlImportFixture.h"
#include "import/html/IWebImportHtmlOwner.h"
#include "import/html/WebImportHtml.h"
#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "platform/common/VCCmdStack.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/htmlparse/IHtmlPageSource.h"
#include "platform/gdi/colour/CColour.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/VideoParamPair.h"
#include "web/objects/YoutubeObject.h"

namespace
{
using HtmlImportFixture::NewSite;
using HtmlImportFixture::ObjectsOn;

// OptionImages is not in this mask, so a test that needs pictures from img tags must set it
// itself. Cases take one option away with & ~, which leaves the others on and so ties a missing
// object to that one option.
constexpr unsigned kEverything = HtmlParser::OptionVideo | HtmlParser::OptionSound | HtmlParser::OptionApplets
                                 | HtmlParser::OptionMeta | HtmlParser::OptionJavaScript
                                 | HtmlParser::OptionServerScript | HtmlParser::OptionText;

// Keeps the engine's reports in the order they came, for a test to compare afterwards. The engine
// gets a plain pointer to it, so it has to outlive the engine. Status and progress reports are
// dropped because nothing here checks them.
struct Problems : IWebImportHtmlOwner
{
    void SetActionText(const CString& text) override { actions.push_back(text.ToQString()); }
    void SetStatusText(const CString&) override {}
    void SetProgressRange(int) override {}
    void SetProgressPosition(int) override {}
    void AddProblem(const CString& type, const CString& description) override
    {
        // Type and description are joined into one text, so that a single startsWith can check
        // both the type and the opening words of the description.
        rows.push_back(type.ToQString() + QStringLiteral(": ") + description.ToQString());
    }
    QStringList rows;
    QStringList actions;
};

// A local page's folder with the files its snippets name.
struct LocalFiles
{
    // page.html itself is never written. Its path only serves as the location against which the
    // snippets' relative file names are resolved.
    TempDir dir;
    QString page;
    LocalFiles()
    {
        page = dir.File(QStringLiteral("page.html"));
        // The contents are just "bytes of" and the name, so these cases need a file to exist, not
        // to be playable. Names that are not in this list, such as gone.wav, serve as the missing
        // files.
        for (const char* name : {"a.wav", "m.swf", "v.mp4", "Scroller.class", "lib.js", "over.png"}) {
            // The QFile goes out of scope at the end of each round and closes, which puts the
            // bytes on disk before an engine looks for them.
            QFile file(dir.File(QString::fromLatin1(name)));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray("bytes of ") + name);
        }
    }
};

// Pastes the snippet onto the start page of a local page in the folder.
void Paste(DornelDoc& document, const LocalFiles& files, const QString& html, unsigned options,
           const char* boxes = "", Problems* problems = nullptr)
{
    // The engine lives only as long as this call, so what the tests look at later is what the
    // document itself holds. The settings have to be in place before RunFromString, which does the
    // import.
    WebImportHtml engine(&document, problems, true, document.GetSpread(0));
    engine.SetOptions(options);
    engine.SetLocation(CString(files.page));
    // A row of the box text is e, the element's number, left, top, width and height in pixels,
    // split by tabs. Numbers start from html 0, head 1 and body 2 even if the snippet does not
    // write those tags, so the first element of a snippet without a head is 3.
    engine.SetBoxTable(HtmlBoxTable::FromText(boxes));
    // In a helper, ASSERT_EQ leaves only the helper. The calling test is marked as failed but
    // still runs on to its own checks.
    ASSERT_EQ(engine.RunFromString(CString(html)), 0);
}

struct MediaCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, which is what GoogleTest accepts.
    const char* name;
    const char* html;
    unsigned options;
    const char* kind;  // empty: nothing on the page
};

// Some rows belong together: the same embed with its option on and off, or the same path on the
// video service and on another host. The query after a.wav and m.swf must not keep the local file
// from being found. The three service rows give abc123 as a watch address, an embed address and a
// data attribute, and must end in the same id. The inline frame row passes 0, since a frame comes
// in with no option set.
const MediaCase kMedia[] = {
    {"SoundEmbed", "<embed src='a.wav?x=1'>", kEverything, "sound"},
    {"SoundWithTheSoundOptionOff", "<embed src='a.wav'>", kEverything & ~HtmlParser::OptionSound, ""},
    {"VideoEmbed", "<embed src='v.mp4'>", kEverything, "video"},
    {"VideoWithTheVideoOptionOff", "<embed src='v.mp4'>", kEverything & ~HtmlParser::OptionVideo, ""},
    {"OtherFileKind", "<embed src='doc.pdf'>", kEverything, ""},
    {"FlashEmbed", "<embed src='m.swf?a=1&b=2' wmode=\"transparent\">", kEverything, "flash"},
    {"PlayerObject", "<object type='video/mp4'><param name=FileName value='v.mp4'></object>", kEverything, "video"},
    {"FlashObject", "<object classid='clsid:D27CDB6E-AE6D-11cf-96B8-444553540000'><param name=movie value='m.swf'>"
                    "</object>",
     kEverything, "flash"},
    {"VideoServiceWatchPage", "<object type='application/x-shockwave-flash'>"
                              "<param name=movie value='http://www.youtube.com/watch?v=abc123'></object>",
     kEverything, "service"},
    {"VideoServiceEmbed", "<object type='application/x-shockwave-flash'>"
                          "<param name=movie value='http://www.youtube.com/v/abc123'></object>",
     kEverything, "service"},
    {"VideoServiceByItsData", "<object type='application/x-shockwave-flash' data='http://www.youtube.com/v/abc123'>"
                              "</object>",
     kEverything, "service"},
    {"VideoServiceOtherHost", "<object type='application/x-shockwave-flash'>"
                              "<param name=movie value='http://video.example.com/v/abc123'></object>",
     kEverything, ""},
    {"InlineFrame", "<iframe src='http://example.com/in.html' scrolling=no></iframe>", 0, "iframe"},
};

class MediaKinds : public ::testing::TestWithParam<MediaCase>
{
};

TEST_P(MediaKinds, EachElementGivesItsObject)
{
    LocalFiles files;
    auto document = NewSite();
    Problems problems;
    // Element 3 is the snippet's outer element, here at left 20 and top 30, 160 by 120 pixels. The
    // param children of an object element come after it and have no row.
    Paste(*document, files, QString::fromUtf8(GetParam().html), GetParam().options, "e\t3\t20\t30\t160\t120\n",
          &problems);
    Spread* spread = document->GetSpread(0);
    std::vector<DrawObject*> objects = ObjectsOn<DrawObject>(spread);
    // Checked before the empty rows return: an element left out because of its option, its file
    // kind or its host is not a problem and must not be reported as one.
    EXPECT_TRUE(problems.rows.isEmpty()) << problems.rows.join(u'\n').toStdString();
    // The comparisons below need a std::string. With the bare const char* they would compare
    // pointers instead of text.
    const std::string kind = GetParam().kind;
    if (kind.empty()) {
        EXPECT_TRUE(objects.empty());
        return;
    }
    ASSERT_EQ(objects.size(), 1u);
    DrawObject* object = objects[0];
    // Positions are held in document units, 750 to a pixel, so left 20 gives 15000 and top 30
    // gives 22500.
    EXPECT_EQ(object->GetTransform().GetDx(), 20 * 750);
    EXPECT_EQ(object->GetTransform().GetDy(), 30 * 750);
    // A kind that no branch knows would pass with only the count and the position checked, so a
    // new kind in the table needs a branch here too.
    if (kind == "sound") {
        auto* sound = dynamic_cast<SoundObject*>(object);
        ASSERT_TRUE(sound);
        ASSERT_TRUE(sound->GetSoundFile());
        EXPECT_TRUE(sound->GetSoundFile()->GetFileName().ToQString().endsWith(u"a.wav"));
        EXPECT_EQ(sound->GetDisplayType(), 4);
        // Holding the file in the object is not enough. The document's resource manager has to
        // know it as well.
        EXPECT_TRUE(document->GetResourceManager()->Contains(sound->GetSoundFile()));
    } else if (kind == "video" || kind == "flash") {
        auto* video = dynamic_cast<VideoObject*>(object);
        ASSERT_TRUE(video);
        EXPECT_EQ(video->GetDisplayType(), 4);
        // Flash and ordinary video share one class and this flag tells them apart, so the
        // comparison fails if it is wrongly set as well as if it is missing.
        EXPECT_EQ(video->GetIsShockwaveFile(), kind == "flash");
    } else if (kind == "service") {
        auto* video = dynamic_cast<YoutubeObject*>(object);
        ASSERT_TRUE(video);
        EXPECT_EQ(video->GetYoutubeId(), CString(u"abc123"));
    } else if (kind == "iframe") {
        auto* frame = dynamic_cast<IFrameObject*>(object);
        ASSERT_TRUE(frame);
        ASSERT_TRUE(frame->GetHyperlink());
        EXPECT_EQ(frame->GetHyperlink()->GetURL(), CString(u"http://example.com/in.html"));
        EXPECT_EQ(frame->GetScrollingType(), IFrameObject::ScrollNo);
    }
}

// The leading space and the mixed capitals are part of the case: the address must still be
// recognised as a script. Without the script option the frame itself comes in all the same, and
// only its address is left blank.
TEST(WebImportHtmlMedia, AScriptAddressOfAnInlineFrameComesInOnlyWithThePagesScripts)
{
    for (const unsigned options : {0u, unsigned(HtmlParser::OptionJavaScript)}) {
        LocalFiles files;
        auto document = NewSite();
        Paste(*document, files, QStringLiteral("<iframe src=\" JaVaScRiPt:document.title='x'\"></iframe>"), options);
        std::vector<IFrameObject*> frames = ObjectsOn<IFrameObject>(document->GetSpread(0));
        ASSERT_EQ(frames.size(), 1u);
        ASSERT_TRUE(frames[0]->GetHyperlink());
        // One check serves both rounds: options 0 asks for an empty address, the script option for
        // one that is not empty.
        EXPECT_EQ(frames[0]->GetHyperlink()->GetURL().IsEmpty(), options == 0);
    }
}

// A frameset's frames lead on to their pages on the site, never off it:
// a frame elsewhere does not make its host part of the site.
TEST(WebImportHtmlMedia, FramesLeadOnOnlyWithinTheSite)
{
    auto document = NewSite();
    // The engine fills this list through the pointer it is given, so the list is declared outside
    // the engine's block and read after the engine is gone.
    QStringList next;
    {
        WebImportHtml engine(document.get(), nullptr, false);
        engine.SetNextLevelList(&next);
        // This is the one host that counts as the site. The second run below relies on the other
        // host not being added by the frame that names it.
        engine.AddSiteRoot(QStringLiteral("http://example.com/"));
        engine.SetLocation(u"http://example.com/index.html");
        engine.SetBoxTable(HtmlBoxTable());
        // The three frames have a relative address, one on another host and one from the site's
        // root. Seen from index.html in the root, the first leads to left.html and the third to
        // etc/x.html on the same host, while the second must not be queued.
        ASSERT_EQ(engine.RunFromString(u"<frameset cols='*,*,*'><frame src='left.html'>"
                                       u"<frame src='http://other.org/right.html'><frame src='/etc/x.html'></frameset>"),
                  0);
        // The same engine now reads the other host's page. Had the first run taken that host into
        // the site, the link to more.html would be added to the list.
        engine.SetLocation(u"http://other.org/right.html");
        ASSERT_EQ(engine.RunFromString(u"<a href='http://other.org/more.html'>more</a>"), 0);
    }
    // Comparing the whole list checks order and absence together: the frames' pages in page order,
    // with neither right.html nor more.html among them.
    EXPECT_EQ(next, (QStringList{QStringLiteral("http://example.com/left.html"), QStringLiteral("http://example.com/etc/x.html")}));
    // The frame on the other host becomes an object too. Staying within the site limits which
    // pages are followed, not which frames are shown.
    EXPECT_EQ(ObjectsOn<IFrameObject>(document->GetSpread(0)).size(), 3u);
}

// A test is named Media/MediaKinds.EachElementGivesItsObject/SoundEmbed, for example, so a failing
// row can be run alone.
INSTANTIATE_TEST_SUITE_P(Media, MediaKinds, ::testing::ValuesIn(kMedia),
                         [](const auto& info) { return std::string(info.param.name); });

// The files of a web page, as the crawl's fetcher would have them.
struct ServedFiles : IHtmlPageSource
{
    // Pages are refused because the tests hand in their HTML as text, which leaves resources as
    // the one thing to serve.
    bool FetchPage(const QString&, QByteArray&, QString&, QString& error) override
    {
        error = QStringLiteral("not served");
        return false;
    }
    bool FetchResource(const QString& address, QByteArray& bytes, QString&) override
    {
        // Noted before the lookup, so addresses that are not served show up in the list as well.
        asked.append(address);
        if (!files.contains(address))
            return false;
        bytes = files.value(address);
        return true;
    }
    // Keys are whole addresses and must match exactly. The same address with a query behind it
    // would be another key.
    QHash<QString, QByteArray> files;
    QStringList asked;
};

TEST(WebImportHtmlMedia, AFlashEmbedKeepsItsQueryAsVariablesAndItsTransparency)
{
    ServedFiles served;
    // Stored without the query, so a fetch of the address just as the src gives it would find
    // nothing.
    served.files.insert(QStringLiteral("http://example.com/dir/m.swf"), QByteArray("FWS movie"));
    auto document = NewSite();
    {
        WebImportHtml engine(document.get(), nullptr, true, document->GetSpread(0));
        engine.SetOptions(kEverything);
        engine.SetLocation(u"http://example.com/dir/page.html");
        // The engine gets a pointer, so served is declared before it and outlives it. Media are
        // then fetched by address, not read from a folder.
        engine.SetPageSource(&served);
        engine.SetBoxTable(HtmlBoxTable::FromText("e\t3\t0\t0\t100\t50\n"));
        ASSERT_EQ(engine.RunFromString(u"<embed src='m.swf?a=1&b=two' wmode=\"transparent\">"), 0);
    }
    // The file is fetched without its query.
    EXPECT_EQ(served.asked, QStringList{QStringLiteral("http://example.com/dir/m.swf")});
    std::vector<VideoObject*> videos = ObjectsOn<VideoObject>(document->GetSpread(0));
    ASSERT_EQ(videos.size(), 1u);
    VideoObject* flash = videos[0];
    EXPECT_TRUE(flash->GetIsShockwaveFile());
    EXPECT_TRUE(flash->GetIsTransparentBackground());
    // The query a=1&b=two is split at & and then at =. Counting from 0, b with its value two is
    // parameter 1.
    ASSERT_EQ(flash->GetParamCount(), 2);
    EXPECT_EQ(flash->GetParam(1)->GetName(), CString(u"b"));
    EXPECT_EQ(flash->GetParam(1)->GetValue(), CString(u"two"));
    // The size comes from the box row, 100 by 50 pixels, which makes 75000 by 37500 units. The
    // bytes served are no real movie that could supply one.
    EXPECT_EQ(flash->GetStoredDefaultSize(), CSize(100 * 750, 50 * 750));
    ASSERT_TRUE(flash->GetMediaFile());
    EXPECT_TRUE(flash->GetMediaFile()->IsEmbedded());
}

TEST(WebImportHtmlMedia, AMissingFileGivesItsProblemRowAndNoObject)
{
    LocalFiles files;
    auto document = NewSite();
    Problems problems;
    // The sound and video options are both on, so it is the missing files that keep the page
    // empty. The extension decides which row is written: gone.wav is reported as a sound and
    // gone.avi as a video, in page order.
    Paste(*document, files, QStringLiteral("<embed src='gone.wav'><embed src='gone.avi'>"), kEverything, "",
          &problems);
    EXPECT_TRUE(ObjectsOn<DrawObject>(document->GetSpread(0)).empty());
    ASSERT_EQ(problems.rows.size(), 2);
    EXPECT_TRUE(problems.rows[0].startsWith(u"Sound Missing: Sound file '")) << problems.rows[0].toStdString();
    EXPECT_TRUE(problems.rows[1].startsWith(u"Video Missing: Video file '")) << problems.rows[1].toStdString();
}

// The page's loading states and the video rows each keep their own texts.
TEST(WebImportHtmlMedia, LoadingStatesAndVideoRowsDoNotShareTexts)
{
    LocalFiles files;
    auto document = NewSite();
    Problems problems;
    {
        WebImportHtml engine(document.get(), &problems, true, document->GetSpread(0));
        engine.SetOptions(kEverything);
        engine.SetLocation(CString(files.page));
        // The states 0 to 5 are sent by hand before the run, so the first six action texts belong
        // to them and none of the import's own texts come in between.
        for (int state = 0; state < 6; ++state)
            engine.OnReadyState(state);
        ASSERT_EQ(engine.RunFromString(u"<embed src='gone.mpg'>"), 0);
    }
    // Six state texts and at least one from the run. It is a lower bound because the run may
    // report other steps besides the download, whose text is therefore looked for anywhere in the
    // list.
    ASSERT_GE(problems.actions.size(), 7);
    EXPECT_EQ(problems.actions.mid(0, 6), (QStringList{QStringLiteral("Searching:"), QStringLiteral("Uninitialized:"),
                                                      QStringLiteral("Loading:"), QStringLiteral("Loaded:"),
                                                      QStringLiteral("Interacting:"), QStringLiteral("Retrieved:")}));
    EXPECT_TRUE(problems.actions.contains(QStringLiteral("Downloading Video File")));
    ASSERT_EQ(problems.rows.size(), 1);
    EXPECT_TRUE(problems.rows[0].startsWith(u"Video Missing: Video file '")) << problems.rows[0].toStdString();
}

TEST(WebImportHtmlMedia, OurMarqueeAppletComesBackAsAMarquee)
{
    LocalFiles files;
    auto document = NewSite();
    // GLOBAL carries the settings of the whole marquee and each other parameter one message,
    // written as NAME:value fields that end in a semicolon. The URL value has a colon of its own,
    // so only a field's first colon can divide name from value.
    Paste(*document, files,
          QStringLiteral("<applet code='VorelMarquee.class'><param name=GLOBAL value='BACKGROUND:10,20,30;'>"
                         "<param name=m1 value='TYPE:TEXT;SPEED:7;TEXT:Hello there;FONT:Arial;SIZE:25;"
                         "STYLE:BOLD ITALIC;COLOUR:1,2,3;POSITION:TOP;DIRECTION:LEFTWARDS;URL:http://example.com/;'>"
                         "<param name=m2 value='TYPE:TEXT;SPEED:2;TEXT:Two;FONT:Arial;SIZE:15;STYLE:;"
                         "COLOUR:0,0,0;POSITION:MIDDLE;DIRECTION:RIGHTWARDS;'></applet>"),
          kEverything, "e\t3\t0\t0\t300\t40\n");
    Spread* spread = document->GetSpread(0);
    // A marquee is an applet of ours: the only one on the page.
    EXPECT_EQ(ObjectsOn<JavaAppletObject>(spread).size(), 1u);
    std::vector<AnimatedMarqueeObject*> marquees = ObjectsOn<AnimatedMarqueeObject>(spread);
    ASSERT_EQ(marquees.size(), 1u);
    AnimatedMarqueeObject* marquee = marquees[0];
    // COLORREF keeps red in the lowest byte, so 10,20,30 makes 0x1E140A. The shifts bind tighter
    // than the bars, so no brackets are needed.
    EXPECT_EQ(marquee->GetBackgroundColour().GetRGB(), COLORREF(10 | 20 << 8 | 30 << 16));
    // The applet has three parameters but only two messages, since GLOBAL is not counted as one.
    ASSERT_EQ(marquee->GetMessageCount(), 2);
    const AnimatedMarqueeParam* first = marquee->GetMessage(0);
    EXPECT_EQ(first->GetSpeed(), 7);
    EXPECT_EQ(first->GetText(), CString(u"Hello there"));
    EXPECT_EQ(first->GetFont(), CString(u"Arial"));
    EXPECT_EQ(first->GetSize(), 25);
    EXPECT_EQ(first->GetStyle(), AnimatedMarqueeParam::Bold | AnimatedMarqueeParam::Italic);
    EXPECT_EQ(first->GetColour().GetRGB(), COLORREF(1 | 2 << 8 | 3 << 16));
    EXPECT_EQ(first->GetPosition(), AnimatedMarqueeParam::Top);
    // LEFTWARDS is stored as 0, and RIGHTWARDS in the second message as 1.
    EXPECT_EQ(first->GetDirection(), 0);
    ASSERT_TRUE(first->GetHyperlink());
    EXPECT_EQ(first->GetHyperlink()->GetURL(), CString(u"http://example.com/"));
    const AnimatedMarqueeParam* second = marquee->GetMessage(1);
    // An empty STYLE gives no bits at all. The bold and italic of the first message must not carry
    // over.
    EXPECT_EQ(second->GetStyle(), 0);
    EXPECT_EQ(second->GetPosition(), AnimatedMarqueeParam::Middle);
    EXPECT_EQ(second->GetDirection(), 1);
    // The second message names no URL. No link object and a link with an empty address both pass.
    EXPECT_FALSE(second->GetHyperlink() && !second->GetHyperlink()->GetURL().IsEmpty());
}

TEST(WebImportHtmlMedia, AnAppletKeepsItsClassFileAndParameters)
{
    LocalFiles files;
    auto document = NewSite();
    Problems problems;
    // The second applet's class lies in a codebase folder that does not exist, so one paste covers
    // both the found and the missing class file.
    Paste(*document, files,
          QStringLiteral("<applet code='Scroller.class'><param name=speed value=3><param name=text value=Hi></applet>"
                         "<applet code='Gone.class' codebase='lib'></applet>"),
          kEverything, "", &problems);
    std::vector<JavaAppletObject*> applets = ObjectsOn<JavaAppletObject>(document->GetSpread(0));
    // Unlike a missing sound or video, a missing class file does not cost the page its object, so
    // both applets are expected, in page order.
    ASSERT_EQ(applets.size(), 2u);
    EXPECT_EQ(applets[0]->GetClassName(), CString(u"Scroller.class"));
    ASSERT_TRUE(applets[0]->GetResource());
    EXPECT_EQ(applets[0]->GetResource()->GetFileName(), CString(u"Scroller.class"));
    ASSERT_EQ(applets[0]->GetParamCount(), 2);
    // The one whose class is missing stays, without its class file.
    EXPECT_FALSE(applets[1]->GetResource());
    ASSERT_EQ(problems.rows.size(), 1);
    EXPECT_TRUE(problems.rows[0].startsWith(u"Applet Missing: Java Applet '"));
    // The codebase has to be joined in front of the class name in the reported path. The temporary
    // folder before it is not compared.
    EXPECT_TRUE(problems.rows[0].contains(u"/lib/Gone.class' missing on page '"))
        << problems.rows[0].toStdString();
}

// Gives null for no fragment and also for several, so a test that asserts the result has checked
// the count as well.
HTMLFragmentObject* OnlyFragment(DornelDoc& document)
{
    std::vector<HTMLFragmentObject*> fragments = ObjectsOn<HTMLFragmentObject>(document.GetSpread(0));
    return fragments.size() == 1 ? fragments[0] : nullptr;
}

// An annotation that is not there reads as an empty string. Callers need no null check, but they
// cannot tell an absent one from a blank one.
CString Placement(HTMLFragmentObject* fragment, int placement)
{
    const CString* code = fragment->GetAnnotationPart().FindAnnotation(placement);
    return code ? *code : CString();
}

struct ScriptCase
{
    const char* name;
    const char* html;
    unsigned options;
    const char* code;  // empty: no fragment
    // Picks the placement that must hold the code. It plays no part in the rows without code.
    bool inHead;
};

// A script is expected back in a rewritten tag, with its type in double quotes even where the page
// gave none, and the first row's line feed comes back as carriage return and line feed. Server
// code inside a comment keeps its spaces but loses the comment marks, while a plain note gives
// nothing. The rows with jsPopupRollover.js and blank.gif are our own pages' helper scripts, which
// must not come back as fragments.
const ScriptCase kScripts[] = {
    {"BodyScript", "<p>x</p><script>var a = 1;\nb();</script>", kEverything,
     "<script type=\"text/javascript\">var a = 1;\r\nb();</script>", false},
    {"TypedHeadScript", "<head><script type='text/javascript'>go()</script></head>", kEverything,
     "<script type=\"text/javascript\">go()</script>", true},
    {"WithoutTheScriptOption", "<script>go()</script>", kEverything & ~HtmlParser::OptionJavaScript, "", false},
    {"OurRolloverScript", "<script src='js/jsPopupRollover.js'></script>", kEverything, "", false},
    {"OurPictureFix", "<script>x = 'blank.gif';</script>", kEverything, "", false},
    {"ServerCode", "<p><?php echo 1; ?></p>", kEverything, "<?php echo 1; ?>", false},
    {"ServerCodeInAComment", "<!-- <% Response.Write(1) %> -->", kEverything, " <% Response.Write(1) %> ", false},
    {"ServerCodeWithoutItsOption", "<p><?php echo 1; ?></p>", kEverything & ~HtmlParser::OptionServerScript, "",
     false},
    {"PlainComment", "<!-- just a note -->", kEverything, "", false},
};

class Scripts : public ::testing::TestWithParam<ScriptCase>
{
};

TEST_P(Scripts, BecomeFragmentsOfCode)
{
    LocalFiles files;
    auto document = NewSite();
    Paste(*document, files, QString::fromUtf8(GetParam().html), GetParam().options);
    HTMLFragmentObject* fragment = OnlyFragment(*document);
    // OnlyFragment's null could also mean several fragments, so the rows without code look at the
    // list itself.
    if (!*GetParam().code) {
        EXPECT_TRUE(ObjectsOn<HTMLFragmentObject>(document->GetSpread(0)).empty());
        return;
    }
    ASSERT_TRUE(fragment);
    const int own = GetParam().inHead ? HTMLFragmentObject::kHeadPlacement : HTMLFragmentObject::kBodyPlacement;
    const int other = GetParam().inHead ? HTMLFragmentObject::kBodyPlacement : HTMLFragmentObject::kHeadPlacement;
    EXPECT_EQ(Placement(fragment, own).ToQString().toStdString(), GetParam().code);
    EXPECT_TRUE(Placement(fragment, other).IsEmpty());
    // Without a box of its own it is written where it stood, and shown at
    // the top left, 200 by 33 pixels.
    EXPECT_TRUE(fragment->GetInsertRaw());
    const VCRect box = fragment->GetBBox(true);
    EXPECT_EQ(fragment->GetTransform().GetDx(), 5 * 750);
    EXPECT_EQ(fragment->GetTransform().GetDy(), 5 * 750);
    EXPECT_EQ(box.Width(), 200 * 750);
    EXPECT_EQ(box.Height(), 33 * 750);
}

INSTANTIATE_TEST_SUITE_P(Code, Scripts, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebImportHtmlMedia, PlacedFragmentsGoDownThePageOneUnderTheOther)
{
    LocalFiles files;
    auto document = NewSite();
    Paste(*document, files, QStringLiteral("<script>one()</script><script>two()</script>"), kEverything);
    std::vector<HTMLFragmentObject*> fragments = ObjectsOn<HTMLFragmentObject>(document->GetSpread(0));
    ASSERT_EQ(fragments.size(), 2u);
    EXPECT_EQ(fragments[0]->GetTransform().GetDy(), 5 * 750);
    // The top of the second follows from the first: 5 pixels, plus its height of 33, plus a gap of
    // 10 makes 48.
    EXPECT_EQ(fragments[1]->GetTransform().GetDy(), 48 * 750);
}

TEST(WebImportHtmlMedia, AScriptWithABoxStaysThere)
{
    LocalFiles files;
    auto document = NewSite();
    // The paragraph is element 3 and the script element 4, so the box row belongs to the script.
    Paste(*document, files, QStringLiteral("<p>x</p><script>one()</script>"), kEverything, "e\t4\t40\t60\t100\t20\n");
    HTMLFragmentObject* fragment = OnlyFragment(*document);
    ASSERT_TRUE(fragment);
    // A fragment with a place of its own is not written raw where it stood. Left 40 gives 30000
    // units and top 60 gives 45000.
    EXPECT_FALSE(fragment->GetInsertRaw());
    EXPECT_EQ(fragment->GetTransform().GetDx(), 40 * 750);
    EXPECT_EQ(fragment->GetTransform().GetDy(), 60 * 750);
}

TEST(WebImportHtmlMedia, AScriptFileBecomesOneOfTheSitesScripts)
{
    LocalFiles files;
    auto document = NewSite();
    // A new site may already hold resources, so the count is taken first. The new script is then
    // expected at this index, right behind the old ones.
    const int before = int(document->GetSiteResources()->GetSize());
    Paste(*document, files, QStringLiteral("<head><script src='lib.js?v=2'></script></head>"), kEverything);
    HTMLFragmentObject* fragment = OnlyFragment(*document);
    ASSERT_TRUE(fragment);
    // The tag no longer names lib.js?v=2 but the script's published place in tzscripts, without
    // the query.
    EXPECT_EQ(Placement(fragment, HTMLFragmentObject::kHeadPlacement),
              CString(u"<script type=\"text/javascript\" src=\"tzscripts/lib.js\"></script>"));
    ResourceOutputPairList* scripts = document->GetSiteResources();
    ASSERT_EQ(int(scripts->GetSize()), before + 1);
    ResourceOutputPair* pair = scripts->GetAt(before);
    ASSERT_TRUE(pair->GetResource());
    EXPECT_TRUE(pair->GetResource()->IsEmbedded());
    EXPECT_EQ(pair->GetOutputFile().GetName(), CString(u"lib.js"));
    // Undo takes the script file back out with the paste.
    ASSERT_TRUE(document->GetCmdStack()->Undo());
    EXPECT_EQ(int(document->GetSiteResources()->GetSize()), before);
}

// Our own published pages load their buttons' pictures from a script: the
// pictures come along and keep their published names.
TEST(WebImportHtmlMedia, OurPictureScriptsBringTheirPictures)
{
    // The generator is the number in the page's opening comment. With 10 the name over.png stays
    // as it is, with 9 it becomes tz9_over.png. In both cases the gen pictures take the prefix in
    // the code, so gen/pic.png turns into gen/tz10_pic.png or gen/tz9_pic.png.
    struct Case
    {
        const char* generator;
        const char* code;
        const char* output;
    } cases[] = {
        {"10", "DNImgInit('b1','gen/tz10_pic.png','over.png','x',0,0);\nDNImgInit('b2','gen/tz10_two.png','gone.png','y',0,0);",
         "over.png"},
        {"9", "DNImgInit('b1','gen/tz9_pic.png','tz9_over.png','x',0,0);\nDNImgInit('b2','gen/tz9_two.png','gone.png','y',0,0);",
         "tz9_over.png"},
    };
    for (const Case& c : cases) {
        // Both rounds run inside one test, so without the trace a failure would not say which
        // generator it belongs to.
        SCOPED_TRACE(c.generator);
        LocalFiles files;
        auto document = NewSite();
        Problems problems;
        // Only the picture in the third argument is brought in. The folder has over.png but not
        // gone.png, which gives the one resource and the one problem row checked below. The gen
        // pictures are not in the folder either, but they are only renamed in the code and raise
        // no row.
        Paste(*document, files,
              QStringLiteral("<!-- Vorel Tessary %1 --><p>x</p><script>DNImgInit('b1','gen/pic.png','over.png','x',0,0);\n"
                             "DNImgInit('b2','gen/two.png','gone.png','y',0,0);</script>")
                  .arg(QString::fromLatin1(c.generator)),
              kEverything, "", &problems);
        HTMLFragmentObject* fragment = OnlyFragment(*document);
        ASSERT_TRUE(fragment);
        EXPECT_EQ(Placement(fragment, HTMLFragmentObject::kBodyPlacement).ToQString().toStdString(),
                  "<script type=\"text/javascript\">" + std::string(c.code) + "</script>");
        ASSERT_EQ(fragment->GetAnnotationPart().GetResourceCount(), 1);
        ResourceOutputPair* pair = fragment->GetAnnotationPart().GetResource(0);
        EXPECT_EQ(pair->GetOutputFile().GetName().ToQString().toStdString(), c.output);
        // Our pages' generated files go to the site's generated folder.
        WebSiteDirectory* generated = document->GetWebRootDir()->FindChild(CString(u"_tz_generated"));
        // Asserted first, because two null pointers would compare equal in the next check.
        ASSERT_TRUE(generated);
        EXPECT_EQ(pair->GetOutputFile().GetDirectory(document->GetWebRootDir()), generated);
        ASSERT_TRUE(pair->GetResource());
        EXPECT_TRUE(document->GetResourceManager()->Contains(pair->GetResource().get()));
        ASSERT_EQ(problems.rows.size(), 1);
        EXPECT_TRUE(problems.rows[0].startsWith(u"Missing Image: Image '")) << problems.rows[0].toStdString();
    }
}

TEST(WebImportHtmlMedia, MetaTagsSetThePagesKeywordsAndDescription)
{
    LocalFiles files;
    auto document = NewSite();
    // The first keywords tag stands, and the later one, written Keywords, must neither replace nor
    // extend it. The author tag must leave both checked properties alone.
    Paste(*document, files,
          QStringLiteral("<head><meta name=keywords content='a, b'><meta name=description content='About'>"
                         "<meta name=Keywords content='ignored'><meta name=author content='me'></head>"),
          kEverything);
    WebPageProperties* page = document->GetSpread(0)->GetPageProperties();
    EXPECT_EQ(page->GetSearchWords(), CString(u"a, b"));
    EXPECT_EQ(page->GetDescription(), CString(u"About"));
}
// A page of every kind this import makes publishes again as a valid page
// holding each of them.
// A page of every kind this import makes, pasted onto the site.
void PasteEveryKind(DornelDoc& document, const LocalFiles& files)
{
    // html 0, head 1, meta 2, body 3, then one element a line.
    Paste(document, files,
          QStringLiteral("<head><meta name=description content='All kinds'></head>"
                         "<embed src='a.wav'><embed src='v.mp4'><embed src='m.swf?x=1'>"
                         "<applet code='Scroller.class'><param name=speed value=3></applet>"
                         "<applet code='VorelMarquee.class'><param name=m value='TYPE:TEXT;SPEED:2;TEXT:Hi;FONT:Arial;"
                         "SIZE:15;STYLE:BOLD;COLOUR:0,0,0;POSITION:TOP;DIRECTION:LEFTWARDS;'></applet>"
                         "<p>x</p><script>var ran = 1;</script><p><?php echo 1; ?></p>"
                         "<iframe src='inner.html'></iframe>"),
          kEverything,
          "e\t4\t10\t10\t100\t40\ne\t5\t10\t60\t160\t120\ne\t6\t10\t190\t160\t120\n"
          "e\t7\t200\t10\t200\t100\ne\t9\t200\t120\t300\t40\ne\t13\t420\t10\t200\t150\n");
}

TEST(WebImportHtmlMedia, AnImportedPageOfEveryKindPublishesAsAValidPage)
{
    LocalFiles files;
    auto document = NewSite();
    // In the box rows of this paste the two applets are 7 and 9, because the first one's param
    // counts as 8. The script has no row, so a fragment without a box is published as well.
    PasteEveryKind(*document, files);
    Spread* spread = document->GetSpread(0);
    EXPECT_EQ(ObjectsOn<SoundObject>(spread).size(), 1u);
    // The three pairs come from mixed sources: the mp4 and the Flash movie are both videos, the
    // marquee counts as an applet beside the scroller, and the script and the server code make one
    // fragment each.
    EXPECT_EQ(ObjectsOn<VideoObject>(spread).size(), 2u);
    EXPECT_EQ(ObjectsOn<JavaAppletObject>(spread).size(), 2u);
    EXPECT_EQ(ObjectsOn<HTMLFragmentObject>(spread).size(), 2u);
    EXPECT_EQ(ObjectsOn<IFrameObject>(spread).size(), 1u);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(PublishSiteOnAllCores(*document, folder.path()));
    const QString page = QDir(folder.path()).filePath(QStringLiteral("index.html"));
    ASSERT_TRUE(QFileInfo::exists(page));
    EXPECT_TRUE(IsValidHtml401(page));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    // The code must reach the page character by character. Escaped quotes or brackets would still
    // leave a page, but not the same script.
    EXPECT_TRUE(written.contains(u"<script type=\"text/javascript\">var ran = 1;</script>"));
    EXPECT_TRUE(written.contains(u"<?php echo 1; ?>"));
    EXPECT_TRUE(written.contains(u"<iframe"));
    // This text is the meta description, so the check covers the page's properties and not one of
    // its objects.
    EXPECT_TRUE(written.contains(u"All kinds"));
}
// The site saved with those objects opens again with each as it was made.
TEST(WebImportHtmlMedia, ImportedObjectsAreKeptWhenTheSiteIsSavedAndOpened)
{
    LocalFiles files;
    auto document = NewSite();
    PasteEveryKind(*document, files);
    // The first document stays open after saving, since its objects are the ones the reopened site
    // is compared with.
    const QString path = files.dir.File(QStringLiteral("imported.tsy"));
    ASSERT_TRUE(document->SavePackageFile(CString(path)));
    DornelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(CString(path)));
    ASSERT_GT(reopened.GetSpreadCount(), 0);
    std::vector<DrawObject*> made = ObjectsOn<DrawObject>(document->GetSpread(0));
    std::vector<DrawObject*> read = ObjectsOn<DrawObject>(reopened.GetSpread(0));
    // Asserted before the loop, which reads both lists with the same index.
    ASSERT_EQ(made.size(), read.size());
    // Objects are paired by position, so a changed order fails as well as a changed value. Only
    // what the dump writes is compared, so a new field is covered here once the dump includes it.
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, DocumentDump::DumpTree(*made[i]), DocumentDump::DumpTree(*read[i]));
}
} // namespace
