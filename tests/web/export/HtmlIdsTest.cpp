/*
 * Checks how objects get their web ids: fresh ones numbered per prefix, missing ones filled in for
 * a whole document, and duplicates repaired after a paste. The tests build a document with
 * DocumentFixture, place objects on its pages, in frame text or in table cells, and then run
 * HtmlIdAllocator and the two id visitors over it. An id set with SetObjectID is made known to the
 * allocator by RecordExportName or found by a scan, and that has to come before the request for
 * the next id.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/shapes/QuickShape.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/ObjectIdUniqueVisitor.h"
#include "model/visitors/ObjectIdVisitor.h"
#include "model/webinfo/HtmlIdAllocator.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "support/document/DocumentFixture.h"
#include "web/export/PageTextObjects.h"
#include "web/forms/WebFormEditObject.h"

namespace {

// 150000 wide and 90000 high. Several objects may share it, since the tests look at ids and not at
// positions.
const CRect kBox(30000, 30000, 180000, 120000);

// The id is set before the object joins the layer, so a walk over the document finds it there
// already. With a null id the object keeps the one it was built with. The pointer passed in comes
// back, so a call can wrap a new expression.
DrawObject* Put(DornelDoc& document, DrawObject* object, const char16_t* id = nullptr)
{
    if (id)
        object->SetObjectID(CString(id));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(object, true);
    return object;
}

// A box standing in the story's text at its start.
QuickShape* PutInStory(DornelDoc& document, Story::CStory& story)
{
    auto* box = new QuickShape;
    box->SetSize(CSize(15000, 12000));
    auto* glyph = new GlyphObject(box, &document);
    // The glyph makes the box one character of the story. Its attributes come from the state that
    // stands first before the insert, and the text after it moves on by one.
    story.Insert(0, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph), story.GetState(0).GetAttsPtr())});
    return box;
}

// Compares pointers, not ids, so it also works for objects that have no id yet.
bool Collected(const ObjectIdVisitor& visitor, const DrawObject* object)
{
    for (int i = 0; i < static_cast<int>(visitor.Objects.GetSize()); ++i)
        if (visitor.Objects.GetAt(i) == object)
            return true;
    return false;
}

} // namespace

// The ids handed out: each prefix keeps one counter, ahead of the ids the
// document's objects were read with; a scanning counter starts after the
// numbers in use however the ids go on.
TEST(HtmlIdsTest, FreshIdsFollowTheIdsInUse)
{
    struct Case
    {
        const char* what;
        // Sets up the given document and allocator, both new for the case, and returns the id the
        // allocator hands out.
        std::function<CString(DornelDoc&, HtmlIdAllocator&)> make;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"a prefix with no object yet starts at 1",
         [](DornelDoc&, HtmlIdAllocator& ids) {
             DrawObject plain;
             return ids.MakeId(&plain);
         },
         u"obj_1"},
        {"ids read as pic_7 and pic_3 give the next picture pic_8",
         [](DornelDoc&, HtmlIdAllocator& ids) {
             // These objects never join the document, so recording alone moves the counter. The 3
             // recorded after the 7 must not pull it back: the highest is 7, so the next is 8.
             BitmapObject seven, three, next;
             seven.SetObjectID(CString(u"pic_7"));
             three.SetObjectID(CString(u"pic_3"));
             ids.RecordExportName(&seven);
             ids.RecordExportName(&three);
             return ids.MakeId(&next);
         },
         u"pic_8"},
        {"a scanned counter over txt_4 and txt_10a starts at 11",
         [](DornelDoc& document, HtmlIdAllocator& ids) {
             // The ids are set but not recorded, so it is the scan that has to find them. Leading
             // digits count: txt_10a reads as 10, and 10 + 1 gives 11.
             AddTextFrame(document, 0, kBox, QStringLiteral("four"))->SetObjectID(CString(u"txt_4"));
             AddTextFrame(document, 0, kBox, QStringLiteral("ten"))->SetObjectID(CString(u"txt_10a"));
             Frame next;
             return ids.MakeIdScanning(&next);
         },
         u"txt_11"},
        {"a scan counts only objects of the prefix",
         [](DornelDoc& document, HtmlIdAllocator& ids) {
             // A QuickShape has a prefix of its own, so its 40 is passed over although the id
             // begins with txt_. The frame's 2 leaves 3 as the next number.
             Put(document, new QuickShape, u"txt_40");
             AddTextFrame(document, 0, kBox, QStringLiteral("two"))->SetObjectID(CString(u"txt_2"));
             Frame next;
             return ids.MakeIdScanning(&next);
         },
         u"txt_3"},
        {"a scan over ids that start with no digit starts at 1",
         [](DornelDoc& document, HtmlIdAllocator& ids) {
             AddTextFrame(document, 0, kBox, QStringLiteral("named"))->SetObjectID(CString(u"txt_intro"));
             Frame next;
             return ids.MakeIdScanning(&next);
         },
         u"txt_1"},
        {"an existing counter is not scanned again",
         [](DornelDoc& document, HtmlIdAllocator& ids) {
             Frame first;
             // This call uses up txt_1 and creates the counter. The txt_9 added afterwards goes
             // unseen, so the next id is txt_2; a new scan would have given txt_10.
             ids.MakeId(&first);
             AddTextFrame(document, 0, kBox, QStringLiteral("late"))->SetObjectID(CString(u"txt_9"));
             Frame next;
             return ids.MakeIdScanning(&next);
         },
         u"txt_2"},
    };
    for (const Case& c : cases) {
        // A new document for each case keeps counters and objects from carrying over to the next.
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        HtmlIdAllocator ids(&document);
        EXPECT_EQ(c.make(document, ids), CString(c.expected)) << c.what;
    }
}

// Objects standing in a frame's text and in a table cell are collected with
// the rest, each once, and get their ids before the site is written.
TEST(HtmlIdsTest, ObjectsInTextAndCellsAreCollectedOnceAndGetIds)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Before after"));
    QuickShape* inFrame = AddObjectInText(document, frame, 3, false);
    TableObject* table = AddMergedTable(document, 1, kBox, QStringLiteral("cell"));
    QuickShape* inCell = PutInStory(document, *table->GetTable()->GetCell(0, 0)->GetStory());

    ObjectIdVisitor visitor;
    visitor.VisitDocument(&document);
    EXPECT_TRUE(Collected(visitor, frame));
    EXPECT_TRUE(Collected(visitor, inFrame));
    EXPECT_TRUE(Collected(visitor, table));
    EXPECT_TRUE(Collected(visitor, inCell));
    std::vector<const DrawObject*> seen;
    for (int i = 0; i < static_cast<int>(visitor.Objects.GetSize()); ++i) {
        // Each object is looked up among those before it, so a second listing of the same object
        // counts 1 and fails here.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), visitor.Objects.GetAt(i)), 0);
        seen.push_back(visitor.Objects.GetAt(i));
    }
    // A second walk starts afresh.
    const INT_PTR first = visitor.Objects.GetSize();
    visitor.VisitDocument(&document);
    EXPECT_EQ(visitor.Objects.GetSize(), first);

    // The visitor's list holds pointers, so the ids given out here are seen through it below
    // without another walk.
    document.GetHtmlIds()->AssignMissingIds(&document);
    EXPECT_TRUE(inCell->GetObjectID().Left(3) == CString(u"qs_")) << inCell->GetObjectID().ToQString().toStdString();
    EXPECT_FALSE(inFrame->GetObjectID().IsEmpty());
    EXPECT_NE(inCell->GetObjectID(), inFrame->GetObjectID());
    EXPECT_EQ(FindObjectWithId(visitor.Objects, inCell->GetObjectID(), nullptr), inCell);
    // The last argument names an object to pass over. Leaving out inCell itself finds nothing,
    // which shows that no other collected object has its id.
    EXPECT_EQ(FindObjectWithId(visitor.Objects, inCell->GetObjectID(), inCell), nullptr);
}

// Pasted objects whose ids the document has get new ones; a form control
// named after its id keeps following it, one named otherwise keeps its name.
TEST(HtmlIdsTest, PastedDuplicatesAreRenamedWithTheirControlNames)
{
    struct Case
    {
        const char* what;
        const char16_t* pastedId;
        const char16_t* controlName;
        bool renamed;
        // When true the control's name must equal the object's final id, otherwise it must still
        // be controlName.
        bool nameFollows;
    };
    const Case cases[] = {
        {"a duplicate named after its id", u"edit_1", u"edit_1", true, true},
        {"a duplicate named otherwise", u"edit_1", u"email", true, false},
        {"an id the document does not have", u"edit_7", u"edit_7", false, false},
    };
    for (const Case& c : cases) {
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        HtmlIdAllocator& ids = *document.GetHtmlIds();
        auto* original = static_cast<WebFormEditObject*>(Put(document, new WebFormEditObject, u"edit_1"));
        original->SetName(CString(u"edit_1"));
        // Puts edit_1 into the counter, so a new id for the prefix goes past it.
        ids.RecordExportName(original);

        // The pasted control is not added to the document but handed over in the list to be
        // repaired. The unique_ptr keeps it, so it is deleted at the end of the case.
        auto pasted = std::make_unique<WebFormEditObject>();
        pasted->SetObjectID(CString(c.pastedId));
        pasted->SetName(CString(c.controlName));
        ids.RecordExportName(pasted.get());
        ObjectIdUniqueVisitor::RepairPasted(&document, ids, {pasted.get()});

        EXPECT_EQ(original->GetObjectID(), CString(u"edit_1")) << c.what;
        EXPECT_EQ(original->GetName(), CString(u"edit_1")) << c.what;
        if (c.renamed) {
            EXPECT_NE(pasted->GetObjectID(), CString(c.pastedId)) << c.what;
            // Just the prefix is checked here; the number is left to the allocator's counter.
            EXPECT_EQ(pasted->GetObjectID().Left(5), CString(u"edit_")) << c.what;
        } else {
            EXPECT_EQ(pasted->GetObjectID(), CString(c.pastedId)) << c.what;
        }
        EXPECT_EQ(pasted->GetName(), c.nameFollows ? pasted->GetObjectID() : CString(c.controlName)) << c.what;
    }
}

// An object standing in a pasted frame's text is repaired like the frame.
TEST(HtmlIdsTest, ObjectsInsidePastedTextAreRepairedToo)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    HtmlIdAllocator& ids = *document.GetHtmlIds();
    Put(document, new QuickShape, u"qs_1");
    // This overload takes the id and its prefix as text, with no object needed.
    ids.RecordExportName(CString(u"qs_1"), CString(u"qs_"));
    Frame* frame = AddTextFrame(document, 0, kBox, QStringLiteral("Before after"));
    QuickShape* inside = AddObjectInText(document, frame, 3, false);
    inside->SetObjectID(CString(u"qs_1"));
    // The list names the frame alone, so the box has to be reached through the frame's text. Its
    // qs_1 clashes with the shape placed on the page above.
    ObjectIdUniqueVisitor::RepairPasted(&document, ids, {frame});
    EXPECT_NE(inside->GetObjectID(), CString(u"qs_1"));
    EXPECT_FALSE(inside->GetObjectID().IsEmpty());
}
