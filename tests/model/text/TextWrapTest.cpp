#include <gtest/gtest.h>

#include "../SpreadListDocument.h"
#include "FrameTestSupport.h"
#include "support/TestShape.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/merge/InnerSpread.h"
#include "model/text/WrapShapeVisitor.h"
#include "model/text/frames/CurveFrame.h"
#include "model/text/frames/ShapedFrame.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/story/layout/CWrapShape.h"

using namespace FrameTests;

namespace {

constexpr int kPageWidth = 600000;
constexpr int kPageHeight = 800000;

// A document of one master and one page spread of two pages, the second
// of which shows the master; one two-column frame of text on that page.
class TextWrapTest : public ::testing::Test
{
protected:
    TextWrapTest()
    {
        m_pMaster = new Spread(&m_document, 0);
        m_document.InsertMasterSpread(m_pMaster, 0);
        m_pMaster->InsertPage(new Page(CRect(0, 0, kPageWidth, kPageHeight)), nullptr, -1);
        m_pPages = new Spread(&m_document, 0);
        m_document.InsertSpread(m_pPages, 0);
        m_pPages->InsertPage(new Page(CRect(0, 0, kPageWidth, kPageHeight)), nullptr, -1);
        m_pPages->InsertPage(new Page(CRect(kPageWidth, 0, 2 * kPageWidth, kPageHeight)), m_pMaster, -1);

        m_pFrame = m_chain.Add(2, CSize(300000, 200000));
        m_pFrame->SetTransform(V2DLtGeneral(1, 0, 0, 1, kFrameX, kFrameY));
        m_pPages->AddObject(m_pFrame, true);
        m_chain.Story()->SetText(Paragraphs(8));
        m_chain.layout->FullUpdate();
    }

    // A wrapping rectangle of the size at (x, y) in its spread's coordinates.
    static TestShape* Rectangle(int x, int y, int width, int height)
    {
        auto* shape = new TestShape(VCRect(0, 0, width, height));
        shape->SetTransform(V2DLtGeneral(1, 0, 0, 1, x, y));
        shape->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
        return shape;
    }
    std::vector<CRect> ShapeBoxes() const
    {
        std::vector<CRect> boxes;
        for (const auto& shape : m_pFrame->GetWrapShapes())
            boxes.push_back(shape->GetPolyPolygonBBox());
        return boxes;
    }
    std::vector<CRect> FirstColumnLines()
    {
        m_pFrame->Compose();
        std::vector<CRect> lines;
        for (const Story::CLinePart& line : m_pFrame->GetFirstColumn()->GetComposed()->lines)
            lines.push_back(line.GetLineRect());
        return lines;
    }

    static constexpr int kFrameX = kPageWidth + 100000;
    static constexpr int kFrameY = 100000;

    // Before the document: its spreads delete the frame while the layout lives.
    Linked m_chain;
    SpreadListDocument m_document;
    Spread* m_pMaster = nullptr;
    Spread* m_pPages = nullptr;
    Frame* m_pFrame = nullptr;
};

} // namespace

TEST_F(TextWrapTest, AnOverlappingRectanglePushesTheLinesOfTheColumnAside)
{
    const std::vector<CRect> before = FirstColumnLines();
    ASSERT_GE(before.size(), 6u);
    // Over the left part of the first column, three lines deep.
    m_pPages->AddObject(Rectangle(kFrameX, kFrameY, 60000, 3 * kLine), true);
    m_pPages->UpdateTextWrap(nullptr);
    ASSERT_EQ(ShapeBoxes(), (std::vector<CRect>{CRect(0, 0, 60000, 3 * kLine)}));
    for (const auto& column : m_pFrame->GetTextColumns())
        EXPECT_EQ(column->GetWrapShapes().size(), 1u);

    const std::vector<CRect> after = FirstColumnLines();
    ASSERT_GE(after.size(), 6u);
    const CRect shape(0, 0, 60000, 3 * kLine);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        CRect overlap;
        if (after[i].top < shape.bottom) {
            EXPECT_TRUE(before[i].left < shape.right);
            EXPECT_FALSE(overlap.IntersectRect(after[i], shape)) << after[i].left << " " << after[i].right;
            EXPECT_EQ(after[i].left, shape.right);
            EXPECT_EQ(after[i].right, before[i].right);
        } else {
            EXPECT_EQ(after[i].left, before[i].left);
            EXPECT_EQ(after[i].right, before[i].right);
        }
    }
    EXPECT_LT(after[0].top, shape.bottom);
    EXPECT_GE(after[5].top, shape.bottom);
}

