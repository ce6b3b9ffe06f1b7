// Rollover buttons as the page writer publishes them: the mouse events
// their states call for, the page's image-swap registrations, pages that
// validate, and a working swap in the browser.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "support/TempDir.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/export/TextExportFixture.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/RolloverObject.h"

namespace {

// Document units in one pixel. The popup test puts its trigger at 10 * 750 and 20 * 750 units and
// expects 10 and 20 in the markup.
constexpr LONG kPixel = 750;

// Encodes a 40 by 20 picture as PNG in memory, so no picture file is needed on disk. The returned
// pointer must hold a reference of its own, since the local one ends with the function.
Kernel::CPtr<VorelGDI::DocResource> Picture(QColor colour, const QString& name)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), static_cast<int>(bytes.size()), nullptr);
    resource->SetFileName(CString(name));
    return Kernel::CPtr<VorelGDI::DocResource>(resource.get());
}

// A 40 by 20 pixel rollover at (10, 20) of page 0 with a picture for each
// state of the mask (bit n: state n).
RolloverObject* PlaceRollover(TextExportFixture& page, int states, const CString& id = CString(u"roll_1"))
{
    // AddObject below hands the object to the layer and no test deletes it. The returned pointer
    // is for use while the page fixture lives.
    auto* rollover = new RolloverObject;
    // Both arrays are indexed by state, so their order has to follow the state numbers, and
    // StateCount must not pass their four entries. With states 0b0101 the loop sets normal.png in
    // red and down.png in blue.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    const char* names[] = {"normal.png", "over.png", "down.png", "downover.png"};
    for (int state = 0; state < RolloverObject::StateCount; ++state)
        if (states & (1 << state))
            rollover->SetStateImage(state, Picture(colours[state], QString::fromLatin1(names[state])).get());
    // In pixels this is left 10, top 20, right 50, bottom 40, so 40 by 20, the size of the
    // pictures themselves.
    rollover->FitToRect(CRect(10 * kPixel, 20 * kPixel, 50 * kPixel, 40 * kPixel), false);
    rollover->SetObjectID(id);
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(rollover, true);
    return rollover;
}

// Sends one object through the visitor and returns the page's whole body text, not a piece cut out
// for the object. The visit also notes the rollover in the exporter, so it has to come before
// SwapLines.
QString Written(TextExportFixture& page, DrawObject* object)
{
    HTMLExportVisitor visitor(&page.exporter, 1);
    object->Accept(&visitor);
    return page.body.Text;
}

// The image-swap lines the head got.
QStringList SwapLines(TextExportFixture& page)
{
    // This writes into the page's head, so a page saved afterwards carries the registrations too.
    page.exporter.WriteImageSwapSetup();
    QStringList lines;
    for (const QString& line : page.head.Text.split(QStringLiteral("\r\n")))
        if (line.startsWith(QStringLiteral("DNImgInit(")))
            lines << line;
    return lines;
}

// The program's own script libraries, registered for the test.
class InstalledScripts
{
public:
    // Writes an installation registry into the temporary folder, with the script directory set to
    // the source tree's own scripts, and then points the program's registry at it. The user
    // registry goes to the same folder, so the test does not touch the real one.
    InstalledScripts()
    {
        const QString install = m_dir.File(QStringLiteral("share/registry.txt"));
        VCRegistry registry(0);
        // The ASSERT macros of gtest return from the function and cannot be used in a constructor,
        // so a failure here is recorded with EXPECT.
        EXPECT_TRUE(registry.Open(install));
        // The resources lie two levels above the test data: /src/tests/data/../../resources is
        // cleaned to /src/resources.
        const QString resources =
            QDir::cleanPath(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) + QStringLiteral("/../../resources"));
        EXPECT_TRUE(registry.Set(u"Directories", u"JAVASCRIPTDIR", CString(resources + QStringLiteral("/scripts"))));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user/registry.txt")), install);
    }
    // The registry instance is shared by the whole process, so the default files are put back for
    // later tests. This body runs before m_dir is destroyed, so the registry stops naming the
    // temporary files first.
    ~InstalledScripts()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

} // namespace

