/*
 * Checks that a table and a formula's field come back unchanged from the binary archive and from
 * the property tree, and that damaged input is refused. Furnish fills a 3 by 3 table, Bytes or a
 * property session stores it, a second table of another size reads it, and CellState turns both
 * into text to compare. The refusal tests start from good data, or from a stream written by hand
 * value by value, and spoil one part. They then expect the reading table to be as it was, so a
 * load has to check its input before it changes the table.
 */
#include <gtest/gtest.h>

#include "TableDump.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/BorderApply.h"
#include "platform/table/GlyphFieldTableExpression.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "platform/mfc/CException.h"
#include "platform/common/files/VCFF.h"
#include "support/RoundTrip.h"

using namespace Table;
using namespace TableTest;

namespace {

// Both are passed by address, so they live at namespace scope and outlast the tables that get
// them.
const VorelGDI::CFillSolid kGreen(0x00ff00);
const VorelGDI::CLineStyleSolid kLine(1500);

// A table with something of every kind the stored form holds.
void Furnish(Fixture& f)
{
    // Cells are named column letter first, so =A1*3 in cell (2,0) is C1 and gives 3. The sum in
    // (1,1) skips the text "two" and gives 1 + 3 = 4.
    f.SetTexts({{u"1", u"two", u"=A1*3"}, {u"", u"=SUM(A1:C1)", u"x"}, {u"4", u"", u""}});
    // The range ends before 3, so this merges the 2 by 2 block from (1,1) to (2,2), with the sum
    // in its first cell. A failing ASSERT leaves only Furnish and not the calling test, and it
    // compiles here only because the function returns void.
    ASSERT_TRUE(f.table.SetRangeBreaks(CRange(1, 1, 3, 3), true));
    f.table.SetFill(CRange(0, 0, 2, 1), &kGreen, nullptr, false);
    f.table.SetBorder(f.table.GetCellRange(), BorderApply::All, &kGreen, &kLine);
    // Comes after the border call for the whole range, so that one border differs from the others
    // by its hidden flag alone.
    f.table.GetCell(0, 2)->GetBorder(1).SetHidden(true);
    f.table.GetCell(0, 1)->SetRotation(9000);
    // Four different numbers, so that sides swapped while storing can show up in the comparison.
    f.table.GetCell(0, 1)->SetMargin(CRect(100, 200, 300, 400));
    f.table.GetCell(0, 1)->SetVAlignType(2);
    f.table.GetCell(0, 1)->SetMinCellSize(500, 600);
    // On the value 3 this pattern shows 300.0%, the text the archive test expects after reading.
    const CTableFormat percent(CString(u"0.0%"));
    f.table.GetCell(2, 0)->SetFormat(&percent);
    // One fixed and one optional place.
    const CTableFormat optional(CString(u"#,##0.0#"));
    f.table.GetCell(0, 0)->SetFormat(&optional);
    f.table.SetName(CString(u"Prices"));
    // Ends the edit. The tests that change a cell's text also make this call before they read a
    // formula's result.
    f.table.NotifyCommandEnd();
}

std::string CellState(const CTable& table)
{
    // Dump gives the lines, texts, merges, fills and owned borders. The loop appends what Dump
    // leaves out, one line per cell. A new stored cell setting has to be added here or in Dump, or
    // the round trips will not notice its loss.
    std::string out = Dump(table);
    for (auto it = table.cell_begin(); it != table.cell_end(); ++it) {
        const CCell& c = **it;
        out += "\n" + std::to_string(c.GetRotation()) + " " + std::to_string(c.GetVAlignType()) + " " +
               std::to_string(c.GetMargin().left) + "," + std::to_string(c.GetMargin().bottom) + " " +
               std::to_string(c.GetStoredMinWidth()) + "," + std::to_string(c.GetStoredMinHeight()) + " " +
               (c.GetFormat() ? c.GetFormat()->GetPattern().ToQString().toStdString() + " " +
                                    std::to_string(c.GetFormat()->GetDecimalPlaces()) + "/" +
                                    std::to_string(c.GetFormat()->GetSecondPlaces())
                              : "-") +
               " " +
               (c.GetBorder(1).IsHidden() ? "hidden" : "shown");
    }
    return out;
}

QByteArray Bytes(CTable& table)
{
    // Serialize both writes and reads, depending on the archive it is given, which is why the
    // table is not const here.
    return ArchiveBytes([&](CArchive& ar) { table.Serialize(ar); });
}

} // namespace

