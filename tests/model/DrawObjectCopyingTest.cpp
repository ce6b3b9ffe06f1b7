// Copying through the document's property form, picture replacement,
// frame fitting and the attribute transforms of lines and borders.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/FrameContentFit.h"
#include "model/IDornelDoc.h"
#include "model/NeighbourTestSupport.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/resources/ResourceHelpers.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "support/TestShape.h"

using namespace NeighbourTest;

namespace {

// A site document as the model sees it: the views' broadcast, the kernel's
// document interface (export names, progress) and the archive's document.
class CopyTestDocument : public CDocument, public IDornelDoc, public IDocument
{
public:
    // The tests attach no views, so the broadcast has nothing to reach.
    void UpdateAllViews(CView*, LONG, CObject*) override {}
    void RepairWebDirectories(DrawObject*) override {}
    // Only the export-name registry is offered; a request for another service gets null. The
    // pointer travels as void*, so the receiver has to cast it back to HtmlIdAllocator.
    void* QueryService(int number) override { return number == ExportNameRegistry ? &m_names : nullptr; }
    void StepProgress() override { ++m_steps; }

    HtmlIdAllocator m_names;
    // Counts the progress steps, which lets a test tell whether an operation ran through the
    // document.
    int m_steps = 0;
};

// A kind whose class the property reader cannot find by name.
class UnregisteredKind : public DrawObject
{
    DECLARE_SERIAL(UnregisteredKind)
};
IMPLEMENT_SERIAL(UnregisteredKind, DrawObject, VERSIONABLE_SCHEMA | 10)

std::string Xml(DrawObject* object)
{
    // The object is written under its runtime class name in a fresh session, so equal strings mean
    // that class and property form agree. The object must not be null, since its class name is
    // read first.
    VCClassPropertySession pass;
    pass.GetRoot()->PutObject(object->GetRuntimeClassName(), object);
    return VCPropertyXml::Write(*pass.GetRoot()).toStdString();
}

// An object on the first layer of a spread of the document.
class OnSpread : public ::testing::Test
{
protected:
    // Hands the object to the spread's first layer and returns the same pointer, so a test can
    // create, place and keep it in one expression. The layer must already exist once the spread is
    // constructed.
    DrawObject* Place(DrawObject* object)
    {
        m_spread.GetFirstChild()->AppendChild(object);
        return object;
    }

    // The document is declared before the spread, which takes its address on construction. Members
    // are destroyed in reverse order, so the spread goes while its document is still alive.
    CopyTestDocument m_document;
    Spread m_spread{&m_document, 0};
};

using DuplicateThroughDocumentTest = OnSpread;

TEST_F(DuplicateThroughDocumentTest, CopiesThroughTheDocumentsPass)
{
    // Null comes back in two cases: there is no object to copy, or neither the argument nor the
    // object itself supplies a document.
    EXPECT_EQ(DrawObject::DuplicateThroughDocument(&m_document, nullptr), nullptr);
    DrawObject loose;
    EXPECT_EQ(DrawObject::DuplicateThroughDocument(nullptr, &loose), nullptr);

    DrawObject* object = Place(new DrawObject);
    object->SetObjectID(u"obj_12");
    object->SetLabel(u"Logo");
    VorelGDI::CFillSolid red(0x0000FF);
    object->SetBrushFill(&red);
    // The child gives the pass a second object to step over and puts nested content into the form
    // that is compared below.
    object->AppendChild(new DrawObject);

    // Without a document the object's own is used.
    std::unique_ptr<DrawObject> copy(DrawObject::DuplicateThroughDocument(nullptr, object));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), object);
    EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(DrawObject));
    // The copy is not inserted beside the original. It has no parent, and the caller has to place
    // or delete it.
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(Xml(copy.get()), Xml(object));
    // The pass ran over the document: both objects stepped its progress, and
    // the names of what it read are known to the export-name registry.
    EXPECT_GE(m_document.m_steps, 2);
    const HtmlIdCounter* counter = m_document.m_names.FindCounter(u"obj_");
    ASSERT_NE(counter, nullptr);
    // The name obj_12 is split into the prefix obj_ and the number 12, so the next free number is
    // 13.
    EXPECT_EQ(counter->GetNextNumber(), 13);
}