TEST(RolloverMarkup, TheStatesGiveTheMouseEvents)
{
    struct Row
    {
        const char* what;
        int states;
        bool radio;
        // Whether each handler must be in the markup. The mouse-out handler has no column because
        // it is expected in each row.
        bool over, down, up;
    };
    // Over follows bit 1. Down follows bit 2 or bit 3, so 0b1001 with a down-over picture alone
    // still needs the handler. Up goes with down, except that a radio button drops it.
    const Row rows[] = {
        {"normal only", 0b0001, false, false, false, false},
        {"normal and over", 0b0011, false, true, false, false},
        {"normal and down", 0b0101, false, false, true, true},
        {"normal and down-over", 0b1001, false, false, true, true},
        {"every state", 0b1111, false, true, true, true},
        {"every state, radio", 0b1111, true, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh page for each row keeps the handlers and swap lines of earlier rows out of the
        // checks.
        TextExportFixture page;
        RolloverObject* rollover = PlaceRollover(page, row.states);
        rollover->SetRadio(row.radio);
        const QString body = Written(page, rollover);
        EXPECT_TRUE(body.contains(QStringLiteral(" name=\"roll_1\""))) << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral(" onMouseOut=\"DNImgAction('out','roll_1')\""))) << body.toStdString();
        // Comparing two booleans checks both ways: the handler is there when the row wants it and
        // absent when it does not.
        EXPECT_EQ(body.contains(QStringLiteral(" onMouseOver=\"DNImgAction('over','roll_1')\"")), row.over);
        EXPECT_EQ(body.contains(QStringLiteral(" onMouseDown=\"DNImgAction('down','roll_1')\"")), row.down);
        EXPECT_EQ(body.contains(QStringLiteral(" onMouseUp=\"DNImgAction('up','roll_1')\"")), row.up);
        EXPECT_TRUE(page.exporter.GetPageScripts().imageSwaps);
        const QStringList swaps = SwapLines(page);
        ASSERT_EQ(swaps.size(), 1);
        // A missing down or down-over picture takes the other one's file.
        const QRegularExpressionMatch args =
            QRegularExpression(QStringLiteral("^DNImgInit\\('roll_1','([^']+)','([^']*)','([^']*)','([^']*)',0,(\\d)\\);$"))
                .match(swaps[0]);
        // The captures are the normal, over, down and down-over files, then the radio digit. The
        // normal file needs at least one character and the others may be empty. The fixed 0 before
        // the digit means the button does not start pressed.
        ASSERT_TRUE(args.hasMatch()) << swaps[0].toStdString();
        EXPECT_EQ(args.captured(2).isEmpty(), !(row.states & 0b0010));
        EXPECT_EQ(args.captured(3).isEmpty(), !row.down);
        // Shifting by two leaves the down and down-over bits: 0b0101 gives 0b01 and 0b1001 gives
        // 0b10, one picture serving both arguments. 0b1111 gives 0b11, where the two files must
        // differ.
        if (((row.states >> 2) & 0b11) == 0b01 || ((row.states >> 2) & 0b11) == 0b10)
            EXPECT_EQ(args.captured(3), args.captured(4)) << swaps[0].toStdString();
        else if (row.down)
            EXPECT_NE(args.captured(3), args.captured(4)) << "each has its own picture";
        EXPECT_EQ(args.captured(5), row.radio ? u"1" : u"0");
        EXPECT_TRUE(body.contains(QStringLiteral("<img src=\"") + args.captured(1) + u'"')) << "normal shows first";
        // SwapLines has already filled the head, so the validated page includes the registration
        // block and not just the image.
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("rollover.html"))));
        EXPECT_TRUE(page.head.Text.contains(QStringLiteral("jsRollover.js")));
        EXPECT_EQ(rollover->GetDrawState(), RolloverObject::Normal) << "the draw state is restored";
    }
}

