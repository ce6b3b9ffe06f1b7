/*
 * Checks what a fill applies to while text is being edited in the page view: the selected word or
 * the whole frame. The fixture lays out one line of words and clicks into it, and the tests then
 * select by dragging between character offsets. One test reads the rectangle that
 * SelectionAttributes reports for a selection; the other drags with the fill tool and compares
 * glyph colours, the frame's brush, the undo list and the stored bytes of the spread.
 */
#include "TextToolTestSupport.h"

#include <functional>

#include "../SelectToolTestSupport.h"
#include "commands/SelectionAttributes.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CLogGlyphState.h"
#include "support/ArchiveBytes.h"
#include "tools/fill/FillEditTool.h"

using namespace TextToolTests;

namespace {

// "alpha beta gamma delta " fills the first line of the first frame.
const char16_t kText[] = u"alpha beta gamma delta";

// Offsets used below: "alpha" is 0 to 4, "beta" 6 to 9 and "gamma" 11 to 15, with a space after
// each.
class SelectionAttributesInViewTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        Story()->SetText(CString(kText));
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        ClickInto(0, 2);
        ASSERT_TRUE(Tool());
    }
    // The edges are put in order so that the box compares edge by edge with the attribute
    // rectangle.
    CRect FrameBox()
    {
        CRect box(FrameAt(0)->GetBBox(true));
        box.NormalizeRect();
        return box;
    }
    CRect AttributeRect() { return SelectionAttributes(*View().GetSelection()).GetAttributeRect(false); }
    // The text colour of the glyph: a null fill for plain text.
    const VorelGDI::CFill* ColourAt(int offset)
    {
        const auto* colour = dynamic_cast<const ColourAtt*>(Story()->GetState(offset).GetAtts()->Get(Story::GlyphAtt::Colour));
        return colour ? colour->GetFill() : nullptr;
    }
    // A cast of a null fill gives null, so plain text counts as not linear.
    bool IsLinearAt(int offset) { return dynamic_cast<const VorelGDI::CFillLinear*>(ColourAt(offset)) != nullptr; }
    // Stores the whole first spread, so comparing two results also catches changes outside the
    // text colour.
    QByteArray Bytes()
    {
        return StoredBytes([this](CArchive& ar) { Document().GetSpreads().GetAt(0)->Serialize(ar); });
    }
};

} // namespace

// A word selected by a drag in the view: fills are fitted to the laid-out word
// in the frame's own units; a caret, two ranges or the whole story fit
// them to the frame.
TEST_F(SelectionAttributesInViewTest, TheAttributeRectFollowsTheTextTheUserSelected)
{
    Harness().Hold(2000);
    Harness().Drag(InFrame(0, 6), InFrame(0, 10));
    Harness().Settle();
    ASSERT_FALSE(Text().IsEmpty()) << "the drag selects \"beta\"";
    const CRect word = AttributeRect();
    // Measured from the frame's own left edge, so kFrameLeft plays no part: six characters come
    // before "beta".
    EXPECT_EQ(word.left, 6 * kAdvance);
    EXPECT_GE(word.Width(), 4 * kAdvance);
    // Four letters need four advances; one more is allowed, still far short of the 22 characters
    // on the line.
    EXPECT_LE(word.Width(), 5 * kAdvance) << "the word, not the line";
    EXPECT_GE(word.top, 0);
    EXPECT_LE(word.bottom, kLine + kLine / 2) << "the first line only";

    struct Case
    {
        const char* name;
        std::function<void(SelectionAttributesInViewTest&)> select;
    };
    const Case cases[] = {
        {"a caret", [](SelectionAttributesInViewTest& t) { t.ClickInto(0, 3); }},
        {"two ranges", [](SelectionAttributesInViewTest& t) {
             t.Harness().Drag(t.InFrame(0, 0), t.InFrame(0, 5));
             // The scripted state is set as well as the drag's own modifier, and cleared
             // afterwards so that the next case does not start with Control held.
             SetScriptedModifiers(Qt::ControlModifier);
             t.Harness().Drag(t.InFrame(0, 11), t.InFrame(0, 15), Qt::LeftButton, Qt::ControlModifier);
             SetScriptedModifiers(Qt::NoModifier);
             t.Harness().Settle();
         }},
        {"the whole story", [](SelectionAttributesInViewTest& t) { t.Key(Qt::Key_A, Qt::ControlModifier); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness().Hold(2000);
        c.select(*this);
        Harness().Settle();
        EXPECT_EQ(AttributeRect(), FrameBox());
    }
}

// The fill tool on a selected word: the drag colours the word's text, from
// its first move on, and never the frame; the release leaves one step.
TEST_F(SelectionAttributesInViewTest, TheFillToolColoursTheSelectedWordAndNotTheFrame)
{
    Harness().Hold(2000);
    Harness().Drag(InFrame(0, 6), InFrame(0, 10));
    Harness().Settle();
    ASSERT_FALSE(Text().IsEmpty());
    // Emptied after the selecting, so that the list of steps checked at the end holds the fill
    // alone.
    Document().GetCmdStack()->Clear();
    const QByteArray before = Bytes();
    const VorelGDI::CFill* frameFill = FrameAt(0)->GetBrushFill();
    // A missing fill and a fill of none both count as unfilled. The same test is applied after the
    // drag, so the check holds whichever way the frame began.
    const bool frameUnfilled = !frameFill || frameFill->IsNone();
    Harness().UseTool(RUNTIME_CLASS(FillEditTool));
    Harness().Settle();
    ASSERT_FALSE(View().GetSelection()->IsObjectLevel()) << "the word stays selected";
    ASSERT_EQ(AnchorOffset(), 6);
    ASSERT_EQ(CaretOffset(), 10);

    // The drag starts left of the word's columns and ends right of them, yet the fill must stay on
    // offsets 6 to 9.
    PressAndMove(Harness(), InFrame(0, 1, 2), InFrame(0, 20, 2));
    Harness().MoveTo(InFrame(0, 22, 2));
    EXPECT_TRUE(IsLinearAt(6) && IsLinearAt(9)) << "shown while dragging";
    Harness().Release(InFrame(0, 22, 2));
    Harness().Settle();

    EXPECT_TRUE(IsLinearAt(6) && IsLinearAt(9));
    // Offset 4 is the last letter of "alpha" and 12 the second of "gamma", the neighbours on both
    // sides.
    EXPECT_FALSE(IsLinearAt(4)) << "the other words keep their colour";
    EXPECT_FALSE(IsLinearAt(12));
    const VorelGDI::CFill* after = FrameAt(0)->GetBrushFill();
    EXPECT_EQ(!after || after->IsNone(), frameUnfilled) << "the frame is not filled";
    EXPECT_EQ(UndoSteps(Document()), std::vector<std::u16string>{u"Object Fill"});
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    Harness().Settle();
    EXPECT_EQ(Bytes(), before);
    EXPECT_FALSE(IsLinearAt(6));
}
