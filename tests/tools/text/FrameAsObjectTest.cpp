// The frame being edited handled as an object and as text: copied by a
// Ctrl-drag of its edge, pasted into at its caret.

#include "TextToolTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "tools/SelectToolTestSupport.h"
#include "clipboard/MessageBoxApp.h"
#include "model/Layer.h"
#include "platform/ui/services/MessageBoxService.h"

using namespace TextToolTests;

namespace {

constexpr UINT kCopy = 57634;
constexpr UINT kPaste = 57637;

int ObjectsOnLayer(Layer* layer)
{
    int count = 0;
    for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
        ++count;
    return count;
}

} // namespace

class FrameAsObjectTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        QGuiApplication::clipboard()->clear();
        Story()->SetText(CString(u"alpha beta gamma"));
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        View().SetSnapping(false);
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        TextToolTest::TearDown();
    }
    Layer* FrameLayer() { return dynamic_cast<Layer*>(FrameAt(0)->GetLayer()); }
    // A paper point on the frame's left edge, in the band just outside it
    // that moves it, and near enough to its column's edge to take that too.
    CPoint LeftEdge(int frame) { return CPoint(kFrameLeft - 2500, kFrameTops[frame] + kFrameHeight / 4); }
    void CtrlDrag(const CPoint& from, const CPoint& to)
    {
        SetScriptedModifiers(Qt::ControlModifier);
        Harness().PointerAt(from);
        Harness().MoveTo(from, Qt::ControlModifier);
        Harness().Settle();
        Harness().QueueMove(to);
        Harness().Press(from, Qt::LeftButton, Qt::ControlModifier);
        Harness().MoveTo(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), Qt::ControlModifier);
        Harness().MoveTo(to, Qt::ControlModifier);
        Harness().Release(to, Qt::LeftButton, Qt::ControlModifier);
        SetScriptedModifiers(Qt::NoModifier);
        Harness().Settle();
    }
};

// The frame tool is current, editing or holding its frame as an object: a
// Ctrl-drag of the frame's edge leaves the frame and moves a copy of it, as
// the pointer tool's does.
TEST_F(FrameAsObjectTest, ACtrlDragOfTheEditedFramesEdgeMovesACopy)
{
    struct Row
    {
        const char* name;
        bool objectMode;
    };
    for (const Row& row : {Row{"editing its text", false}, Row{"the frame as an object", true}}) {
        SCOPED_TRACE(row.name);
        ClickInto(0, 3);
        ASSERT_TRUE(Tool());
        if (row.objectMode) {
            Key(Qt::Key_Escape);
            ASSERT_TRUE(View().GetSelection()->IsObjectLevel());
        }
        ASSERT_EQ(Selected(), FrameAt(0));
        Document().GetCmdStack()->Clear();
        const int objects = ObjectsOnLayer(FrameLayer());
        const CRect box = FrameAt(0)->GetBBox(true);

        CtrlDrag(LeftEdge(0), CPoint(LeftEdge(0).x - 200000, LeftEdge(0).y + 150000));

        EXPECT_EQ(ObjectsOnLayer(FrameLayer()), objects + 1) << "a copy was made";
        auto* copy = dynamic_cast<Frame*>(View().GetSelection()->GetSingleObject());
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, FrameAt(0));
        EXPECT_EQ(FrameAt(0)->GetBBox(true), box) << "the original stays";
        EXPECT_EQ(FrameAt(0)->GetWorldTransform().GetDx(), kFrameLeft);
        EXPECT_EQ(FrameAt(0)->GetWorldTransform().GetDy(), kFrameTops[0]);
        EXPECT_EQ(UndoSteps(Document()).size(), 1u);
        Document().GetCmdStack()->Undo();
        EXPECT_EQ(ObjectsOnLayer(FrameLayer()), objects);
        View().ClearSelection(false);
        Harness().Settle();
    }
}

// Paste with the caret in the frame puts the text at the caret, one step,
// and never asks to flow on into new frames however far the text runs over.
TEST_F(FrameAsObjectTest, PasteWithTheCaretInTheFrameGoesIntoTheTextAtTheCaret)
{
    MessageBoxApp app;
    ScriptedMessageBoxes boxes;
    ClickInto(0, 6);
    ASSERT_TRUE(Tool());
    ASSERT_EQ(CaretOffset(), 6);
    const QString pasted = QStringLiteral("many more words to paste here ").repeated(12);
    auto* mime = new QMimeData;
    mime->setText(pasted);
    QGuiApplication::clipboard()->setMimeData(mime);
    const int objects = ObjectsOnLayer(FrameLayer());
    const int steps = UndoCount();

    ASSERT_TRUE(View().OnCmdMsg(kPaste, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();

    EXPECT_TRUE(boxes.GetShownIds().empty()) << "no question about flowing on";
    EXPECT_EQ(StoryText(), "alpha " + pasted.toStdString() + "beta gamma");
    EXPECT_EQ(CaretOffset(), 6 + pasted.size());
    EXPECT_EQ(ObjectsOnLayer(FrameLayer()), objects) << "no frame was added";
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), CString(u"Text Paste"));
    EXPECT_TRUE(Tool()) << "still editing the text";
}

// After Escape the tool holds the frame as an object: Copy and Paste give
// the page a second frame with the same words and leave the first one's
// text as it was.
TEST_F(FrameAsObjectTest, CopyAndPasteOfTheFrameHeldAsAnObjectAddACopyOnThePage)
{
    MessageBoxApp app;
    ScriptedMessageBoxes boxes;
    ClickInto(0, 6);
    ASSERT_TRUE(Tool());
    Key(Qt::Key_Escape);
    ASSERT_TRUE(View().GetSelection()->IsObjectLevel());
    ASSERT_EQ(Selected(), FrameAt(0));
    const int objects = ObjectsOnLayer(FrameLayer());

    ASSERT_TRUE(View().OnCmdMsg(kCopy, CN_COMMAND, nullptr, nullptr));
    ASSERT_TRUE(View().OnCmdMsg(kPaste, CN_COMMAND, nullptr, nullptr));
    Harness().Settle();

    EXPECT_EQ(ObjectsOnLayer(FrameLayer()), objects + 1) << "a copy of the frame stands on the page";
    EXPECT_EQ(StoryText(), "alpha beta gamma") << "nothing went into the first frame's text";
    auto* copy = dynamic_cast<Frame*>(View().GetSelection()->GetSingleObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, FrameAt(0));
}
