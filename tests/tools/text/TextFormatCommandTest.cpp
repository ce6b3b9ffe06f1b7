// The Character, Paragraph and Bullets and Numbering commands of a text
// caret: the real text format dialog, driven as the user would, and what
// its OK leaves on the text.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <functional>

#include "TextToolTestSupport.h"
#include "dialogs/text/TextStyleBulletOptions.h"
#include "dialogs/text/TextStyleBulletPresets.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "text/ListPresetSet.h"
#include "dialogs/text/TextStylesOptionsManagerPage.h"
#include "platform/common/ResourceStrings.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/services/DialogService.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CLogGlyphState.h"
#include "support/TestShape.h"
#include <QRadioButton>
#include "support/story/StoryDump.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/layout/CLayout.h"

namespace {

using TextToolTests::TextToolTest;

class TextFormatCommandTest : public TextToolTest
{
protected:
    void SetUp() override
    {
        TextToolTest::SetUp();
        TextStyleOptionsManager::ForgetRememberedPages();
        ClickInto();
        Type(QStringLiteral("alpha beta gamma"));
        Text().SetRange(Story::CLogPos(Story(), 0, 0), Story::CLogPos(Story(), 0, 5));
    }
    void TearDown() override
    {
        TextStyleOptionsManager::ForgetRememberedPages();
        TextToolTest::TearDown();
    }
    std::string Dump() { return StoryDump::Root(*Document().GetStoryRoot()); }
    bool Run(UINT id) { return Tool() && Tool()->OnCmdMsg(id, CN_COMMAND); }
    static TextStyleOptionsManager& Dialog(QWidget& window)
    {
        return *qobject_cast<TextStyleOptionsManager*>(&window);
    }
};

// Expanding the spacing of the selected word is one step "Text
// Formatting"; Undo gives the story back exactly.
TEST_F(TextFormatCommandTest, CharacterChangesAreOneUndoStep)
{
    const std::string before = Dump();
    const int steps = UndoCount();
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        TextStyleOptionsManager& dialog = Dialog(window);
        ASSERT_TRUE(dialog.SelectPage(20146));
        auto* list = dialog.GetShownPage()->findChild<QComboBox*>(QStringLiteral("26758"));
        ASSERT_TRUE(list);
        QTest::keyClick(list, Qt::Key_Down);
        auto* amount = dialog.GetShownPage()->findChild<QLineEdit*>(QStringLiteral("26755"));
        ASSERT_TRUE(amount && amount->isEnabled());
        amount->selectAll();
        QTest::keyClicks(amount, QStringLiteral("2pt"));
        QTest::keyClick(amount, Qt::Key_Return);
    });
    ASSERT_TRUE(Run(57696));
    EXPECT_EQ(scripted.GetShown(), std::vector<QString>{QStringLiteral("TextStyleOptionsManager")});
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), LoadResString(1605));
    const Story::CParagraph* paragraph = Story()->GetParagraph(0);
    // Expanded by the 2 points typed, on the selected word only.
    EXPECT_EQ((*paragraph)[0].GetAtts()->Get(Story::GlyphInt::LetterSpacing), 2000);
    EXPECT_EQ((*paragraph)[7].GetAtts()->Get(Story::GlyphInt::LetterSpacing), 0);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(Dump(), before);
}

// A paragraph change names the step "Paragraph Formatting".
TEST_F(TextFormatCommandTest, ParagraphChangesNameTheStep)
{
    const std::string before = Dump();
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        TextStyleOptionsManager& dialog = Dialog(window);
        EXPECT_EQ(dialog.GetShownPage()->GetID(), 20340u);
        ASSERT_TRUE(dialog.SelectPage(20334));
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("27013"));
        ASSERT_TRUE(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    });
    const int steps = UndoCount();
    ASSERT_TRUE(Run(34522));
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), LoadResString(1687));
    EXPECT_EQ(Story()->GetParagraph(0)->GetAtts()->Get(Story::ParaInt::HtmlTag), 1);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(Dump(), before);
}

// Bullets and Numbering: "Number", the first numbered preset, OK numbers
// the caret's paragraph in one step; Undo gives its indents back.
TEST_F(TextFormatCommandTest, BulletsAndNumberingNumbersTheParagraphInOneStep)
{
    const std::string before = Dump();
    const int steps = UndoCount();
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        TextStyleOptionsManager& dialog = Dialog(window);
        ASSERT_EQ(dialog.GetShownPage()->GetID(), 20141u);
        auto* host = dynamic_cast<TextStyleBulletOptions*>(dialog.GetShownPage());
        ASSERT_NE(host, nullptr);
        auto* style = host->findChild<QComboBox*>(QStringLiteral("26944"));
        QTest::keyClick(style, Qt::Key_Down);
        auto* presets = dynamic_cast<TextStyleBulletPresets*>(host->GetCurrent());
        ASSERT_NE(presets, nullptr);
        EXPECT_EQ(presets->GetKind(), ListPresetSet::Numbered);
        presets->GetRadios()->GetButton(1)->click();
    });
    ASSERT_TRUE(Run(34515));
    ASSERT_EQ(UndoCount(), steps + 1);
    const Story::CParaAtts* atts = Story()->GetParagraph(0)->GetAtts();
    const auto* lists = dynamic_cast<const Story::CListAtts*>(atts->Get(Story::ParaAtt::List));
    ASSERT_TRUE(lists && !lists->IsNone());
    EXPECT_EQ(lists->GetAt(0)->GetType(), Story::ParaList::Number);
    EXPECT_EQ(atts->Get(Story::ParaInt::LeftIndent), 36000);
    Document().GetCmdStack()->Undo();
    EXPECT_EQ(Dump(), before);
}