TEST_F(DuplicateThroughDocumentTest, AnObjectThatReadsBackNothingIsAnInvalidArgument)
{
    DrawObject* object = Place(new UnregisteredKind);
    // A failed read is reported by an exception, unlike a null object or a lacking document, which
    // only give null.
    EXPECT_THROW(DrawObject::DuplicateThroughDocument(&m_document, object), CInvalidArgException);
}

TEST_F(DuplicateThroughDocumentTest, SelectionDuplicateIntoCopiesEveryObjectInOrder)
{
    DrawObject* first = Place(new DrawObject);
    first->SetLabel(u"First");
    DrawObject* second = Place(new DrawObject);
    second->SetLabel(u"Second");
    Selection selection(&m_document);
    // The objects are selected in the opposite order to their placement on the layer, so the
    // result shows which order is followed: that of the selection.
    selection.AddObject(second);
    selection.AddObject(first);

    // The target selection starts out filled. Its old entry has to be dropped, giving a count of 2
    // and not 3, and only the entry may go: this object lives on the stack and must not be
    // deleted.
    DrawObject stale;
    Selection copies;
    copies.AddObject(&stale);
    selection.DuplicateInto(copies);
    ASSERT_EQ(copies.GetCount(), 2);
    // The target was built without a document and takes over that of the source selection.
    EXPECT_EQ(copies.GetDocument(), &m_document);
    // The copies belong to the caller, so the test takes ownership of both.
    std::unique_ptr<DrawObject> a(copies.GetAt(0));
    std::unique_ptr<DrawObject> b(copies.GetAt(1));
    EXPECT_EQ(Str(a->GetLabel()), "Second");
    EXPECT_EQ(Str(b->GetLabel()), "First");
    EXPECT_NE(a.get(), second);
    EXPECT_NE(b.get(), first);
    EXPECT_FALSE(copies.Contains(&stale));
}

TEST_F(DuplicateThroughDocumentTest, DecorationsAreCopiedInsideAndOutsideADocument)
{
    DrawObject decoration;
    decoration.SetLabel(u"Glow");
    decoration.SetObjectID(u"obj_40");

    DrawObject* object = Place(new DrawObject);
    object->SetFrontDecoration(&decoration);
    object->SetBackDecoration(&decoration);
    // The count is read after the decorations are set, so any steps taken while setting them are
    // not credited to Clone.
    const int stepsBefore = m_document.m_steps;
    std::unique_ptr<DrawObject> copy(object->Clone());
    ASSERT_NE(copy->GetFrontDecoration(), nullptr);
    ASSERT_NE(copy->GetBackDecoration(), nullptr);
    EXPECT_NE(copy->GetFrontDecoration(), object->GetFrontDecoration());
    EXPECT_EQ(Xml(copy->GetFrontDecoration()), Xml(object->GetFrontDecoration()));
    // The copies went through the document's pass.
    EXPECT_GT(m_document.m_steps, stepsBefore);
    ASSERT_NE(m_document.m_names.FindCounter(u"obj_"), nullptr);
    // The decoration is called obj_40, so reading it back during the clone moves the counter for
    // obj_ to 41.
    EXPECT_EQ(m_document.m_names.FindCounter(u"obj_")->GetNextNumber(), 41);

    // A decoration the property form cannot carry is copied by its class.
    UnregisteredKind unreadable;
    object->SetFrontDecoration(&unreadable);
    // DuplicateThroughDocument throws for this kind, as an earlier test shows. Clone must not let
    // that exception out or lose the decoration; it has to fall back to another way of copying.
    std::unique_ptr<DrawObject> second(object->Clone());
    ASSERT_NE(second->GetFrontDecoration(), nullptr);
    EXPECT_EQ(second->GetFrontDecoration()->GetRuntimeClass(), RUNTIME_CLASS(UnregisteredKind));

    // An object of no document still keeps its decorations when copied.
    DrawObject loose;
    loose.SetBackDecoration(&decoration);
    // With no document on either side DuplicateThroughDocument would give null, so here too the
    // decoration needs the way that works without one.
    std::unique_ptr<DrawObject> looseCopy(loose.Clone());
    ASSERT_NE(looseCopy->GetBackDecoration(), nullptr);
    EXPECT_EQ(Str(looseCopy->GetBackDecoration()->GetLabel()), "Glow");
}

