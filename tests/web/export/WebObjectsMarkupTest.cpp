// Inline frames, applets and marquees as the page writer publishes them:
// one row per setting with its element text, pages that validate, and
// outside texts that stay text.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/IFrameObject.h"
#include "web/objects/JavaArchiveClassList.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/SoundObject.h"
#include "model/resources/ResourceHelpers.h"

namespace {

// Document units in a CSS pixel: a width of 200 * 750 = 150000 units is written as 200px.
constexpr LONG kPixel = 750;

// The object covers 200 by 100 pixels at (10, 20) of page 0.
template <typename T> T* Place(TextExportFixture& page, T* object)
{
    // The right and bottom edges are the offset plus the size, 10 + 200 and 20 + 100. The object
    // is given its place before it joins the layer, and the pointer handed back lets the tests go
    // on setting it up there.
    object->FitToRect(CRect(10 * kPixel, 20 * kPixel, 210 * kPixel, 120 * kPixel), false);
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(object, true);
    return object;
}

// Visits the object and answers the page's whole body with the indentation after line breaks taken
// out, so that expected texts don't depend on how deep an element is nested. The change is made to
// a copy; WritePage still sees the body as it was written.
QString Written(TextExportFixture& page, DrawObject* object)
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    object->Accept(&visitor);
    QString body = page.body.Text;
    body.replace(QRegularExpression(QStringLiteral("\r\n +")), QStringLiteral("\r\n"));
    return body;
}

// Makes a four-byte file of the given name in the folder and a resource from it. The file's name
// matters more than its content, since it turns up in the element's attributes. Calling this again
// with the same folder and name overwrites the file.
Kernel::CPtr<FileResource> ClassFile(TempDir& folder, const char* name)
{
    QFile file(folder.File(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xCA\xFE\xBA\xBE");
    // Closing flushes the bytes to disk before the resource is created from the file.
    file.close();
    Kernel::CPtr<FileResource> resource(new FileResource());
    EXPECT_TRUE(resource->Create(CString(folder.File(name)), false, nullptr));
    return resource;
}

} // namespace

// A setting at its default writes no attribute: a border and automatic scrolling leave no trace,
// while taking the border away adds frameborder="0". Each expected text runs up to the closing
// bracket, so an extra attribute would fail the row.
TEST(WebObjectMarkup, AnInlineFrameWritesItsSettingsAsAttributes)
{
    struct Row
    {
        const char* what;
        int scrolling;
        bool border, transparent;
        const char* attributes;
    };
    const Row rows[] = {
        {"defaults", IFrameObject::ScrollAuto, true, false, " style=\"width:200px; height:100px;\">"},
        {"no border, scrolling", IFrameObject::ScrollYes, false, false,
         " style=\"width:200px; height:100px;\" frameborder=\"0\" scrolling=\"yes\">"},
        {"transparent, no scrolling", IFrameObject::ScrollNo, true, true,
         " allowtransparency=\"true\" style=\"width:200px; height:100px;\" scrolling=\"no\">"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TextExportFixture page;
        auto* frame = Place(page, new IFrameObject);
        frame->SetScrollingType(row.scrolling);
        frame->SetBorder(row.border);
        frame->SetTransparent(row.transparent);
        auto* link = new Hyperlink;
        link->SetURL(CString(u"http://example.com/news.html"));
        frame->SetHyperlink(link);
        const QString body = Written(page, frame);
        // The address and the attributes are searched as one text, which also fixes their order
        // and that nothing stands between them.
        EXPECT_TRUE(body.contains(QStringLiteral(" src=\"http://example.com/news.html\"") + row.attributes))
            << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("</iframe>\r\n"))) << body.toStdString();
        // A frame that isn't active must neither call the script nor ask for it: the flag in the
        // page's scripts stays false.
        EXPECT_FALSE(body.contains(QStringLiteral("GetFrameUrl")));
        EXPECT_FALSE(page.exporter.GetPageScripts().frameScript);
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("frame.html"))));
    }
}