// Every frame kind is found as a frame, also inside an inner spread; of the
// rest only what wraps is a shape, and never the inner spread holding it.
TEST_F(TextWrapTest, TheWalkFindsEveryFrameKindAndOnlyWrappingShapes)
{
    auto* shaped = new ShapedFrame;
    auto* curved = new CurveFrame;
    TestShape* plain = Rectangle(0, 0, 1000, 1000);
    plain->SetWrapOutlineRect(CRect(0, 0, 0, 0), 0, 0);
    TestShape* wrapping = Rectangle(0, 0, 1000, 1000);
    auto* inner = new InnerSpread(&m_document);
    inner->AppendChild(new Layer);
    inner->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
    auto* innerFrame = new ShapedFrame;
    TestShape* innerWrapping = Rectangle(0, 0, 1000, 1000);
    inner->GetNextLayer(nullptr)->AppendChild(innerFrame);
    inner->GetNextLayer(nullptr)->AppendChild(innerWrapping);
    for (DrawObject* object : std::initializer_list<DrawObject*>{shaped, curved, plain, wrapping, inner})
        m_pPages->AddObject(object, true);

    WrapShapeVisitor visitor(&m_document);
    visitor.VisitSpread(m_pPages);
    const Selection& frames = visitor.GetFrames();
    EXPECT_EQ(frames.GetCount(), 4);
    for (DrawObject* frame : std::initializer_list<DrawObject*>{m_pFrame, shaped, curved, innerFrame})
        EXPECT_TRUE(frames.Contains(frame));
    const Selection& shapes = visitor.GetWrapShapes();
    EXPECT_EQ(shapes.GetCount(), 2);
    EXPECT_TRUE(shapes.Contains(wrapping));
    EXPECT_TRUE(shapes.Contains(innerWrapping));
}

TEST_F(TextWrapTest, AddingAnObjectRecomputesTheWrapUnlessToldNotTo)
{
    m_pPages->AddObject(Rectangle(kFrameX, kFrameY, 60000, 30000), true);
    EXPECT_TRUE(m_pFrame->GetWrapShapes().empty());
    m_pPages->AddObject(Rectangle(kFrameX + 100000, kFrameY, 10000, 10000), false);
    EXPECT_EQ(ShapeBoxes().size(), 2u);
    // On a master, the pages that show it follow.
    m_pMaster->AddObject(Rectangle(150000, 120000, 40000, 30000), false);
    EXPECT_EQ(ShapeBoxes().size(), 3u);
}

TEST_F(TextWrapTest, InlineObjectsTheFrameItselfAndFramesWithWrapOffGetNoShape)
{
    // The frame wraps other text, but never its own.
    m_pFrame->SetWrapOutlineRect(CRect(0, 0, 0, 0), 2, 0);
    TestShape* inlined = Rectangle(kFrameX, kFrameY, 60000, 30000);
    Story::CGlyphPlaceHolder glyph;
    inlined->SetInlineAnchor(&glyph);
    m_pPages->AddObject(inlined, true);
    m_pPages->UpdateTextWrap(nullptr);
    EXPECT_TRUE(m_pFrame->GetWrapShapes().empty());
    inlined->SetInlineAnchor(nullptr);

    // The same object placed freely wraps; with "TextWrap" off, nothing does
    // and the columns drop the shapes they had.
    m_pPages->UpdateTextWrap(nullptr);
    EXPECT_EQ(ShapeBoxes().size(), 1u);
    m_pFrame->SetTextWrap(false);
    m_pPages->UpdateTextWrap(nullptr);
    EXPECT_TRUE(m_pFrame->GetWrapShapes().empty());
    EXPECT_TRUE(m_pFrame->GetFirstColumn()->GetWrapShapes().empty());
}

