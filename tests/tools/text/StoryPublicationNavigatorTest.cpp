/*
 * Checks the navigator that connects places in a story with the frames showing them. The fixture
 * overfills the chain of frames with words of equal length, lays it out and only then makes the
 * navigator, so that expected offsets can be worked out by multiplication. Some tests go from an
 * offset to a frame or from a point on the paper to a column; others select a range or show a
 * frame and read the view's selection, tool and zoom. The last ones cover locked layers and page
 * numbering.
 */
#include "TextToolTestSupport.h"

#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/text/frames/ColumnProxy.h"
#include "platform/common/VCAttributesMgr.h"
#include "settings/AppAttributesMgr.h"
#include "tools/PanTool.h"
#include "tools/text/StoryPublicationNavigator.h"

using namespace TextToolTests;

namespace {

// Four words a line, twelve a frame: 40 words overflow the chain.
CString Words(int count)
{
    QString text;
    // The digit wraps at ten, so a word always takes six characters with its space, and word n
    // begins at n * 6.
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("word%1 ").arg(i % 10);
    return CString(text);
}

} // namespace

class StoryPublicationNavigatorTest : public TextToolTest
{
public:
    void SetUp() override
    {
        TextToolTest::SetUp();
        // 40 words make 240 characters: the three frames hold 0 to 71, 72 to 143 and 144 to 215,
        // and the rest from 216 on overflows.
        Story()->SetText(Words(40));
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        m_navigator = std::make_unique<StoryPublicationNavigator>(&Document(), &View());
    }
    Story::CColumn* ColumnOf(int frame) { return FrameAt(frame)->GetTextColumns().front().get(); }
    Story::CLogPos At(int offset) { return Story()->ToLogPos(offset); }

protected:
    std::unique_ptr<StoryPublicationNavigator> m_navigator;
};

TEST_F(StoryPublicationNavigatorTest, APlaceIsShownByTheFrameWhoseColumnHoldsIt)
{
    EXPECT_EQ(m_navigator->GetObjectAt(At(3)), FrameAt(0));
    // 12 * 6 + 3 = 75 is inside the first word of the second frame; 24 * 6 + 3 = 147 is the same
    // place in the third.
    EXPECT_EQ(m_navigator->GetObjectAt(At(12 * 6 + 3)), FrameAt(1));
    EXPECT_EQ(m_navigator->GetObjectAt(At(24 * 6 + 3)), FrameAt(2));
    // Asked for the story without a place, the navigator answers with the first frame of the
    // chain.
    EXPECT_EQ(m_navigator->FindStoryObject(Story()), FrameAt(0));
    EXPECT_EQ(m_navigator->GetStoryLayout(Story()), FrameAt(0)->GetFrameLayout());
}

TEST_F(StoryPublicationNavigatorTest, ARangeEndingInTheOverflowIsHidden)
{
    EXPECT_FALSE(m_navigator->IsRangeHidden(Story(), At(0), At(30)));
    // 36 * 6 - 1 = 215 is the last offset the third frame holds, so the range still shows; 38 * 6
    // = 228 lies in the overflow.
    EXPECT_FALSE(m_navigator->IsRangeHidden(Story(), At(0), At(36 * 6 - 1)));
    EXPECT_TRUE(m_navigator->IsRangeHidden(Story(), At(0), At(38 * 6)));
}

// After the point, FindNearestColumn takes the column to prefer and then the object to leave out;
// null means none.
TEST_F(StoryPublicationNavigatorTest, TheNearestColumnPrefersTheStartColumnAndOfEqualsTheLaterObject)
{
    // Inside the third frame.
    EXPECT_EQ(m_navigator->FindNearestColumn(kFrameLeft + 1000, kFrameTops[2] + 1000, nullptr, nullptr, false),
              ColumnOf(2));
    // Halfway between the first two: the one drawn later.
    const int between = (kFrameTops[0] + kFrameHeight + kFrameTops[1]) / 2;
    EXPECT_EQ(m_navigator->FindNearestColumn(kFrameLeft + 1000, between, nullptr, nullptr, false), ColumnOf(1));
    // A start column holding the point wins; one that does not yields.
    EXPECT_EQ(m_navigator->FindNearestColumn(kFrameLeft + 1000, kFrameTops[0] + 1000, ColumnOf(0), nullptr, false),
              ColumnOf(0));
    EXPECT_EQ(m_navigator->FindNearestColumn(kFrameLeft + 1000, kFrameTops[2] + 1000, ColumnOf(0), nullptr, false),
              ColumnOf(2));
    // Left out: the other object.
    EXPECT_EQ(m_navigator->FindNearestColumn(kFrameLeft + 1000, kFrameTops[2] + 1000, nullptr, FrameAt(2), false),
              ColumnOf(1));
}

TEST_F(StoryPublicationNavigatorTest, SelectingARangeFromAnotherToolGoesThroughThePointerToolToTheText)
{
    // With this tool in use no text is being edited, so SelectRange has to change tools before it
    // can set the range.
    Harness().UseTool(RUNTIME_CLASS(PanTool));
    ASSERT_TRUE(m_navigator->SelectRange(At(12 * 6), At(12 * 6 + 5)));
    Harness().Settle();
    EXPECT_EQ(Selected(), FrameAt(1));
    ASSERT_TRUE(Tool()) << "the frame's text tool edits the range";
    // Offsets 72 to 77 are the first word of the second frame without its space.
    EXPECT_EQ(AnchorOffset(), 12 * 6);
    EXPECT_EQ(CaretOffset(), 12 * 6 + 5);
    // The second frame is selected, yet the layout reported is the one reached through the first
    // frame.
    EXPECT_EQ(m_navigator->GetCurrentLayout(), FrameAt(0)->GetFrameLayout());
}