// The script finds the frame by its id, so the id in the call and the one on the iframe have to
// agree. The test takes the id from the call and looks for it on the element, without settling
// what the exporter makes of ifrm_1.
TEST(WebObjectMarkup, AnActiveFrameCallsTheFrameScript)
{
    TextExportFixture page;
    auto* frame = Place(page, new IFrameObject);
    frame->SetActive(true);
    frame->SetObjectID(CString(u"ifrm_1"));
    const QString body = Written(page, frame);
    const QRegularExpressionMatch call =
        QRegularExpression(QStringLiteral("<script type=\"text/javascript\">GetFrameUrl\\('([^']+)'\\);</script>"))
            .match(body);
    ASSERT_TRUE(call.hasMatch()) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("<iframe id=\"%1\"").arg(call.captured(1)))) << body.toStdString();
    // The call works only if the page also carries the function, and this flag records that need.
    EXPECT_TRUE(page.exporter.GetPageScripts().frameScript);
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("active.html"))));
}

// Both rows use the same file and class name. As a class file, Clock.class itself becomes the code
// and the name Main.class isn't used; as an archive, the file moves to the archive attribute and
// Main.class becomes the code.
TEST(WebObjectMarkup, AnAppletWritesItsCodeBaseArchiveAndParameters)
{
    TempDir source;
    struct Row
    {
        const char* what;
        bool archive;
        const char* element;
    };
    const Row rows[] = {
        {"class file", false, "<applet code=\"Clock.class\" width=\"200\" height=\"100\""},
        {"archive", true, "<applet archive=\"Clock.class\" code=\"Main.class\" width=\"200\" height=\"100\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TextExportFixture page;
        auto* applet = Place(page, new JavaAppletObject);
        applet->SetClassResource(ClassFile(source, "Clock.class"));
        applet->SetIsArchive(row.archive);
        applet->SetClassName(CString(u"Main.class"));
        applet->AddParam(CString(u"speed"), CString(u"4"));
        // Holds the characters that could end the value or start markup. Quotes, angle brackets,
        // the ampersand and the apostrophe must each come out as an entity.
        applet->AddParam(CString(u"text"), CString(u"a \"b\" <c> & 'd'"));
        const QString body = Written(page, applet);
        EXPECT_TRUE(body.contains(QString::fromUtf8(row.element))) << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("<param name=\"speed\" value=\"4\">\r\n"))) << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("<param name=\"text\" value=\"a &quot;b&quot; &lt;c&gt; &amp; &#39;d&#39;\">\r\n")))
            << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("</applet>\r\n")));
        // The element names the file without a folder, so the export has to put a copy of it in
        // the output folder.
        EXPECT_TRUE(QFile::exists(QDir(page.out.Path()).filePath(QStringLiteral("Clock.class"))));
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("applet.html"))));
    }
}

// An applet without a class resource has nothing for its code attribute to name, so the whole
// element is left out rather than written with an empty one.
TEST(WebObjectMarkup, AnAppletWithoutItsClassFileWritesNothing)
{
    TextExportFixture page;
    auto* applet = Place(page, new JavaAppletObject);
    const QString body = Written(page, applet);
    EXPECT_FALSE(body.contains(QStringLiteral("<applet")));
}