TEST(RolloverMarkup, ThePageRegistersItsRolloversInOrderAndAPageWithoutNone)
{
    TextExportFixture page;
    RolloverObject* first = PlaceRollover(page, 0b0011, CString(u"roll_1"));
    RolloverObject* second = PlaceRollover(page, 0b0101, CString(u"roll_2"));
    // The second button starts pressed, which must show both in its registration and in the
    // picture that the markup names first.
    second->SetInitialState(RolloverObject::Down);
    Written(page, first);
    const QString body = Written(page, second);
    const QStringList swaps = SwapLines(page);
    ASSERT_EQ(swaps.size(), 2);
    EXPECT_TRUE(swaps[0].startsWith(QStringLiteral("DNImgInit('roll_1',")));
    EXPECT_TRUE(swaps[1].startsWith(QStringLiteral("DNImgInit('roll_2',")));
    EXPECT_TRUE(swaps[1].endsWith(QStringLiteral(",1,0);"))) << "the second starts pressed";
    // It shows its down picture first.
    const QStringList args = swaps[1].split(u'\'');
    // Splitting at apostrophes leaves the strings at odd places: 1 is the id, 3 normal, 5 over, 7
    // down. Eight pieces are needed before piece 7 may be read.
    ASSERT_GE(args.size(), 8);
    EXPECT_TRUE(body.contains(QStringLiteral("<img src=\"") + args[7] + u'"')) << body.toStdString();
    EXPECT_EQ(SwapLines(page).size(), 2) << "the list is written once";

    // With no rollover visited, the setup call must add neither the library nor an empty script
    // block.
    TextExportFixture plain;
    plain.exporter.WriteImageSwapSetup();
    EXPECT_FALSE(plain.head.Text.contains(QStringLiteral("jsRollover.js")));
    EXPECT_FALSE(plain.head.Text.contains(QStringLiteral("<script")));
}

TEST(RolloverMarkup, AnOutsideIdStaysInsideItsStringsAndThePageValidates)
{
    for (const QString& attack : AttackStrings()) {
        SCOPED_TRACE(attack.toStdString());
        TextExportFixture page;
        // All four states are set, so the id is written into each of the handlers as well as the
        // image name and the registration.
        RolloverObject* rollover = PlaceRollover(page, 0b1111, CString(attack));
        // The HTML id dialog admits only names that make an id; the name of
        // the image and the scripts take any text.
        rollover->SetWriteIds(2, 0, 0, 0);
        Written(page, rollover);
        // The registrations must be in the head before WritePage saves it, or the validator would
        // see a page without them.
        page.exporter.WriteImageSwapSetup();
        const QString path = page.WritePage(QStringLiteral("attack.html"));
        EXPECT_TRUE(IsValidHtml401(path));
        // The only script is the registration block: nothing ends it early.
        EXPECT_EQ(page.head.Text.count(QStringLiteral("</script>")), page.head.Text.count(QStringLiteral("<script")));
        EXPECT_FALSE(page.body.Text.contains(QStringLiteral("<script")));
    }
}

TEST(RolloverMarkup, AnApostropheInAPictureFileIsPercentEncoded)
{
    TextExportFixture page;
    RolloverObject* rollover = PlaceRollover(page, 0b0001);
    // The export info gives the normal picture a name chosen by the user, with an apostrophe in
    // it. That name ends up inside a single-quoted script string.
    WebExportInfo named;
    named.SetWebPictureOption(WebExportInfo::PictureUserName);
    named.GetUserOutputFile().SetExplicitName(CString(u"it's.png"));
    rollover->SetStateExportInfo(RolloverObject::Normal, &named);
    Written(page, rollover);
    const QStringList swaps = SwapLines(page);
    ASSERT_EQ(swaps.size(), 1);
    EXPECT_TRUE(swaps[0].contains(QStringLiteral("it%27s.png"))) << swaps[0].toStdString();
    // The id and four picture arguments make five strings with two quotes each. An apostrophe left
    // bare in the file name would make eleven.
    EXPECT_EQ(swaps[0].count(u'\''), 10) << "only the quotes of the five strings";
}

TEST(RolloverInBrowser, MovingThePointerOverSwapsThePicture)
{
    // The browser needs the real script library, so its directory is registered before the page is
    // made. Being declared first, it is also undone last.
    InstalledScripts scripts;
    TextExportFixture page;
    RolloverObject* rollover = PlaceRollover(page, 0b0011);
    Written(page, rollover);
    page.exporter.WriteImageSwapSetup();
    const QStringList parts = page.head.Text.split(QStringLiteral("DNImgInit('roll_1','"));
    ASSERT_EQ(parts.size(), 2) << page.head.Text.toStdString();
    // The text now begins inside the second string, so piece 0 is the normal file, piece 1 the
    // comma between the strings and piece 2 the over file.
    const QStringList urls = parts[1].split(u'\'');
    const QString normal = urls[0], over = urls[2];
    ASSERT_FALSE(over.isEmpty());
    // The test's own script, after the page's: the pointer comes over the
    // picture, and the title tells which picture it shows.
    page.body.Text += QStringLiteral(
        "<script type=\"text/javascript\">\r\n"
        "var img = document.images['roll_1'];\r\n"
        "var before = img.getAttribute('src');\r\n"
        "img.dispatchEvent(new MouseEvent('mouseover', {bubbles: true}));\r\n"
        "document.title = before + ' to ' + img.getAttribute('src');\r\n"
        "</script>\r\n");
    // dispatchEvent runs the handlers before it returns, so the title already holds the swapped
    // address. getAttribute gives the address as written, not resolved, so it compares directly
    // with the one from the registration.
    const QString dom = DumpDomWithChromium(page.WritePage(QStringLiteral("swap.html")));
    EXPECT_EQ(DomTitle(dom).toStdString(), (normal + QStringLiteral(" to ") + over).toStdString()) << dom.toStdString();
}