// With zoom to text on, showing a frame zooms to its box grown by a fifth
// on each side; with it off the zoom stays.
TEST_F(StoryPublicationNavigatorTest, ShowingAnObjectZoomsToItsBoxGrownByAFifthOnlyWhenAsked)
{
    const CRect box(kFrameLeft, kFrameTops[1], kFrameLeft + kFrameWidth, kFrameTops[1] + kFrameHeight);
    CRect grown = box;
    // InflateRect moves both sides, so a fifth each way makes a width of 1000 into 1400. The
    // further tenth each way for the loose box makes it 1680.
    grown.InflateRect(box.Width() / 5, box.Height() / 5);
    CRect loose = grown;
    loose.InflateRect(grown.Width() / 10, grown.Height() / 10);

    m_navigator->SetZoomToText(false);
    const double before = View().GetZoomFactor();
    ASSERT_TRUE(m_navigator->ShowObject(FrameAt(1)));
    Harness().Settle();
    EXPECT_EQ(Selected(), FrameAt(1));
    EXPECT_DOUBLE_EQ(View().GetZoomFactor(), before);

    m_navigator->SetZoomToText(true);
    ASSERT_TRUE(m_navigator->ShowObject(FrameAt(1)));
    Harness().Settle();
    const CRect shown = View().GetVisiblePaperRect();
    CRect both;
    // The intersection equals the grown box just when that box lies wholly within the visible
    // part.
    both.IntersectRect(shown, grown);
    EXPECT_EQ(both, grown) << "the grown box is in sight";
    // One direction is enough: the view and the box may differ in proportions, and the zoom can be
    // tight in only one of them.
    EXPECT_TRUE(shown.Width() < loose.Width() || shown.Height() < loose.Height()) << "and fills the view";
}

// The columns of frames on a locked layer are found only while "Edit All
// Layers" is set.
TEST_F(StoryPublicationNavigatorTest, ColumnsOnALockedLayerAreFoundOnlyWhenAllLayersAreEdited)
{
    auto* layer = dynamic_cast<Layer*>(FrameAt(2)->GetLayer());
    ASSERT_TRUE(layer && layer->GetInfo());
    // The model reads the setting through its services, as the program
    // installs them.
    VCAttributesMgr* installed = ModelServices::GetAppAttributes();
    // Without this swap the settings changed below might not be the ones the model reads. The
    // installed manager is put back at the end.
    ModelServices::SetAppAttributes(GetAppAttributes());
    CVariant previous;
    GetAppAttributes()->Get(CString(u"Edit All Layers"), previous);
    layer->GetInfo()->SetLocked(true);
    const int x = kFrameLeft + 1000, y = kFrameTops[2] + 1000;
    for (const int editAll : {0, 1}) {
        SCOPED_TRACE(editAll);
        GetAppAttributes()->Set(CString(u"Edit All Layers"), editAll);
        // While the setting is off the answer is null and not the second frame's column, so the
        // other frames of the chain are shut out too.
        Story::CColumn* found = m_navigator->FindNearestColumn(x, y, nullptr, nullptr, false);
        if (editAll)
            EXPECT_EQ(found, ColumnOf(2));
        else
            EXPECT_EQ(found, nullptr);
    }
    // The checks in the loop are EXPECTs, which do not leave the test on failure, so the lock, the
    // setting and the manager are restored either way.
    layer->GetInfo()->SetLocked(false);
    GetAppAttributes()->Set(CString(u"Edit All Layers"), previous);
    ModelServices::SetAppAttributes(installed);
    EXPECT_EQ(m_navigator->FindNearestColumn(x, y, nullptr, nullptr, false), ColumnOf(2));
}

// Through the base navigator: pages first, then master pages, then the
// pasteboard, as the lists of pages name them.
TEST_F(StoryPublicationNavigatorTest, StoryPagesAreNumberedPagesThenMastersThenPasteboard)
{
    DornelDoc& document = Document();
    const int pages = document.GetPageCount();
    const int masters = document.GetMasterSpreadCount();
    // Masters take the indices from pages up, and the pasteboard follows the last one. With a
    // single master, pages + 1 would already be the pasteboard's index and the two cases could not
    // be told apart.
    ASSERT_GE(masters, 2);
    // Makes a frame with a story of its own and places it after the labelled object, so the
    // story's page is that object's page. The layout is attached first, because the story is
    // reached through it.
    auto storyAfter = [&](const char16_t* label) {
        auto* frame = new Frame;
        frame->SetSize(CSize(kFrameWidth, kFrameHeight));
        frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
        frame->SetColumnCount(1);
        Harness().Site().Find(label)->InsertAfter(frame);
        frame->GetFrameLayout()->GetStory()->SetText(CString(u"Placed"));
        return frame->GetFrameLayout()->GetStory();
    };
    StoryNavigator& navigator = *m_navigator;
    const struct
    {
        const char16_t* label;
        int index;
    } cases[] = {{u"E", 1}, {u"K", 2}, {u"M1", pages + 1}, {u"P", pages + masters}};
    EXPECT_EQ(navigator.GetStoryPageIndex(Story()), 0);
    for (const auto& c : cases)
        EXPECT_EQ(navigator.GetStoryPageIndex(storyAfter(c.label)), c.index)
            << QString::fromUtf16(c.label).toStdString();
    // No story gives -1, which cannot be taken for the first page's 0.
    EXPECT_EQ(navigator.GetStoryPageIndex(nullptr), -1);
}
