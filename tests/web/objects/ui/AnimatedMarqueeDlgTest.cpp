// The marquee sheet, offscreen with scripted dialogs: the lines it gives a
// new marquee, the lines it keeps of an edited one, the line count, the
// size field and the link of each line.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "dialogs/hyperlink/WebHyperlinkSetupInternetPage.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "support/dialogs/PickLinkKind.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/AnimatedMarqueeParam.h"
#include "web/objects/ui/AnimatedMarqueeDlg.h"
#include "web/objects/ui/AnimatedMarqueePage.h"

namespace {

// Turns Qt text into a UTF-8 std::string, so the checks can compare it with plain literals and a
// failure prints readable text.
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

// Scripted answers receive only a QWidget. The cast is unchecked, so this may be called only in
// the answer that handles the marquee sheet, not in one that handles the hyperlink dialog.
AnimatedMarqueeDlg& Sheet(QWidget& window)
{
    return static_cast<AnimatedMarqueeDlg&>(window);
}

// The page of the line, opened as a click on its tab does.
AnimatedMarqueePage& Line(AnimatedMarqueeDlg& sheet, int index)
{
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns a reference. A failed activation is reported, but the page is still
    // dereferenced on the next line.
    EXPECT_TRUE(sheet.SetActivePage(index));
    return *sheet.GetLinePage(index);
}

// Picks "Internet Page" in the hyperlink dialog and types the address.
void LinkTo(QWidget& window, const QString& url)
{
    auto* page = dynamic_cast<WebHyperlinkSetupInternetPage*>(PickLinkKind(window, QStringLiteral("Internet Page")));
    // A failed ASSERT leaves only this helper, not the calling test. Here it prevents the null
    // page from being dereferenced when the picked kind has no internet page.
    ASSERT_TRUE(page);
    // Fills the combo's edit field as typing would, without needing the address to be in its list.
    page->GetUrlCombo()->setEditText(url);
}

class AnimatedMarqueeDlgTest : public ::testing::Test
{
protected:
    DornelDoc& Doc() { return fixture.GetDocument(); }

    // A marquee of two lines on a blue band.
    std::unique_ptr<AnimatedMarqueeObject> TwoLines()
    {
        auto marquee = std::make_unique<AnimatedMarqueeObject>();
        marquee->SetBackgroundColour(new VorelGDI::CRGBColour(0xFF0000));
        // Both lines share every setting except their text. The values differ from what a new line
        // gets (40 against 25 for size, 9 against 4 for speed), so a sheet that showed defaults
        // instead of the marquee's own values would fail.
        for (const char16_t* text : {u"first", u"second"}) {
            auto* line = new AnimatedMarqueeParam;
            line->SetText(CString(text));
            line->SetSize(40);
            line->SetSpeed(9);
            line->SetStyle(AnimatedMarqueeParam::Bold | AnimatedMarqueeParam::Italic);
            line->SetDirection(AnimatedMarqueeParam::LeftToRight);
            line->SetPosition(AnimatedMarqueeParam::Bottom);
            line->SetColour(new VorelGDI::CRGBColour(0x00FF00));
            marquee->AddMessage(line);
        }
        // Only the second line gets a link, of type 1, which the page shows as "URL: " and the
        // address. The first line therefore covers adding a link and the second removing one.
        marquee->GetMessage(1)->GetHyperlink()->SetType(1);
        marquee->GetMessage(1)->GetHyperlink()->SetURL(CString(u"http://example.com/"));
        return marquee;
    }

    // Each test gets its own document. As a member it outlives the sheet, a local of the test body
    // that holds a pointer to it.
    DocumentFixture fixture;
};

} // namespace

