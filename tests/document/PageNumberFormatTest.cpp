/*
 * Checks how a page number record is written to a property tree, read back from one and compared,
 * and how numbering types map to names. The tests write through a session's root node, then look
 * at that node with two helpers that turn its keys and values into standard strings. For the round
 * trip a second record reads from a copy of the tree the first one wrote.
 */
#include <gtest/gtest.h>

#include <QVector>

#include <memory>
#include <set>
#include <string>

#include "document/PageNumberFormat.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/CVariant.h"

namespace {

// A sorted set, so the comparisons do not depend on the order in which keys were written.
std::set<std::string> Keys(const VCClassProperty& node)
{
    QVector<CString> names;
    node.GetValueNames(names);
    std::set<std::string> keys;
    for (const CString& name : names)
        keys.insert(name.ToQString().toStdString());
    return keys;
}

// A missing key and a value with no text form both give "(none)", so a wrong expectation shows up
// as a plain text difference.
std::string Value(const VCClassProperty& node, const char16_t* key)
{
    CVariant value;
    CString text;
    if (!node.GetValue(key, value) || !value.ToString(text))
        return "(none)";
    return text.ToQString().toStdString();
}

} // namespace

TEST(PageNumberFormat, DefaultsStayOutUnlessEveryValueIsAskedFor)
{
    const PageNumberFormat defaults;
    // The second argument tells the two sessions apart: when it is true, values equal to the
    // defaults are written too.
    VCClassPropertySession some(nullptr, false, false), all(nullptr, true, false);
    PageNumberFormat(defaults).GetProperties(some.GetRoot());
    PageNumberFormat(defaults).GetProperties(all.GetRoot());
    EXPECT_TRUE(Keys(*some.GetRoot()).empty());
    EXPECT_EQ(Keys(*all.GetRoot()), (std::set<std::string>{"Continue", "First", "Format", "Pad", "PadDigits"}));
    EXPECT_EQ(Value(*all.GetRoot(), u"Format"), "Decimal");
}

TEST(PageNumberFormat, OnlyWhatDiffersFromTheDefaultsIsWritten)
{
    // First and Pad are left at their defaults here, so their keys have to be absent from the set
    // below.
    PageNumberFormat format;
    format.m_bContinue = false;
    format.m_nPadDigits = 3;
    format.m_nFormat = 2;
    VCClassPropertySession pass(nullptr, false, false);
    format.GetProperties(pass.GetRoot());
    EXPECT_EQ(Keys(*pass.GetRoot()), (std::set<std::string>{"Continue", "Format", "PadDigits"}));
    EXPECT_EQ(Value(*pass.GetRoot(), u"Continue"), "0");
    EXPECT_EQ(Value(*pass.GetRoot(), u"PadDigits"), "3");
    EXPECT_EQ(Value(*pass.GetRoot(), u"Format"), "LowerRoman");

    // The reader starts from the defaults, so equality also shows that a key left out means the
    // default value.
    PageNumberFormat read;
    VCClassPropertySession reading(nullptr, false, false);
    reading.GetRoot()->CopyFrom(*pass.GetRoot());
    EXPECT_TRUE(read.SetProperties(reading.GetRoot()));
    EXPECT_TRUE(read == format);
}

TEST(PageNumberFormat, AFormatOfNoNameReadsAsTheFirstWhileMissingKeysKeepTheirValues)
{
    PageNumberFormat format;
    // Starting at 3 shows that the unknown name sets the format to 0 rather than being ignored.
    format.m_nFormat = 3;
    format.m_nFirst = 9;
    VCClassPropertySession pass(nullptr, false, false);
    pass.GetRoot()->SetValue(u"Format", CVariant(CString(u"Sideways")));
    EXPECT_TRUE(format.SetProperties(pass.GetRoot()));
    EXPECT_EQ(format.m_nFormat, 0);
    EXPECT_EQ(format.m_nFirst, 9);
}

TEST(PageNumberFormat, RecordsDifferingInPadDigitsAloneDiffer)
{
    PageNumberFormat a, b;
    b.m_nPadDigits = 2;
    EXPECT_FALSE(a == b);
    b = a;
    EXPECT_TRUE(a == b);
}

TEST(PageNumberFormat, TypeNamesRoundTripAndUnknownNamesAreRefused)
{
    for (int type = 0; type <= 8; ++type) {
        const CString name = GetNumberFormatTypeName(type);
        EXPECT_FALSE(name.IsEmpty()) << type;
        // -1 lies outside 0 to 8, so success without a stored result would be caught.
        int read = -1;
        EXPECT_TRUE(GetNumberFormatTypeFromName(name, read)) << type;
        EXPECT_EQ(read, type);
    }
    int kept = 4;
    EXPECT_FALSE(GetNumberFormatTypeFromName(CString(u"Sideways"), kept));
    EXPECT_EQ(kept, 4);

    VCClassPropertySession pass(nullptr, false, false);
    // The 0 expected below can then only come from the fallback given as the last argument.
    int type = 7;
    EXPECT_FALSE(ReadNumberFormatTypeProperty(pass.GetRoot(), u"Format", type, 0)) << "a missing key";
    EXPECT_EQ(type, 0);
    WriteNumberFormatTypeProperty(pass.GetRoot(), u"Format", 7, 0);
    EXPECT_TRUE(ReadNumberFormatTypeProperty(pass.GetRoot(), u"Format", type, 0));
    EXPECT_EQ(type, 7);
}
