// The attach point of an object anchored in a frame's text, dragged with
// the pointer tool: within the story, off the text onto the page, onto a
// locked layer, and cancelled.
#include "tools/text/TextToolTestSupport.h"

#include <QCursor>
#include <QRadioButton>

#include "SelectToolTestSupport.h"
#include "app/tile/TileEngine.h"
#include "document/text/ObjectMoveQueue.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"

using namespace TextToolTests;

namespace {

// The place in the story where the anchored glyph goes in, between b and c of the text, and the
// place an undone or cancelled drag has to give back.
constexpr int kAnchorAt = 2;

// The box and its glyph point at each other: the glyph stands in the story, the box is what the
// page shows. Moving the attach point moves the glyph; taking the object out of the text cuts both
// links, so the tests read both ends.
class AttachPointTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        // Three full lines: the pointer over any of them is over text.
        Story()->SetText(CString(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnop"));
        m_box = new QuickShape;
        m_box->SetSize(CSize(kAdvance, 6000));
        m_box->SetLabel(u"anchored");
        // The frame's composition places it inside the frame.
        m_glyph = new GlyphObject(m_box, &Document());
        Story()->Insert(kAnchorAt, {::Story::CLogGlyphState(Kernel::CPtr<const ::Story::CGlyph>(m_glyph),
                                                          Story()->GetState(kAnchorAt).GetAttsPtr())});
        // The glyph has no place in the layout until the frame is laid out again, so this comes
        // before the selection and the first use of the marker.
        Relay();
        View().SelectObject(m_box, true);
        Harness().Settle();
        ASSERT_TRUE(PointerTool()) << "an attached shape is edited by the pointer tool";
        ASSERT_EQ(PointerTool()->GetAttachedGlyph(), m_glyph);
    }
    void Relay()
    {
        // The order counts: composing the frame settles where the anchored object stands, the
        // queue then carries out the moves, and the redraw shows the result. GlyphOffset reads the
        // story and needs none of this; GetLayPos and the marker do.
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        Document().GetObjectMoveQueue().ApplyAll();
        View().RedrawAll(true);
        Harness().Settle();
    }
    SelectTool* PointerTool() { return dynamic_cast<SelectTool*>(Harness().CurrentTool()); }
    // Where the glyph stands in the story, -1 when it is in none.
    int GlyphOffset()
    {
        for (int offset = 0; offset < Story()->size(); ++offset)
            if (Story()->GetState(offset).GetGlyph() == m_glyph)
                return offset;
        return -1;
    }
    // The middle of the marker at the glyph's place, in paper units.
    CPoint MarkerCentre()
    {
        const ::Story::CLayPos pos = m_glyph->GetLayPos();
        const CRect marker = PointerTool()->GetAttachMarkerRect(pos);
        EXPECT_FALSE(marker.IsRectEmpty());
        POINT centre{(marker.left + marker.right) / 2, (marker.top + marker.bottom) / 2};
        TextObject* text = GetPositionTextObject(pos);
        // The marker comes in the coordinates of the text object that holds the place, so its
        // centre goes through that object's transform to reach paper units, which the harness's
        // pointer calls take.
        View().GetTileEngine()->GetObjectTransform(text, false).ApplyTo(centre);
        return CPoint(centre.x, centre.y);
    }
    // Over the marker, pressed, dragged to the point and released.
    void DragMarkerTo(const CPoint& to)
    {
        const CPoint from = MarkerCentre();
        Harness().MoveTo(from);
        Harness().Settle();
        // Without this hit state the press would not start an attach point drag. The ASSERT leaves
        // just this helper, not the test that called it.
        ASSERT_EQ(PointerTool()->GetHitState(), SelectTool::StateAttachPoint);
        Harness().Drag(from, to);
        Harness().Settle();
        Document().GetObjectMoveQueue().ApplyAll();
        Harness().Settle();
    }
    bool NothingAtPaper(const CPoint& paper)
    {
        // The hits go into a local Selection, so the view's own selection, which the marker
        // depends on, is not disturbed.
        Selection hits(&Document());
        View().GetTileEngine()->HitTest(hits, paper, true, -1, 0);
        return hits.IsEmpty();
    }
    std::string Dump() { return DocumentDump::DumpDocument(Document()) + "\nstory: " + StoryText(); }

protected:
    QuickShape* m_box = nullptr;
    GlyphObject* m_glyph = nullptr;
};

TEST_F(AttachPointTest, TheMarkerIsHitWhereTheGlyphStandsAndNowhereElse)
{
    const CPoint centre = MarkerCentre();
    Harness().MoveTo(centre);
    Harness().Settle();
    EXPECT_EQ(PointerTool()->GetHitState(), SelectTool::StateAttachPoint);
    CString status;
    ASSERT_TRUE(PointerTool()->GetStatusText(status));
    EXPECT_EQ(status, LoadResString(6914));
    // Two glyphs on, over plain text: no attach point.
    Harness().MoveTo(CPoint(centre.x + 2 * kAdvance, centre.y));
    Harness().Settle();
    EXPECT_NE(PointerTool()->GetHitState(), SelectTool::StateAttachPoint);
    // With nothing attached selected there is no marker.
    View().ClearSelection(false);
    Harness().Settle();
    ASSERT_TRUE(PointerTool());
    // The same point was a hit a moment ago, so the miss comes from the empty selection and not
    // from the place.
    EXPECT_FALSE(PointerTool()->HitAttachPoint(centre));
}

TEST_F(AttachPointTest, DraggedIntoOtherTextOfTheStoryTheGlyphMovesThereInOneStep)
{
    const std::string before = Dump();
    // The third line of the first frame, five glyphs in: past the first
    // line's dozen or so glyphs.
    DragMarkerTo(InFrame(0, 5, 2));
    const int moved = GlyphOffset();
    // With about twelve glyphs a line, five into the third line is near offset 2 * 12 + 5 = 29.
    // The bound of 20 leaves room for line breaks that fall elsewhere.
    EXPECT_GT(moved, 20) << "the glyph went down the text";
    Relay();
    EXPECT_GE(m_glyph->GetLayPos().GetLineIndex(), 1);
    EXPECT_EQ(m_box->GetAnchorPlaceHolder(), m_glyph) << "still attached";
    EXPECT_EQ(UndoSteps(Document()), std::vector<std::u16string>{u"Drag And Drop"});
    EXPECT_FALSE(PointerTool()->GetAttachPosition().HasPosition());

    Document().GetCmdStack()->Undo();
    Relay();
    EXPECT_EQ(GlyphOffset(), kAnchorAt);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    Document().GetCmdStack()->Redo();
    Relay();
    EXPECT_EQ(GlyphOffset(), moved);
}

TEST_F(AttachPointTest, AReleaseOnItsOwnPlaceRecordsNothing)
{
    const std::string before = Dump();
    // Press and release fall on the same point. The drop would put the glyph back where it is, and
    // that must leave no empty Drag And Drop step behind.
    DragMarkerTo(MarkerCentre());
    EXPECT_EQ(GlyphOffset(), kAnchorAt);
    EXPECT_TRUE(UndoSteps(Document()).empty());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
}

TEST_F(AttachPointTest, DroppedOnAnEmptyPageAreaTheObjectLeavesTheTextAtThePointer)
{
    const std::string before = Dump();
    const int storyLength = Story()->size();
    // Well below the frames, on the page.
    const CPoint drop(kFrameLeft + 10000, kFrameTops[2] + kFrameHeight + 20000);
    ASSERT_TRUE(NothingAtPaper(drop));
    DragMarkerTo(drop);
    EXPECT_EQ(GlyphOffset(), -1) << "the placeholder left the text";
    EXPECT_EQ(Story()->size(), storyLength - 1);
    EXPECT_EQ(m_box->GetAnchorPlaceHolder(), nullptr);
    EXPECT_EQ(m_glyph->GetDrawObject(), nullptr);
    auto* layer = dynamic_cast<Layer*>(m_box->GetParent());
    ASSERT_NE(layer, nullptr) << "on a layer of the page";
    EXPECT_EQ(layer, View().GetPrimaryLayer(dynamic_cast<Spread*>(layer->GetSpread())));
    // Its top-left where the pointer let go (no snapping in the fixture).
    POINT corner{m_box->GetBBox(true).left, m_box->GetBBox(true).top};
    // The box's corner is in its own coordinates; the transform takes it to paper units, where it
    // can be compared with the drop point, give or take 2 units for rounding.
    View().GetTileEngine()->GetObjectTransform(m_box, false).ApplyTo(corner);
    EXPECT_NEAR(corner.x, drop.x, 2);
    EXPECT_NEAR(corner.y, drop.y, 2);
    EXPECT_EQ(UndoSteps(Document()), std::vector<std::u16string>{u"Drag And Drop"});

    Document().GetCmdStack()->Undo();
    Relay();
    EXPECT_EQ(GlyphOffset(), kAnchorAt);
    // Undo has to bring back this very glyph and box, not copies, since the pointers are compared.
    EXPECT_EQ(m_box->GetAnchorPlaceHolder(), m_glyph);
    EXPECT_EQ(m_glyph->GetDrawObject(), m_box);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    Document().GetCmdStack()->Redo();
    Relay();
    EXPECT_EQ(GlyphOffset(), -1);
    EXPECT_EQ(dynamic_cast<Layer*>(m_box->GetParent()), layer);
}

TEST_F(AttachPointTest, OntoALockedLayerItStaysAttachedAndSays3571)
{
    LayerInfo* primary = View().GetPrimaryLayerInfo();
    ASSERT_NE(primary, nullptr);
    VCAttributesMgr attributes;
    VCAttributesMgr* previous = ModelServices::GetAppAttributes();
    // The program's attributes now point to a local, so nothing between here and the restore at
    // the end may leave the test early. That is why the checks in between are EXPECTs, which let
    // the body run on.
    ModelServices::SetAppAttributes(&attributes);
    attributes.Set(CString(u"Edit All Layers"), 0);
    primary->SetLocked(true);
    // Taken after the lock is set, so that the locked flag is not itself a difference between the
    // two dumps.
    const std::string before = Dump();
    // Stands before the drag so that the message is answered and its id recorded; the exact list
    // also shows that it comes once.
    ScriptedMessageBoxes boxes;
    DragMarkerTo(CPoint(kFrameLeft + 10000, kFrameTops[2] + kFrameHeight + 20000));
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3571});
    EXPECT_EQ(GlyphOffset(), kAnchorAt);
    EXPECT_EQ(m_box->GetAnchorPlaceHolder(), m_glyph);
    EXPECT_TRUE(UndoSteps(Document()).empty());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    primary->SetLocked(false);
    ModelServices::SetAppAttributes(previous);
}