TEST_F(AnimatedMarqueeDlgTest, ANewMarqueeTakesEachLinesTextAndTheDefaults)
{
    // No marquee and index -1 ask for a new marquee. The tests that edit one pass the marquee and
    // the zero-based line to open.
    AnimatedMarqueeDlg sheet(&Doc(), nullptr, nullptr, -1);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    // The answer is queued before DoModal, which blocks; the lambda runs while the sheet is open
    // and OK follows it.
    script.AnswerOK([](QWidget& window) {
        AnimatedMarqueeDlg& dialog = Sheet(window);
        EXPECT_EQ(dialog.GetPageCount(), 1) << "one line to start with";
        EXPECT_EQ(Utf8(dialog.windowTitle()), "Insert Animated Marquee");
        EXPECT_EQ(Utf8(dialog.GetLineCountCombo()->currentText()), "1 Line");
        EXPECT_EQ(dialog.GetBackgroundButton()->GetColour(), 0u) << "a black band";
        AnimatedMarqueePage& first = Line(dialog, 0);
        EXPECT_TRUE(first.GetPositionButton(0)->isChecked()) << "line 1 starts at the top";
        EXPECT_EQ(Utf8(first.GetSizeCombo()->currentText()), "25 pt");
        EXPECT_EQ(Utf8(first.GetSpeedCombo()->currentText()), "4");
        EXPECT_EQ(Utf8(first.GetDirectionCombo()->currentText()), "Right to Left");
        EXPECT_EQ(first.GetColourButton()->GetColour(), 0xFFFFFFu);
        EXPECT_EQ(Utf8(first.GetLinkEdit()->text()), "No Hyperlink.");
        // The list entries carry a size name, while the field above shows plain "25 pt", so field
        // text and item text are checked separately. Entry 0 is 14 and entry 11 is 25, one point
        // per step: 14 + 11 = 25.
        EXPECT_EQ(Utf8(first.GetSizeCombo()->itemText(0)), "14 pt (Small)");
        EXPECT_EQ(Utf8(first.GetSizeCombo()->itemText(11)), "25 pt (Medium)");
        EXPECT_EQ(Utf8(first.GetSizeCombo()->itemText(first.GetSizeCombo()->count() - 1)), "75 pt (Very Large)");
        first.GetTextEdit()->setText(QStringLiteral("Welcome"));
        // The index is one less than the number of lines, so 2 gives three. The pages must appear
        // at once, because the steps below fill them before OK.
        dialog.GetLineCountCombo()->setCurrentIndex(2);
        EXPECT_EQ(dialog.GetPageCount(), 3);
        EXPECT_EQ(Utf8(dialog.GetPage(2)->GetCaption().ToQString()), "Line 3");
        AnimatedMarqueePage& second = Line(dialog, 1);
        EXPECT_TRUE(second.GetPositionButton(1)->isChecked()) << "line 2 starts in the middle";
        second.GetTextEdit()->setText(QStringLiteral("to the site"));
        // A bare number without "pt" is accepted too and comes back as 33.
        second.GetSizeCombo()->setEditText(QStringLiteral("33"));
        second.GetBoldCheck()->setChecked(true);
        // The index is not the speed: entry 9 comes back as speed 11 in the table below.
        second.GetSpeedCombo()->setCurrentIndex(9);
        second.GetDirectionCombo()->setCurrentIndex(0);
        AnimatedMarqueePage& third = Line(dialog, 2);
        EXPECT_TRUE(third.GetPositionButton(2)->isChecked()) << "line 3 starts at the bottom";
        // Text without a number does not block OK; the line is still built, with size 0.
        third.GetSizeCombo()->setEditText(QStringLiteral("big"));
        third.GetItalicCheck()->setChecked(true);
    });
    // ASSERT stops the test here unless OK was given, since the object is built from an accepted
    // sheet. The unique_ptr then owns what CreateObject returns.
    ASSERT_EQ(sheet.DoModal(), IDOK);
    std::unique_ptr<AnimatedMarqueeObject> marquee(sheet.CreateObject());
    ASSERT_EQ(marquee->GetMessageCount(), 3);
    EXPECT_EQ(marquee->GetBackgroundColour().GetRGB(), 0u);
    EXPECT_EQ(marquee->GetBackgroundColour().GetAlpha(), 255);

    struct Expected
    {
        const char* text;
        int position;
        int size;
        int style;
        int speed;
        int direction;
    };
    const Expected lines[] = {
        {"Welcome", 0, 25, 0, 4, 1},
        {"to the site", 1, 33, AnimatedMarqueeParam::Bold, 11, 0},
        // A size that does not start with a number is 0.
        {"", 2, 0, AnimatedMarqueeParam::Italic, 4, 1},
    };
    for (int i = 0; i < 3; ++i) {
        const AnimatedMarqueeParam& line = *marquee->GetMessage(i);
        const Expected& want = lines[i];
        // Adds the line index to any failure inside the loop, which would otherwise not tell which
        // line was wrong.
        SCOPED_TRACE(i);
        EXPECT_EQ(Utf8(line.GetText().ToQString()), want.text);
        EXPECT_EQ(line.GetPosition(), want.position);
        EXPECT_EQ(line.GetSize(), want.size);
        EXPECT_EQ(line.GetStyle(), want.style);
        EXPECT_EQ(line.GetSpeed(), want.speed);
        EXPECT_EQ(line.GetDirection(), want.direction);
        EXPECT_EQ(line.GetColour().GetRGB(), 0xFFFFFFu);
        EXPECT_FALSE(line.IsLegacyPercentSize()) << "the sheet's sizes are pixels";
        EXPECT_FALSE(line.GetFont().IsEmpty());
        // A line without a link still has a hyperlink object, with type 0. ASSERT guards the
        // dereference that follows.
        ASSERT_TRUE(line.GetHyperlink());
        EXPECT_EQ(line.GetHyperlink()->GetType(), 0);
    }
}

