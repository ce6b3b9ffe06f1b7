#include <gtest/gtest.h>

#include "model/DrawObject.h"
#include "model/NeighbourTestSupport.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/common/VCFF.h"
#include "platform/mfc/CException.h"

using namespace NeighbourTest;

namespace {

// An owner offering three placements.
class CodeOwner : public HTMLAnnotationListOwner
{
public:
    CodeOwner()
    {
        for (int id : {6830, 6838, 9791})
            AddAnnotation(id);
    }
};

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
    DrawObject copy(object);
    for (const DrawObject* o : {&object, &copy}) {
        const HTMLAnnotationList& items = o->GetAnnotations();
        ASSERT_EQ(items.GetCount(), 13);
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(items.GetAt(i)->GetPlacementId(), expected[i]) << i;
            EXPECT_TRUE(items.GetAt(i)->GetText().IsEmpty());
            EXPECT_EQ(items.GetAt(i)->GetOwner(), static_cast<const HTMLAnnotationListOwner*>(o));
        }
    }
}

TEST(HTMLAnnotationListOwnerTest, ItemsAreFoundByPlacementAndBelongToTheirOwner)
{
    CodeOwner owner;
    ASSERT_NE(owner.FindAnnotation(6838), nullptr);
    EXPECT_TRUE(owner.FindAnnotation(6838)->IsEmpty());
    EXPECT_EQ(owner.FindAnnotation(1234), nullptr);
    *owner.FindAnnotation(9791) = u"go();";
    EXPECT_EQ(Str(owner.FindAnnotationElement(9791)->GetText()), "go();");
    EXPECT_TRUE(owner.HasAnnotationCode());

    CodeOwner copy;
    copy.CopyAnnotationsFrom(owner);
    ASSERT_EQ(copy.GetAnnotations().GetCount(), 3);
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
    source.AddAnnotation(7777);
    *source.FindAnnotation(7777) = u"<!-- extra -->";
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { source.SerializeAnnotations(ar); });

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
    LONG schema = -1;
    LONG count = -1;
    LONG resources = -1;
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { ar >> schema >> count >> resources; }), 0);
    EXPECT_EQ(schema, 3);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(resources, 0);
}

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
        {"resource pairs", 3, 0, 2, CArchiveException::badClass},
        {"old resource list", 2, 0, 0, CArchiveException::badSchema},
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
    EXPECT_EQ(CountCode(target), 2);
    EXPECT_EQ(target.GetAnnotations().GetCount(), 3);
}

TEST(HTMLAnnotationListOwnerTest, AResourceListWithEntriesMakesTheReadReportFailure)
{
    Pass pass;
    IClassProperty* item = pass.Root()->AddChild(u"HTMLAnnotation");
    item->SetValue(u"Id", CVariant(6838));
    item->SetValue(u"Value", CVariant(u"x"));
    pass.Root()->AddChild(u"ResourceList")->AddChild(u"_item");
    CodeOwner target;
    EXPECT_FALSE(target.ReadAnnotationProperties(pass.Root()));
    EXPECT_EQ(Str(*target.FindAnnotation(6838)), "x");
}

} // namespace