TEST_F(TextWrapTest, MasterObjectsWrapPageFramesAtThePagePlacement)
{
    // In master coordinates: 150,000 across and 120,000 down the page,
    // which is the frame's 50,000 and 20,000 on the second page.
    m_pMaster->AddObject(Rectangle(150000, 120000, 40000, 30000), true);
    m_pPages->UpdateTextWrap(nullptr);
    EXPECT_EQ(ShapeBoxes(), (std::vector<CRect>{CRect(50000, 20000, 90000, 50000)}));

    // A change on the master reaches the page spreads that use it.
    m_pMaster->AddObject(Rectangle(110000, 110000, 10000, 10000), true);
    m_pMaster->UpdateTextWrap(nullptr);
    EXPECT_EQ(ShapeBoxes(),
              (std::vector<CRect>{CRect(50000, 20000, 90000, 50000), CRect(10000, 10000, 20000, 20000)}));

    // A master layer that is hidden shows nothing to wrap around.
    m_pPages->GetNextLayer()->GetInfo()->SetVisible(false);
    m_pPages->UpdateTextWrap(nullptr);
    EXPECT_TRUE(m_pFrame->GetWrapShapes().empty());
}

namespace {

// Facing pages with one master spread of two pages under each whole spread,
// the spreads laid out down the document.
class DoubleMasterModel : public DocModel
{
public:
    bool IsFacing() const override { return true; }
    bool IsDoubleMasterPage() const override { return m_bDouble; }
    V2DLtTranslate GetSpreadTranslation(int spreadNumber) const override
    {
        return V2DLtTranslate(0, 5000.0 * (spreadNumber + 1));
    }
    bool m_bDouble = true;
};

} // namespace

// A double master lies under the whole spread: its right page's objects
// wrap frames on the right page where they show, not one page further.
TEST_F(TextWrapTest, ADoubleMasterWrapsFramesUnderTheWholeSpread)
{
    DoubleMasterModel model;
    m_document.m_pDocModel = &model;
    m_pMaster->InsertPage(new Page(CRect(kPageWidth, 0, 2 * kPageWidth, kPageHeight)), nullptr, -1);
    // On the master's right page, 150,000 across and 120,000 down it.
    m_pMaster->AddObject(Rectangle(kPageWidth + 150000, 120000, 40000, 30000), true);
    m_pPages->UpdateTextWrap(nullptr);
    // Drawn at the inverse of the spread's offset (5,000 up).
    EXPECT_EQ(ShapeBoxes(), (std::vector<CRect>{CRect(50000, 15000, 90000, 45000)}));

    // A single master per page goes to the page's corner, far off the frame.
    model.m_bDouble = false;
    m_pPages->UpdateTextWrap(nullptr);
    EXPECT_TRUE(ShapeBoxes().empty());
    m_document.m_pDocModel = nullptr;
}

TEST_F(TextWrapTest, AFrameOnAMasterWrapsAroundTheMastersObjects)
{
    Linked other;
    Frame* frame = other.Add(1, CSize(200000, 100000));
    m_pMaster->AddObject(frame, true);
    m_pMaster->AddObject(Rectangle(10000, 10000, 20000, 20000), true);
    m_pMaster->UpdateTextWrap(nullptr);
    ASSERT_EQ(frame->GetWrapShapes().size(), 1u);
    EXPECT_EQ(frame->GetFirstColumn()->GetWrapShapes().size(), 1u);
    // The page frame lies far from the master object's place on its page.
    EXPECT_TRUE(m_pFrame->GetWrapShapes().empty());
    // The layout deletes the frame once it stands in no tree.
    frame->Unlink();
}

TEST_F(TextWrapTest, AMasterObjectWrapsATurnedFrameAsIfItLayOnThePage)
{
    // A quarter turn about the frame's origin, at the second page's centre.
    m_pFrame->SetTransform(V2DLtGeneral(0, 1, -1, 0, kPageWidth + kPageWidth / 2, kPageHeight / 2));
    m_pMaster->AddObject(Rectangle(0, 0, kPageWidth, kPageHeight), true);
    m_pPages->UpdateTextWrap(nullptr);
    const std::vector<CRect> fromMaster = ShapeBoxes();
    ASSERT_EQ(fromMaster.size(), 1u);

    // The same rectangle placed on the page itself.
    Tree* onMaster = m_pMaster->GetNextLayer()->GetLastChild();
    onMaster->Unlink();
    delete onMaster;
    m_pPages->AddObject(Rectangle(kPageWidth, 0, kPageWidth, kPageHeight), true);
    m_pPages->UpdateTextWrap(nullptr);
    EXPECT_EQ(ShapeBoxes(), fromMaster);
}
