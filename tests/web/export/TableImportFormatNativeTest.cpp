/*
 * Checks how the option number of a table import format decides its description, and that a clone
 * carries both over.
 */
#include <gtest/gtest.h>

#include <memory>

#include "web/export/tables/TableImportFormatNative.h"

// The description follows the option flags; without edited text it is the
// base's, and a clone keeps the flags and the description.
TEST(TableImportFormatNative, DescribesItsOptions)
{
    // The options act as bits. 9 is 8+1 and 11 is 8+2+1, while 10 is 8+2 without the 1 and reads
    // like 8 alone. The last two rows lack the 8.
    const struct
    {
        int options;
        const char16_t* description;
    } rows[] = {
        {8, u"HTML Editing only"},
        {9, u"Text and HTML Editing"},
        {11, u"Text, HTML Editing and formatting"},
        {10, u"HTML Editing only"},
        {255, u"Text, HTML Editing and formatting"},
        {3, u"Table Cells"},
        {1, u"Table Cell Text"},
    };
    for (const auto& row : rows) {
        const TableImportFormatNative format(row.options);
        EXPECT_EQ(format.GetDescription(), CString(row.description)) << row.options;
        const std::unique_ptr<Table::CImportFormat> clone(format.Clone());
        auto* copied = dynamic_cast<TableImportFormatNative*>(clone.get());
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->GetOptions(), row.options);
        EXPECT_EQ(copied->GetDescription(), CString(row.description));
        // Naming the class in the call bypasses the override and gets the base's own text. It is
        // used for 3 and 1, where options & 8 is 0.
        EXPECT_EQ(copied->GetDescription(),
                  row.options & 8 ? CString(row.description)
                                  : static_cast<const Table::CImportFormatIClassProperty&>(*copied)
                                        .Table::CImportFormatIClassProperty::GetDescription());
    }
}
