#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QWidget>

#include <string>
#include <vector>

#include "SelectToolTestSupport.h"
#include "app/view/DornelView.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardManager.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DragDropService.h"
#include "platform/ui/services/KeyState.h"
#include "support/document/DocumentDump.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"

namespace {

using DocumentDump::DumpDocument;
using DocumentDump::SameDump;

// Another program's window: takes drops with the action it is given and
// keeps what it was given.
class ForeignWindow : public QWidget
{
public:
    explicit ForeignWindow(Qt::DropAction action) : m_action(action)
    {
        setAcceptDrops(true);
        resize(200, 200);
    }

    QByteArray png;
    QStringList types;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { Take(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { Take(event); }
    void dropEvent(QDropEvent* event) override
    {
        types = event->mimeData()->formats();
        png = event->mimeData()->data(QStringLiteral("image/png"));
        Take(event);
    }

private:
    void Take(QDropEvent* event)
    {
        event->setDropAction(m_action);
        event->accept();
    }
    Qt::DropAction m_action;
};

// Two labelled boxes on the first page, both selected, the pointer tool
// current, snapping off; the boxes are dragged as data.
class ObjectDragDropTest : public ::testing::Test
{
public:
    ObjectDragDropTest()
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
    }

    void SetUp() override
    {
        Layer* layer = source.Document().GetSpreads().GetAt(0)->GetNextLayer();
        a = AddSelectableBox(layer, u"a", 100000, 150000, 60000);
        b = AddSelectableBox(layer, u"b", 200000, 150000, 60000);
        source.View().SetSnapping(false);
        source.View().RedrawAll(true);
        source.UseTool(RUNTIME_CLASS(SelectTool));
        Selection both(&source.Document());
        both.AddCollectedObject(a);
        both.AddCollectedObject(b);
        source.View().SelectObjects(both, true, false);
        source.Document().GetCmdStack()->Clear();
        source.View().activateWindow();
        source.View().viewport()->setFocus();
        source.Settle();
        before = DumpDocument(source.Document());
    }
    void TearDown() override { SetScriptedModifiers(std::nullopt); }

    // Pressed on box a and dragged as data through the steps over the
    // target; the drag runs inside the press.
    void DragOut(QWidget* target, std::vector<ScriptedDrag::Step> steps, bool drop = true,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (ScriptedDrag::Step& step : steps)
            step.modifiers = modifiers;
        ScriptedDrag drag(target, steps, drop);
        SetScriptedModifiers(modifiers);
        const CPoint from = source.PaperCentreOf(u"a");
        source.PointerAt(from);
        source.MoveTo(from);
        source.Settle();
        source.QueueMove(CPoint(from.x, from.y + 30000));
        source.Press(from, Qt::LeftButton, modifiers);
        source.Release(from, Qt::LeftButton, modifiers);
        source.Settle();
        SetScriptedModifiers(std::nullopt);
        drags = drag.GetDragCount();
        feedback = drag.GetFeedback();
        ownCursors = drag.GetOwnCursors();
    }
    std::vector<ScriptedDrag::Step> Path(ViewHarness& view, const CPoint& from, const CPoint& to)
    {
        const QPoint start = view.ToClient(from), end = view.ToClient(to);
        return {{start}, {(start + end) / 2}, {end}};
    }
    int Boxes(DornelDoc& document, const char16_t* label)
    {
        int count = 0;
        Layer* layer = document.GetSpreads().GetAt(0)->GetNextLayer();
        for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* box = dynamic_cast<FixtureBox*>(child); box && box->GetLabel() == CString(label))
                ++count;
        return count;
    }
    void ExpectUndoGivesBack()
    {
        VCCmdStack* stack = source.Document().GetCmdStack();
        ASSERT_EQ(stack->UndoSize(), 1);
        const std::string after = DumpDocument(source.Document());
        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(source.Document()));
        ASSERT_TRUE(stack->Redo());
        EXPECT_PRED_FORMAT2(SameDump, after, DumpDocument(source.Document()));
    }
    void ExpectUnchanged()
    {
        EXPECT_PRED_FORMAT2(SameDump, before, DumpDocument(source.Document()));
        EXPECT_EQ(source.Document().GetCmdStack()->UndoSize(), 0);
        EXPECT_FALSE(source.CurrentTool()->IsDragging());
        const Selection* selection = source.View().GetSelection();
        EXPECT_TRUE(selection->IsSelected(a) && selection->IsSelected(b));
    }

    ViewHarness source{640, 480};
    FixtureBox* a = nullptr;
    FixtureBox* b = nullptr;
    std::string before;
    int drags = 0;
    std::vector<DROPEFFECT> feedback;
    std::vector<bool> ownCursors;
};

} // namespace

