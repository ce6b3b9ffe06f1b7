#include <gtest/gtest.h>

#include "TableDump.h"
#include "platform/table/TableFormats.h"

using namespace Table;
using namespace TableTest;

TEST(TableFormatsTest, FormatsAreKnownByGuid)
{
    TableFormats formats;
    ASSERT_TRUE(formats.Add(CString(u"Plain")));
    EXPECT_FALSE(formats.Add(CString(u"plain")));
    const TableFormat* plain = formats.GetAt(0);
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
    formats.Save(*copy);
    EXPECT_FALSE(formats.Delete(copy->GetGuid()));
    EXPECT_TRUE(formats.Delete(based->GetGuid()));
    EXPECT_FALSE(formats.Delete(based->GetGuid()));
    EXPECT_EQ(formats.GetByGuid(based->GetGuid()), nullptr);
    // Families have their own defaults.
    TableFormat calendar(CString(u"Month"));
    calendar.SetCalendarFormat(true);
    formats.Save(calendar);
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
