/*
 * Checks how frames, their text columns and the layout that chains them stay linked while frames
 * are added, removed, stored and read. A frame joins a layout and then gets its columns, and the
 * layout answers in both directions, from column to frame and from frame to index. Redraws and
 * wrap shapes also need the frame's place in a spread, so those tests move frames in and out of
 * one. The rest covers the code kept with a column, older column records and the story a layout
 * gets when it is read without one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../LayerTestSupport.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/ITextLoadContext.h"
#include "model/text/NoteLayout.h"
#include "model/text/StoryLayoutList.h"
#include "model/text/TextStoryFactory.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IDocument.h"
#include "platform/story/layout/CWrapShape.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/RoundTrip.h"

namespace {

// Frames of one layout, owned by the test until they join a tree.
struct Chain
{
    // Counted pointer to the layout; it is released when the chain goes out of scope.
    Kernel::CPtr<FrameLayout> layout{new FrameLayout};
    std::vector<Frame*> frames;
    // The frame joins the layout before it gets its one column. The tests rely on the result, that
    // column n belongs to frame n.
    Frame* Add()
    {
        auto* frame = new Frame;
        layout->AppendFrame(frame);
        frame->SetColumnCount(1);
        frames.push_back(frame);
        return frame;
    }
};

// ApplyTo changes its argument in place, so the point is taken by value and the moved copy
// returned.
CPoint Translated(const V2DLtGeneral& transform, CPoint point)
{
    transform.ApplyTo(point);
    return point;
}

} // namespace

TEST(StoryLayoutsTest, FramesPlaceTheirColumnsInChainOrder)
{
    Chain chain;
    Frame* first = chain.Add();
    Frame* third = chain.Add();
    auto* second = new Frame;
    // Goes in between the two frames already there. Its column is made only afterwards and must
    // still land at index 1, not at the end of the chain.
    chain.layout->InsertFrame(1, second);
    second->SetColumnCount(1);
    ASSERT_EQ(chain.layout->GetColumnCount(), 3);
    const Frame* expected[] = {first, second, third};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        Story::CColumn* column = chain.layout->GetColumn(c);
        EXPECT_EQ(column->GetFrame(), expected[c]);
        EXPECT_EQ(chain.layout->GetFrameForColumn(column), expected[c]);
        EXPECT_EQ(chain.layout->GetObjectForColumn(column, nullptr), expected[c]);
        EXPECT_EQ(chain.layout->IndexOfFrame(expected[c]), c);
        EXPECT_EQ(GetColumnTextObject(column), expected[c]);
    }
    // The overflow column belongs to the layout and to no frame, hence the -1.
    EXPECT_EQ(chain.layout->IndexOfFrameForColumn(chain.layout->GetOverflowColumn()), -1);
    Frame outside;
    // Index 5 lies past the three frames. The refusal must leave the frame untouched, since it is
    // a local that the layout must never come to hold.
    EXPECT_THROW(chain.layout->InsertFrame(5, &outside), std::out_of_range);
    EXPECT_EQ(outside.GetFrameLayout(), nullptr);

    // A frame that goes takes its columns out of the chain.
    delete second;
    EXPECT_EQ(chain.layout->GetFrameCount(), 2);
    // With the middle column gone, the third frame's column moves up from index 2 to 1.
    EXPECT_EQ(chain.layout->GetColumn(1)->GetFrame(), third);

    // Removing a frame that is not in the chain detaches only it.
    Frame stranger;
    chain.layout->RemoveFrame(&stranger);
    EXPECT_EQ(chain.layout->GetFrameCount(), 2);
    // A removed frame is no longer the layout's to delete, so the test deletes it below. Its
    // column leaves the chain with it, and one column remains.
    chain.layout->RemoveFrame(first);
    EXPECT_EQ(first->GetFrameLayout(), nullptr);
    EXPECT_EQ(chain.layout->GetColumnCount(), 1);
    delete first;
    // The layout deletes the frames it still holds that stand in no tree.
}

// A column starts with an empty code string for each of the seven placements. FindAnnotation gives
// a pointer into the column, so writing through it changes what is kept there.
TEST(StoryLayoutsTest, NewColumnsOfferTheSevenCodePlacementsAndCopiesKeepCode)
{
    ColumnProxy column;
    for (int placement : {6840, 6841, 6833, 6834, 6835, 6836, 6838}) {
        SCOPED_TRACE(placement);
        const CString* code = column.GetAnnotationPart().FindAnnotation(placement);
        ASSERT_TRUE(code);
        EXPECT_TRUE(code->IsEmpty());
    }
    // The count shows that there are no placements beyond those just looked up.
    EXPECT_EQ(column.GetAnnotationPart().GetAnnotations().GetCount(), 7);
    *column.GetAnnotationPart().FindAnnotation(6835) = CString(u"<b>");
    // Cloned through the engine's pointer type, yet the copy must be the program's class, or the
    // code would be lost.
    const Kernel::CPtr<Story::CColumn> copy = column.Clone();
    auto* proxy = dynamic_cast<ColumnProxy*>(copy.get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(*proxy->GetAnnotationPart().FindAnnotation(6835), CString(u"<b>"));
    EXPECT_EQ(proxy->GetAnnotationPart().GetAnnotations().GetCount(), 7);

    // Every factory row makes the program's class.
    EXPECT_TRUE(dynamic_cast<ColumnProxy*>(GetTextStoryFactory()->NewColumn().get()));
    // The counted pointer that the factory returns lives until the end of the statement, so the
    // object still exists when the cast looks at it.
    EXPECT_TRUE(dynamic_cast<FrameLayout*>(GetTextStoryFactory()->NewLayout().get()));
    EXPECT_TRUE(dynamic_cast<NoteLayout*>(GetTextStoryFactory()->NewNoteLayout().get()));
    // Asking for the engine's class by name must also give the program's class, which matters
    // wherever objects are created from a stored class name.
    std::unique_ptr<CObject> byEngineName(CRuntimeClass::FromName("Story::CColumn")->CreateObject());
    EXPECT_TRUE(dynamic_cast<ColumnProxy*>(byEngineName.get()));
}

// Three forms of the same column go through one Serialize: without a schema number, with 81 and
// with the current 82. The flow box survives in each, the code only in the last.
TEST(StoryLayoutsTest, ColumnRecordsOfEverySchemaRead)
{
    ColumnProxy written;
    written.SetFlowBox(CRect(10, 20, 300, 400));
    *written.GetAnnotationPart().FindAnnotation(6840) = CString(u"<hr>");
    // The engine column alone, as files before the column's schema hold it.
    const QByteArray engineOnly = ArchiveBytes([&](CArchive& ar) { written.Story::CColumn::Serialize(ar); });
    // Built by hand: the schema number, then the engine column. The qualified call skips the
    // override, so no code is written.
    const QByteArray schema81 = ArchiveBytes([&](CArchive& ar) {
        ar << LONG(81);
        written.Story::CColumn::Serialize(ar);
    });
    const QByteArray current = ArchiveBytes([&](CArchive& ar) { written.Serialize(ar); });
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool keepsCode;
    };
    for (const Case& c : {Case{"before schemas", engineOnly, false}, Case{"schema 81", schema81, false},
                          Case{"schema 82", current, true}}) {
        SCOPED_TRACE(c.name);
        ColumnProxy read;
        EXPECT_EQ(ArchiveLoad(c.bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
        EXPECT_EQ(read.GetFlowBox(), CRect(10, 20, 300, 400));
        // Older records carry no code, so the column keeps the empty string it was made with.
        EXPECT_EQ(*read.GetAnnotationPart().FindAnnotation(6840), c.keepsCode ? CString(u"<hr>") : CString());
    }
    QByteArray future = current;
    // The record begins with its schema, low byte first, so changing byte 0 turns 82 into 83, one
    // more than the reader knows.
    future[0] = char(83);
    EXPECT_EQ(ArchiveCause([&] {
                  ColumnProxy read;
                  ArchiveLoad(future, [&](CArchive& ar) { read.Serialize(ar); });
              }),
              CArchiveException::badSchema);
}

TEST(StoryLayoutsTest, FrameLayoutRoundTripGivesEachFrameItsColumns)
{
    Chain chain;
    chain.Add();
    chain.Add();
    // Marks the second column, so that columns read back in the wrong order would be noticed.
    chain.layout->GetColumn(1)->SetFlowBox(CRect(0, 0, 500, 600));
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(chain.layout.get()); });
    Kernel::CPtr<FrameLayout> read;
    EXPECT_EQ(ArchiveLoad(bytes,
                          [&](CArchive& ar) {
                              // ReadObject checks the class against the one given and returns a
                              // plain pointer, which the counted pointer takes over.
                              read = Kernel::CPtr<FrameLayout>(
                                  static_cast<FrameLayout*>(ar.ReadObject(RUNTIME_CLASS(FrameLayout))));
                          }),
              0);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->GetFrameCount(), 2);
    ASSERT_EQ(read->GetColumnCount(), 2);
    // The links are checked all the way round: frame to layout, frame to column and column back to
    // frame.
    for (int f = 0; f < 2; ++f) {
        SCOPED_TRACE(f);
        Frame* frame = read->GetFrame(f);
        EXPECT_EQ(frame->GetFrameLayout(), read.get());
        ASSERT_EQ(frame->GetTextColumns().size(), 1u);
        EXPECT_EQ(frame->GetTextColumns()[0].get(), read->GetColumn(f));
        EXPECT_EQ(read->GetColumn(f)->GetFrame(), frame);
    }
    EXPECT_EQ(read->GetColumn(1)->GetFlowBox(), CRect(0, 0, 500, 600));

    // A layout whose frames claim more columns than it holds is refused
    // (and the frame it read is not left behind).
    const QByteArray lying = ArchiveBytes([&](CArchive& ar) {
        // The record is put together in the order a layout reads it: schema, engine layout, frame
        // count, frames. The engine part comes from an empty layout and so brings no columns for
        // the frame to claim.
        Kernel::CPtr<FrameLayout> empty(new FrameLayout);
        Frame frame;
        VCFF::SerializeSchema(ar, 0, 0);
        empty->BaseLayout::Serialize(ar);
        ar.WriteCount(1);
        ar.WriteObject(&frame);
    });
    EXPECT_EQ(ArchiveCause([&] {
                  // Made inside the call, so that it is released while the exception passes
                  // through.
                  Kernel::CPtr<FrameLayout> refused(new FrameLayout);
                  ArchiveLoad(lying, [&](CArchive& ar) { refused->Serialize(ar); });
              }),
              CArchiveException::badIndex);
}

TEST(StoryLayoutsTest, RedrawingAColumnAreaReachesTheDocumentOnlyFromASpread)
{
    LayerTests::RedrawDocument document;
    std::unique_ptr<Spread> spread = LayerTests::MakeSpread(&document, 1);
    Chain chain;
    Frame* frame = chain.Add();
    Story::CColumn* column = chain.layout->GetColumn(0);

    // The frame stands in no spread yet, so there is no page area to report.
    chain.layout->InvalidateColumnArea(nullptr, 0, 0, column, CRect(0, 0, 100, 100));
    EXPECT_TRUE(document.m_areas.empty());

    spread->AppendChild(frame);
    frame->SetTransform(V2DLtGeneral(1, 0, 0, 1, 1000, 2000));
    // An empty rectangle is dropped even though the frame now stands in a spread.
    chain.layout->InvalidateColumnArea(nullptr, 0, 0, column, CRect());
    EXPECT_TRUE(document.m_areas.empty());
    chain.layout->InvalidateColumnArea(nullptr, 0, 0, column, CRect(0, 0, 100, 100));
    ASSERT_EQ(document.m_areas.size(), 1u);
    // The area arrives in spread coordinates: the frame's transform moves it by (1000, 2000), so
    // (0, 0, 100, 100) becomes (1000, 2000, 1100, 2100).
    EXPECT_EQ(document.m_areas[0], CRect(1000, 2000, 1100, 2100));
    EXPECT_EQ(document.m_hints.back(), SpreadRect::RedrawHint);

    // A note layout forwards to its owner.
    NoteLayout note(chain.layout.get());
    note.InvalidateColumnArea(nullptr, 0, 0, column, CRect(0, 0, 10, 10));
    EXPECT_EQ(document.m_areas.size(), 2u);
    EXPECT_EQ(note.GetObjectForColumn(column, nullptr), frame);
    // A note layout without an owner has nobody to ask and answers null.
    EXPECT_EQ(NoteLayout().GetObjectForColumn(column, nullptr), nullptr);
    // Takes the frame out of the spread's tree, which leaves it to the layout to delete.
    frame->Unlink();
}

TEST(StoryLayoutsTest, WrapShapesConvertBetweenFramesOfOneSpreadOnly)
{
    LayerTests::RedrawDocument document;
    std::unique_ptr<Spread> spread = LayerTests::MakeSpread(&document, 1);
    std::unique_ptr<Spread> other = LayerTests::MakeSpread(&document, 1);
    Chain chain;
    Frame* a = chain.Add();
    Frame* b = chain.Add();
    Story::CColumn* columnA = chain.layout->GetColumn(0);
    Story::CColumn* columnB = chain.layout->GetColumn(1);
    Kernel::CPtr<Story::CWrapShape> shape(new Story::CWrapShape);
    shape->SetRectangle(CRect(0, 0, 100, 50));
    shape->SetBorders(1, 2, 3, 4);

    // From a column to itself nothing needs converting, and the very same object comes back.
    EXPECT_EQ(chain.layout->GetConvertedWrapShape(columnA, columnA, shape.get()).get(), shape.get());
    // Two different columns whose frames stand in no spread have no common coordinates, so the
    // result is null.
    EXPECT_FALSE(chain.layout->GetConvertedWrapShape(columnA, columnB, shape.get()));

    spread->AppendChild(a);
    spread->AppendChild(b);
    a->SetTransform(V2DLtGeneral(1, 0, 0, 1, 1000, 0));
    b->SetTransform(V2DLtGeneral(1, 0, 0, 1, 5000, 300));
    const Kernel::CPtr<Story::CWrapShape> converted = chain.layout->GetConvertedWrapShape(columnA, columnB, shape.get());
    ASSERT_TRUE(converted);
    // The shape is given in the second column's frame and comes back in the first one's. The left
    // edge is 0 + 5000 - 1000 = 4000 and the top 0 + 300 - 0 = 300, with the size of 100 by 50
    // kept.
    EXPECT_EQ(converted->GetPolyPolygonBBox(), CRect(4000, 300, 4100, 350));
    EXPECT_EQ(converted->GetBorders(), CRect(1, 2, 3, 4));
    // The same rule stated without numbers: a point and its converted twin must meet at one place
    // in the world.
    EXPECT_EQ(Translated(b->GetWorldTransform(), shape->GetPoints()[0]),
              Translated(a->GetWorldTransform(), converted->GetPoints()[0]));

    b->Unlink();
    // Both frames still have transforms, but in different spreads, and that alone must stop the
    // conversion.
    other->AppendChild(b);
    EXPECT_FALSE(chain.layout->GetConvertedWrapShape(columnA, columnB, shape.get()));
    a->Unlink();
    b->Unlink();
}

namespace {

// Document and load context in one object, so that a session given the document can reach the
// story root and the warnings. The root is borrowed and stays null until a test sets it.
struct LoadingDocument : IDocument, ITextLoadContext
{
    void* QueryService(int) override { return nullptr; }
    Story::CRoot* GetLoadingStoryRoot() override { return root; }
    void AddLoadWarning(const CString& text) override { warnings.push_back(text); }
    Story::CRoot* root = nullptr;
    std::vector<CString> warnings;
};

// A story root that also keeps the list of layouts for each story, which lets the test see where a
// newly made story's layout was entered.
struct LayoutKeepingRoot : Story::CRoot, IStoryLayoutOwner
{
    StoryLayoutList& GetStoryLayouts() override { return layouts; }
    StoryLayoutList layouts;
};

} // namespace

TEST(StoryLayoutsTest, ALayoutReadWithoutItsStoryGetsTheRedPlaceholder)
{
    LayoutKeepingRoot root;
    LoadingDocument document;
    document.root = &root;
    Kernel::CPtr<FrameLayout> layout(new FrameLayout);
    VCClassPropertySession session(&document);
    VCClassProperty* node = session.GetRoot();
    // The properties come from a fresh layout that has no story, which is the state the reading
    // layout has to repair.
    ASSERT_TRUE(Kernel::CPtr<FrameLayout>(new FrameLayout)->GetProperties(node));
    ASSERT_TRUE(layout->SetProperties(node));

    ASSERT_EQ(document.warnings.size(), 1u);
    EXPECT_EQ(document.warnings[0], LoadResString(2337));
    ASSERT_TRUE(layout->GetStory());
    EXPECT_EQ(layout->GetStory()->GetText(), LoadResString(2338));
    // The placeholder must be a full member of the document: the root holds the story, and the
    // layout is listed under it.
    EXPECT_EQ(root.GetStoryCount(), 1);
    EXPECT_EQ(root.GetStory(0), layout->GetStory());
    ASSERT_EQ(root.layouts.GetLayouts(layout->GetStory()).size(), 1u);
    EXPECT_EQ(root.layouts.GetLayouts(layout->GetStory())[0].get(), layout.get());

    // Without a load context nothing is made.
    VCClassPropertySession bare;
    Kernel::CPtr<FrameLayout> other(new FrameLayout);
    ASSERT_TRUE(Kernel::CPtr<FrameLayout>(new FrameLayout)->GetProperties(bare.GetRoot()));
    ASSERT_TRUE(other->SetProperties(bare.GetRoot()));
    EXPECT_FALSE(other->GetStory());
}

TEST(StoryLayoutsTest, ColumnsAreNamedAfterTheirFrameAndKeepCodeInProperties)
{
    Chain chain;
    Frame* frame = chain.Add();
    frame->SetObjectID(CString(u"frame_7"));
    auto* column = dynamic_cast<ColumnProxy*>(chain.layout->GetColumn(0));
    ASSERT_TRUE(column);
    CString name;
    column->GetAnnotationPart().GetAnnotationOwnerDescription(name);
    // The name is built from the frame's object ID and the column's number, counted from 1 and
    // written with two digits.
    EXPECT_EQ(name, CString(u"Column frame_7_C01"));
    // The string still holds the previous name, so an empty result shows that a column without a
    // frame clears it.
    ColumnProxy loose;
    loose.GetAnnotationPart().GetAnnotationOwnerDescription(name);
    EXPECT_TRUE(name.IsEmpty());

    *column->GetAnnotationPart().FindAnnotation(6841) = CString(u"<!-- end -->");
    column->SetFlowBox(CRect(5, 6, 700, 800));
    // Read back through the engine's type, so the cast below shows that the stored form leads to
    // the program's class and its code.
    std::unique_ptr<Story::CColumn> read = PropertyRoundTrip<Story::CColumn>(*column, false);
    auto* proxy = dynamic_cast<ColumnProxy*>(read.get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetFlowBox(), CRect(5, 6, 700, 800));
    EXPECT_EQ(*proxy->GetAnnotationPart().FindAnnotation(6841), CString(u"<!-- end -->"));
}