TEST(WebObjectMarkup, AMarqueeBecomesItsAppletWithEncodedMessages)
{
    TempDir source;
    TextExportFixture page;
    auto* marquee = Place(page, new AnimatedMarqueeObject);
    marquee->SetClassResource(ClassFile(source, "VorelMarquee.jar"));
    marquee->SetIsArchive(true);
    marquee->SetClassName(CString(AnimatedMarqueeObject::kClassName));
    // Given as red, green and blue, and written in the same order: 0,0,255 in the Global
    // parameter.
    marquee->SetBackgroundColour(new VorelGDI::CRGBColour(0, 0, 255));
    auto* message = new AnimatedMarqueeParam;
    // The semicolon ends a field in the applet's parameters, so one inside the text is encoded as
    // &#semi. For the applet this text becomes Fish &amp; chips&#semi &lt;b&gt; and then, for the
    // attribute, each & turns into &amp; once more.
    message->SetText(CString(u"Fish & chips; <b>"));
    auto* link = new Hyperlink;
    link->SetURL(CString(u"javascript:alert(1)"));
    message->SetHyperlink(link);
    marquee->AddMessage(message);
    const QString body = Written(page, marquee);
    EXPECT_TRUE(body.contains(QStringLiteral("archive=\"VorelMarquee.jar\" code=\"VorelMarquee.class\"")))
        << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("<param name=\"Global\" value=\"FPS:60;BACKGROUND:0,0,255;\">")))
        << body.toStdString();
    // The applet's own encoding, then the attribute's.
    EXPECT_TRUE(body.contains(QStringLiteral("TEXT:Fish &amp;amp; chips&amp;#semi &amp;lt;b&amp;gt;;")))
        << body.toStdString();
    // An address that would run script is left out.
    EXPECT_FALSE(body.contains(QStringLiteral("URL:"))) << body.toStdString();
    EXPECT_FALSE(body.contains(QStringLiteral("javascript"))) << body.toStdString();
    // The messages become parameters only in the written markup. The marquee's own list stays
    // empty, so a second export wouldn't write them twice.
    EXPECT_EQ(marquee->GetParamCount(), 0);
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("marquee.html"))));
}

// Puts one text after another into the title, alternative text, address, class name and both
// halves of a parameter. An inline frame and an applet are written to the same page, since they
// fill their attributes in different ways.
TEST(WebObjectMarkup, OutsideTextsStayTextInEveryField)
{
    TempDir source;
    for (const QString& attack : AttackStrings()) {
        SCOPED_TRACE(attack.toStdString());
        const CString value(attack);
        TextExportFixture page;
        auto* frame = Place(page, new IFrameObject);
        WebExportInfo* settings = frame->GetWebExportInfo(true);
        settings->SetTitleText(value);
        settings->SetAltText(value);
        // With the default in use the alternative text given above might not be the one written,
        // and that field would go untested.
        settings->SetUseDefaultAltText(false);
        auto* link = new Hyperlink;
        link->SetURL(value);
        frame->SetHyperlink(link);
        frame->SetActive(true);
        auto* applet = new JavaAppletObject;
        // Stands 200 to 300 pixels down the page, clear of the frame, which ends at 120.
        applet->FitToRect(CRect(0, 200 * kPixel, 100 * kPixel, 300 * kPixel), false);
        page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(applet, true);
        applet->SetClassResource(ClassFile(source, "Clock.class"));
        applet->SetClassName(value);
        applet->SetIsArchive(true);
        applet->AddParam(value, value);
        HTMLExportVisitor visitor(&page.exporter, 1);
        frame->Accept(&visitor);
        applet->Accept(&visitor);
        const QString& body = page.body.Text;
        // Only the bare tag is searched for, because the active frame writes a script element of
        // its own, with a type attribute.
        EXPECT_FALSE(body.contains(QStringLiteral("<script>"))) << body.toStdString();
        EXPECT_FALSE(body.contains(QStringLiteral("<img"))) << body.toStdString();
        // The word itself may appear as text. It would be an attribute only with a real quote
        // after it, which escaping turns into an entity.
        EXPECT_FALSE(body.contains(QStringLiteral("onerror=\""))) << body.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("attack.html"))));
    }
}