TEST(PopupRolloverMarkup, TheTriggerShowsItsPopupThroughTheScript)
{
    TextExportFixture page;
    auto* rollover = new PopupRolloverObject;
    rollover->SetImage(Picture(Qt::red, QStringLiteral("trigger.png")).get());
    rollover->FitToRect(CRect(10 * kPixel, 20 * kPixel, 50 * kPixel, 40 * kPixel), false);
    rollover->SetObjectID(CString(u"popup_roll_1"));
    PopupRolloverTextObject& text = rollover->GetPopupTextObject();
    text.SetIncludeText(true);
    text.SetIsItalic(true);
    text.SetTextDescription(CString(u"a 'b'"));
    text.FitToRect(CRect(0, 0, 60 * kPixel, 10 * kPixel), false);
    text.SetRelativeOffset(CPoint(50 * kPixel, 0));
    page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(rollover, true);
    const QString body = Written(page, rollover);
    // After the text come 60,20: the trigger's left 10 plus the offset 50, and its top 20 plus 0.
    // The later 60 is the text's width. A bare apostrophe in the text would end the captured
    // string early and the pattern would not match.
    const QRegularExpressionMatch call =
        QRegularExpression(QStringLiteral("onmouseover=\"PopupRolloverShow\\('',10,20,'([^']*)',60,20,'#000000','Arial',"
                                          "15,1,0,0,'#ffffff',60,\\d+\\)\" onmouseout=\"PopupRolloverTimedHide\\(100\\)\""))
            .match(body);
    ASSERT_TRUE(call.hasMatch()) << body.toStdString();
    EXPECT_FALSE(call.captured(1).contains(u'\'')) << "the text's apostrophes are escaped";
    EXPECT_EQ(page.exporter.GetPageScripts().popupRolloverCount, 1);
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("popup.html"))));
}

TEST(PopupRolloverMarkup, OutsideTextAndFontStayInsideTheirStrings)
{
    for (const QString& attack : AttackStrings()) {
        SCOPED_TRACE(attack.toStdString());
        TextExportFixture page;
        auto* rollover = new PopupRolloverObject;
        rollover->FitToRect(CRect(10 * kPixel, 20 * kPixel, 50 * kPixel, 40 * kPixel), false);
        rollover->SetObjectID(CString(u"popup_roll_1"));
        rollover->GetPopupTextObject().SetIncludeText(true);
        // The added backslash comes last in the string, where it would escape the closing quote if
        // it were written as it is.
        rollover->GetPopupTextObject().SetTextDescription(CString(attack + QStringLiteral("\\")));
        rollover->GetPopupTextObject().SetFontType(CString(attack));
        page.fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(rollover, true);
        const QString body = Written(page, rollover);
        // Each of the five strings keeps its two quotes, as written.
        const qsizetype start = body.indexOf(QStringLiteral("PopupRolloverShow("));
        ASSERT_GE(start, 0) << body.toStdString();
        // The call is cut at the next double quote, which ends the attribute. A double quote let
        // through from the text would cut it short and change the count below.
        const QString call = body.mid(start, body.indexOf(u'"', start) - start);
        EXPECT_EQ(call.count(u'\''), 10) << call.toStdString();
        // The HTML parser decodes entities in an attribute before the script is read, so &#39;
        // would reach the script as a real quote and end its string.
        EXPECT_FALSE(call.contains(QStringLiteral("&#39;"))) << "no entity turns into a quote";
        EXPECT_FALSE(body.contains(QStringLiteral("<script"))) << body.toStdString();
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("popup.html"))));
    }
}
