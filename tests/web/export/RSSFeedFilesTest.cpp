/*
 * Checks the RSS text that feeds are written as, first in memory and then through outside readers.
 * Most of the tests build a feed by hand, let it write itself into an exporter that stores bytes
 * by path, and compare the result with expected fragments or with a whole file. The others put the
 * XML on disk, either by publishing a document or by saving the stored bytes, and run Python's
 * feedparser and xmllint on it. Those tests need python3 with feedparser and xmllint on the
 * machine. Line ends are CRLF throughout, and podcast channels and plain channels are held to
 * different rules about which elements appear.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <functional>
#include <map>

#include "document/web/CRSSFeeds.h"
#include "model/Hyperlink.h"
#include "model/links/IRSSFeedExporter.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSFeedType.h"
#include "model/links/RSSItem.h"
#include "model/webinfo/WebOutputFile.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/web/AttackStrings.h"
#include "support/web/SitePublish.h"

namespace {

// Link addresses as typed, files kept in memory by site path.
class BufferExporter : public IRSSFeedExporter
{
public:
    CString ResolveFeedAddress(const Hyperlink& link, WebEditCommand&) override { return link.GetURL(); }
    CString GetFeedOutputPath(const RSSFeed& feed) override { return feed.GetOutputFile().GetName(); }
    void WriteFeedFile(const CString& sitePath, const QByteArray& utf8) override
    {
        // A second write to the same path replaces the first, so the map's size counts distinct
        // files and not calls.
        files[sitePath.ToQString()] = utf8;
    }
    std::map<QString, QByteArray> files;
};

// Returns an owning pointer that is moved straight into a link member, so each link belongs to one
// channel or item.
std::unique_ptr<Hyperlink> LinkTo(const QString& address)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetURL(CString(address));
    return link;
}

// Takes the fields as they are, with no zone conversion. The writer is expected to print the same
// clock time followed by GMT, so 10:04:05 comes out as "10:04:05 GMT".
COleDateTime Utc(int year, int month, int day, int hour, int minute, int second)
{
    return COleDateTime::FromFields(QDate(year, month, day), QTime(hour, minute, second));
}

// A feed with one item, each shaped by the case.
QString Written(int type, const std::function<void(RSSChannel&)>& channelSetup,
                const std::function<void(RSSItem&)>& itemSetup)
{
    // The feed is used with no channel added first: these tests rely on a new feed already having
    // channel 0.
    RSSFeed feed(CString(u"1"));
    feed.GetOutputFile().SetName(CString(u"feed.xml"));
    RSSChannel& channel = *feed.GetChannel(0);
    channel.m_nType = type;
    channel.m_strTitle = CString(u"Title");
    // The defaults are set before the callback runs, so a case can override them, as the first
    // case does by emptying the title. The test for an empty function is needed because calling an
    // empty std::function throws.
    if (channelSetup)
        channelSetup(channel);
    auto* item = new RSSItem;
    item->m_strTitle = CString(u"Item");
    // A fixed date gives each case a known pubDate line, and lets the exact comparison further
    // down name it.
    item->m_PublicationDate = Utc(2027, 1, 3, 10, 4, 5);
    if (itemSetup)
        itemSetup(*item);
    // The item is added only after its setup, and its pointer is not freed here once it has been
    // handed to the channel.
    channel.AddItem(item);
    BufferExporter exporter;
    feed.WriteFile(exporter);
    // Looking up a path that was not written inserts an empty array, so a feed that wrote nothing
    // comes back as an empty string and fails the check on the XML declaration.
    return QString::fromUtf8(exporter.files[QStringLiteral("feed.xml")]);
}

// One row of the table below. A null callback leaves the sample channel or item as Written built
// it.
struct Case
{
    const char* name;
    int type;
    std::function<void(RSSChannel&)> channel;
    std::function<void(RSSItem&)> item;
    // Each string must occur somewhere in the output. A string that spans several lines also fixes
    // the order of its elements and that nothing stands between them, while separate strings say
    // nothing about their order.
    QStringList present;
    // Strings that must occur nowhere in the whole output, in the channel or in the item, so a
    // short word such as "duration" rules out the element under either prefix.
    QStringList absent;
};

TEST(RSSFeedFilesTest, EachElementIsWrittenOnlyWhenItsConditionHolds)
{
    const QString mp3 = QStringLiteral("http://example.com/e1.mp3");
    // Durations are given as days, hours, minutes and seconds: one day and one hour must come out
    // as 24 + 1 = 25 hours, "25:00:00", and not wrap to 1. The explicit flag has three states:
    // untouched writes nothing, 0 writes "clean" and 1 writes "yes". In the last row the string
    // literal is split after each escape because b and c are hex digits, and "\x01b" would be read
    // as a single escape.
    const Case cases[] = {
        {"an empty plain channel still has its title and description", RSSFeedPlain,
         [](RSSChannel& c) { c.m_strTitle.Empty(); }, nullptr,
         {"<rss version=\"2.0\">\r\n<channel>\r\n<title></title>\r\n<description></description>\r\n"},
         {"itunes", "<item>\r\n    <description>"}},
        {"a podcast declares the namespace", PodCast, nullptr, nullptr,
         {"<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\">\r\n",
          "<itunes:subtitle></itunes:subtitle>"},
         {}},
        {"explicit not stated", PodCast, nullptr, nullptr, {}, {"itunes:explicit"}},
        {"explicit clean", PodCast, [](RSSChannel& c) { c.m_nExplicit = 0; }, [](RSSItem& i) { i.m_nExplicit = 1; },
         {"<itunes:explicit>clean</itunes:explicit>\r\n", "    <itunes:explicit>yes</itunes:explicit>\r\n"},
         {}},
        {"explicit is a podcast's", RSSFeedPlain, [](RSSChannel& c) { c.m_nExplicit = 1; }, nullptr, {},
         {"explicit"}},
        {"the owner block with the e-mail alone", PodCast, [](RSSChannel& c) { c.m_strWebmaster = u"w@example.com"; },
         nullptr,
         {"<itunes:owner>\r\n    <itunes:email>w@example.com</itunes:email>\r\n</itunes:owner>\r\n"
          "<webMaster>w@example.com</webMaster>\r\n"},
         {"itunes:name", "itunes:author"}},
        {"the owner block with both", PodCast,
         [](RSSChannel& c) {
             // The e-mail is expected in the owner block and the name both there and in
             // itunes:author. With the e-mail alone, as in the row above, the block remains but
             // both name elements are gone.
             c.m_strWebmaster = u"w@example.com";
             c.m_strAuthorName = u"Ann";
         },
         nullptr,
         {"<itunes:author>Ann</itunes:author>\r\n<itunes:owner>\r\n    <itunes:name>Ann</itunes:name>\r\n"
          "    <itunes:email>w@example.com</itunes:email>\r\n</itunes:owner>\r\n"},
         {}},
        {"a duration under a day", PodCast, nullptr,
         [](RSSItem& i) { i.m_Duration = COleDateTimeSpan(0, 1, 2, 3); },
         {"    <itunes:duration>1:02:03</itunes:duration>\r\n"}, {}},
        {"a duration of a day and more keeps its hours", PodCast, nullptr,
         [](RSSItem& i) { i.m_Duration = COleDateTimeSpan(1, 1, 0, 0); },
         {"<itunes:duration>25:00:00</itunes:duration>"}, {}},
        {"a null duration is left out", PodCast, nullptr, nullptr, {"<pubDate>03 Jan 2027 10:04:05 GMT</pubDate>"},
         {"itunes:duration"}},
        {"a plain item has no duration", RSSFeedPlain, nullptr,
         [](RSSItem& i) { i.m_Duration = COleDateTimeSpan(0, 0, 45, 30); }, {}, {"duration"}},
        {"an enclosure from an address", PodCast, nullptr,
         [mp3](RSSItem& i) {
             // The enclosure's address is expected twice, as the url attribute and as the item's
             // link. The following row leaves out size and type: the length is then written as 0,
             // while the type attribute disappears altogether.
             i.m_pEnclosure = LinkTo(mp3);
             i.m_nEnclosureFileSize = 1234;
             i.m_strEnclosureMimeType = u"audio/mpeg";
         },
         {"    <enclosure url=\"http://example.com/e1.mp3\" length=\"1234\" type=\"audio/mpeg\" />\r\n"
          "    <link>http://example.com/e1.mp3</link>\r\n"},
         {}},
        {"an enclosure without a type", PodCast, nullptr, [mp3](RSSItem& i) { i.m_pEnclosure = LinkTo(mp3); },
         {"<enclosure url=\"http://example.com/e1.mp3\" length=\"0\" />\r\n"}, {"type="}},
        {"a podcast item's own link is not written", PodCast, nullptr,
         [](RSSItem& i) { i.m_pItemLink = LinkTo(QStringLiteral("http://example.com/page.html")); }, {},
         {"page.html"}},
        {"a plain item's link", RSSFeedPlain, nullptr,
         [](RSSItem& i) { i.m_pItemLink = LinkTo(QStringLiteral("http://example.com/page.html")); },
         {"    <link>http://example.com/page.html</link>\r\n"}, {}},
        {"a plain item has no enclosure", RSSFeedPlain, nullptr, [mp3](RSSItem& i) { i.m_pEnclosure = LinkTo(mp3); },
         {}, {"enclosure", "e1.mp3"}},
        {"category 1 has a subcategory", PodCast, [](RSSChannel& c) { c.m_nITunesCategory = 1; }, nullptr,
         {"<itunes:category text=\"Arts\">\r\n\t<itunes:category text=\"Design\" />\r\n</itunes:category>\r\n"}, {}},
        {"category 12 stands alone", PodCast, [](RSSChannel& c) { c.m_nITunesCategory = 12; }, nullptr,
         {"<itunes:category text=\"Comedy\" />\r\n"}, {}},
        {"category 25", PodCast, [](RSSChannel& c) { c.m_nITunesCategory = 25; }, nullptr,
         {"<itunes:category text=\"Government &amp; Organisations\">\r\n"
          "\t<itunes:category text=\"Non-Profit\" />\r\n"},
         {}},
        {"an unknown category writes nothing", PodCast, [](RSSChannel& c) { c.m_nITunesCategory = 99; }, nullptr,
         {}, {"itunes:category"}},
        {"blocked", PodCast, [](RSSChannel& c) { c.m_bBlock = true; }, [](RSSItem& i) { i.m_bBlock = true; },
         {"<itunes:block>yes</itunes:block>\r\n", "    <itunes:block>yes</itunes:block>\r\n"}, {}},
        {"the optional texts", PodCast,
         [](RSSChannel& c) {
             // Each of these elements depends on its own text being filled; the exact comparison
             // below, which leaves most of them empty, shows them missing. The description is the
             // one that is written twice in a podcast, as description and as itunes:subtitle.
             c.m_strLangCode = u"en";
             c.m_strCategory = u"News";
             c.m_strCopyright = u"(c) me";
             c.m_strKeywords = u"a,b";
             c.m_strSummary = u"All";
             c.m_strDescription = u"About";
         },
         [](RSSItem& i) {
             // The item's elements are indented by four spaces, which is how the expected strings
             // tell its description and category from the channel's.
             i.m_strDescription = u"Text";
             i.m_strCategory = u"Talk";
             i.m_strAuthorEmail = u"a@example.com";
             i.m_strAuthorName = u"Ann";
             i.m_strKeywords = u"k";
             i.m_strSummary = u"s";
         },
         {"<description>About</description>\r\n<itunes:subtitle>About</itunes:subtitle>\r\n",
          "<language>en</language>\r\n", "<category>News</category>\r\n", "<copyright>(c) me</copyright>\r\n",
          "<itunes:keywords>a,b</itunes:keywords>\r\n<itunes:summary>All</itunes:summary>\r\n",
          "    <description>Text</description>\r\n    <itunes:subtitle>Text</itunes:subtitle>\r\n",
          "    <category>Talk</category>\r\n", "    <author>a@example.com</author>\r\n",
          "    <itunes:author>Ann</itunes:author>\r\n    <itunes:keywords>k</itunes:keywords>\r\n"
          "    <itunes:summary>s</itunes:summary>\r\n"},
         {}},
        {"the site link and the image", PodCast,
         [](RSSChannel& c) {
             // Both are expected in one string, so the image must follow the link directly.
             c.m_pSiteLink = LinkTo(QStringLiteral("http://example.com/"));
             c.m_pImage = LinkTo(QStringLiteral("http://example.com/art.png"));
         },
         nullptr, {"<link>http://example.com/</link>\r\n<itunes:image href=\"http://example.com/art.png\" />\r\n"}, {}},
        {"the image is a podcast's", RSSFeedPlain,
         [](RSSChannel& c) { c.m_pImage = LinkTo(QStringLiteral("http://example.com/art.png")); }, nullptr, {},
         {"art.png"}},
        {"escaping, also of the item category and the MIME type", PodCast,
         [](RSSChannel& c) {
             // The ampersand has to be replaced before or together with the angle brackets, or the
             // "&lt;" made from "<" would itself be escaped again. Here "A & B <c>" must give "A
             // &amp; B &lt;c&gt;".
             c.m_strTitle = u"A & B <c>";
             c.m_strCategory = u"x&y";
         },
         [mp3](RSSItem& i) {
             // Checked from both sides: "R&amp;D" must be present and the bare "R&D" absent. The
             // escaped form does not contain the bare one, so the two checks do not collide.
             i.m_strCategory = u"R&D";
             i.m_pEnclosure = LinkTo(mp3);
             i.m_strEnclosureMimeType = u"audio/<&>";
         },
         {"<title>A &amp; B &lt;c&gt;</title>", "<category>x&amp;y</category>", "<category>R&amp;D</category>",
          "type=\"audio/&lt;&amp;&gt;\""},
         {"R&D"}},
        {"characters XML does not allow are left out", RSSFeedPlain,
         [](RSSChannel& c) { c.m_strTitle = CString(QStringLiteral("a\x01" "b\x1f" "c")); }, nullptr,
         {"<title>abc</title>"}, {}},
    };
    // The declaration and the closing tags are checked for every row, including those that expect
    // no element of their own. A failure prints the row's name and the whole text, since the rows
    // share one test.
    for (const Case& c : cases) {
        const QString text = Written(c.type, c.channel, c.item);
        EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"))) << c.name;
        EXPECT_TRUE(text.endsWith(QStringLiteral("</channel>\r\n</rss>"))) << c.name;
        for (const QString& part : c.present)
            EXPECT_TRUE(text.contains(part)) << c.name << "\nmissing: " << part.toStdString() << "\nin:\n"
                                             << text.toStdString();
        for (const QString& part : c.absent)
            EXPECT_FALSE(text.contains(part)) << c.name << "\nunwanted: " << part.toStdString() << "\nin:\n"
                                              << text.toStdString();
    }
}

// Pins what the fragment checks above cannot see: the order of all elements, the indentation, and
// that nothing extra is written.
TEST(RSSFeedFilesTest, APodcastIsWrittenByteForByte)
{
    const QString text = Written(
        PodCast,
        [](RSSChannel& c) {
            c.m_strDescription = u"Talks";
            c.m_nITunesCategory = 1;
            // With a name and no webmaster, the owner block is expected to hold the name alone.
            c.m_strAuthorName = u"Ann";
        },
        [](RSSItem& i) {
            i.m_pEnclosure = LinkTo(QStringLiteral("http://example.com/e1.mp3"));
            i.m_nEnclosureFileSize = 1234;
            i.m_strEnclosureMimeType = u"audio/mpeg";
            i.m_Duration = COleDateTimeSpan(0, 1, 2, 3);
        });
    // The text ends at "</rss>" with no line break after it. Elements whose fields were left
    // empty, such as language or keywords, have no line here at all.
    const QString expected = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
        "<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\">\r\n"
        "<channel>\r\n"
        "<title>Title</title>\r\n"
        "<description>Talks</description>\r\n"
        "<itunes:subtitle>Talks</itunes:subtitle>\r\n"
        "<itunes:category text=\"Arts\">\r\n"
        "\t<itunes:category text=\"Design\" />\r\n"
        "</itunes:category>\r\n"
        "<itunes:author>Ann</itunes:author>\r\n"
        "<itunes:owner>\r\n"
        "    <itunes:name>Ann</itunes:name>\r\n"
        "</itunes:owner>\r\n"
        "<item>\r\n"
        "    <title>Item</title>\r\n"
        "    <enclosure url=\"http://example.com/e1.mp3\" length=\"1234\" type=\"audio/mpeg\" />\r\n"
        "    <link>http://example.com/e1.mp3</link>\r\n"
        "    <itunes:duration>1:02:03</itunes:duration>\r\n"
        "    <pubDate>03 Jan 2027 10:04:05 GMT</pubDate>\r\n"
        "</item>\r\n"
        "</channel>\r\n"
        "</rss>");
    // Compared as std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(text.toStdString(), expected.toStdString());
}

// A feed that has no output file name must be passed over without stopping the ones after it,
// which is why the unnamed feed is added first.
TEST(RSSFeedFilesTest, AFeedWithoutAFileNameIsSkipped)
{
    CRSSFeeds feeds;
    feeds.AddFeed(new RSSFeed);
    auto* named = new RSSFeed;
    named->GetOutputFile().SetName(CString(u"b.xml"));
    feeds.AddFeed(named);
    BufferExporter exporter;
    feeds.WriteFeedFiles(exporter);
    // Has to end the test on failure, because the next line reads the first entry and an empty map
    // has none.
    ASSERT_EQ(exporter.files.size(), 1u);
    EXPECT_EQ(exporter.files.begin()->first, QStringLiteral("b.xml"));
}

// Runs the system's feed parser on the file and answers what it read, as
// JSON: the channel's title and link, and per item its title, link,
// enclosure, date and duration.
QJsonObject Parsed(const QString& path, QString& problems)
{
    // Each missing field falls back to an empty string, so the JSON has the same keys for every
    // item, and only the first enclosure is reported. The bozo value is feedparser's own mark for
    // a feed it could not read as well-formed. With "-c", sys.argv[1] is the file's path.
    const QString script = QStringLiteral(
        "import feedparser, json, sys\n"
        "d = feedparser.parse(sys.argv[1])\n"
        "out = {'bozo': bool(d.bozo), 'version': d.version, 'title': d.feed.get('title', ''),\n"
        "       'link': d.feed.get('link', ''), 'author': d.feed.get('author', ''), 'items': []}\n"
        "for e in d.entries:\n"
        "    encl = e.get('enclosures', [])\n"
        "    out['items'].append({'title': e.get('title', ''), 'link': e.get('link', ''),\n"
        "        'enclosure': encl[0].get('href', '') if encl else '',\n"
        "        'length': encl[0].get('length', '') if encl else '',\n"
        "        'type': encl[0].get('type', '') if encl else '',\n"
        "        'published': e.get('published', ''), 'duration': e.get('itunes_duration', ''),\n"
        "        'category': e.get('category', '')})\n"
        "print(json.dumps(out))\n");
    QProcess parser;
    parser.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    // On a timeout of 60 seconds or a failing exit code the result is an empty object and xmllint
    // is not run. The problems text is assigned only on failure and is not cleared on success, so
    // callers start with an empty string.
    if (!parser.waitForFinished(60000) || parser.exitCode() != 0) {
        problems = QString::fromUtf8(parser.readAllStandardError());
        return {};
    }
    QProcess lint;
    // A second, stricter opinion, since feedparser also returns data for broken XML. "--noout"
    // keeps xmllint from printing the document. If it complains, the parsed fields are still
    // returned next to the message.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    if (!lint.waitForFinished(60000) || lint.exitCode() != 0)
        problems = QStringLiteral("xmllint: ") + QString::fromUtf8(lint.readAllStandardError());
    return QJsonDocument::fromJson(parser.readAllStandardOutput()).object();
}

// Takes two feeds through a full publish, so that addresses, files and encoding come from the real
// export and not from the in-memory exporter.
TEST(RSSFeedFilesTest, APublishedSiteHasFeedsThatReadersRead)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* podcast = new RSSFeed;
    podcast->GetOutputFile().SetName(CString(u"cast.xml"));
    RSSChannel& cast = *podcast->GetChannel(0);
    cast.m_nType = PodCast;
    cast.m_strTitle = u"Our & Cast";
    cast.m_pSiteLink = LinkTo(QStringLiteral("http://example.com/"));
    cast.m_nITunesCategory = 25;
    auto* episode = new RSSItem;
    episode->m_strTitle = u"Episode <1>";
    // The space is deliberate: the published address is expected back as "e%201.mp3", so the
    // address must be encoded on its way into the file.
    episode->m_pEnclosure = LinkTo(QStringLiteral("http://example.com/e 1.mp3"));
    episode->m_nEnclosureFileSize = 1234;
    episode->m_strEnclosureMimeType = u"audio/mpeg";
    episode->m_Duration = COleDateTimeSpan(0, 1, 2, 3);
    episode->m_PublicationDate = Utc(2027, 1, 3, 10, 4, 5);
    episode->m_strCategory = u"R&D";
    cast.AddItem(episode);
    document.GetRSSFeeds()->AddFeed(podcast);
    // This feed's channel type is left as a new channel has it. The article's own link is expected
    // in the result, which a podcast item would not write, so the default has to behave as a plain
    // feed.
    auto* news = new RSSFeed;
    news->GetOutputFile().SetName(CString(u"news.xml"));
    auto* article = new RSSItem;
    article->m_strTitle = u"Hello";
    article->m_pItemLink = LinkTo(QStringLiteral("http://example.com/hello.html"));
    news->GetChannel(0)->AddItem(article);
    news->GetChannel(0)->m_strTitle = u"News";
    document.GetRSSFeeds()->AddFeed(news);

    TempDir dir;
    ASSERT_TRUE(PublishSiteWithWarnings(document, dir.Path(), nullptr));
    QFile file(dir.File(QStringLiteral("cast.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the first three bytes, where a UTF-8 byte-order mark would stand.
    EXPECT_FALSE(file.read(3) == QByteArray("\xef\xbb\xbf")) << "no byte-order mark";

    QString problems;
    const QJsonObject cast1 = Parsed(dir.File(QStringLiteral("cast.xml")), problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    // A missing key also reads as false here, so it is the title and the item count below that
    // catch an empty object.
    EXPECT_FALSE(cast1[QStringLiteral("bozo")].toBool());
    EXPECT_EQ(cast1[QStringLiteral("title")].toString(), QStringLiteral("Our & Cast"));
    EXPECT_EQ(cast1[QStringLiteral("link")].toString(), QStringLiteral("http://example.com/"));
    const QJsonArray items = cast1[QStringLiteral("items")].toArray();
    ASSERT_EQ(items.size(), 1);
    const QJsonObject item = items[0].toObject();
    EXPECT_EQ(item[QStringLiteral("title")].toString(), QStringLiteral("Episode <1>"));
    EXPECT_EQ(item[QStringLiteral("enclosure")].toString(), QStringLiteral("http://example.com/e%201.mp3"));
    // The length is compared as a string because feedparser passes on the attribute's text.
    EXPECT_EQ(item[QStringLiteral("length")].toString(), QStringLiteral("1234"));
    EXPECT_EQ(item[QStringLiteral("type")].toString(), QStringLiteral("audio/mpeg"));
    EXPECT_EQ(item[QStringLiteral("duration")].toString(), QStringLiteral("1:02:03"));
    EXPECT_EQ(item[QStringLiteral("category")].toString(), QStringLiteral("R&D"));
    // Compares the date and time only, leaving the zone text that follows them open.
    EXPECT_TRUE(item[QStringLiteral("published")].toString().contains(QStringLiteral("03 Jan 2027 10:04:05")));

    // The same problems string is used again, so a message from the first feed would be reported
    // here as well.
    const QJsonObject news1 = Parsed(dir.File(QStringLiteral("news.xml")), problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
    EXPECT_EQ(news1[QStringLiteral("version")].toString(), QStringLiteral("rss20"));
    const QJsonArray articles = news1[QStringLiteral("items")].toArray();
    ASSERT_EQ(articles.size(), 1);
    EXPECT_EQ(articles[0].toObject()[QStringLiteral("link")].toString(), QStringLiteral("http://example.com/hello.html"));
}

// Every attack line, with control characters, as every text of a channel
// and an item: the feed still parses, with the same texts.
TEST(RSSFeedFilesTest, AttackStringsComeThroughEveryTextUnchanged)
{
    QStringList lines = AttackStrings();
    // An empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(lines.isEmpty());
    // Adds two control characters that XML 1.0 forbids, bell and escape. Both must vanish from the
    // output while the blanks around them stay.
    lines << QStringLiteral("bell\x07 and nul-less \x1b escape");
    TempDir dir;
    int n = 0;
    for (const QString& line : lines) {
        RSSFeed feed(CString(u"1"));
        feed.GetOutputFile().SetName(CString(u"feed.xml"));
        RSSChannel& channel = *feed.GetChannel(0);
        // The podcast type is needed for the itunes elements and the enclosure to be written, so
        // that the line reaches those places too.
        channel.m_nType = PodCast;
        // Every text gets the same line, so one unescaped field is enough to break the parse. The
        // title is the text compared afterwards; the other fields are covered by the file staying
        // well-formed.
        for (CString* text : {&channel.m_strTitle, &channel.m_strDescription, &channel.m_strLangCode,
                              &channel.m_strCategory, &channel.m_strAuthorName, &channel.m_strWebmaster,
                              &channel.m_strCopyright, &channel.m_strKeywords, &channel.m_strSummary})
            *text = CString(line);
        auto* item = new RSSItem;
        for (CString* text : {&item->m_strTitle, &item->m_strDescription, &item->m_strCategory,
                              &item->m_strAuthorEmail, &item->m_strAuthorName, &item->m_strKeywords,
                              &item->m_strSummary, &item->m_strEnclosureMimeType})
            *text = CString(line);
        // The line also serves as an address, and BufferExporter hands it on as typed, so the
        // writer's own escaping is what keeps the attribute intact.
        item->m_pEnclosure = LinkTo(line);
        channel.AddItem(item);
        BufferExporter exporter;
        feed.WriteFile(exporter);
        const QString path = dir.File(QStringLiteral("feed%1.xml").arg(n++));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(exporter.files[QStringLiteral("feed.xml")]);
        // Closing flushes the buffered bytes, which must be on disk before the other processes
        // open the file.
        out.close();
        QString problems;
        const QJsonObject parsed = Parsed(path, problems);
        EXPECT_TRUE(problems.isEmpty()) << line.toStdString() << ": " << problems.toStdString();
        EXPECT_FALSE(parsed[QStringLiteral("bozo")].toBool()) << line.toStdString();
        QString kept;
        // Builds the expected title by the XML 1.0 rule for control characters: below 0x20 only
        // tab, line feed and carriage return are kept.
        for (const QChar c : line)
            if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
                kept += c;
        // The parser folds blanks at the ends of titles.
        EXPECT_EQ(parsed[QStringLiteral("title")].toString().trimmed(), kept.trimmed()) << line.toStdString();
    }
}

} // namespace