// Dropped on its own view the selection moves by the drag, in one step; the
// tool's cursor shows over the view, not the desktop's.
TEST_F(ObjectDragDropTest, ADropOnTheSameViewIsOneMove)
{
    const CPoint from = source.PaperCentreOf(u"a"), to(from.x + 40000, from.y + 90000);
    const CPoint aAt = source.PaperCentreOf(u"a"), bAt = source.PaperCentreOf(u"b");
    DragOut(source.View().viewport(), Path(source, from, to));
    ASSERT_EQ(drags, 1);
    const CPoint moved = source.ToPaper(source.ToClient(to)) - source.ToPaper(source.ToClient(from));
    EXPECT_EQ(source.PaperCentreOf(u"a"), aAt + moved);
    EXPECT_EQ(source.PaperCentreOf(u"b"), bAt + moved);
    EXPECT_EQ(Boxes(source.Document(), u"a"), 1);
    ASSERT_EQ(ownCursors.size(), 3u);
    for (bool own : ownCursors)
        EXPECT_TRUE(own);
    EXPECT_FALSE(source.CurrentTool()->IsDragging());
    ExpectUndoGivesBack();
}

// Dropped on another site's view the objects move there: pasted at the
// drop point, deleted here in one step.
TEST_F(ObjectDragDropTest, ADropOnAnotherSiteMovesTheObjectsThere)
{
    ViewHarness other{640, 480};
    const CPoint target = other.ToPaper(QPoint(320, 240));
    DragOut(other.View().viewport(), Path(other, target - CPoint(50000, 0), target));
    EXPECT_EQ(Boxes(other.Document(), u"a"), 1);
    EXPECT_EQ(Boxes(other.Document(), u"b"), 1);
    EXPECT_EQ(Boxes(source.Document(), u"a"), 0);
    EXPECT_EQ(Boxes(source.Document(), u"b"), 0);
    // Over another view the desktop's cursors show.
    for (bool own : ownCursors)
        EXPECT_FALSE(own);
    ExpectUndoGivesBack();
}

// With Ctrl the drag moves copies: another site gets them and this
// document keeps its objects as they were.
TEST_F(ObjectDragDropTest, ACtrlDragToAnotherSiteLeavesTheOriginals)
{
    ViewHarness other{640, 480};
    const CPoint aAt = source.PaperCentreOf(u"a"), bAt = source.PaperCentreOf(u"b");
    const CPoint target = other.ToPaper(QPoint(320, 240));
    DragOut(other.View().viewport(), Path(other, target - CPoint(50000, 0), target), true, Qt::ControlModifier);
    EXPECT_EQ(Boxes(other.Document(), u"a"), 1);
    EXPECT_EQ(Boxes(other.Document(), u"b"), 1);
    EXPECT_EQ(Boxes(source.Document(), u"a"), 1);
    EXPECT_EQ(Boxes(source.Document(), u"b"), 1);
    EXPECT_EQ(source.PaperCentreOf(u"a"), aAt);
    EXPECT_EQ(source.PaperCentreOf(u"b"), bAt);
    EXPECT_FALSE(source.CurrentTool()->IsDragging());
}

// A drag nobody takes, one left off the view, and one cancelled with
// Escape change nothing and record nothing.
TEST_F(ObjectDragDropTest, ADragNobodyTakesChangesNothing)
{
    const CPoint from = source.PaperCentreOf(u"a"), to(from.x, from.y + 90000);
    struct Row
    {
        const char* name;
        bool drop;
        bool escape;
    };
    for (const Row& row : {Row{"left the view", false, false}, Row{"escape", true, true}}) {
        SCOPED_TRACE(row.name);
        std::vector<ScriptedDrag::Step> steps = Path(source, from, to);
        steps[1].escape = row.escape;
        DragOut(source.View().viewport(), steps, row.drop);
        ExpectUnchanged();
        if (row.escape)
            EXPECT_EQ(feedback.size(), 1u) << "the drag stops at the escape";
    }
    // A foreign window that refuses the data.
    QWidget refusing;
    refusing.resize(100, 100);
    DragOut(&refusing, {{QPoint(10, 10)}, {QPoint(50, 50)}});
    ExpectUnchanged();
}

// Other programs get the picture the copy offers; a copy there changes
// nothing here, a move there deletes the objects here in one step.
TEST_F(ObjectDragDropTest, AnotherProgramGetsThePictureAndMayTakeTheObjects)
{
    QByteArray expected;
    {
        Selection both(*source.View().GetSelection());
        ASSERT_TRUE(ClipboardManager::RenderCopyPicture(&source.Document(), both, expected));
    }
    ForeignWindow copying(Qt::CopyAction);
    DragOut(&copying, {{QPoint(10, 10)}, {QPoint(50, 50)}});
    EXPECT_TRUE(copying.types.contains(ClipboardFormats::MimeType(ClipboardFormatIds::Native)));
    ASSERT_FALSE(copying.png.isEmpty());
    EXPECT_EQ(QImage::fromData(copying.png, "PNG"), QImage::fromData(expected, "PNG"));
    ExpectUnchanged();

    ForeignWindow moving(Qt::MoveAction);
    DragOut(&moving, {{QPoint(10, 10)}, {QPoint(50, 50)}});
    EXPECT_EQ(Boxes(source.Document(), u"a"), 0);
    EXPECT_EQ(Boxes(source.Document(), u"b"), 0);
    ExpectUndoGivesBack();
}