TEST_F(AnimatedMarqueeDlgTest, AnEditedMarqueeOpensOnItsLinesAndLoweringTheCountDropsLines)
{
    const auto marquee = TwoLines();
    AnimatedMarqueeDlg sheet(&Doc(), nullptr, marquee.get(), 1);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        AnimatedMarqueeDlg& dialog = Sheet(window);
        EXPECT_EQ(dialog.GetPageCount(), 2);
        EXPECT_EQ(dialog.GetActiveIndex(), 1) << "the sheet opens on the line asked for";
        EXPECT_EQ(dialog.GetBackgroundButton()->GetColour(), 0xFF0000u) << "blue: red is the low byte";
        // Taken without Line(), which would activate the page and hide a sheet that had opened on
        // the wrong one.
        AnimatedMarqueePage& second = *dialog.GetLinePage(1);
        EXPECT_EQ(Utf8(second.GetTextEdit()->text()), "second");
        EXPECT_EQ(Utf8(second.GetSizeCombo()->currentText()), "40 pt");
        EXPECT_EQ(Utf8(second.GetSpeedCombo()->currentText()), "9");
        EXPECT_TRUE(second.GetBoldCheck()->isChecked());
        EXPECT_TRUE(second.GetItalicCheck()->isChecked());
        EXPECT_EQ(Utf8(second.GetDirectionCombo()->currentText()), "Left to Right");
        EXPECT_TRUE(second.GetPositionButton(2)->isChecked());
        EXPECT_EQ(second.GetColourButton()->GetColour(), 0x00FF00u);
        EXPECT_EQ(Utf8(second.GetLinkEdit()->text()), "URL: http://example.com/");
        // Going up to three and then down to one drops both a page just added and the original
        // second line, which was the active page.
        dialog.GetLineCountCombo()->setCurrentIndex(2);
        dialog.GetLineCountCombo()->setCurrentIndex(0);
        EXPECT_EQ(dialog.GetPageCount(), 1);
        Line(dialog, 0).GetTextEdit()->setText(QStringLiteral("only"));
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    std::unique_ptr<AnimatedMarqueeObject> edited(sheet.CreateObject());
    ASSERT_EQ(edited->GetMessageCount(), 1);
    EXPECT_EQ(Utf8(edited->GetMessage(0)->GetText().ToQString()), "only");
    // Only the text was changed, so 40 shows that untouched settings pass from the old marquee
    // into the new object.
    EXPECT_EQ(edited->GetMessage(0)->GetSize(), 40);
    EXPECT_EQ(edited->GetBackgroundColour().GetRGB(), 0xFF0000u);
    ASSERT_EQ(marquee->GetMessageCount(), 2) << "the edited marquee itself is left as it was";
    EXPECT_EQ(Utf8(marquee->GetMessage(0)->GetText().ToQString()), "first");
}

