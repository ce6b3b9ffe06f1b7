/*
 * Saves tables and loads them back, through the archive and through the properties, and checks
 * what survives, what is dropped on purpose and what is refused. Furnish fills a table and
 * ExpectFurnished checks the same content after loading, so the two must change together. Older
 * and damaged streams are built by hand, piece by piece, in the order the reader expects them. The
 * later tests cover the defaults a table takes for its text, margins and fill; the text ones go
 * through file-level pointers that a guard object sets and clears.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../support/RoundTrip.h"
#include "TableTestSupport.h"
#include "model/tables/TableCellProxy.h"
#include "model/text/CStoryProxy.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/TransparencyAtt.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/CMargins.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/text/CStory.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CTableFormat.h"
#include "platform/table/TableFormat.h"

using namespace TableTests;

namespace {

// A table with something of everything the stored forms keep.
void Furnish(PlacedTable& placed)
{
    CTableProxy& table = placed.Table();
    // Joins columns 0 and 1 of the top row; the range's right and bottom bounds are exclusive.
    ASSERT_TRUE(table.SetRangeBreaks(Table::CRange(0, 0, 2, 1), true));
    const VorelGDI::CFillSolid red(0xFF0000, CString(), 255);
    const VorelGDI::CFillSolid blue(0x0000FF, CString(), 255);
    const VorelGDI::CLineStyleSolid thick(4000);
    table.SetFill(Table::CRange(0, 1, 1, 2), &red, nullptr, false);
    table.SetBorder(table.GetCellRange(), 63, &blue, &thick);
    table.GetCell(0, 1)->SetText(CString(u"12.5"));
    // A2 is column 0 of the second row, the cell just filled with 12.5, so this one works out to
    // 25 and shows as 25.00 under the format set below.
    table.GetCell(1, 1)->SetText(CString(u"=A2*2"));
    const Table::CTableFormat format(CString(u"0.00"));
    table.GetCell(1, 1)->SetFormat(&format);
    table.GetCell(2, 1)->SetRotation(9000);
    table.GetCell(2, 1)->SetText(CString(u"turned"));
    // The table hands out its cells as the engine's base type, and the annotations belong to the
    // derived one, hence the cast.
    auto* coded = dynamic_cast<TableCellProxy*>(table.GetCell(2, 1));
    ASSERT_NE(coded, nullptr);
    *coded->GetAnnotationPart().FindAnnotation(6847) = CString(u"<!--before %title%-->");
    *coded->GetAnnotationPart().FindAnnotation(6850) = CString(u"<!--after-->");
    // Brings the formula's result up to date before the table is written or compared.
    table.RefreshChangedCells();
}

// What both stored forms must bring back.
void ExpectFurnished(CTableProxy& table)
{
    // The sizes are asserted, not just expected, because the cell lookups below rely on them.
    // PlacedTable takes rows first, so (2, 3) means 3 columns and 2 rows.
    ASSERT_EQ(table.GetColumnCount(), 3);
    ASSERT_EQ(table.GetRowCount(), 2);
    int end = 0;
    EXPECT_TRUE(table.GetBreakEnd(end, 0, 0, 3));
    // The joined block covers columns 0 and 1, and the end reported is its last column, not the
    // one after it.
    EXPECT_EQ(end, 1);
    ASSERT_NE(table.GetCell(0, 1)->GetBrushFill(), nullptr);
    EXPECT_EQ(table.GetCell(2, 1)->GetBorder(2).GetWidth(), 4000);
    EXPECT_EQ(table.GetCell(1, 1)->GetFormula(), CString(u"=A2*2"));
    // The formula text is checked before this and its result after it, so the value compared comes
    // from a table that has been refreshed since loading.
    table.RefreshChangedCells();
    EXPECT_EQ(table.GetCell(1, 1)->GetText(), CString(u"25.00"));
    EXPECT_EQ(table.GetCell(2, 1)->GetRotation(), 9000);
    EXPECT_EQ(table.GetCell(2, 1)->GetText(), CString(u"turned"));
    // The cell's code items, and no other cell's.
    const auto* coded = dynamic_cast<const TableCellProxy*>(table.GetCell(2, 1));
    ASSERT_NE(coded, nullptr);
    ASSERT_NE(coded->GetAnnotationPart().FindAnnotation(6847), nullptr);
    EXPECT_EQ(*coded->GetAnnotationPart().FindAnnotation(6847), CString(u"<!--before %title%-->"));
    EXPECT_EQ(*coded->GetAnnotationPart().FindAnnotation(6850), CString(u"<!--after-->"));
    EXPECT_FALSE(
        dynamic_cast<const TableCellProxy*>(table.GetCell(0, 1))->GetAnnotationPart().HasAnnotationCode());
}

// The object's own form, the object known to the archive as its object
// form would make it.
void WriteInPlace(CArchive& ar, TableObject& object)
{
    // Enters the object in the archive's own numbering without writing it, so that references to
    // it from inside resolve. The reading side must make the same call at the same point, or the
    // numbers of later objects no longer agree.
    ar.MapObject(&object);
    object.Serialize(ar);
}
void ReadInPlace(CArchive& ar, TableObject& object)
{
    ar.MapObject(&object);
    object.Serialize(ar);
}

// Lays out a stream of a chosen schema by hand: schema, base object, table, then a flag byte from
// schema 1 on, then the extra objects. The object's own Serialize cannot serve here, as it takes
// no schema to write.
QByteArray WriteFixture(const TableObject& object, int schema, int droppedObjects)
{
    return ArchiveBytes([&](CArchive& ar) {
        ar.MapObject(&object);
        VCFF::SerializeSchema(ar, schema);
        // The qualified call writes just the base part and bypasses TableObject's override. The
        // const_cast is needed because Serialize, which also reads, is not const.
        const_cast<TableObject&>(object).DrawObject::Serialize(ar);
        ar.WriteObject(object.GetTable());
        if (schema >= 1)
            ar << BYTE(1);
        // The margins all live in the vector at once, so each has its own address. An archive
        // recognises objects by address and would write a repeated one as a mere reference instead
        // of a full object.
        const std::vector<VorelGDI::CMargins> unused(static_cast<size_t>(droppedObjects), VorelGDI::CMargins());
        for (const VorelGDI::CMargins& margins : unused)
            ar.WriteObject(&margins);
    });
}

} // namespace

TEST(TableObjectStorage, TablesRoundTripThroughTheArchive)
{
    PlacedTable placed(2, 3, CSize(300000, 60000));
    Furnish(placed);
    placed.object->SetHtmlTable(true);
    // WriteObject stores the class along with the object, so the reader can create it; the tests
    // using WriteInPlace load into an object that already exists.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(placed.object); }, &placed.document);
    std::unique_ptr<TableObject> read;
    EXPECT_EQ(ArchiveLoad(
                  bytes, [&](CArchive& ar) { read.reset(static_cast<TableObject*>(ar.ReadObject(RUNTIME_CLASS(TableObject)))); },
                  &placed.document),
              0);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsHtmlTable());
    // The loaded table must point to the new object as its frame, not to the one it was saved
    // from. The cast gives the address of the frame base, which is what the table holds.
    EXPECT_EQ(read->GetTable()->GetFrame(), static_cast<Table::CTableFrame*>(read.get()));
    auto* story = dynamic_cast<CStoryProxy*>(read->GetTable()->GetCell(0, 1)->GetStory());
    ASSERT_NE(story, nullptr);
    // The HTML flag set on the object must also reach the stories of its cells, and each story
    // must hang on the document given to the load.
    EXPECT_TRUE(story->IsHtmlFrame());
    EXPECT_EQ(story->GetRoot(), &placed.document.root);
    ExpectFurnished(*read->GetTable());
}

TEST(TableObjectStorage, TablesRoundTripThroughTheProperties)
{
    PlacedTable placed(2, 3, CSize(300000, 60000));
    Furnish(placed);
    // Both ways of writing the properties must bring back the same table, whichever value the flag
    // has.
    for (bool writesAll : {false, true}) {
        std::unique_ptr<TableObject> read = PropertyRoundTrip<TableObject>(*placed.object, writesAll);
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->IsHtmlTable());
        EXPECT_EQ(read->GetSize(), placed.object->GetSize());
        EXPECT_EQ(read->GetTable()->GetFrame(), static_cast<Table::CTableFrame*>(read.get()));
        ExpectFurnished(*read->GetTable());
    }
}

TEST(TableObjectStorage, OldSchemasReadTheirFlagAndSkipTheirExtraObjects)
{
    PlacedTable placed(1, 2, CSize(100000, 20000));
    placed.Cell(1, 0).SetText(CString(u"kept"));
    struct Case
    {
        int schema;
        int dropped;
        bool html;
    } cases[] = {{0, 0, false}, {1, 0, true}, {2, 3, true}, {3, 6, true}, {4, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        const QByteArray bytes = WriteFixture(*placed.object, c.schema, c.dropped);
        TableObject read;
        EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { ReadInPlace(ar, read); }), 0);
        EXPECT_EQ(read.IsHtmlTable(), c.html);
        EXPECT_EQ(read.GetTable()->GetCell(1, 0)->GetText(), CString(u"kept"));
    }
}

TEST(TableObjectStorage, BadArchivesFail)
{
    PlacedTable placed(2, 2, CSize(100000, 20000));
    placed.Cell(0, 0).SetText(CString(u"text"));
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { WriteInPlace(ar, *placed.object); });
    // Keeps the first 4 bytes, then half of the stream, then all but its last byte, so the load
    // runs out at its start, midway and at its very end.
    for (int cut : {4, int(bytes.size()) / 2, int(bytes.size()) - 1}) {
        SCOPED_TRACE(cut);
        TableObject read;
        EXPECT_NE(ArchiveLoadCause(bytes.left(cut), [&](CArchive& ar) { ReadInPlace(ar, read); }), CArchiveException::none);
    }
    // A schema from the future, and a flag byte that is not a flag.
    for (const auto& [schema, flag] : {std::pair{5, 0}, std::pair{4, 7}}) {
        // Each pair has a single defect: schema 5 comes with an acceptable flag of 0, and flag 7
        // comes with the valid schema 4. Either one alone must make the load fail.
        const QByteArray bad = ArchiveBytes([&](CArchive& ar) {
            // The bindings are const, so a modifiable copy is passed on.
            int s = schema;
            ar.MapObject(placed.object);
            VCFF::SerializeSchema(ar, s);
            placed.object->DrawObject::Serialize(ar);
            ar.WriteObject(placed.object->GetTable());
            ar << BYTE(flag);
        });
        TableObject read;
        EXPECT_NE(ArchiveLoadCause(bad, [&](CArchive& ar) { ReadInPlace(ar, read); }), CArchiveException::none);
    }
}

TEST(TableObjectStorage, LoadedCellTextLosesOutlinesTransparenciesAndGradients)
{
    PlacedTable placed(1, 2, CSize(100000, 20000));
    placed.Cell(0, 0).SetText(CString(u"styled"));
    placed.Cell(1, 0).SetText(CString(u"plain"));
    Story::CStory* story = placed.Cell(0, 0).GetStory();
    VorelGDI::CFillLinear gradient;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::Transparency,
              Kernel::CPtr<const Story::CAtt>(new TransparencyAtt(VorelGDI::CTransparencyFlat(128))));
    delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(gradient)));
    story->ApplyDelta(delta);
    // The written text carries the gradient.
    auto* written = dynamic_cast<const ColourAtt*>(story->GetState(0).GetAtts()->Get(Story::GlyphAtt::Colour));
    // Without this check the test could pass on text that never had a gradient to lose.
    ASSERT_NE(written, nullptr);
    ASSERT_NE(dynamic_cast<const VorelGDI::CFillLinear*>(written->GetFill()), nullptr);
    // Shared by both stored forms. The transparency may be missing, empty or none, since each
    // leaves the text opaque, but a colour must remain and have a solid fill in place of the
    // gradient.
    auto expectCleaned = [](TableObject& read) {
        const Story::CGlyphAtts* atts = read.GetTable()->GetCell(0, 0)->GetStory()->GetState(0).GetAtts();
        auto* transparency = dynamic_cast<const TransparencyAtt*>(atts->Get(Story::GlyphAtt::Transparency));
        EXPECT_TRUE(!transparency || !transparency->GetTransparency() || transparency->GetTransparency()->IsNone());
        auto* colour = dynamic_cast<const ColourAtt*>(atts->Get(Story::GlyphAtt::Colour));
        ASSERT_NE(colour, nullptr);
        EXPECT_NE(dynamic_cast<const VorelGDI::CFillSolid*>(colour->GetFill()), nullptr);
        EXPECT_EQ(read.GetTable()->GetCell(1, 0)->GetText(), CString(u"plain"));
    };
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { WriteInPlace(ar, *placed.object); }, &placed.document);
    TableObject read;
    ArchiveLoad(bytes, [&](CArchive& ar) { ReadInPlace(ar, read); }, &placed.document);
    expectCleaned(read);
    std::unique_ptr<TableObject> fromProperties = PropertyRoundTrip<TableObject>(*placed.object, false);
    ASSERT_TRUE(fromProperties);
    expectCleaned(*fromProperties);
}

// ---------------------------------------------------------------- defaults

namespace {

// Kept at file level because the table takes its defaults through a plain function pointer, which
// cannot carry any data of its own.
Kernel::CPtr<Story::CParaAttsDelta> g_para;
Kernel::CPtr<Story::CGlyphAttsDelta> g_glyph;

bool ReadTestDefaults(const VCAttributesMgr&, const CString& key, Kernel::CPtr<Story::CParaAttsDelta>& para,
                      Kernel::CPtr<Story::CGlyphAttsDelta>& glyph)
{
    // An unknown key, or defaults not set up, leaves both outputs untouched and reports that
    // nothing was found.
    if (key != CString(u"DefaultTableTextAtts") || !g_glyph)
        return false;
    para = g_para;
    glyph = g_glyph;
    return true;
}

// Installs the test's text defaults for as long as it lives, so they cannot leak into later tests
// even when an assertion ends one early.
struct TestTextDefaults
{
    TestTextDefaults()
    {
        // The values are filled in before the reader is installed, and the destructor goes the
        // other way round, so the reader is not reachable while they are half set.
        g_para = Kernel::CPtr<Story::CParaAttsDelta>(new Story::CParaAttsDelta);
        g_glyph = Story::Delta(Story::GlyphInt::Size, 30000);
        TableObject::SetTextDefaultsAccess(&ReadTestDefaults, nullptr);
    }
    ~TestTextDefaults()
    {
        TableObject::SetTextDefaultsAccess(nullptr, nullptr);
        g_para = nullptr;
        g_glyph = nullptr;
    }
};

int TextSize(Table::CCell& cell)
{
    return cell.GetStory()->GetState(0).GetAtts()->Get(Story::GlyphInt::Size);
}

} // namespace

TEST(TableObjectDefaults, NewCellsOfAProtectedFormatTakeTheTableTextDefaults)
{
    TestTextDefaults defaults;
    for (bool isProtected : {false, true}) {
        SCOPED_TRACE(isProtected);
        PlacedTable placed(2, 2);
        Table::TableFormat format(CString(u"Plain"));
        format.SetProtected(isProtected);
        placed.object->SetTableFormat(&format, false);
        // Adds one row at index 1, so Cell(0, 1) is new and Cell(0, 0) was there before. The new
        // cell has size 30000 exactly when the format is protected; the old one keeps its own size
        // in both rounds.
        ASSERT_TRUE(placed.Table().InsY(1, 1));
        EXPECT_EQ(TextSize(placed.Cell(0, 1)) == 30000, isProtected);
        EXPECT_NE(TextSize(placed.Cell(0, 0)), 30000);
    }
}

TEST(TableObjectDefaults, CreativeAndHtmlTablesUseTheirOwnKeys)
{
    for (bool html : {false, true}) {
        SCOPED_TRACE(html);
        PlacedTable placed(1, 1);
        // Set before the defaults are stored, as the kind of table chooses the keys. The fresh
        // table below needs the same call before it applies them.
        placed.object->SetHtmlTable(html);
        placed.object->SetMargins(VorelGDI::CMargins(1, 2, 3, 4), false);
        const VorelGDI::CFillSolid green(0x00FF00, CString(), 255);
        placed.object->SetBrushFill(&green);
        VCAttributesMgr attributes;
        placed.object->StoreDefaultAttributes(&attributes);
        const VorelGDI::CMargins* margins = nullptr;
        // The margin key spells HTML in capitals and the fill key below has Html; both spellings
        // must stay as they are.
        EXPECT_TRUE(attributes.GetConst(CString(html ? u"DefaultHTMLFrameMargins" : u"DefaultFrameMargins"), margins));
        ASSERT_NE(margins, nullptr);
        EXPECT_EQ(*margins, VorelGDI::CMargins(1, 2, 3, 4));
        const VorelGDI::CFill* fill = nullptr;
        EXPECT_TRUE(attributes.GetConst(CString(html ? u"DefaultHtmlFrameBrushFill" : u"DefaultFrameBrushFill"), fill));
        // The other kind's key must stay unset, or storing the defaults of one kind would change
        // those of the other.
        EXPECT_FALSE(attributes.GetConst(CString(html ? u"DefaultFrameBrushFill" : u"DefaultHtmlFrameBrushFill"), fill));

        PlacedTable fresh(2, 2);
        fresh.object->SetHtmlTable(html);
        fresh.object->ApplyDefaultAttributes(&attributes, CRect(0, 0, 100000, 100000));
        EXPECT_EQ(fresh.object->GetMargins(), VorelGDI::CMargins(1, 2, 3, 4));
        // The margins must reach the cells as well as the object, so a cell away from the first
        // one is checked.
        EXPECT_EQ(fresh.Cell(1, 1).GetMargin(), CRect(1, 2, 3, 4));
        ASSERT_NE(fresh.object->GetBrushFill(), nullptr);
    }
}

// Cell code follows the engine's table under the table's schema 1, written
// only while a cell has code; a place outside the table, a place twice or
// more places than the table has are refused.
TEST(TableObjectStorage, CellCodeIsStoredOnlyWhenPresentAndBadPlacesAreRefused)
{
    PlacedTable placed(2, 2, CSize(100000, 20000));
    placed.Cell(0, 0).SetText(CString(u"text"));
    CTableProxy& table = placed.Table();
    // Serializes the table as it is at each call, so the second call picks up the code added in
    // between.
    const auto tableBytes = [&] { return ArchiveBytes([&](CArchive& ar) { table.Serialize(ar); }); };
    const QByteArray plain = tableBytes();
    EXPECT_EQ(plain.left(4), QByteArray(4, '\0')) << "the engine's own schema first";
    auto* cell = dynamic_cast<TableCellProxy*>(table.GetCell(1, 0));
    ASSERT_NE(cell, nullptr);
    *cell->GetAnnotationPart().FindAnnotation(6849) = CString(u"class=\"c\"");
    const QByteArray coded = tableBytes();
    EXPECT_EQ(coded.left(4), QByteArray("\x01\0\0\0", 4));
    // The coded form is a 4-byte schema of its own, then the whole plain stream unchanged,
    // including that stream's leading zeros, then the cell code.
    EXPECT_EQ(coded.mid(4, plain.size()), plain);
    CTableProxy read;
    EXPECT_EQ(ArchiveLoad(coded, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    ASSERT_NE(dynamic_cast<TableCellProxy*>(read.GetCell(1, 0)), nullptr);
    EXPECT_EQ(*dynamic_cast<TableCellProxy*>(read.GetCell(1, 0))->GetAnnotationPart().FindAnnotation(6849),
              CString(u"class=\"c\""));

    struct Case
    {
        const char* name;
        // Kept apart from the number of places, so a stream can claim more places than it holds.
        LONG count;
        std::vector<std::pair<LONG, LONG>> places;
    };
    // The table is 2 by 2, so columns and rows run from 0 to 1 and at most 4 places fit. Row 2 in
    // {0, 2} is one past the last.
    const Case cases[] = {
        {"column outside", 1, {{2, 0}}},
        {"row outside", 1, {{0, -1}}},
        {"closing place", 1, {{0, 2}}},
        {"a place twice", 2, {{1, 0}, {1, 0}}},
        {"more places than cells", 5, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}}},
        {"a count the stream cannot hold", 0x7FFFFFFF, {}},
        {"a negative count", -1, {}},
    };
    for (const Case& c : cases) {
        const QByteArray bad = ArchiveBytes([&](CArchive& ar) {
            ar << LONG(1);
            // The qualified call writes the engine's part alone; CTableProxy's own version would
            // add its schema and code by itself.
            table.Table::CTable::Serialize(ar);
            ar << c.count;
            for (const auto& [column, row] : c.places) {
                ar << column << row;
                cell->GetAnnotationPart().SerializeAnnotations(ar);
            }
        });
        CTableProxy refused;
        // The cause must be badIndex even for the huge count with no places behind it, so the
        // count has to be refused before the reader runs off the end of the stream.
        EXPECT_EQ(ArchiveLoadCause(bad, [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException::badIndex)
            << c.name;
    }
}