TEST_F(AttachPointTest, EscapeDuringTheDragLeavesTextAndStackAsTheyWere)
{
    const std::string before = Dump();
    const CPoint from = MarkerCentre();
    Harness().MoveTo(from);
    Harness().Settle();
    // Done by hand and not with DragMarkerTo, because Escape has to arrive between the press and
    // the release.
    Harness().Press(from);
    Harness().MoveTo(InFrame(0, 12, 1));
    Harness().MoveTo(InFrame(0, 14, 1));
    Harness().Settle();
    EXPECT_TRUE(PointerTool()->GetAttachPosition().HasPosition()) << "over text the drag has a place";
    CString status;
    ASSERT_TRUE(PointerTool()->GetStatusText(status));
    EXPECT_EQ(status, LoadResString(6914));
    Key(Qt::Key_Escape);
    // The button still comes up after Escape, and that release must not drop the glyph at the last
    // place.
    Harness().Release(InFrame(0, 14, 1));
    Harness().Settle();
    // PointerTool is null if the current tool is then of another kind; there is no attach place in
    // that case either, and the check passes.
    EXPECT_FALSE(PointerTool() && PointerTool()->GetAttachPosition().HasPosition());
    EXPECT_EQ(GlyphOffset(), kAnchorAt);
    EXPECT_TRUE(UndoSteps(Document()).empty());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
    // What is on the screen has to equal a fresh drawing, so no trace of the drag feedback may be
    // left.
    EXPECT_EQ(Harness().Grab(), Harness().FreshRender());
}