// The box is the div around the code, with its left alignment. With raw set the code has to be
// there without that div, so the check on the div is the opposite of the flag.
TEST(WebObjectMarkup, AFragmentWritesItsCodeInItsBoxOrRaw)
{
    for (bool raw : {false, true}) {
        SCOPED_TRACE(raw);
        TextExportFixture page;
        auto* fragment = Place(page, new HTMLFragmentObject);
        fragment->SetCode(CString(u"<p>Hello</p>"));
        fragment->SetInsertRaw(raw);
        const QString body = Written(page, fragment);
        EXPECT_TRUE(body.contains(QStringLiteral("<p>Hello</p>"))) << body.toStdString();
        EXPECT_EQ(body.contains(QStringLiteral(" style=\"text-align:left;\">\r\n<p>Hello</p>\r\n</div>")), !raw)
            << body.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("fragment.html"))));
    }
}

// Here the inserted code is meant to be markup, so unlike the texts in the test above it must not
// be escaped. The page isn't validated, because code written as it stands can be any markup at
// all.
TEST(WebObjectMarkup, CodeTheUserInsertsIsWrittenAsItStands)
{
    for (const QString& attack : AttackStrings()) {
        TextExportFixture page;
        auto* fragment = Place(page, new HTMLFragmentObject);
        fragment->SetCode(CString(attack));
        const QString body = Written(page, fragment);
        EXPECT_TRUE(body.contains(attack)) << attack.toStdString();
    }
}

namespace {
// The parameters of the written applet element, their values as the
// browser hands them to the applet.
QStringList WrittenParams(const QString& body)
{
    QStringList params;
    // Stopping at the next quote is enough to find the end of a value, because a quote inside one
    // is written as &quot;.
    const QRegularExpression param(QStringLiteral("<param name=\"([^\"]*)\" value=\"([^\"]*)\">"));
    for (auto it = param.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString value = match.captured(2);
        // The ampersand has to come last. For &amp;lt; this gives &lt;, which is what the applet
        // should receive; undoing &amp; first would make &lt; and then <, one decoding too many.
        value.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        params << match.captured(1) + u'=' + value;
    }
    return params;
}
} // namespace

// Tests both sides of the parameter format together: the exporter writes it and the applet's own
// program reads it. A change to the encoding on one side alone fails here, even if the texts
// expected in the markup tests are changed along with it.
TEST(MarqueeApplet, TheProgramsArchiveIsAttachedAndAcceptsTheWrittenParameters)
{
    TextExportFixture page;
    auto* marquee =
        Place(page, new AnimatedMarqueeObject(page.fixture.GetDocument().GetResourceManager()));
    // This constructor attaches the program's archive by itself, unlike the default one used
    // above, where the test sets the resource. The path goes into the message, since an archive
    // absent from that place is the likely cause of a failure.
    ASSERT_TRUE(marquee->GetResource()) << AnimatedMarqueeObject::GetAppletArchivePath().ToQString().toStdString();
    EXPECT_TRUE(marquee->IsArchive());
    EXPECT_EQ(marquee->GetClassName(), CString(AnimatedMarqueeObject::kClassName));
    QFile jar(AnimatedMarqueeObject::GetAppletArchivePath().ToQString());
    ASSERT_TRUE(jar.open(QIODevice::ReadOnly));
    QStringList classes;
    ReadJavaArchiveClassList(jar.readAll(), classes);
    EXPECT_TRUE(classes.contains(QStringLiteral("VorelMarquee.class"))) << classes.join(u' ').toStdString();

    for (int i = 0; i < 3; ++i) {
        auto* message = new AnimatedMarqueeParam;
        // The middle message carries the separator, quotes and angle brackets, between two plain
        // ones, so a badly encoded text could also spoil its neighbours. Style and position run
        // from 0 to 2, and direction takes the values 0, 1, 0.
        message->SetText(i == 1 ? CString(u"Fish & chips; \"fresh\" <today>") : CString(u"Open"));
        message->SetStyle(i);
        message->SetPosition(i);
        message->SetDirection(i % 2);
        message->SetColour(new VorelGDI::CRGBColour(10 * i, 20, 30));
        marquee->AddMessage(message);
    }
    const QStringList params = WrittenParams(Written(page, marquee));
    // One parameter for each of the three messages and the Global one.
    ASSERT_EQ(params.size(), 4) << params.join(u'\n').toStdString();
    QProcess java;
    // Needs java on the path. The parameters go as separate arguments without a shell, so their
    // spaces, quotes and ampersands arrive unchanged.
    java.start(QStringLiteral("java"),
               QStringList{QStringLiteral("-cp"), jar.fileName(), QStringLiteral("VorelMarquee")} + params);
    // False after a minute, and also when java couldn't be started, so either fails the test
    // before the exit code is read.
    ASSERT_TRUE(java.waitForFinished(60000));
    EXPECT_EQ(java.exitCode(), 0) << java.readAllStandardOutput().toStdString();
}

