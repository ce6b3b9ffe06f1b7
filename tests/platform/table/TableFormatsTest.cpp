/*
 * Checks the list of table formats, how a format is put on a table, and the stored form of both.
 * In the list a format is known by its GUID: saving or reading one whose GUID is there replaces it
 * in place, and others go to the end. FillFormats builds a sample list and FormatsText turns a
 * list into text to compare. The sample's order and values are used again as indexes and search
 * texts in the tests below, so they have to change together.
 */
#include <gtest/gtest.h>

#include "FormatsXml.h"
#include "TableDump.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/table/TableFormats.h"

#include <QStringList>

using namespace Table;
using namespace TableTest;

TEST(TableFormatsTest, FormatsAreKnownByGuid)
{
    TableFormats formats;
    ASSERT_TRUE(formats.Add(CString(u"Plain")));
    // Add refuses a name that differs from an existing one only in case. Save, used below, does
    // not look at the name.
    EXPECT_FALSE(formats.Add(CString(u"plain")));
    // Points into the list, so it is used only before the Save calls, which may replace the entry
    // behind it.
    const TableFormat* plain = formats.GetAt(0);
    // Clone and CreateBasedOn hand over a new object that the caller has to delete. A clone keeps
    // the GUID, while a format based on another gets its own.
    std::unique_ptr<TableFormat> copy(plain->Clone());
    EXPECT_TRUE(copy->MatchesGuid(plain->GetGuid()));
    std::unique_ptr<TableFormat> based(plain->CreateBasedOn(CString(u"Plain")));
    EXPECT_FALSE(based->MatchesGuid(plain->GetGuid()));
    // Saving a renamed copy replaces the entry; a based-on one is added
    // even under the same name.
    copy->SetName(CString(u"Renamed"));
    formats.Save(*copy);
    formats.Save(*based);
    EXPECT_EQ(formats.GetCount(), 2);
    EXPECT_EQ(formats.GetName(0), CString(u"Renamed"));
    EXPECT_EQ(formats.GetByGuid(based->GetGuid())->GetName(), CString(u"Plain"));
    // Protected formats are not deleted.
    copy->SetProtected(true);
    // The flag was set on the test's own copy. It takes effect in the list only once the copy is
    // saved.
    formats.Save(*copy);
    EXPECT_FALSE(formats.Delete(copy->GetGuid()));
    EXPECT_TRUE(formats.Delete(based->GetGuid()));
    // Nothing with this GUID is left, and deleting it again reports false.
    EXPECT_FALSE(formats.Delete(based->GetGuid()));
    EXPECT_EQ(formats.GetByGuid(based->GetGuid()), nullptr);
    // Families have their own defaults.
    TableFormat calendar(CString(u"Month"));
    calendar.SetCalendarFormat(true);
    formats.Save(calendar);
    // The argument chooses the family: true gives the calendar format and false the renamed table
    // format, whatever their order in the list.
    EXPECT_TRUE(formats.GetDefaultFormat(true)->MatchesGuid(calendar.GetGuid()));
    EXPECT_TRUE(formats.GetDefaultFormat(false)->MatchesGuid(copy->GetGuid()));
    TableFormats loaded;
    loaded.LoadFrom(formats);
    EXPECT_EQ(loaded.GetCount(), 2);
    EXPECT_TRUE(loaded.GetAt(1)->MatchesGuid(calendar.GetGuid()));
}

TEST(TableFormatsTest, ApplyingAFormatStylesCellsByDesignation)
{
    const VorelGDI::CFillSolid head(0x112233), body(0x445566);
    TableFormat format(CString(u"Banded"));
    // With 4 rows, row 0 is the header, rows 1 and 2 are the body and row 3 is the footer. No
    // style is set for the footer.
    format.SetHeaderFooterRows(1, 1);
    CellFormat header(CString(u"Header"));
    header.SetBrushFill(&head);
    const CTableFormat money(CTableFormat::Currency, 2);
    CellFormat plain(CString(u"Body"));
    plain.SetBrushFill(&body);
    plain.SetNumberFormat(&money);
    plain.SetMargin(CRect(10, 20, 30, 40));
    format.SetCellFormat(Designation::Header, header);
    format.SetCellFormat(Designation::Body, plain);
    Fixture f(2, 4);
    f.table.SetTableFormat(&format, true);
    EXPECT_TRUE(f.table.GetTableFormat()->MatchesGuid(format.GetGuid()));
    EXPECT_EQ(f.table.GetCell(1, 0)->GetDesignation(), Designation::Header);
    // Compared by colour and not by pointer, as the cell need not hold the very object that was
    // passed in.
    EXPECT_EQ(FillText(f.table.GetCell(1, 0)->GetBrushFill()), FillText(&head));
    EXPECT_EQ(f.table.GetCell(0, 2)->GetDesignation(), Designation::Body);
    EXPECT_EQ(FillText(f.table.GetCell(0, 2)->GetBrushFill()), FillText(&body));
    EXPECT_EQ(f.table.GetCell(0, 2)->GetMargin(), CRect(10, 20, 30, 40));
    ASSERT_NE(f.table.GetCell(0, 2)->GetFormat(), nullptr);
    EXPECT_EQ(f.table.GetCell(0, 3)->GetDesignation(), Designation::Footer);
    // An empty footer style leaves the footer plain.
    EXPECT_EQ(f.table.GetCell(0, 3)->GetBrushFill(), nullptr);
    f.table.SetTableFormat(nullptr, true);
    EXPECT_EQ(f.table.GetTableFormat(), nullptr);
}