TEST(DrawObjectPassTest, AnObjectCanBeWrittenWithoutItsChildren)
{
    DrawObject parent;
    parent.SetLabel(u"Group");
    auto* child = new DrawObject;
    // The grandchild gives the child something to write, without which the last check of this test
    // could not succeed.
    child->AppendChild(new DrawObject);
    parent.AppendChild(child);

    VCClassPropertySession pass;
    // The exemption holds for one object, identified by its address, and must be set before that
    // object's properties are collected.
    pass.SetChildlessObject(&parent);
    IClassProperty* childless = pass.GetRoot()->AddChild(u"a");
    parent.GetProperties(childless);
    // Children are written under _item, so its absence shows that they were left out, while the
    // label below shows that the object's own properties were not.
    EXPECT_EQ(childless->FindChild(u"_item"), nullptr);
    EXPECT_EQ(Str(StringValue(childless, u"Label")), "Group");
    // Another object of the same pass keeps its children.
    IClassProperty* whole = pass.GetRoot()->AddChild(u"b");
    child->GetProperties(whole);
    EXPECT_NE(whole->FindChild(u"_item"), nullptr);
}

TEST(DrawObjectPassTest, ArchivesStepTheDocumentsProgressAndRecordNames)
{
    CopyTestDocument document;
    DrawObject object;
    object.SetObjectID(u"obj_7");
    object.AppendChild(new DrawObject);
    // The archive is opened with the document attached; the drawables find the progress counter
    // through it.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&object); }, &document);
    // One step for each drawable stored.
    EXPECT_EQ(document.m_steps, 2);
    // Storing steps the progress but records no names. Only reading brings names into the
    // document.
    EXPECT_EQ(document.m_names.GetCounterCount(), 0);

    const std::unique_ptr<DrawObject> read = ArchiveReadObject<DrawObject>(bytes, &document);
    ASSERT_NE(read, nullptr);
    // Reading steps once for each of the two drawables as well, on top of the two steps from
    // storing: 2 + 2 = 4.
    EXPECT_EQ(document.m_steps, 4);
    ASSERT_NE(document.m_names.FindCounter(u"obj_"), nullptr);
    EXPECT_EQ(document.m_names.FindCounter(u"obj_")->GetNextNumber(), 8);
}

TEST(DrawObjectPassTest, BrushShadesSurviveReading)
{
    // Here none selects the fill class, shade is the value set and read is the value expected
    // after the round trip. Both signs are covered, and so is a full -100 on a none fill.
    struct Case
    {
        bool none;
        int shade;
        int read;
    };
    // A none fill with a shade is what shades a picture: it is kept.
    for (const Case c : {Case{false, -30, -30}, Case{true, 40, 40}, Case{true, -100, -100}}) {
        SCOPED_TRACE(c.shade);
        DrawObject object;
        // The two new expressions have different pointer types, so one is cast to the common base
        // to give the conditional a single type.
        std::unique_ptr<VorelGDI::CFill> fill(c.none ? static_cast<VorelGDI::CFill*>(new VorelGDI::CFillNone)
                                                     : new VorelGDI::CFillSolid(0x00FF00));
        fill->SetShade(c.shade);
        object.SetBrushFill(fill.get());
        Pass writing;
        IClassProperty* node = writing.Root()->AddChild(u"o");
        object.GetProperties(node);
        // Writing and reading use separate passes: the second is made from the finished content of
        // the first, and the object is read from the node of the same name.
        Pass reading = writing.CopyForReading(false);
        // A fresh object receives the properties, so the fill checked below can only have come
        // from what was read.
        DrawObject back;
        ASSERT_TRUE(back.SetProperties(reading.Root()->FindChild(u"o")));
        ASSERT_NE(back.GetBrushFill(), nullptr);
        // Both halves must survive together: a none fill has to stay none and still keep its shade
        // of 40, not be dropped as empty or turned into a solid fill.
        EXPECT_EQ(back.GetBrushFill()->IsNone(), c.none);
        EXPECT_EQ(back.GetBrushFill()->GetShade(), c.read);
    }
}

// ---------------------------------------------------------------- pictures