// Each row looks for a piece of markup that only its kind of player should have. An address
// without an extension falls to a plain embed that names no type, whereas .mid is given audio/mid.
TEST(SoundMarkup, ThePlayerFollowsTheAddressesExtension)
{
    struct Row
    {
        const char* address;
        int displayType;
        const char* expected;
    };
    const Row rows[] = {
        {"http://example.com/song.mp3", MediaInline, "classid='CLSID:22d6f312-b0f6-11d0-94ab-0080c74c7e95'"},
        {"http://example.com/clip.mov", MediaInline, "\r\ncontroller='true' loop=\"false\""},
        {"http://example.com/talk.rm", MediaInline, "<param name='console' value='one'>"},
        {"http://example.com/tune.mid", MediaInline,
         "<embed src=\"http://example.com/tune.mid\" type=\"audio/mid\"\r\nautostart=\"true\"\r\nplay=\"true\"\r\n"
         "loop=\"false\"\r\nhidden=\"true\"\r\n"},
        {"http://example.com/noextension", MediaInlineStartOnLoad,
         "<embed src=\"http://example.com/noextension\" autostart=\"true\"\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        TextExportFixture page;
        auto* sound = Place(page, new SoundObject);
        sound->SetDisplayType(row.displayType);
        auto* link = new Hyperlink;
        link->SetURL(CString(QString::fromUtf8(row.address)));
        sound->SetHyperlink(link);
        const QString body = Written(page, sound);
        EXPECT_TRUE(body.contains(QString::fromUtf8(row.expected))) << body.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("sound.html"))));
    }
}

// The address is written into several attributes of the player's markup, with single quotes in
// some and double quotes in others, so both kinds of quote have to be kept from ending a value.
TEST(SoundMarkup, AnAddressStaysAnAddressInTheAttributes)
{
    QStringList attacks = AttackStrings();
    // The two slashes begin a JavaScript comment. With .mp3 added the address would still be a
    // working script, so a test of its extension alone would let it through.
    attacks << QStringLiteral("javascript:alert(1)//");
    for (const QString& attack : attacks) {
        SCOPED_TRACE(attack.toStdString());
        TextExportFixture page;
        auto* sound = Place(page, new SoundObject);
        sound->SetDisplayType(MediaInline);
        auto* link = new Hyperlink;
        // The ending sends each text to the player for .mp3, so they all pass through the same
        // markup.
        link->SetURL(CString(attack + QStringLiteral(".mp3")));
        sound->SetHyperlink(link);
        const QString body = Written(page, sound);
        // Unlike an active frame, the player writes no script element of its own, so even the
        // beginning of the tag is forbidden.
        EXPECT_FALSE(body.contains(QStringLiteral("<script"))) << body.toStdString();
        // No address of the player runs script: a scheme that would is refused.
        EXPECT_FALSE(body.contains(QRegularExpression(QStringLiteral("(src|value)=[\"']\\s*javascript:"),
                                                      QRegularExpression::CaseInsensitiveOption)))
            << body.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("sound.html"))));
    }
}