namespace {

const VorelGDI::CFillSolid kRed(0xff0000), kBlue(0x0000ff);
const VorelGDI::CLineStyleSolid kThick(2500);

// Everything the stored form of a list holds, one line per format.
QString FormatsText(const TableFormats& formats)
{
    QStringList lines;
    for (int i = 0; i < formats.GetCount(); ++i) {
        const TableFormat& f = *formats.GetAt(i);
        // The flags become single letters, and a dash stands for one that is not set.
        QString line = QStringLiteral("%1|%2|%3|%4%5|%6,%7")
                           .arg(f.GetName().ToQString(), f.GetComment().ToQString(), f.GetGuid().ToQString())
                           .arg(f.IsProtected() ? "P" : "-", f.IsCalendarFormat() ? "C" : "-")
                           .arg(f.GetHeaderRows())
                           .arg(f.GetFooterRows());
        // Goes through the designations by number, so it relies on Body being the first and
        // LastColumn the last. Styles never set are printed too, so one that appears out of
        // nowhere is noticed.
        for (int d = Designation::Body; d <= Designation::LastColumn; ++d) {
            const CellFormat& c = f.GetCellFormat(d);
            const CRect& m = c.GetMargin();
            line += QStringLiteral(" [%1 %2 %3,%4,%5,%6").arg(c.GetName().ToQString(), FillText(c.GetBrushFill()))
                        .arg(m.left)
                        .arg(m.top)
                        .arg(m.right)
                        .arg(m.bottom);
            for (int side = 0; side < 4; ++side)
                line += u' ' + BorderText(c.GetBorder(side)) + QString(c.GetBorder(side).IsHidden() ? "h" : "");
            // The number format is optional, and a style without one has no such part in its text.
            if (const CTableFormat* n = c.GetNumberFormat())
                line += QStringLiteral(" %1 %2/%3").arg(n->GetPattern().ToQString()).arg(n->GetDecimalPlaces())
                            .arg(n->GetSecondPlaces());
            line += u']';
        }
        lines << line;
    }
    return lines.join(u'\n');
}

// A protected table format with styles for several designations, a
// calendar format and a plain one.
void FillFormats(TableFormats& formats)
{
    // Saved first, so it is at index 0, followed by the calendar format at 1 and the plain one at
    // 2. Its numbers, such as 2 header rows, 4 decimal places and the margins, are searched for in
    // the XML by the refusal test.
    TableFormat banded(CString(u"Banded"));
    // The ampersand and angle brackets have a meaning in XML and come back only if they are
    // escaped when written.
    banded.SetComment(CString(u"Head & foot <rows>"));
    banded.SetProtected(true);
    banded.SetHeaderFooterRows(2, 1);
    CellFormat head(CString(u"Head"));
    head.SetBrushFill(&kRed);
    // The borders differ in what they hold: this one has a line and a fill, the next a line and
    // the hidden flag but no fill, and the calendar style's a line only.
    head.GetBorder(3).SetLineStyle(&kThick);
    head.GetBorder(3).SetPenFill(&kBlue);
    head.GetBorder(1).SetLineStyle(&kThick);
    head.GetBorder(1).SetHidden(true);
    const CTableFormat optional(CString(u"#,##0.0#"));
    head.SetNumberFormat(&optional);
    CellFormat body(CString(u"Body"));
    CTableFormat fixed(CTableFormat::Currency, 2);
    // Moves away from the 2 places given when the format was made, so reading has to restore the
    // changed number and not the one that goes with the kind.
    fixed.SetDecimalPlaces(4);
    body.SetNumberFormat(&fixed);
    body.SetMargin(CRect(10, 20, 30, 40));
    CellFormat last(CString(u"Last"));
    last.SetBrushFill(&kBlue);
    banded.SetCellFormat(Designation::Header, head);
    banded.SetCellFormat(Designation::Body, body);
    banded.SetCellFormat(Designation::LastColumn, last);
    formats.Save(banded);
    TableFormat month(CString(u"Month"));
    month.SetCalendarFormat(true);
    CellFormat day(CString(u"Day"));
    day.GetBorder(0).SetLineStyle(&kThick);
    month.SetCellFormat(Designation::FirstColumn, day);
    formats.Save(month);
    formats.Save(TableFormat(CString(u"Plain")));
}

} // namespace

