#include "TextToolTestSupport.h"

#include <functional>

#include "commands/SelectionAttributes.h"

using namespace TextToolTests;

namespace {

// "alpha beta gamma delta " fills the first line of the first frame.
const char16_t kText[] = u"alpha beta gamma delta";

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
    CRect FrameBox()
    {
        CRect box(FrameAt(0)->GetBBox(true));
        box.NormalizeRect();
        return box;
    }
    CRect AttributeRect() { return SelectionAttributes(*View().GetSelection()).GetAttributeRect(false); }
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
    EXPECT_EQ(word.left, 6 * kAdvance);
    EXPECT_GE(word.Width(), 4 * kAdvance);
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