TEST(PictureReplacementTest, WithoutAPictureKindForTheResourceNothingIsReplaced)
{
    // The static function gives null for a null resource, whereas MakePictureObjectForResource
    // below answers null with an empty picture frame. Callers have to choose between the two on
    // purpose.
    EXPECT_EQ(DrawObject::CreatePictureObjectForResource(nullptr), nullptr);
    // A plain file resource has no picture kind.
    Kernel::CPtr<VorelGDI::DocResource> file(new VorelGDI::DocResource);
    EXPECT_EQ(DrawObject::CreatePictureObjectForResource(file.get()), nullptr);

    DrawObject object;
    object.SetObjectID(u"pic");
    object.SetTransform(V2DLtGeneral(V2DLtTranslate(100, 200)));
    // The whole property form is kept for comparison, so a replacement that fails halfway, after
    // touching the name or the transform, would show.
    const std::string before = Xml(&object);
    // Without a resource the empty picture frame stands in.
    const std::unique_ptr<DrawObject> empty(object.MakePictureObjectForResource(nullptr));
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty->GetRuntimeClass()->m_lpszClassName, "PictureObject");
    EXPECT_EQ(object.ReplaceResource(file.get()), nullptr);
    EXPECT_EQ(Xml(&object), before);
}

TEST(PictureReplacementTest, ABitmapResourceMakesABitmapPictureHoldingIt)
{
    Kernel::CPtr<VorelGDI::BitmapResource> bitmap(new VorelGDI::BitmapResource);
    const std::unique_ptr<DrawObject> picture(DrawObject::CreatePictureObjectForResource(bitmap.get()));
    ASSERT_NE(picture, nullptr);
    EXPECT_STREQ(picture->GetRuntimeClass()->m_lpszClassName, "BitmapObject");
    EXPECT_TRUE(picture->CanAcceptResource(bitmap.get()));
    // The picture refers to the very resource it was given, not to a duplicate of it.
    EXPECT_EQ(GetObjectResource(picture.get()), bitmap.get());
}

// ---------------------------------------------------------------- frame fitting

TEST(FrameContentFitTest, AlignmentFlagsOfEachFrameAlignment)
{
    // Each value joins a vertical bit (0x10, 0x20, 0x40) with a horizontal one (0x01, 0x02, 0x04),
    // and the index is row * 3 + column. Index 5 is row 1, column 2: 0x20 + 0x04 = 36.
    const int expected[] = {17, 18, 20, 33, 34, 36, 65, 66, 68};
    for (int alignment = 0; alignment < 9; ++alignment)
        EXPECT_EQ(AlignmentIndexToFlags(alignment), expected[alignment]) << alignment;
    // Indexes outside 0 to 8 give no bits, and no bits give index -1 below, so an unset alignment
    // stays unset both ways.
    EXPECT_EQ(AlignmentIndexToFlags(-1), 0);
    EXPECT_EQ(AlignmentIndexToFlags(9), 0);
    for (int alignment = 0; alignment < 9; ++alignment)
        EXPECT_EQ(AlignmentFlagsToIndex(expected[alignment]), alignment);
    // Two horizontal bits, a lone axis and nothing have no index.
    for (const int flags : {0, 0x13, 0x01, 0x40, 0x88})
        EXPECT_EQ(AlignmentFlagsToIndex(flags), -1) << flags;
}

// A frame whose content is 72000 by 36000 units; the natural size of the
// base is two inches square (144000 by 144000).
std::unique_ptr<DrawObject> Frame()
{
    auto frame = std::make_unique<DrawObject>();
    frame->SetIsFrameObject(true);
    // This size is what the scale multiplies. A content twice as wide as high under a square
    // natural size makes the two scale factors differ, so mixing up the axes changes the results.
    frame->SetSize(CSize(72000, 36000));
    return frame;
}

// The tables below fill this struct by position, so the order of the members must not change
// without changing them too.
struct Flags
{
    bool noScale, stretch, min, max;
};

// All four flags are compared, not just the expected one, so a fit that leaves an earlier mode
// switched on fails.
void ExpectFlags(const DrawObject& frame, Flags flags)
{
    EXPECT_EQ(frame.GetNoScale(), flags.noScale);
    EXPECT_EQ(frame.GetStretchToFit(), flags.stretch);
    EXPECT_EQ(frame.GetScaleToFitMin(), flags.min);
    EXPECT_EQ(frame.GetScaleToFitMax(), flags.max);
}