// Cancel, and OK with nothing changed, leave the document as it was and
// record nothing.
TEST_F(TextFormatCommandTest, CancelAndNoChangeRecordNothing)
{
    const std::string before = Dump();
    const int steps = UndoCount();
    ScriptedDialogs scripted;
    scripted.AnswerCancel([](QWidget& window) {
        TextStyleOptionsManager& dialog = Dialog(window);
        dialog.SelectPage(20146);
        auto* list = dialog.GetShownPage()->findChild<QComboBox*>(QStringLiteral("26758"));
        QTest::keyClick(list, Qt::Key_Down);
    });
    scripted.AnswerOK();
    ASSERT_TRUE(Run(57696));
    ASSERT_TRUE(Run(34515));
    EXPECT_EQ(scripted.GetRemaining(), 0);
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_EQ(Dump(), before);
}

// Attached Properties on an object placed in the text: floating it is one
// step, and Undo puts it back inline; Cancel changes nothing.
TEST_F(TextFormatCommandTest, AttachedPropertiesFloatAnObjectInOneStep)
{
    auto* box = new TestShape(VCRect(0, 0, 20000, 6000));
    FrameAt(0)->InsertAfter(box);
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(box, GlyphObject::Anchoring::Inline));
    Story()->Insert(1, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()),
                                              Story()->GetState(0).GetAttsPtr())});
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    View().SelectObject(box, true);
    ASSERT_EQ(Selected(), box);
    const int steps = UndoCount();
    ScriptedDialogs scripted;
    scripted.AnswerCancel([](QWidget& window) {
        window.findChild<QRadioButton*>(QStringLiteral("24989"))->click();
    });
    scripted.AnswerOK([](QWidget& window) {
        // From the page the object may also leave its text.
        EXPECT_TRUE(window.findChild<QRadioButton*>(QStringLiteral("24639"))->isEnabled());
        auto* floating = window.findChild<QRadioButton*>(QStringLiteral("24989"));
        QTest::mouseClick(floating, Qt::LeftButton, {}, QPoint(6, floating->height() / 2));
    });
    ASSERT_TRUE(View().OnCmdMsg(35453, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(UndoCount(), steps);
    EXPECT_FALSE(glyph->GetSettings().isFloating);
    ASSERT_TRUE(View().OnCmdMsg(35453, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(scripted.GetRemaining(), 0);
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_TRUE(glyph->GetSettings().isFloating);
    Document().GetCmdStack()->Undo();
    EXPECT_FALSE(glyph->GetSettings().isFloating);
}

// A list applied with the caret at its paragraph's start, from the
// toolbar or through Bullets and Numbering (a preset of each kind, and a
// list whose marker is wider than its hanging indent): the caret stands
// where the text now starts, after the marker, not where the marker is,
// both as the tool reports it and as it is drawn.
TEST_F(TextFormatCommandTest, TheCaretFollowsTheTextPastANewListMarker)
{
    // The bullets page's first preset of the kind the style box shows
    // after the given number of Down keys.
    const auto choosePreset = [](int downs, int preset) {
        return [downs, preset](QWidget& window) {
            auto* host = dynamic_cast<TextStyleBulletOptions*>(Dialog(window).GetShownPage());
            ASSERT_NE(host, nullptr);
            auto* style = host->findChild<QComboBox*>(QStringLiteral("26944"));
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(style, Qt::Key_Down);
            auto* presets = dynamic_cast<TextStyleBulletPresets*>(host->GetCurrent());
            ASSERT_NE(presets, nullptr);
            presets->GetRadios()->GetButton(preset)->click();
        };
    };
    struct Route
    {
        const char* name;
        UINT command;
        std::function<void(QWidget&)> dialog; // empty: no dialog
    };
    const Route routes[] = {
        {"Bulleted List button", 34505u, {}},
        {"Numbered List button", 34517u, {}},
        {"Bullets and Numbering, a bullet preset", 34515u, choosePreset(0, 1)},
        {"Bullets and Numbering, a numbered preset", 34515u, choosePreset(1, 1)},
        {"Bullets and Numbering, the last numbered preset", 34515u, choosePreset(1, 5)},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        Text().SetCaret(Story::CLogPos(Story(), 0, 0));
        Harness().Settle();
        ScriptedDialogs scripted;
        if (route.dialog)
            scripted.AnswerOK(route.dialog);
        const int steps = UndoCount();
        ASSERT_TRUE(Run(route.command));
        EXPECT_EQ(scripted.GetRemaining(), 0);
        ASSERT_EQ(UndoCount(), steps + 1);
        Harness().Settle();
        const Story::CLayPos at = FrameAt(0)->GetFrameLayout()->MapToLayout(Text().GetCaret());
        const Story::CLinePart* line = at.GetLine();
        ASSERT_TRUE(line);
        ASSERT_FALSE(line->GetGenerated().empty()) << "the paragraph shows a marker";
        CRect caret;
        ASSERT_TRUE(Tool()->GetInputCaretRect(caret));
        EXPECT_EQ(caret.left, TextToolTests::kFrameLeft + line->GetGlyphX(0));
        EXPECT_GT(caret.left, TextToolTests::kFrameLeft + line->GetGeneratedX().back());
        // The bar the view shows stands there too once the blink shows it
        // again.
        Harness().Hold(500);
        if (!Tool()->IsCaretShown())
            Harness().Hold(500);
        ASSERT_TRUE(Tool()->IsCaretShown());
        const std::vector<CPoint> drawn = Tool()->GetCaretPointsShown();
        ASSERT_EQ(drawn.size(), 2u) << "the caret is drawn";
        EXPECT_EQ(std::min(drawn[0].x, drawn[1].x), caret.left);
        Document().GetCmdStack()->Undo();
        Harness().Settle();
    }
}

} // namespace