// Attached Properties from the page offers to detach: OK takes the object
// out of the text onto its page where the text showed it, one step, and it
// stays selected; Undo puts it back. Cancel with detach chosen changes
// nothing.
TEST_F(AttachPointTest, TheAttachedPropertiesDetachChoiceLeavesTheObjectWhereItStands)
{
    const std::string before = Dump();
    const int storyLength = Story()->size();
    const auto paperCorner = [this] {
        POINT corner{m_box->GetBBox(true).left, m_box->GetBBox(true).top};
        View().GetTileEngine()->GetObjectTransform(m_box, false).ApplyTo(corner);
        return corner;
    };
    // Kept in paper units, since the box goes from the text to a layer and its coordinates may
    // change with its parent while its place on paper must not.
    const POINT shown = paperCorner();
    const auto chooseDetach = [](QWidget& window) {
        auto* detach = window.findChild<QRadioButton*>(QStringLiteral("24639"));
        ASSERT_NE(detach, nullptr);
        EXPECT_TRUE(detach->isEnabled()) << "from the page the object may leave its text";
        detach->click();
    };
    // The answers are used in order: the first command gets Cancel, the second OK. Both choose
    // detach first, so the difference lies in the button alone.
    ScriptedDialogs scripted;
    scripted.AnswerCancel(chooseDetach);
    scripted.AnswerOK(chooseDetach);
    ASSERT_TRUE(View().OnCmdMsg(35453, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(GlyphOffset(), kAnchorAt);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());

    ASSERT_TRUE(View().OnCmdMsg(35453, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(scripted.GetRemaining(), 0);
    Harness().Settle();
    EXPECT_EQ(GlyphOffset(), -1) << "the placeholder left the text";
    EXPECT_EQ(Story()->size(), storyLength - 1);
    EXPECT_EQ(m_box->GetAnchorPlaceHolder(), nullptr);
    auto* layer = dynamic_cast<Layer*>(m_box->GetParent());
    ASSERT_NE(layer, nullptr) << "on a layer of the page";
    EXPECT_EQ(layer, View().GetPrimaryLayer(dynamic_cast<Spread*>(layer->GetSpread())));
    const POINT placed = paperCorner();
    EXPECT_NEAR(placed.x, shown.x, 2);
    EXPECT_NEAR(placed.y, shown.y, 2);
    EXPECT_EQ(UndoSteps(Document()), std::vector<std::u16string>{u"Edit Attached Object"});
    ASSERT_NE(View().GetSelection(), nullptr);
    ASSERT_EQ(View().GetSelection()->GetCount(), 1);
    EXPECT_EQ(View().GetSelection()->GetAt(0), m_box);

    Document().GetCmdStack()->Undo();
    Relay();
    EXPECT_EQ(GlyphOffset(), kAnchorAt);
    EXPECT_EQ(m_glyph->GetDrawObject(), m_box);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump());
}

} // namespace