// A style's copies own their fill and number format: changing or dropping
// the original's leaves the copy's, and a fill that paints nothing is not
// kept.
TEST(TableFormatsTest, CellStylesCopyTheirFillAndNumberFormat)
{
    CellFormat style(CString(u"Head"));
    style.SetBrushFill(&kRed);
    const CTableFormat money(CTableFormat::Currency, 2);
    style.SetNumberFormat(&money);
    CellFormat copy(style);
    CellFormat assigned;
    // Assignment is tried as well as the copy constructor, because each has to make its own
    // copies.
    assigned = style;
    // Changes the original after both copies are made. Had they shared its fill or format, the
    // checks below would see blue or nothing.
    style.SetBrushFill(&kBlue);
    style.SetNumberFormat(nullptr);
    for (const CellFormat* kept : {&copy, &assigned}) {
        ASSERT_NE(kept->GetBrushFill(), nullptr);
        // A different object that paints the same: the pointers differ, while SameFill compares
        // what the fills hold.
        EXPECT_NE(kept->GetBrushFill(), style.GetBrushFill());
        EXPECT_TRUE(SameFill(kept->GetBrushFill(), &kRed));
        ASSERT_NE(kept->GetNumberFormat(), nullptr);
        EXPECT_EQ(kept->GetNumberFormat()->GetPattern(), money.GetPattern());
    }
    const VorelGDI::CFillNone none;
    style.SetBrushFill(&none);
    EXPECT_EQ(style.GetBrushFill(), nullptr);
}

TEST(TableFormatsTest, StoredListRoundTripsAndWinsByGuid)
{
    TableFormats stored;
    FillFormats(stored);
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        const QByteArray xml = WriteXml(stored, writesAll);
        TableFormats empty;
        ASSERT_TRUE(ReadXml(empty, xml));
        // The text includes GUIDs and order, so the read formats keep both.
        EXPECT_EQ(FormatsText(empty), FormatsText(stored));

        // A list that already holds formats: the stored one of a GUID
        // takes its place, others stay, new ones are added last.
        TableFormats held;
        // The clone has the GUID of the stored calendar format, but its name and family are
        // changed next. That way it can be told which of the two survived.
        std::unique_ptr<TableFormat> older(stored.GetAt(1)->Clone());
        older->SetName(CString(u"Older month"));
        older->SetCalendarFormat(false);
        held.Save(TableFormat(CString(u"Own")));
        held.Save(*older);
        // The first line of the text belongs to the list's own format, which the stored list does
        // not contain.
        const QString own = FormatsText(held).section(u'\n', 0, 0);
        ASSERT_TRUE(ReadXml(held, xml));
        // 2 held and 3 stored, with one GUID in common, make 4: Own, Month in its old place, then
        // Banded and Plain in their stored order.
        ASSERT_EQ(held.GetCount(), 4);
        EXPECT_EQ(FormatsText(held).section(u'\n', 0, 0), own);
        EXPECT_EQ(held.GetAt(1)->GetName(), CString(u"Month"));
        EXPECT_TRUE(held.GetAt(1)->IsCalendarFormat());
        EXPECT_TRUE(held.GetAt(2)->MatchesGuid(stored.GetAt(0)->GetGuid()));
        EXPECT_TRUE(held.GetAt(3)->MatchesGuid(stored.GetAt(2)->GetGuid()));
    }
}

