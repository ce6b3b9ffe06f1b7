/*
 * Fills a table in a document under one locale, switches the default locale and checks that
 * walking the document rewrites computed numbers and leaves typed text alone. A guard object sets
 * the first locale and restores the old one at the end, because the default locale is shared by
 * the whole process and would leak into other tests.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "platform/table/CExpression.h"
#include "platform/table/CTableFormat.h"
#include "support/document/DocumentFixture.h"
#include "tables/TableRelocator.h"

namespace {

class DefaultLocale
{
public:
    // A QLocale built without arguments is the current default, so it has to be saved before the
    // new one is set.
    explicit DefaultLocale(const QLocale& locale) : m_old(QLocale())
    {
        QLocale::setDefault(locale);
        // Expressions are told separately, here and in the destructor, since setting the Qt
        // default alone does not call them.
        Table::CExpression::UpdateLocale();
    }
    ~DefaultLocale()
    {
        QLocale::setDefault(m_old);
        Table::CExpression::UpdateLocale();
    }

private:
    QLocale m_old;
};

} // namespace

// After the regional settings change, walking the document shows every
// computed number in the new locale; typed text stays as it was.
TEST(TableRelocatorTest, ALocaleChangeRefreshesTheCellsNumbers)
{
    DefaultLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    DocumentFixture site;
    auto* object = new TableObject;
    object->SetSize(CSize(3 * 72000, 2 * 36000));
    object->InitTable(&site.GetDocument(), 2, 3, false);
    // The walk starts at the document, so the table has to be on a layer to be found.
    site.GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(object, true);
    CTableProxy& table = *object->GetTable();
    table.GetCell(0, 0)->SetText(CString(u"=1234.5*2"));
    const Table::CTableFormat grouped(CString(u"#,##0.00"));
    table.GetCell(0, 0)->SetFormat(&grouped);
    table.GetCell(1, 0)->SetText(CString(u"=1/4"));
    table.GetCell(2, 0)->SetText(CString(u"1.5 litres"));
    table.NotifyCommandEnd();
    // Checks the starting point: 1234.5 * 2 is 2469, shown with the group and decimal signs of the
    // format.
    ASSERT_EQ(table.GetCell(0, 0)->GetText(), CString(u"2,469.00"));
    ASSERT_EQ(table.GetCell(1, 0)->GetText(), CString(u"0.25"));

    // UpdateLocale is not called here, so the relocator itself has to make the expressions follow
    // the new locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TableRelocator::RelocateDocument(&site.GetDocument());
    EXPECT_EQ(table.GetCell(0, 0)->GetText(), CString(u"2.469,00"));
    EXPECT_EQ(table.GetCell(1, 0)->GetText(), CString(u"0,25"));
    // This text contains a decimal point but is no formula, so the point must not become a comma.
    EXPECT_EQ(table.GetCell(2, 0)->GetText(), CString(u"1.5 litres"));
}
