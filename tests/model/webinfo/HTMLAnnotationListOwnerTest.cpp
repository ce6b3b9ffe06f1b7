/*
 * Drives the HTML code items that an owner keeps by placement id, from offering and finding them
 * to copying and storing them. Storage runs both ways, through a binary archive and through a
 * property tree; most of those tests write from one CodeOwner and read into a second, whose own
 * offered items are already there. CodeOwner offers three placements where a drawable offers
 * thirteen, so the totals after reading show whether an item was added, replaced or skipped. The
 * last test covers the default texts and a working list that spans two owners.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "model/DrawObject.h"
#include "model/NeighbourTestSupport.h"
#include "model/resources/FileResource.h"
#include "model/resources/FileResourceList.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// An owner offering three placements.
class CodeOwner : public HTMLAnnotationListOwner
{
public:
    CodeOwner()
    {
        // All three ids are also among a drawable's thirteen. The tests below count on exactly
        // three items, so another id here changes their totals.
        for (int id : {6830, 6838, 9791})
            AddAnnotation(id);
    }
};

class DescribedObject : public DrawObject
{
public:
    // The description becomes part of the default texts, as in "<!--Header code for Logo -->".
    CString GetDescription() const override { return CString(u"Logo"); }
};

// Counts the items that hold text, which is not the length of the list: an offered placement
// without code is an item too, but counts 0 here.
int CountCode(const HTMLAnnotationListOwner& owner)
{
    int n = 0;
    for (const HTMLAnnotationElement& item : owner.GetAnnotations())
        n += item.GetText().IsEmpty() ? 0 : 1;
    return n;
}

TEST(HTMLAnnotationListOwnerTest, EveryDrawableOffersTheThirteenObjectPlacementsInOrder)
{
    const int expected[] = {6830, 6831, 6832, 6833, 6834, 6835, 6836, 6837, 9806, 6838, 6851, 9791, 5872};
    DrawObject object;
    // Copied before either list has been read. The copy must still come to thirteen items of its
    // own.
    DrawObject copy(object);
    for (const DrawObject* o : {&object, &copy}) {
        const HTMLAnnotationList& items = o->GetAnnotationPart().GetAnnotations();
        // Stops the test here on a wrong count, because the loop below indexes up to 12.
        ASSERT_EQ(items.GetCount(), 13);
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(items.GetAt(i)->GetPlacementId(), expected[i]) << i;
            EXPECT_TRUE(items.GetAt(i)->GetText().IsEmpty());
            // Each item points back at the part of its own drawable, so items of the copy that
            // still named the original would fail here.
            EXPECT_EQ(items.GetAt(i)->GetOwner(),
                      static_cast<const HTMLAnnotationListOwner*>(&o->GetAnnotationPart()));
        }
    }
}

// Export workers read the items of owners they share (a master's objects)
// at once; the first readers make the offered items exactly once.
TEST(HTMLAnnotationListOwnerTest, OfferedItemsAreMadeOnceWhenReadFromManyThreads)
{
    // The items are made once per object, so each object gives only one chance of a clash. Twenty
    // fresh objects give twenty.
    for (int round = 0; round < 20; ++round) {
        DrawObject object;
        EXPECT_FALSE(object.GetAnnotationPart().HasAnnotationCode());
        std::vector<std::thread> readers;
        // One slot per thread, sized before any thread starts: each thread writes only its own
        // element and the vector never moves, so no lock is needed.
        std::vector<int> found(8, 0);
        // The thread number is captured by value because the loop goes on changing it. The object
        // and the results can be captured by reference, as both outlive the joins below.
        for (int t = 0; t < 8; ++t)
            readers.emplace_back([&object, &found, t] {
                const DrawObject& shared = object;
                found[t] += shared.GetAnnotationPart().FindAnnotation(6838) ? 1 : 0;
                found[t] += shared.GetAnnotationPart().FindAnnotationElement(9791) ? 1 : 0;
                found[t] += shared.GetAnnotationPart().GetAnnotations().GetCount() == 13 ? 1 : 0;
                // Scores when there is no code: making the offered items must not look like having
                // text. With the three reads above, a thread that saw everything right ends at 1 +
                // 1 + 1 + 1 = 4.
                found[t] += shared.GetAnnotationPart().HasAnnotationCode() ? 0 : 1;
            });
        // All threads must be joined before their results are read, and before the vector goes,
        // since destroying a thread that is still joinable ends the program.
        for (std::thread& reader : readers)
            reader.join();
        for (int t = 0; t < 8; ++t)
            EXPECT_EQ(found[t], 4) << t;
        EXPECT_EQ(object.GetAnnotationPart().GetAnnotations().GetCount(), 13);
    }
}

TEST(HTMLAnnotationListOwnerTest, ItemsAreFoundByPlacementAndBelongToTheirOwner)
{
    CodeOwner owner;
    ASSERT_NE(owner.FindAnnotation(6838), nullptr);
    EXPECT_TRUE(owner.FindAnnotation(6838)->IsEmpty());
    // Looking up a placement the owner lacks gives null and does not add it, so callers have to
    // check before they write through the result.
    EXPECT_EQ(owner.FindAnnotation(1234), nullptr);
    *owner.FindAnnotation(9791) = u"go();";
    // FindAnnotation points at the item's own text, so the assignment above shows up in the
    // element without a separate store.
    EXPECT_EQ(Str(owner.FindAnnotationElement(9791)->GetText()), "go();");
    EXPECT_TRUE(owner.HasAnnotationCode());

    CodeOwner copy;
    // The target already has its own three offered items. Copying leaves three, not six.
    copy.CopyAnnotationsFrom(owner);
    ASSERT_EQ(copy.GetAnnotations().GetCount(), 3);
    // Copied items must name the new owner; one that kept the old pointer would dangle once the
    // source is gone.
    for (const HTMLAnnotationElement& item : copy.GetAnnotations())
        EXPECT_EQ(item.GetOwner(), &copy);
    EXPECT_EQ(Str(*copy.FindAnnotation(9791)), "go();");

    // The copy is independent of the source.
    *copy.FindAnnotation(9791) = u"stop();";
    EXPECT_EQ(Str(*owner.FindAnnotation(9791)), "go();");
}

TEST(HTMLAnnotationListOwnerTest, ArchiveWritesOnlyItemsWithCodeAndReadingKeepsUnofferedPlacements)
{
    CodeOwner source;
    *source.FindAnnotation(6838) = u"class=\"x\"";
    // Only the source gets this placement. The target does not offer it, so reading has to add an
    // item: 3 + 1 = 4 at the end.
    source.AddAnnotation(7777);
    *source.FindAnnotation(7777) = u"<!-- extra -->";
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.SerializeAnnotations(ar); });

    // The source's item 6830 is empty. Were it written all the same, reading would wipe out the
    // text set here.
    CodeOwner target;
    *target.FindAnnotation(6830) = u"kept";
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { target.SerializeAnnotations(ar); }), 0);
    EXPECT_EQ(Str(*target.FindAnnotation(6838)), "class=\"x\"");
    ASSERT_NE(target.FindAnnotation(7777), nullptr);
    EXPECT_EQ(Str(*target.FindAnnotation(7777)), "<!-- extra -->");
    // Items the archive does not name keep their text.
    EXPECT_EQ(Str(*target.FindAnnotation(6830)), "kept");
    EXPECT_EQ(target.GetAnnotations().GetCount(), 4);
}

TEST(HTMLAnnotationListOwnerTest, AnOwnerWithoutCodeWritesSchemaAndTwoZeroCounts)
{
    CodeOwner owner;
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { owner.SerializeAnnotations(ar); });
    // Starting from -1 keeps a value that was never read from passing as a zero count.
    LONG schema = -1;
    LONG count = -1;
    LONG resources = -1;
    // The layout is read by hand, in the order written: schema, number of items, number of
    // resource pairs.
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { ar >> schema >> count >> resources; }), 0);
    EXPECT_EQ(schema, 3);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(resources, 0);
}

// Each case writes a header and nothing after it, so a count above zero promises data that is not
// there. The count has to be checked against the archive: with 100000 items claimed and none
// present, the expected cause is badIndex, not the end of the file reached halfway through the
// loop.
TEST(HTMLAnnotationListOwnerTest, ArchivesItCannotHoldAreRefused)
{
    struct Case
    {
        const char* what;
        int schema;
        LONG count;
        LONG resources;
        int cause;
    };
    const Case cases[] = {
        {"newer schema", 4, 0, 0, CArchiveException::badSchema},
        {"negative count", 3, -1, 0, CArchiveException::badIndex},
        {"count beyond the data", 3, 100000, 0, CArchiveException::badIndex},
        {"resource pairs beyond the data", 3, 0, 2, CArchiveException::badIndex},
        {"old resources beyond the data", 2, 0, 1000, CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            int schema = c.schema;
            VCFF::SerializeSchema(ar, schema);
            ar << c.count << c.resources;
        });
        CodeOwner target;
        try {
            ArchiveLoad(bytes, [&](CArchive& ar) { target.SerializeAnnotations(ar); });
            // Reached only when reading returns normally. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "read without complaint";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
    }
}

TEST(HTMLAnnotationListOwnerTest, PropertiesRoundTripItemsWithCode)
{
    CodeOwner source;
    *source.FindAnnotation(6830) = u"<meta name=\"a\">";
    *source.FindAnnotation(9791) = u";";
    Pass written;
    ASSERT_TRUE(source.WriteAnnotationProperties(written.Root()));
    QVector<IClassProperty*> items;
    written.Root()->GetChildren(u"HTMLAnnotation", items);
    // The source has three items, but 6838 is empty and gets no entry. Entries follow the order of
    // the list, so 6830 comes first and 9791 second.
    ASSERT_EQ(items.size(), 2);
    int id = 0;
    CVariant value;
    ASSERT_TRUE(items[0]->GetValue(u"Id", value));
    ASSERT_TRUE(value.ToInt(id));
    EXPECT_EQ(id, 6830);
    EXPECT_EQ(Str(StringValue(items[1], u"Value")), ";");

    // An entry without its placement id cannot be placed and is skipped.
    written.Root()->AddChild(u"HTMLAnnotation")->SetValue(u"Value", CVariant(u"orphan"));

    CodeOwner target;
    ASSERT_TRUE(target.ReadAnnotationProperties(written.Root()));
    EXPECT_EQ(Str(*target.FindAnnotation(6830)), "<meta name=\"a\">");
    EXPECT_EQ(Str(*target.FindAnnotation(9791)), ";");
    // Two items with text out of three in all: the orphan entry neither filled an offered item nor
    // added a fourth.
    EXPECT_EQ(CountCode(target), 2);
    EXPECT_EQ(target.GetAnnotations().GetCount(), 3);
}

// The files the code needs travel with it in both forms, with their
// output files, and copies of the owner hold copies of the pairs.
TEST(HTMLAnnotationListOwnerTest, ResourceFilesTravelWithTheCode)
{
    CodeOwner source;
    *source.FindAnnotation(6838) = u"data-x";
    Kernel::CPtr<VorelGDI::DocResource> script(new FileResource);
    script->SetFileName(u"/home/me/menu.js");
    WebOutputFile output;
    output.SetSavedPath(u"scripts");
    output.SetName(u"menu.js");
    source.AddResource(script, &output);
    // A resource may come without an output file. Its pair then holds one with an empty name,
    // which expectPairs checks for the second pair.
    source.AddResource(Kernel::CPtr<VorelGDI::DocResource>(new FileResource), nullptr);
    ASSERT_EQ(source.GetResourceCount(), 2);
    // Valid indexes are 0 and 1; one past the end gives null.
    EXPECT_EQ(source.GetResource(2), nullptr);

    // A failing ASSERT in here leaves only this lambda, and the test goes on with the next form.
    const auto expectPairs = [&](const HTMLAnnotationListOwner& read) {
        ASSERT_EQ(read.GetResourceCount(), 2);
        EXPECT_EQ(Str(read.GetResource(0)->GetResource()->GetFileName()), "/home/me/menu.js");
        EXPECT_TRUE(read.GetResource(0)->GetOutputFile().IsEqual(output));
        EXPECT_TRUE(read.GetResource(1)->GetOutputFile().GetName().IsEmpty());
        EXPECT_EQ(Str(*read.FindAnnotation(6838)), "data-x");
    };
    CodeOwner fromArchive;
    ArchiveRoundTrip([&](CArchive& ar) { source.SerializeAnnotations(ar); },
                     [&](CArchive& ar) { fromArchive.SerializeAnnotations(ar); });
    expectPairs(fromArchive);

    Pass pass;
    ASSERT_TRUE(source.WriteAnnotationProperties(pass.Root()));
    Pass reading = pass.CopyForReading(false);
    CodeOwner fromProperties;
    ASSERT_TRUE(fromProperties.ReadAnnotationProperties(reading.Root()));
    expectPairs(fromProperties);

    CodeOwner copy;
    copy.CopyAnnotationsFrom(source);
    expectPairs(copy);
    // The pairs themselves are copied, not shared, so removing them from the copy below leaves the
    // source with its two.
    EXPECT_NE(copy.GetResource(0), source.GetResource(0));
    copy.RemoveResource(0);
    // An index beyond the end is ignored: the count goes from 2 to 1, through the removal of index
    // 0 alone.
    copy.RemoveResource(5);
    EXPECT_EQ(copy.GetResourceCount(), 1);
    EXPECT_EQ(source.GetResourceCount(), 2);
    copy.ClearResources();
    EXPECT_EQ(copy.GetResourceCount(), 0);
}

// Schema 1 texts hold words and are taken as they are; schema 2 texts hold
// tokens. Both kept an older list of file resources, which become pairs
// with the output files the resources carried.
TEST(HTMLAnnotationListOwnerTest, OlderSchemasDecodeTokensAndTakeOverFileResources)
{
    const CString stored = CString(u"<b>") + CString(u"%£$HTMLID_SITETITLE%") + CString(u"</b>");
    // Both rounds write the same data under a different schema number, so a difference in the
    // result can come only from the schema.
    for (const int schema : {1, 2}) {
        SCOPED_TRACE(schema);
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            int written = schema;
            VCFF::SerializeSchema(ar, written);
            // One item as id and text, followed by the older file list where schema 3 has its
            // count of pairs.
            ar << LONG(1) << LONG(6830) << stored;
            FileResourceList files;
            Kernel::CPtr<FileResource> file(new FileResource);
            file->SetFileName(u"clip.wav");
            files.Add(file);
            files.Serialize(ar);
        });
        CodeOwner target;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { target.SerializeAnnotations(ar); }), 0);
        // Schema 1 returns the token text untouched, while schema 2 turns the token into the word
        // %sitetitle%.
        EXPECT_EQ(Str(*target.FindAnnotation(6830)), schema == 1 ? Str(stored) : "<b>%sitetitle%</b>");
        ASSERT_EQ(target.GetResourceCount(), 1);
        EXPECT_EQ(Str(target.GetResource(0)->GetResource()->GetFileName()), "clip.wav");
    }

    // Written today, the words go out as tokens and come back as words.
    CodeOwner source;
    *source.FindAnnotation(6830) = u"<b>%sitetitle%</b>";
    Pass pass;
    source.WriteAnnotationProperties(pass.Root());
    QVector<IClassProperty*> items;
    pass.Root()->GetChildren(u"HTMLAnnotation", items);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(Str(StringValue(items[0], u"Value")), Str(stored));
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.SerializeAnnotations(ar); });
    CodeOwner read;
    ArchiveLoad(bytes, [&](CArchive& ar) { read.SerializeAnnotations(ar); });
    EXPECT_EQ(Str(*read.FindAnnotation(6830)), "<b>%sitetitle%</b>");
}

TEST(HTMLAnnotationListOwnerTest, DefaultTextsNameTheirOwnerAndUnchangedDefaultsAreStoredEmpty)
{
    DescribedObject object;
    // A free-standing element with empty text, not in the object's list. The default is worked out
    // from the owner at each call, so the id set below shows up in the same element.
    HTMLAnnotationElement header(&object.GetAnnotationPart(), 6830, CString());
    EXPECT_EQ(Str(header.GetDefaultText()), "<!--Header code for Logo -->");
    object.SetObjectID(u"logo1");
    EXPECT_EQ(Str(header.GetDefaultText()), "<!--Header code for Logo logo1 -->");
    EXPECT_EQ(Str(HTMLAnnotationElement(&object.GetAnnotationPart(), 6838, CString()).GetDefaultText()),
              "__AddCode=\"here\"");
    // An id without a default gives an empty text, not an error.
    for (const int none : {9807, 9815, 4242})
        EXPECT_TRUE(
            HTMLAnnotationElement(&object.GetAnnotationPart(), none, CString()).GetDefaultText().IsEmpty())
            << none;
    const CString page = HTMLAnnotationElement(&object.GetAnnotationPart(), 6856, CString()).GetDefaultText();
    EXPECT_EQ(page.Left(9), CString(u"<!DOCTYPE"));
    // Find gives -1 when the text is missing, so 0 or more means that the style follows the end of
    // the head on the next line.
    EXPECT_GE(page.Find(CString(u"</head>\r\n<style")), 0);
    EXPECT_EQ(page.Right(7), CString(u"</html>"));
    // Pins the size of the placement table; adding or removing a placement has to change this
    // number.
    EXPECT_EQ(HTMLAnnotationElement::GetPlacements().size(), 69u);

    // A working list of two owners with the same placement.
    CodeOwner first;
    CodeOwner second;
    HTMLAnnotationList working;
    // Both owners offer 9791, so an item in this list is identified by owner and placement
    // together. The copies therefore have to keep naming the owner they came from.
    working.AppendCopies(first.GetAnnotations());
    working.AppendCopies(second.GetAnnotations());
    working.SetText(&first, 9791, CString(u";"));
    working.SetText(&second, 9791, CString(u"go();"));
    working.SetText(&second, 6838, CString(u"__AddCode=\"here\""));
    // The second owner does not offer 1234. Storing back drops such an item, whereas reading an
    // archive adds it.
    working.AddElement(&second, 1234, CString(u"dropped"));
    EXPECT_EQ(Str(working.GetText(&second, 9791)), "go();");
    working.StoreIntoOwners();
    // The default of 9791 is ";", so storing it leaves the owner's text empty. The property round
    // trip above keeps the same text, so this clearing belongs to StoreIntoOwners.
    EXPECT_TRUE(first.FindAnnotation(9791)->IsEmpty());
    EXPECT_EQ(Str(*second.FindAnnotation(9791)), "go();");
    EXPECT_TRUE(second.FindAnnotation(6838)->IsEmpty());
    EXPECT_EQ(second.FindAnnotation(1234), nullptr);
}

} // namespace