TEST(TableFormatsTest, BadStoredListsAreRefusedAndLeaveTheList)
{
    TableFormats stored;
    FillFormats(stored);
    const QByteArray xml = WriteXml(stored, true);
    // In the same text form as in the XML, so that it can be searched for and replaced there.
    const QByteArray guid = stored.GetAt(0)->GetGuid().ToQString().toUtf8();
    const QByteArray otherGuid = stored.GetAt(1)->GetGuid().ToQString().toUtf8();
    struct Case
    {
        const char* name;
        QByteArray from, to;
    };
    // Designations run from 0 to 4, so 5 is the first that does not exist, and turning 4 into 3
    // makes two styles claim the same one. The last case names a class the code has, but a line
    // style in the place of a fill.
    const Case cases[] = {
        {"not a GUID", guid, "{not-a-guid}"},
        {"empty GUID", guid, ""},
        {"a GUID twice", otherGuid, guid},
        {"negative header rows", "\"HeaderRows\" type=\"int\">2<", "\"HeaderRows\" type=\"int\">-2<"},
        {"header rows beyond the bound", "\"HeaderRows\" type=\"int\">2<", "\"HeaderRows\" type=\"int\">1001<"},
        {"flag that is no flag", "\"Protected\" type=\"bool\">true<", "\"Protected\" type=\"int\">7<"},
        {"no such designation", "\"Designation\" type=\"int\">4<", "\"Designation\" type=\"int\">5<"},
        {"a designation twice", "\"Designation\" type=\"int\">4<", "\"Designation\" type=\"int\">3<"},
        {"negative designation", "\"Designation\" type=\"int\">0<", "\"Designation\" type=\"int\">-1<"},
        {"negative margin", "\"MarginBottom\" type=\"int\">40<", "\"MarginBottom\" type=\"int\">-40<"},
        {"margin beyond the bound", "\"MarginLeft\" type=\"int\">10<", "\"MarginLeft\" type=\"int\">100000001<"},
        {"places beyond the most", "\"DecimalPlaces\" type=\"int\">4<", "\"DecimalPlaces\" type=\"int\">99<"},
        {"a fill of no fill class", "\"Fill\" class=\"CFillSolid\"", "\"Fill\" class=\"CLineStyleSolid\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bad = xml;
        const qsizetype at = bad.indexOf(c.from);
        ASSERT_GE(at, 0) << bad.toStdString();
        bad.replace(at, c.from.size(), c.to);
        TableFormats list;
        // The list starts with an entry, so an unchanged list can be told from one that was
        // emptied.
        list.Save(TableFormat(CString(u"Own")));
        const QString before = FormatsText(list);
        // In the case of the repeated GUID the first stored format is good and only the second is
        // bad. The list still has to stay as it was, so nothing may be added before the whole
        // input has been checked.
        EXPECT_FALSE(ReadXml(list, bad));
        EXPECT_EQ(FormatsText(list), before);
    }
}

// A table keeps its format through its property form; a refused format
// refuses the table, which stays as it was.
TEST(TableFormatsTest, ATablesFormatComesBackWithTheTable)
{
    TableFormats formats;
    FillFormats(formats);
    Fixture f(2, 3);
    f.table.SetTableFormat(formats.GetAt(0), true);
    VCClassPropertySession write(nullptr, false, false);
    ASSERT_TRUE(f.table.GetProperties(write.GetRoot()));
    const QByteArray xml = VCPropertyXml::Write(*write.GetRoot());

    Fixture g(1, 1);
    {
        // The inner block ends the session before the table is looked at, so the format must not
        // depend on the property tree it was read from.
        VCClassPropertySession read(nullptr, false, false);
        VCPropertyXml::Read(xml, *read.GetRoot());
        ASSERT_TRUE(g.table.SetProperties(read.GetRoot()));
    }
    ASSERT_NE(g.table.GetTableFormat(), nullptr);
    // FormatsText takes a list, so each format is put into one of its own to be compared in full.
    TableFormats back;
    back.Save(*g.table.GetTableFormat());
    TableFormats original;
    original.Save(*formats.GetAt(0));
    EXPECT_EQ(FormatsText(back), FormatsText(original));
    // Covers the cells too: the fills and borders the format gave them have to come back along
    // with the format itself.
    EXPECT_EQ(Dump(g.table), Dump(f.table));

    Fixture h(1, 1);
    const std::string before = Dump(h.table);
    VCClassPropertySession bad(nullptr, false, false);
    // Replaces the GUID wherever it occurs, so the table's own data stays good and only its format
    // is bad.
    VCPropertyXml::Read(QByteArray(xml).replace(formats.GetAt(0)->GetGuid().ToQString().toUtf8(), "x"),
                        *bad.GetRoot());
    EXPECT_FALSE(h.table.SetProperties(bad.GetRoot()));
    EXPECT_EQ(Dump(h.table), before);
    // The table had no format before, and the refused one must not be left on it.
    EXPECT_EQ(h.table.GetTableFormat(), nullptr);
}
