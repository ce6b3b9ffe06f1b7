/*
 * Tests the provider that feeds a product database file into merge fields, together with the lists
 * of field names each cart uses. A test writes a small .vdb file into a temporary folder, builds
 * an EComm_MM_Provider on its path, opens it, selects a record and then reads values or expands
 * merge marks. What a field returns depends on that state: closed, open without a record, or on a
 * record. The separator in the file follows the default QLocale, so the fixture fixes the locale
 * before each test and sets it back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QLocale>

#include "merge/CVDBEdit.h"
#include "merge/MergeFieldText.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "support/TempDir.h"
#include "web/ecommerce/EComm_MM_Provider.h"
#include "web/ecommerce/ProductFieldLists.h"

namespace {

std::string Join(const CStringArray& names)
{
    std::string out;
    for (qsizetype i = 0; i < names.GetSize(); ++i)
        out += (i ? "," : "") + names[i].ToQString().toStdString();
    return out;
}

std::string Text(const CString& text)
{
    return text.ToQString().toStdString();
}

// The files written by hand here separate by commas, which the C locale guarantees whatever the
// machine is set to. A test may change the default locale in its body, because TearDown restores
// the system one.
class ECommProviderTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = m_dir.File(QString::fromLatin1(name));
        WriteAll(path, bytes);
        return path;
    }

    TempDir m_dir;
};

} // namespace

// The provider numbers 1, 2 and 3 have lists; 0 and 4 have none and must add nothing.
TEST_F(ECommProviderTest, FieldListsOfEachCart)
{
    struct Case
    {
        int provider;
        bool requiredOnly;
        // Number of names the call adds, not counting the entry already in the array.
        qsizetype count;
        const char* start;
        // End of the list, except for the full list of provider 2, where it is a run from the
        // middle.
        const char* end;
    };
    // The counts can be worked out from the names. Provider 1 has 11 leading fields, ten options
    // of 4 fields and 3 closing ones: 11 + 40 + 3 = 54. Provider 3 has 9 + 10 * 3 + 3 = 42.
    // Provider 2 has 13 leading fields, ten groups of 4 shipping fields, "qdgroup", 5 + 5
    // thresholds and ten options of 3 fields: 13 + 40 + 1 + 10 + 30 = 94.
    const Case cases[] = {
        {1, true, 1, "Price", "Price"},
        {1, false, 54, "ItemName,ItemID,Price,Tax,QuantityStyle,Quantity,Handling,Shipping,Shipping2,Weight,"
                        "WeightUnits,Option1Style,Option1Name,Option1Prompt,Option1Value,Option2Style",
         "Option10Value,ItemImage,ShortDesc,LongDesc"},
        {2, true, 3, "itemname,price,quantity", "itemname,price,quantity"},
        {2, false, 94, "itemname,itemcode,price,tax,taxband,QuantityStyle,quantity,minquantity,maxquantity,"
                        "fixedquantity,tangible,weight,shippinggroup,shipping1,shippingsecond1,shippingothers1,"
                        "maxShipping1,shipping2",
         "maxShipping10,qdgroup,threshold1,threshold2,threshold3,threshold4,threshold5,thresholdprice1,"
         "thresholdprice2,thresholdprice3,thresholdprice4,thresholdprice5,Option1Style,Option1Prompt,"
         "Option1Value,Option2Style"},
        {3, true, 3, "product,price,qty", "product,price,qty"},
        {3, false, 42, "product,scode,price,tax,QuantityStyle,qty,noqty,discountpr,units,Option1Style",
         "Option10Value,ItemImage,ShortDesc,LongDesc"},
        {0, false, 0, "", ""},
        {4, true, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.provider) + (c.requiredOnly ? " required" : " full"));
        CStringArray names;
        // An entry put in beforehand shows that the call appends and does not clear the array. It
        // is taken out again before the names are compared.
        names.Add(CString(u"kept"));
        GetProductFieldNames(c.provider, c.requiredOnly, names);
        ASSERT_EQ(names.GetSize(), c.count + 1) << "appended";
        names.RemoveAt(0);
        const std::string all = Join(names);
        EXPECT_EQ(all.substr(0, std::string(c.start).size()), c.start);
        const std::string end = c.end;
        // The threshold fields of provider 2 are followed by the options, so the run is searched
        // for anywhere in the list.
        if (c.provider == 2 && !c.requiredOnly)
            EXPECT_NE(all.find(end), std::string::npos) << all;
        else
            EXPECT_EQ(all.substr(all.size() - end.size()), end);
    }
}

// HasRequiredProductFields compares names with their case, IsRequiredProductField ignores it. The
// upper-case file therefore fails the first check, while "PRODUCT" still passes the second.
TEST_F(ECommProviderTest, RequiredFieldsAreCheckedByCaseAndProtectedWithout)
{
    const QString upper = Write("upper.vdb", "\"PRODUCT\",\"PRICE\",\"QTY\"\r\n");
    const QString mals = Write("mals.vdb", "\"scode\",\"product\",\"price\",\"qty\"\r\n");
    EComm_MM_Provider upperProvider{CString(upper)};
    EComm_MM_Provider malsProvider{CString(mals)};

    EXPECT_FALSE(HasRequiredProductFields(3, &upperProvider));
    EXPECT_TRUE(HasRequiredProductFields(3, &malsProvider));
    EXPECT_FALSE(HasRequiredProductFields(2, &malsProvider)) << "no quantity";
    // A provider number without required fields is satisfied by this file, whereas a missing
    // source fails even for a cart that is known.
    EXPECT_TRUE(HasRequiredProductFields(0, &upperProvider));
    EXPECT_FALSE(HasRequiredProductFields(3, nullptr));

    EXPECT_TRUE(IsRequiredProductField(3, CString(u"PRODUCT")));
    // "scode" is in the full list of provider 3 but not among its required names.
    EXPECT_FALSE(IsRequiredProductField(3, CString(u"scode")));
    EXPECT_FALSE(IsRequiredProductField(0, CString(u"price")));
}

// Follows one provider from closed to open, through its records, and back to closed. The second
// record is short on purpose: it counts as a record but cannot be selected.
TEST_F(ECommProviderTest, RecordsAndSpecialFields)
{
    const QString path = Write("shop.vdb", "\"ItemName\",\"Price\",\"ShortDesc\",\"_NumberOfRecords\"\r\n"
                                           "\"Pen\",\"1.50\",\"R&amp;D &lt;b&gt;\",\"x\"\r\n"
                                           "\"Ink\",\"2\"\r\n"
                                           "\"Pad\",\"3\",\"\",\"\"\r\n");
    EComm_MM_Provider provider{CString(path)};
    // Closed: counts and names read for the moment, values empty.
    EXPECT_EQ(provider.GetRecordCount(), 3);
    EXPECT_EQ(provider.GetFieldCount(), 4);
    EXPECT_EQ(Text(provider.GetFieldName(1)), "Price");
    EXPECT_EQ(provider.GetCurrentRecord(), -1);
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"Price"))), "");

    ASSERT_TRUE(provider.Open());
    // Opening twice is refused and leaves the provider open, as the calls below rely on it.
    EXPECT_FALSE(provider.Open());
    // Outside a merge a field shows its own name, also a name the file lacks.
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"Colour"))), "Colour");

    ASSERT_TRUE(provider.SetCurrentRecord(0));
    // Field names match without regard to case, and entities in the file are decoded: "R&amp;D
    // &lt;b&gt;" comes back as "R&D <b>".
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"price"))), "1.50");
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"ShortDesc"))), "R&D <b>");
    // The file has a column of this name holding "x", but the provider's own count is returned.
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"_NumberOfRecords"))), "3") << "the special value wins";
    // Record and page are counted from 0 in the calls and from 1 in the field values. The page
    // field stays empty until a page has been set.
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"_CurrentRecord"))), "1");
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"_PageIndex"))), "");
    provider.SetPageIndex(1);
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"_PageIndex"))), "2");
    // On a record an unknown name gives an empty value, unlike the name echoed before a record was
    // selected.
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"Colour"))), "");

    // A record with too few values is refused and the current one stays.
    EXPECT_FALSE(provider.SetCurrentRecord(1));
    EXPECT_EQ(provider.GetCurrentRecord(), 0);
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"ItemName"))), "Pen");
    ASSERT_TRUE(provider.SetCurrentRecord(2));
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"_CurrentRecord"))), "3");
    // With three records the last index is 2.
    EXPECT_FALSE(provider.SetCurrentRecord(3));

    EXPECT_TRUE(provider.Close());
    EXPECT_FALSE(provider.Close());
    // Closing also drops the selected record, so -1 again means that none is selected.
    EXPECT_EQ(provider.GetCurrentRecord(), -1);
}

TEST_F(ECommProviderTest, AFileThatCannotBeReadGivesNothing)
{
    EComm_MM_Provider provider{CString(m_dir.File(QStringLiteral("gone.vdb")))};
    EXPECT_FALSE(provider.Open());
    EXPECT_EQ(provider.GetRecordCount(), 0);
    EXPECT_EQ(provider.GetFieldCount(), 0);
    CStringArray names;
    // The list call reports failure by -1, which keeps it apart from a file with no fields; the
    // counts above give a plain 0.
    EXPECT_EQ(provider.GetFieldNames(names), -1);
    EXPECT_EQ(Text(provider.GetFieldName(0)), "");
    // HasSource tells whether a path was given, not whether the file can be read.
    EXPECT_TRUE(provider.HasSource());
    EXPECT_FALSE(EComm_MM_Provider().HasSource());
}

// A database written under a German locale separates by ";" and reads
// back there; values with quotes and separators come back whole.
TEST_F(ECommProviderTest, TheGermanListSeparator)
{
    // Has to come before saving and opening, since both the writer and the reader take the
    // separator from the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString path = m_dir.File(QStringLiteral("de.vdb"));
    CVDBEdit db;
    db.SetFieldNames({CString(u"product"), CString(u"price"), CString(u"qty")});
    db.AddRecord();
    db.SetCurrentRecord({CString(u"Stift \"rot\"; blau"), CString(u"1,50"), CString(u"1")});
    ASSERT_TRUE(db.Save(CString(path)));
    // Quotes inside a value are doubled, and the ";" in "rot"; blau" does no harm because the
    // value is quoted. The comma in "1,50" is plain text here.
    EXPECT_EQ(ReadAll(path), QByteArray("\"product\";\"price\";\"qty\"\r\n\"Stift \"\"rot\"\"; blau\";\"1,50\";\"1\"\r\n"));

    EComm_MM_Provider provider{CString(path)};
    ASSERT_TRUE(provider.Open());
    ASSERT_TRUE(provider.SetCurrentRecord(0));
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"product"))), "Stift \"rot\"; blau");
    EXPECT_EQ(Text(provider.GetFieldValue(CString(u"price"))), "1,50");
}

// Merge fields in code resolved from the current record; an opening mark
// without its closing one leaves the rest as it is.
TEST_F(ECommProviderTest, MergeFieldsInTextTakeTheRecordsValues)
{
    const QString path = Write("pen.vdb", "\"product\",\"price\"\r\n\"Pen <b>&amp;</b>\",\"1.50\"\r\n");
    EComm_MM_Provider provider{CString(path)};
    ASSERT_TRUE(provider.Open());
    ASSERT_TRUE(provider.SetCurrentRecord(0));
    // The mark's text comes from CGlyphMerge, and mark() puts a field name in place of its "%s",
    // so the cases keep working if the format changes. The last case spells out an opening mark by
    // hand because it must lack the closing one.
    const CString field = Story::CGlyphMerge::GetGlyphMergeFormatString();
    auto mark = [&field](const char16_t* name) {
        return CString(QString(field.ToQString()).replace(QStringLiteral("%s"), QString::fromUtf16(name)));
    };
    struct Case
    {
        CString text;
        std::string expanded;
    };
    // Covers a mark between tags, two marks side by side with a name in another case, text without
    // marks, a field the file lacks, and a complete mark followed by an open one. Values go in as
    // they are, so the "<b>" of the product is not escaped.
    const Case cases[] = {
        {CString(u"<li>") + mark(u"product") + CString(u"</li>"), "<li>Pen <b>&</b></li>"},
        {mark(u"PRICE") + mark(u"product"), "1.50Pen <b>&</b>"},
        {CString(u"none here"), "none here"},
        {mark(u"missing"), ""},
        {CString(u"a") + mark(u"price") + CString(u" b {MM:\u00A3\u00A3price"), "a1.50 b {MM:\u00A3\u00A3price"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.text));
        EXPECT_EQ(Text(ExpandMergeFields(&provider, c.text)), c.expanded);
    }
    // Without a provider the text comes back with its marks unchanged.
    EXPECT_EQ(Text(ExpandMergeFields(nullptr, cases[0].text)), Text(cases[0].text));
}