TEST(StoredFormTest, ArchiveRoundTrip)
{
    Fixture f(3, 3);
    Furnish(f);
    const QByteArray bytes = Bytes(f.table);
    // Starts at 1 by 1, so the read has to replace the grid as well as fill in cells.
    Fixture g(1, 1);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { g.table.Serialize(ar); }), 0);
    EXPECT_EQ(CellState(g.table), CellState(f.table));
    EXPECT_EQ(g.table.GetName(), CString(u"Prices"));
    // The formula cell gives its formatted text without a NotifyCommandEnd after the load: 1 * 3 =
    // 3, shown as a percentage.
    EXPECT_EQ(g.table.GetCell(2, 0)->GetText(), CString(u"300.0%"));
    // Writing again gives the same bytes.
    EXPECT_EQ(Bytes(g.table), bytes);
    // Read cells take part in formulas and layout at once.
    EXPECT_NE(g.table.GetCell(1, 1)->GetLayout(), nullptr);
    // A1 becomes 2, so C1 becomes 2 * 3 = 6 and the sum in (1,1) 2 + 6 = 8. That works only if the
    // read cells are linked to each other again and do not just hold their old results.
    g.table.GetCell(0, 0)->SetText(CString(u"2"));
    g.table.NotifyCommandEnd();
    EXPECT_EQ(g.table.GetCell(1, 1)->GetValue().GetNumber(), 2 + 6);
}

// A formula's field in both stored forms: formula, format and shown text
// come back; a field whose text is no formula, or whose places are out of
// range, is refused.
TEST(StoredFormTest, FormulaFieldsRoundTripAndBadOnesAreRefused)
{
    CTableFormat format(CString(u"#,##0.00"));
    format.SetPlaces(2, 4);
    GlyphFieldTableExpression field(CString(u"=SUM(A1:B2)*2"), format);
    // The shown text is set freely, since no table is there to work the formula out. A reader has
    // to bring back this very text.
    field.SetShown(CString(u"1,234.50"));
    const auto same = [&](const GlyphFieldTableExpression* read) {
        // A failing ASSERT returns from the lambda only, but that is enough to keep the lines
        // below from using a null pointer.
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetExpressionText(), field.GetExpressionText());
        EXPECT_EQ(read->GetFormat(), field.GetFormat());
        EXPECT_EQ(read->GetShown(), field.GetShown());
    };
    same(ArchiveObjectRoundTrip<GlyphFieldTableExpression>(field).get());
    // The two ways of writing the tree must lead to the same field.
    for (const bool writesAll : {false, true})
        same(PropertyRoundTrip<GlyphFieldTableExpression>(field, writesAll).get());

    // Lacks the leading equals sign, so it is no formula. The archive reports the refusal as an
    // exception with a cause, the property form as a null result.
    GlyphFieldTableExpression plain(CString(u"SUM(A1)"), format);
    EXPECT_EQ(ArchiveCause([&] { ArchiveObjectRoundTrip<GlyphFieldTableExpression>(plain); }),
              CArchiveException::badIndex);
    EXPECT_EQ(PropertyRoundTrip<GlyphFieldTableExpression>(plain, false), nullptr);
    // Places beyond the most a format shows, written by hand.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        // The values follow the order in which the field reads them: schema, base class part,
        // formula, pattern, the two numbers of places, shown text. Any other order would have the
        // load refused for a reason other than the places.
        VCFF::SerializeSchema(ar, 0, 0);
        // The qualified call writes the base class part alone. An unqualified one would write the
        // whole field, formula included.
        field.Story::CGlyphField::Serialize(ar);
        // One more than the greatest number of places allowed, so this tests the edge of the
        // range.
        ar << CString(u"=1") << CString(u"0") << LONG(CTableFormat::kMaxPlaces + 1) << LONG(0) << CString();
    });
    GlyphFieldTableExpression read;
    EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::badIndex);
    // The formula comes before the bad number in the stream, yet the field is still empty: nothing
    // is taken over until the values have been checked.
    EXPECT_EQ(read.GetExpressionText(), CString());

    // Inside a table, a formula cell's story comes back holding its field.
    Fixture f(2, 1);
    f.table.GetCell(0, 0)->SetText(CString(u"3"));
    // With 3 in A1 this gives 6, the text expected from the stored field below.
    f.table.GetCell(1, 0)->SetText(CString(u"=A1*2"));
    f.table.NotifyCommandEnd();
    Fixture g(1, 1);
    ArchiveRoundTrip([&](CArchive& ar) { f.table.Serialize(ar); }, [&](CArchive& ar) { g.table.Serialize(ar); });
    Story::CStory* story = g.table.GetCell(1, 0)->GetStory();
    // The formula cell's story has two states, and the field is the glyph of the first one.
    ASSERT_EQ(story->size(), 2);
    const auto* stored = dynamic_cast<const GlyphFieldTableExpression*>(story->GetState(0).GetGlyph());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetShown(), CString(u"6"));
    EXPECT_EQ(g.table.GetCell(1, 0)->GetText(), CString(u"6"));
}