TEST(FrameContentFitTest, EachFitScalesTheContentAndSetsItsFlag)
{
    const CRect wide(0, 0, 288000, 144000);
    struct Case
    {
        const char* name;
        // A lambda without captures converts to this pointer type, which lets one table drive fits
        // with different signatures.
        void (*fit)(DrawObject*, const CRect&);
        double sx, sy;
        Flags flags;
    };
    // Scales are target size over content size. Natural: 144000 / 72000 = 2 and 144000 / 36000 =
    // 4. The frame is 2 and 1 times the natural size; max takes the larger, so 288000 square gives
    // 4 and 8, and min takes the smaller, giving 2 and 4. Stretch treats the axes separately:
    // 288000 / 72000 and 144000 / 36000 are both 4.
    const Case cases[] = {
        // Back to 144000 by 144000.
        {"natural",
         [](DrawObject* f, const CRect& r) { FitPictureNoScale(f, r); },
         2,
         4,
         {true, false, false, false}},
        // Fills the wide frame: 288000 by 288000.
        {"max",
         [](DrawObject* f, const CRect& r) { FitPictureProportional(f, r, true); },
         4,
         8,
         {false, false, false, true}},
        // Fits inside it: 144000 by 144000.
        {"min",
         [](DrawObject* f, const CRect& r) { FitPictureProportional(f, r, false); },
         2,
         4,
         {false, false, true, false}},
        {"stretch",
         [](DrawObject* f, const CRect& r) { FitPictureStretch(f, r); },
         4,
         4,
         {false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new frame, so no flag, scale or clip is inherited from the case
        // before.
        std::unique_ptr<DrawObject> frame = Frame();
        c.fit(frame.get(), wide);
        EXPECT_DOUBLE_EQ(frame->GetScale().GetX(), c.sx);
        EXPECT_DOUBLE_EQ(frame->GetScale().GetY(), c.sy);
        ExpectFlags(*frame, c.flags);
        // Without a clip of its own the content is clipped to the frame.
        ASSERT_TRUE(frame->HasClipArea());
        EXPECT_EQ(CRect(frame->GetClipArea().GetBBox()), wide);
    }
}

TEST(FrameContentFitTest, AFrameKeepsItsOwnClipAndAnEmptyContentKeepsItsScale)
{
    std::unique_ptr<DrawObject> frame = Frame();
    V2DCurve ellipse;
    ellipse.AddRect(RECT{10, 10, 500, 500});
    V2DPolyCurve clip;
    clip.AddCurve(ellipse);
    // The clip lies well inside the 1000-unit target, so replacing it with the frame's rectangle
    // would change its box. The false argument marks it as not coming from the wrap, and the fit
    // must keep that mark too.
    frame->SetClipArea(clip, false);
    FitPictureStretch(frame.get(), CRect(0, 0, 1000, 1000));
    EXPECT_EQ(CRect(frame->GetClipArea().GetBBox()), CRect(10, 10, 500, 500));
    EXPECT_FALSE(frame->IsClipFromWrap());

    // This object gets no size, so there is nothing to divide by when a scale is worked out. The
    // scale of 3 therefore stays, while the chosen mode is still recorded.
    DrawObject empty;
    empty.SetScale(V2DLtScale(3, 3));
    FitPictureProportional(&empty, CRect(0, 0, 1000, 1000), true);
    EXPECT_DOUBLE_EQ(empty.GetScale().GetX(), 3);
    EXPECT_TRUE(empty.GetScaleToFitMax());
}

TEST(FrameContentFitTest, AFrameWithoutWidthOrHeightKeepsTheContentsScale)
{
    // A scale of zero would collapse the content beyond recovery.
    struct Case
    {
        const char* name;
        void (*fit)(DrawObject*, const CRect&);
        CRect rect;
        Flags flags;
    };
    // One missing dimension is enough to keep the scale. In the max case without height the width
    // would still give a usable ratio, 500 / 144000, yet neither axis changes.
    const Case cases[] = {
        {"min, no width",
         [](DrawObject* f, const CRect& r) { FitPictureProportional(f, r, false); },
         CRect(0, 0, 0, 500),
         {false, false, true, false}},
        {"min, no height",
         [](DrawObject* f, const CRect& r) { FitPictureProportional(f, r, false); },
         CRect(0, 0, 500, 0),
         {false, false, true, false}},
        {"max, no height",
         [](DrawObject* f, const CRect& r) { FitPictureProportional(f, r, true); },
         CRect(0, 0, 500, 0),
         {false, false, false, true}},
        {"stretch, no width",
         [](DrawObject* f, const CRect& r) { FitPictureStretch(f, r); },
         CRect(0, 0, 0, 500),
         {false, true, false, false}},
        {"stretch, no height",
         [](DrawObject* f, const CRect& r) { FitPictureStretch(f, r); },
         CRect(0, 0, 500, 0),
         {false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<DrawObject> frame = Frame();
        // Different factors on the two axes reveal a change to either one as well as a swap.
        frame->SetScale(V2DLtScale(2, 3));
        c.fit(frame.get(), c.rect);
        EXPECT_DOUBLE_EQ(frame->GetScale().GetX(), 2);
        EXPECT_DOUBLE_EQ(frame->GetScale().GetY(), 3);
        // The mode is set although no scale could be computed, so the flags alone do not prove
        // that the content was resized.
        ExpectFlags(*frame, c.flags);
    }
}

TEST(FrameContentFitTest, AligningMovesTheContentAndLeavesTheFrame)
{
    const CRect wide(0, 0, 288000, 144000);
    // Here x and y are the expected shifts. The spare room is 288000 - 144000 = 144000 across and
    // 144000 - 72000 = 72000 down: index 4 takes half of each, index 8 all of it. Index -1 becomes
    // flags 0 and moves nothing.
    struct Case
    {
        int alignment;
        LONG x, y;
    };
    // Content 144000 by 72000 (Size at scale 2) in the wide frame.
    for (const Case c : {Case{0, 0, 0}, Case{4, 72000, 36000}, Case{8, 144000, 72000}, Case{-1, 0, 0}}) {
        SCOPED_TRACE(c.alignment);
        std::unique_ptr<DrawObject> frame = Frame();
        // The object starts away from the origin, so the shift has to be added to the existing
        // transform and not replace it.
        frame->SetTransform(V2DLtGeneral(V2DLtTranslate(1000, 2000)));
        frame->SetScale(V2DLtScale(2, 2));
        V2DCurve box;
        box.AddRect(wide);
        V2DPolyCurve clip;
        clip.AddCurve(box);
        frame->SetClipArea(clip, true);
        frame->SetRotationCentre(CPoint(500, 600));
        AlignPictureInFrame(frame.get(), wide, AlignmentIndexToFlags(c.alignment));

        // The content's origin lands at the aligned place.
        double x = 0;
        double y = 0;
        // Map changes its arguments in place, so the origin goes in and its position on the page
        // comes out.
        frame->GetTransform().GetMatrix().Map(x, y);
        EXPECT_DOUBLE_EQ(x, 1000 + c.x);
        EXPECT_DOUBLE_EQ(y, 2000 + c.y);
        // The frame's clip and rotation centre stay where they were on the page.
        double cx = frame->GetClipArea().GetBBox().left;
        double cy = frame->GetClipArea().GetBBox().top;
        // The clip is held in the object's own coordinates, so it must move back by as much as the
        // transform moves forward. For index 4 its left edge becomes -72000, and 1000 + 72000 -
        // 72000 is again 1000.
        frame->GetTransform().GetMatrix().Map(cx, cy);
        EXPECT_DOUBLE_EQ(cx, 1000);
        EXPECT_DOUBLE_EQ(cy, 2000);
        // The rotation centre is compensated in the same way: for index 4 it becomes (500 - 72000,
        // 600 - 36000), that is (-71500, -35400).
        EXPECT_EQ(frame->GetRotationCentre(), CPoint(500 - c.x, 600 - c.y));
    }
}

// Content 144000 by 72000 (Size at scale 2): where it lies in the frame, by
// the tolerances of the test (centre within 2 units, an edge within 1).
TEST(FrameContentFitTest, TheAlignmentOfTheContentIsReadFromWhereItLies)
{
    struct Case
    {
        CRect frame;
        int flags;
    };
    // The content spans 0 to 144000 and 0 to 72000, with its centre at (72000, 36000). In the
    // fourth case the frame's centre is (71999.5, 36000.5), still within 2 units. In the sixth the
    // top, centre and bottom all match vertically and the centre wins, while across only the right
    // edge fits, being 1 unit off: 0x20 + 0x04.
    const Case cases[] = {
        {CRect(0, 0, 288000, 144000), 0x11},
        {CRect(-1, -1, 287999, 143999), 0x11},
        {CRect(-72000, -36000, 216000, 108000), 0x22},
        {CRect(-72001, -36000, 216000, 108001), 0x22},
        {CRect(-144000, -72000, 144000, 72000), 0x44},
        // As high as the frame: centred before it is at the top.
        {CRect(-144001, 0, 144001, 72000), 0x24},
        // Off every place on both axes.
        {CRect(-100, -100, 300000, 150000), 0},
        // Only one axis placed gives no index.
        {CRect(-100, 0, 300000, 150000), 0x10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        std::unique_ptr<DrawObject> frame = Frame();
        frame->SetScale(V2DLtScale(2, 2));
        EXPECT_EQ(GetPictureAlignment(frame.get(), c.frame), c.flags);
    }
}

TEST(FrameContentFitTest, TheFitTestsCompareTheScaleTheFitWouldGive)
{
    const CRect wide(0, 0, 288000, 144000);
    std::unique_ptr<DrawObject> frame = Frame();
    FitPictureStretch(frame.get(), wide);
    EXPECT_TRUE(IsPictureStretched(frame.get(), wide));
    // Stretching gave 4 and 4, but a fit that keeps the proportions needs a vertical factor twice
    // the horizontal one for this content.
    EXPECT_FALSE(IsPictureProportionalFit(frame.get(), wide, true));
    FitPictureProportional(frame.get(), wide, false);
    // Passing true here accepts the scales 2 and 4 that FitPictureProportional produced with
    // false. The two flags do not mean the same thing, so they must not be passed from one
    // function to the other unchanged.
    EXPECT_TRUE(IsPictureProportionalFit(frame.get(), wide, true));
    EXPECT_FALSE(IsPictureStretched(frame.get(), wide));
    // Within a millionth still counts.
    frame->SetScale(V2DLtScale(frame->GetScale().GetX() + 5e-7, frame->GetScale().GetY()));
    EXPECT_TRUE(IsPictureProportionalFit(frame.get(), wide, true));
    // This comes on top of the previous nudge, so the factor is now about 1.05e-5 off, beyond the
    // tolerance.
    frame->SetScale(V2DLtScale(frame->GetScale().GetX() + 1e-5, frame->GetScale().GetY()));
    EXPECT_FALSE(IsPictureProportionalFit(frame.get(), wide, true));
}

TEST(FrameContentFitTest, TransferPlacementFitsAFramesContent)
{
    DrawObject source;
    source.SetBounds(VCRect(0, 0, 72000, 72000), VCRect(0, 0, 72000, 72000), VCRect(0, 0, 72000, 72000));
    std::unique_ptr<DrawObject> target = Frame();
    // The frame's box is that of the shape it holds: 72000 by 36000,
    // whatever the shape is scaled by.
    auto* holder = new TestShape;
    holder->SetSize(CSize(72000, 36000));
    target->AppendChild(holder);
    // With no scaling mode and no alignment chosen, the transfer has to pick its own: filling the
    // frame, centred at index 4.
    target->SetNoScale(false);
    target->SetScaleToFitMax(false);
    target->SetFrameAlignment(-1);
    // The target is changed in place and returned, so the owning pointer stays valid.
    ASSERT_EQ(source.TransferPlacement(target.get()), target.get());
    ExpectFlags(*target, {false, false, false, true});
    EXPECT_EQ(target->GetFrameAlignment(), 4);
    // The content (144000 square at its natural size) fills the frame's box
    // at half that size and is centred on it.
    EXPECT_DOUBLE_EQ(target->GetScale().GetX(), 1);
    EXPECT_DOUBLE_EQ(target->GetScale().GetY(), 2);
    ASSERT_TRUE(target->HasClipArea());
    const CRect frame = target->GetClipArea().GetBBox();
    EXPECT_EQ(frame.Width(), 72000);
    EXPECT_EQ(frame.Height(), 36000);
    // The content is 72000 high and the frame 36000, so centring leaves (72000 - 36000) / 2 =
    // 18000 of it above the frame.
    EXPECT_EQ(frame.top, 18000);
}

TEST(FrameContentFitTest, TransferPlacementLeavesTheSavedLinesAndPens)
{
    // Each object has a current line and pen and an older, saved pair.
    const auto lined = [](DrawObject& object, int oldWidth, DWORD oldPen, int width, DWORD pen) {
        VorelGDI::CLineStyleSolid oldLine(oldWidth);
        object.SetLineStyle(&oldLine);
        VorelGDI::CFillSolid oldFill(oldPen);
        object.SetPenFill(&oldFill);
        VorelGDI::CLineStyleSolid line(width);
        object.SetLineStyle(&line);
        VorelGDI::CFillSolid fill(pen);
        object.SetPenFill(&fill);
    };
    DrawObject source;
    source.SetBounds(VCRect(0, 0, 1000, 1000), VCRect(0, 0, 1000, 1000), VCRect(0, 0, 1000, 1000));
    lined(source, 300, 0x0000FF, 900, 0x00FF00);
    auto target = std::make_unique<DrawObject>();
    lined(*target, 200, 0x112233, 400, 0x445566);
    const VorelGDI::CFillSolid sourceSaved(0x0000FF);
    const VorelGDI::CFillSolid targetSaved(0x112233);
    const VorelGDI::CFillSolid sourcePen(0x00FF00);

    ASSERT_EQ(source.TransferPlacement(target.get()), target.get());
    // The source only gives: its current and saved values must both be as they were.
    EXPECT_EQ(source.GetLineStyle()->GetWidth(), 900);
    EXPECT_TRUE(*source.GetPenFill() == sourcePen);
    ASSERT_NE(source.GetSavedLineStyle(), nullptr);
    EXPECT_EQ(source.GetSavedLineStyle()->GetWidth(), 300);
    ASSERT_NE(source.GetSavedPenFill(), nullptr);
    EXPECT_TRUE(*source.GetSavedPenFill() == sourceSaved);
    // The target takes the source's current width, but its saved width stays 200. Had the new line
    // been set in the ordinary way, the replaced 400 would have been saved and the 200 lost.
    EXPECT_EQ(target->GetLineStyle()->GetWidth(), 900);
    ASSERT_NE(target->GetSavedLineStyle(), nullptr);
    EXPECT_EQ(target->GetSavedLineStyle()->GetWidth(), 200);
    ASSERT_NE(target->GetSavedPenFill(), nullptr);
    EXPECT_TRUE(*target->GetSavedPenFill() == targetSaved);
}

// ---------------------------------------------------------------- attribute transforms

TEST(AttributeTransformTest, LinesAndScalableBordersFollowTheSmallerScale)
{
    struct Case
    {
        const char* name;
        V2DLtGeneral transform;
        int line;
        int border;
    };
    // The start values are 750 and 3000, multiplied by the smaller factor without its sign.
    // "flatter" takes 0.5, giving 375 and 1500; a mirroring or a pure rotation counts as 1 and
    // changes nothing. The rounded case separates rounding to nearest from cutting off, which
    // would give 249.
    const Case cases[] = {
        {"wider", V2DLtGeneral(V2DLtScale(2, 3)), 1500, 6000},
        {"flatter", V2DLtGeneral(V2DLtScale(3, 0.5)), 375, 1500},
        {"mirrored", V2DLtGeneral(V2DLtScale(-1, 1)), 750, 3000},
        {"rotated", V2DLtGeneral(V2DLtRotate(1.0)), 750, 3000},
        // 750 * 0.333 is 249.75 and 3000 * 0.333 is 999.
        {"rounded", V2DLtGeneral(V2DLtScale(0.333, 1)), 250, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawObject object;
        VorelGDI::CLineStyleSolid line(750);
        object.SetLineStyle(&line);
        Border border;
        border.SetWidth(3000);
        // A border follows the scale only when this is set, while the line needs no such switch.
        border.SetScalable(true);
        object.SetBorder(&border);
        object.TransformAttributes(c.transform);
        EXPECT_EQ(object.GetLineStyle()->GetWidth(), c.line);
        EXPECT_EQ(object.GetBorder()->GetWidth(), c.border);
    }

    // Without the scalable flag the border keeps its 3000, although both axes are doubled.
    DrawObject fixed;
    Border border;
    border.SetWidth(3000);
    fixed.SetBorder(&border);
    fixed.TransformAttributes(V2DLtGeneral(V2DLtScale(2, 2)));
    EXPECT_EQ(fixed.GetBorder()->GetWidth(), 3000);
}

} // namespace
