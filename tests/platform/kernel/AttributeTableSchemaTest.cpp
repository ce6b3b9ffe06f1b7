// The archive rows a schema holds, in the order the table gives them: a row
// stored from a later schema, one a later schema dropped, and a
// hand-written step among them.

#include <gtest/gtest.h>

#include <vector>

#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"

namespace {

// Each default differs from the others, so a value found in the archive tells which row wrote it.
struct Versioned
{
    LONG a = 1, b = 2, c = 3, d = 4;
    LONG stepped = 0;
};

// A long archived as it is.
struct ArchivedLong : Attr::Kept<LONG>
{
    // Every value takes exactly sizeof(LONG) bytes with nothing around it, and Written depends on
    // that to split the archive back into values.
    void Serialize(CArchive& ar, LONG& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
};

// The step adds the schema to this, so its value shows which schema it was given and can't be
// mistaken for the defaults 1 to 4: schema 2 stores 92.
constexpr LONG kStepMark = 90;

// Rows: A, B (from schema 2), C (until schema 3), the step (from 1), D.
template <typename... Order> AttributeTable<Versioned> MakeTable(Order... order)
{
    using namespace Attr;
    using Self = Versioned;
    // The order arguments go ahead of the rows. With none the rows keep the order listed here;
    // with ArchiveBySchema they are grouped by the schema that introduced them.
    return AttributeTable<Self>(
        nullptr, nullptr, order..., Field(&Self::a, u"A", ArchivedLong{}, 1, Archive),
        Field(&Self::b, u"B", ArchivedLong{}, 2, Archive).Stored(2),
        Field(&Self::c, u"C", ArchivedLong{}, 3, Archive).Stored(0, 3),
        Step<Self>(u"Step", 1,
                   [](CArchive& ar, Self& o, int schema) {
                       // Storing writes the mark and not the member, while loading puts what it
                       // reads into stepped. A change of stepped therefore shows that the step ran
                       // on load.
                       LONG mark = kStepMark + schema;
                       if (ar.IsStoring())
                           ar << mark;
                       else
                           ar >> o.stepped;
                   }),
        Field(&Self::d, u"D", ArchivedLong{}, 4, Archive));
}

// Stores a default object at the given schema and returns the raw archive as a flat list of
// values, without going through the table again.
std::vector<LONG> Written(const AttributeTable<Versioned>& table, int schema)
{
    Versioned object;
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        Attributes::Serialize(table, out, object, schema);
        // The archive is closed before the file gives up its bytes, so that nothing is still held
        // in the archive's buffer.
        out.Close();
    }
    const QByteArray bytes = file.Detach();
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    std::vector<LONG> values;
    while (ar.GetRemaining() >= sizeof(LONG)) {
        LONG value = 0;
        ar >> value;
        values.push_back(value);
    }
    return values;
}

TEST(AttributeTableSchema, EachSchemaHoldsItsRowsInTheTablesOrder)
{
    const AttributeTable<Versioned> inRowOrder = MakeTable();
    const AttributeTable<Versioned> bySchema = MakeTable(ArchiveBySchema{});
    // The upper bound of Stored is exclusive: C, stored from 0 until 3, is present at schema 2 and
    // gone at 3. By schema, 2 gives A, C and D from schema 0, then the step from 1 (92), then B
    // from 2.
    const struct
    {
        const AttributeTable<Versioned>* table;
        int schema;
        std::vector<LONG> values;
    } cases[] = {
        {&inRowOrder, 0, {1, 3, 4}},
        {&inRowOrder, 1, {1, 3, kStepMark + 1, 4}},
        {&inRowOrder, 2, {1, 2, 3, kStepMark + 2, 4}},
        {&inRowOrder, 3, {1, 2, kStepMark + 3, 4}},
        // By schema: the rows of schema 0 in row order, then each later
        // schema's.
        {&bySchema, 2, {1, 3, 4, kStepMark + 2, 2}},
        {&bySchema, 3, {1, 4, kStepMark + 3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.table == &bySchema ? "by schema " : "row order ") << c.schema);
        EXPECT_EQ(Written(*c.table, c.schema), c.values);
    }
}

TEST(AttributeTableSchema, ReadingAnOlderSchemaLeavesTheRowsItLacks)
{
    const AttributeTable<Versioned> table = MakeTable();
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        // At schema 0 the table holds just A, C and D, so these three values stand for them in
        // that order.
        out << LONG(10) << LONG(30) << LONG(40);
        out.Close();
    }
    const QByteArray bytes = file.Detach();
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    Versioned read;
    // Neither value is the member's default (2 and 0), so a row that reset its member instead of
    // skipping it would be noticed.
    read.b = 77;
    read.stepped = 5;
    Attributes::Serialize(table, ar, read, 0);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_EQ(read.a, 10);
    EXPECT_EQ(read.b, 77);
    EXPECT_EQ(read.c, 30);
    EXPECT_EQ(read.stepped, 5);
    EXPECT_EQ(read.d, 40);
}

} // namespace