TEST(StoredFormTest, BadArchivesAreRefusedAndLeaveTheTable)
{
    Fixture f(3, 3);
    Furnish(f);
    // The loop below cuts this in steps of a 97th of its length, at least one byte. At 1,000 bytes
    // the cuts would fall at 0, 10, 20 and so on, always short of the full length.
    const QByteArray good = Bytes(f.table);
    Fixture target(2, 2);
    // Texts and a size of its own make a load that got halfway visible in the comparison.
    target.SetTexts({{u"keep", u"me"}});
    const std::string before = CellState(target.table);
    // Returns whether the load failed, and on each call also checks that the target still equals
    // its first state. Since no load may change it, one target serves for the whole test. Bytes
    // that load well must not go through here.
    auto refused = [&](const QByteArray& bytes) {
        const int cause = ArchiveLoadCause(bytes, [&](CArchive& ar) { target.table.Serialize(ar); });
        EXPECT_EQ(CellState(target.table), before);
        return cause != CArchiveException::none;
    };
    // Every cut of the stream fails.
    for (int size = 0; size < good.size(); size += std::max<int>(1, good.size() / 97))
        EXPECT_TRUE(refused(good.left(size))) << size;

    // The same table written by hand with one part wrong.
    struct Case
    {
        const char* name;
        std::function<void(CArchive&)> write;
    };
    // Writes the counts as given but at most 3 column and 2 row positions, 100 apart. A count of
    // 1,000,000 is thus a claim with only three values behind it, and the stream stays small.
    auto header = [](CArchive& ar, ULONGLONG xs, ULONGLONG ys) {
        VCFF::SerializeSchema(ar, 0, 0);
        ar << CString(u"t") << LONG(72000);
        ar.WriteCount(xs);
        for (ULONGLONG i = 0; i < std::min<ULONGLONG>(xs, 3); ++i)
            ar << LONG(i * 100);
        ar.WriteCount(ys);
        for (ULONGLONG i = 0; i < std::min<ULONGLONG>(ys, 2); ++i)
            ar << LONG(i * 100);
    };
    // A place written by a real cell, with its flags changed.
    auto place = [](CArchive& ar, BYTE flags, bool story) {
        // The bit 16 says that a story follows at the end of the place. It is set from the same
        // argument that writes the story, so the two agree. The low bits are the merged sides: 1
        // left, 2 top, 4 bottom, 8 right.
        ar << BYTE(flags | (story ? 16 : 0)) << LONG(0) << BYTE(0) << BYTE(0);
        for (int i = 0; i < 6; ++i)
            ar << LONG(0);
        ar.WriteObject(nullptr);
        ar.WriteObject(nullptr);
        for (int b = 0; b < 2; ++b) {
            ar << BYTE(0);
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
            ar.WriteObject(nullptr);
        }
        ar << CString();
        // The story is the last part of a place, and a place without the bit ends with the string
        // above.
        if (story) {
            Story::CStory s;
            s.Serialize(ar);
        }
    };
    // 2 columns by 1 row: places (0,0) (1,0) (2,0) on row 0, then row 1.
    auto grid = [&](CArchive& ar, BYTE a, BYTE b) {
        // Three column lines and two row lines bound 2 columns and 1 row, but each crossing of
        // lines has a place, so 3 * 2 = 6 places follow. The two arguments are the flags of the
        // two real cells.
        header(ar, 3, 2);
        place(ar, a, true);
        place(ar, b, true);
        place(ar, 0, false);
        for (int x = 0; x < 3; ++x)
            place(ar, 0, false);
    };
    const Case cases[] = {
        {"well formed", [&](CArchive& ar) { grid(ar, 8, 1); }},
        {"column count beyond the data", [&](CArchive& ar) { header(ar, 1000000, 2); }},
        {"no lines", [&](CArchive& ar) { header(ar, 0, 2); }},
        {"places beyond the data", [&](CArchive& ar) {
             // The header calls for six places, and only one is written.
             header(ar, 3, 2);
             place(ar, 0, true);
         }},
        {"merge without its partner", [&](CArchive& ar) { grid(ar, 8, 0); }},
        {"merge into the closing column", [&](CArchive& ar) { grid(ar, 8, 9); }},
        {"merge out of the grid", [&](CArchive& ar) { grid(ar, 1, 0); }},
        {"bad flags", [&](CArchive& ar) { grid(ar, 0x80, 0); }},
        {"closing place with a story", [&](CArchive& ar) {
             // The right number of places, but the closing ones at column 2 and in row 1 claim a
             // story too, which only real cells may have.
             header(ar, 3, 2);
             for (int i = 0; i < 6; ++i)
                 place(ar, 0, true);
         }},
        {"lines too far apart for a size", [&](CArchive& ar) {
             // Each position fits in 32 bits, but the distance of 4,000,000,000 is more than the
             // 2,147,483,647 a signed size can hold.
             VCFF::SerializeSchema(ar, 0, 0);
             ar << CString(u"t") << LONG(72000);
             ar.WriteCount(2);
             ar << LONG(-2000000000) << LONG(2000000000);
         }},
        {"lines out of order", [&](CArchive& ar) {
             // Positions must rise; here the second line lies before the first.
             VCFF::SerializeSchema(ar, 0, 0);
             ar << CString(u"t") << LONG(72000);
             ar.WriteCount(2);
             ar << LONG(100) << LONG(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = ArchiveBytes(c.write);
        // The control case: it shows that the layout written by hand is one the table reads, so
        // that the refusals can be put down to the changed part.
        if (std::string(c.name) == "well formed") {
            // Loads into a table of its own, since a successful load would change the target the
            // other cases compare with.
            Fixture ok(1, 1);
            ArchiveLoad(bytes, [&](CArchive& ar) { ok.table.Serialize(ar); });
            EXPECT_EQ(ok.table.GetColumnCount(), 2);
            // Flag 8 on the first cell and 1 on the second merge them, so asking for (1,0) leads
            // to (0,0).
            EXPECT_EQ(ok.table.GetCellNotBroken(1, 0), ok.table.GetCell(0, 0));
            continue;
        }
        EXPECT_TRUE(refused(bytes));
    }
}

TEST(StoredFormTest, OverlappingMergesInAFileAreRefused)
{
    // Two 2 by 2 merges sharing cell (1,1), written as flags.
    Fixture f(3, 3);
    // Taken before the merges, for the load at the end.
    const QByteArray clean = Bytes(f.table);
    ASSERT_TRUE(f.table.SetRangeBreaks(CRange(0, 0, 2, 2), true));
    // Force a second merge over the first by hand: (1,1) also starts one.
    f.table.GetCell(1, 1)->SetBreak(2, true);
    // SetBreak sets one side of one cell, so both cells at an edge need a call. The pairs made
    // here agree with each other: (1,1) with (2,1) and (1,2), and both of those with (2,2). A
    // check of partners alone would pass them, so the overlap itself has to be found.
    f.table.GetCell(1, 1)->SetBreak(3, true);
    f.table.GetCell(2, 1)->SetBreak(0, true);
    f.table.GetCell(2, 1)->SetBreak(2, true);
    f.table.GetCell(1, 2)->SetBreak(1, true);
    f.table.GetCell(1, 2)->SetBreak(3, true);
    f.table.GetCell(2, 2)->SetBreak(0, true);
    f.table.GetCell(2, 2)->SetBreak(1, true);
    const QByteArray bytes = Bytes(f.table);
    Fixture g(1, 1);
    EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { g.table.Serialize(ar); }),
              CArchiveException::badIndex);
    EXPECT_EQ(g.table.GetColumnCount(), 1);
    // The table that refused the bad stream still takes a good one and grows from 1 to 3 columns.
    EXPECT_EQ(ArchiveLoadCause(clean, [&](CArchive& ar) { g.table.Serialize(ar); }), CArchiveException::none);
    EXPECT_EQ(g.table.GetColumnCount(), 3);
}

TEST(StoredFormTest, PropertyRoundTripAndRefusals)
{
    Fixture f(3, 3);
    Furnish(f);
    // The reading session is made the same way in both rounds, so the reader is not told how the
    // tree was written.
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        VCClassPropertySession write(nullptr, writesAll, false);
        ASSERT_TRUE(f.table.GetProperties(write.GetRoot()));
        const QByteArray xml = VCPropertyXml::Write(*write.GetRoot());
        VCClassPropertySession read(nullptr, false, false);
        VCPropertyXml::Read(xml, *read.GetRoot());
        Fixture g(1, 1);
        ASSERT_TRUE(g.table.SetProperties(read.GetRoot()));
        // Formulas are read only after this call, here the sum 1 + 3.
        g.table.NotifyCommandEnd();
        EXPECT_EQ(CellState(g.table), CellState(f.table));
        EXPECT_EQ(g.table.GetCell(1, 1)->GetValue().GetNumber(), 1 + 3);

        // A tree with a place too few, lines out of order or a merge
        // without its partner is refused, the table unchanged.
        struct Case
        {
            const char* name;
            QByteArray from, to;
        };
        // In the first two cases only the first match in the text is replaced, so the first line
        // position becomes greater than the one after it, or the list of column lines is no longer
        // found under its name. The rotation case does not use its two texts.
        const Case cases[] = {
            {"lines out of order", "0,", "99999999,"},
            {"bad line", "ColumnLines", "ColumnLinesX"},
            {"rotation out of range", "Rotation", "Rotation"},
        };
        // Taken once for all cases, as a refused tree leaves the table alone.
        const std::string before = CellState(g.table);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QByteArray bad = xml;
            if (std::string(c.name) == "rotation out of range") {
                // Writes the tree anew with a known rotation and then changes that number, in
                // place of the search used for the other cases.
                VCClassPropertySession broken(nullptr, writesAll, false);
                f.table.GetCell(0, 1)->SetRotation(9000);
                ASSERT_TRUE(f.table.GetProperties(broken.GetRoot()));
                bad = VCPropertyXml::Write(*broken.GetRoot()).replace("9000", "99000");
            } else {
                const qsizetype at = bad.indexOf(c.from);
                // indexOf gives -1 when the text is missing. Stopping here keeps a change in the
                // stored form from turning the case into one that tests nothing.
                ASSERT_GE(at, 0);
                bad.replace(at, c.from.size(), c.to);
            }
            VCClassPropertySession again(nullptr, false, false);
            VCPropertyXml::Read(bad, *again.GetRoot());
            EXPECT_FALSE(g.table.SetProperties(again.GetRoot()));
            EXPECT_EQ(CellState(g.table), before);
        }
    }
    // Lines for more places than the tree holds.
    Fixture small(1, 1);
    VCClassPropertySession write(nullptr, false, false);
    ASSERT_TRUE(small.table.GetProperties(write.GetRoot()));
    const QByteArray xml = VCPropertyXml::Write(*write.GetRoot());
    VCClassPropertySession read(nullptr, false, false);
    // Without this text the replacement below would change nothing and the table would load.
    ASSERT_TRUE(xml.contains("0,72000"));
    // A third column line asks for 3 * 2 = 6 places, while a 1 by 1 table has stored 2 * 2 = 4.
    VCPropertyXml::Read(QByteArray(xml).replace("0,72000", "0,72000,144000"), *read.GetRoot());
    Fixture g(2, 2);
    EXPECT_FALSE(g.table.SetProperties(read.GetRoot()));
    EXPECT_EQ(g.table.GetColumnCount(), 2);
}