TEST_F(AnimatedMarqueeDlgTest, TheLinkButtonSetsAndRemovesALinesLink)
{
    const auto marquee = TwoLines();
    AnimatedMarqueeDlg sheet(&Doc(), nullptr, marquee.get(), 0);
    ScriptedDialogs script;
    // The script is captured by reference because the link dialogs open from inside this answer
    // and need answers of their own. It outlives the call, as DoModal returns before the test
    // ends.
    script.AnswerOK([&script](QWidget& window) {
        AnimatedMarqueeDlg& dialog = Sheet(window);
        AnimatedMarqueePage& first = Line(dialog, 0);
        // Must be queued before the click: the click opens the hyperlink dialog modally and
        // returns only once it has been answered, after which the link field can be checked.
        script.AnswerOK([](QWidget& links) { LinkTo(links, QStringLiteral("http://tessary.test/")); });
        first.GetLinkButton()->click();
        EXPECT_EQ(Utf8(first.GetLinkEdit()->text()), "URL: http://tessary.test/");
        AnimatedMarqueePage& second = Line(dialog, 1);
        script.AnswerOK([](QWidget& links) { PickLinkKind(links, QStringLiteral("No Hyperlink")); });
        second.GetLinkButton()->click();
        EXPECT_EQ(Utf8(second.GetLinkEdit()->text()), "No Hyperlink.");
        script.AnswerCancel();
        first.GetLinkButton()->click();
        EXPECT_EQ(Utf8(first.GetLinkEdit()->text()), "URL: http://tessary.test/") << "Cancel keeps the link";
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    // Four answers were queued, one for the sheet and three for the link dialogs. None left over
    // proves that each click really opened a dialog.
    EXPECT_EQ(script.GetRemaining(), 0);
    std::unique_ptr<AnimatedMarqueeObject> edited(sheet.CreateObject());
    ASSERT_EQ(edited->GetMessageCount(), 2);
    EXPECT_EQ(edited->GetMessage(0)->GetHyperlink()->GetType(), 1);
    EXPECT_EQ(Utf8(edited->GetMessage(0)->GetHyperlink()->GetURL().ToQString()), "http://tessary.test/");
    EXPECT_EQ(edited->GetMessage(1)->GetHyperlink()->GetType(), 0);
    EXPECT_EQ(marquee->GetMessage(1)->GetHyperlink()->GetType(), 1) << "the edited marquee keeps its link";
}

TEST_F(AnimatedMarqueeDlgTest, CancelLeavesTheMarqueeAndBuildsNothing)
{
    const auto marquee = TwoLines();
    AnimatedMarqueeDlg sheet(&Doc(), nullptr, marquee.get(), 0);
    ScriptedDialogs script;
    // Changes the text and drops a line before cancelling, so there are edits that could have
    // leaked into the marquee.
    script.AnswerCancel([](QWidget& window) {
        AnimatedMarqueeDlg& dialog = Sheet(window);
        Line(dialog, 0).GetTextEdit()->setText(QStringLiteral("changed"));
        dialog.GetLineCountCombo()->setCurrentIndex(0);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    ASSERT_EQ(marquee->GetMessageCount(), 2);
    EXPECT_EQ(Utf8(marquee->GetMessage(0)->GetText().ToQString()), "first");
}

TEST(AnimatedMarqueePage, TheSizeFieldGivesTheNumberItStartsWith)
{
    // Leading blanks are skipped and digits are read up to the first other character, so " 45 pt"
    // gives 45 and "12.5" gives 12. A minus sign is not a digit, so "-5" gives 0, as empty text
    // does.
    const struct
    {
        const char* text;
        int size;
    } cases[] = {
        {"14 pt (Small)", 14}, {"33", 33}, {" 45 pt", 45}, {"big", 0}, {"", 0}, {"-5", 0}, {"12.5", 12},
    };
    for (const auto& row : cases)
        EXPECT_EQ(AnimatedMarqueePage::ParseSize(QString::fromLatin1(row.text)), row.size) << row.text;
}

TEST(AnimatedMarqueePage, TheLinkFieldNamesEachKindOfLink)
{
    DocumentFixture fixture;
    // Takes a pointer so that a missing link can be described as well. The document is passed
    // along because a page link is shown by its page name.
    const auto described = [&fixture](const Hyperlink* link) {
        return Utf8(AnimatedMarqueePage::DescribeLink(link, &fixture.GetDocument()).ToQString());
    };
    EXPECT_EQ(described(nullptr), "No Hyperlink.");
    // One link is reused and its type changed step by step, with no explicit clearing of the
    // earlier fields. The description has to follow the current type: the email step must not show
    // the address set before it.
    Hyperlink link;
    EXPECT_EQ(described(&link), "No Hyperlink.");
    link.SetType(1);
    link.SetURL(CString(u"http://a.test/"));
    EXPECT_EQ(described(&link), "URL: http://a.test/");
    link.SetType(3);
    link.SetEmail(CString(u"me@a.test"));
    EXPECT_EQ(described(&link), "Email: me@a.test");
    link.SetType(10);
    link.m_strTitle = CString(u"Just a title");
    EXPECT_EQ(described(&link), "Title Only: Just a title");
    link.SetType(12);
    link.SetLinkText(CString(u"Price"));
    EXPECT_EQ(described(&link), "Database field: Price");
    link.SetType(14);
    // The label and its trailing space remain even when there is no feed name to follow.
    EXPECT_EQ(described(&link), "RSS Feed: ") << "a site without feeds";
    link.SetType(2);
    // Page numbers count from 0. The expected name is read from the document, so the check does
    // not depend on what the fixture calls its first page.
    link.SetSitePage(0);
    EXPECT_EQ(described(&link), "Page: " + Utf8(fixture.GetDocument().GetPageName(0).ToQString()));
}
