// The form properties: their option texts as the option-list reader takes
// them back, their typed access, and their two stored forms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFile>

#include "pdf/forms/CEnumProperty.h"
#include "pdf/forms/CFillProperty.h"
#include "pdf/forms/CIntProperty.h"
#include "pdf/forms/CStringArrayProperty.h"
#include "pdf/forms/CStringProperty.h"
#include "pdf/forms/CUIntArrayProperty.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/mfc/CArchive.h"
#include "platform/pdf/PdfOptionList.h"
#include "support/RoundTrip.h"

namespace {

// Starts from an empty text, so a property that writes nothing gives "" here, the same as one that
// writes an empty value. It passes no device, so these values must not need one.
CString OptionValue(CFormProperty& property)
{
    CString out;
    property.GetOptionValue(nullptr, CRect(0, 0, 100, 20), out);
    return out;
}

std::vector<CString> Texts(std::initializer_list<const char16_t*> texts)
{
    std::vector<CString> out;
    for (const char16_t* text : texts)
        out.emplace_back(text);
    return out;
}

// Reads further texts from the test data directory named by the environment. If the file cannot be
// opened the list is empty and the tests run on the built-in texts alone. Blank lines are dropped,
// and a carriage return at a line's end stays part of the text.
QStringList AttackLines()
{
    QFile file(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) + QStringLiteral("/attack-strings.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Texts that end a naive braced value early or break the reader's words.
QStringList HardTexts()
{
    // Written unescaped between braces, the second text would close its value and add an action
    // option of its own, and the one ending in a backslash would escape the closing brace and
    // swallow what follows.
    QStringList texts = {QStringLiteral("a}b"),
                         QStringLiteral("} action={ up { 3 4 } }"),
                         QStringLiteral("{unbalanced"),
                         QStringLiteral("back\\slash"),
                         QStringLiteral("trailing\\"),
                         QStringLiteral("\\}"),
                         QStringLiteral("tab\there"),
                         QStringLiteral("line\nbreak\r\n"),
                         QStringLiteral("{}"),
                         QStringLiteral("plain")};
    texts += AttackLines();
    return texts;
}

// One row of the table below: a test name, a function that makes the property and the option text
// expected from it. The function runs inside the test, so each test owns a new property.
struct ValueCase
{
    const char* name;
    std::function<CFormProperty*()> make;
    const char16_t* text;
};

class FormPropertyOptionText : public testing::TestWithParam<ValueCase>
{
};

TEST_P(FormPropertyOptionText, IsTheValueText)
{
    // Takes over the property that make allocated, so the rows need no clean-up of their own.
    std::unique_ptr<CFormProperty> property(GetParam().make());
    EXPECT_EQ(OptionValue(*property).ToQString(), QString::fromUtf16(GetParam().text));
}

// These lists stand at namespace scope because the functions in the table take their addresses
// without capturing them and run only later, when the tests do.
const std::vector<UINT> kNoNumbers;
const std::vector<UINT> kTwoNumbers = {0, 2};
// Larger than a signed 32-bit integer can hold; written as signed it would come out as -294967296.
const std::vector<UINT> kLargeNumber = {4000000000u};
const std::vector<CString> kThreeTexts = Texts({u"one", u"two words", u""});
const std::vector<CString> kNoTexts;

// A text is put in braces when it holds a space, a tab, a brace or a backslash, and a closing
// brace or backslash inside gets a backslash in front. An empty text alone writes nothing, but as
// a list item it must be {} to keep its place. An empty text list is written as one empty item,
// while an empty number list writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormPropertyOptionText,
    testing::Values(
        ValueCase{"Int", [] { return new CIntProperty(-42); }, u"-42"},
        ValueCase{"EnumHasNone", [] { return new CEnumProperty(3); }, u""},
        ValueCase{"Word", [] { return new CStringProperty(CString(u"Hello")); }, u"Hello"},
        ValueCase{"Words", [] { return new CStringProperty(CString(u"Hello World")); }, u"{Hello World}"},
        ValueCase{"EmptyText", [] { return new CStringProperty(CString()); }, u""},
        ValueCase{"TabText", [] { return new CStringProperty(CString(u"a\tb")); }, u"{a\tb}"},
        ValueCase{"BraceText", [] { return new CStringProperty(CString(u"a}b")); }, u"{a\\}b}"},
        ValueCase{"BackslashText", [] { return new CStringProperty(CString(u"c:\\x")); }, u"{c:\\\\x}"},
        ValueCase{"TextList", [] { return new CStringArrayProperty(&kThreeTexts); }, u"{ one {two words} {} }"},
        ValueCase{"EmptyTextList", [] { return new CStringArrayProperty(&kNoTexts); }, u"{ {} }"},
        ValueCase{"NumberList", [] { return new CUIntArrayProperty(&kTwoNumbers); }, u"{ 0 2 }"},
        ValueCase{"LargeNumber", [] { return new CUIntArrayProperty(&kLargeNumber); }, u"{ 4000000000 }"},
        ValueCase{"EmptyNumberList", [] { return new CUIntArrayProperty(&kNoNumbers); }, u""},
        ValueCase{"Grey",
                  [] {
                      // Each part is divided by 255 and written with three significant digits: 192
                      // / 255 is 0.7529, so 0.753. The fill is a local that ends with this
                      // function, so the property has to keep a copy.
                      VorelGDI::CFillSolid grey(VorelGDI::MakeColourWord(192, 192, 192));
                      return new CFillProperty(&grey);
                  },
                  u"{ rgb 0.753 0.753 0.753 }"},
        ValueCase{"Red",
                  [] {
                      VorelGDI::CFillSolid red(VorelGDI::MakeColourWord(255, 0, 0));
                      return new CFillProperty(&red);
                  },
                  u"{ rgb 1 0 0 }"},
        ValueCase{"Black",
                  [] {
                      VorelGDI::CFillSolid black(VorelGDI::MakeColourWord(0, 0, 0));
                      return new CFillProperty(&black);
                  },
                  u"{ rgb 0 0 0 }"},
        ValueCase{"Cyan",
                  [] {
                      // A CMYK colour stays in its own colour space and is not turned into RGB.
                      // Full cyan, 255, becomes 1.
                      VorelGDI::CFillSolid cyan{VorelGDI::CCMYKColour(255, 0, 0, 0)};
                      return new CFillProperty(&cyan);
                  },
                  u"{ cmyk 1 0 0 0 }"},
        ValueCase{"NoneFill",
                  [] {
                      VorelGDI::CFillNone none;
                      return new CFillProperty(&none);
                  },
                  u""},
        ValueCase{"NoFill", [] { return new CFillProperty(nullptr); }, u""},
        ValueCase{"Gradient",
                  [] {
                      VorelGDI::CFillLinear gradient;
                      return new CFillProperty(&gradient);
                  },
                  u""}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// The empty result for the gradient in the table comes from the helper's empty start. Here the
// text starts filled and must stay, which shows that the property does not clear it.
TEST(FormPropertyOptionTextTest, AGradientLeavesTheCallersTextAlone)
{
    VorelGDI::CFillLinear gradient;
    CFillProperty property(&gradient);
    CString out(u"kept");
    property.GetOptionValue(nullptr, CRect(), out);
    EXPECT_EQ(out, CString(u"kept"));
}

// Every text, whatever braces, backslashes or line breaks it holds, comes
// out of the reader as it went in, as a value and as list items, and the
// options after it stay options.
TEST(FormPropertyOptionTextTest, TheReaderGetsEveryTextBackExactly)
{
    for (const QString& text : HardTexts()) {
        SCOPED_TRACE(text.toStdString());
        // The braces matter: with round brackets this line would declare a function instead of a
        // variable.
        CStringProperty value{CString(text)};
        // The empty item and the plain one follow the hard text, so a text that ended early or ran
        // on would shift or swallow them.
        const std::vector<CString> items = {CString(text), CString(), CString(u"after")};
        CStringArrayProperty list(&items);
        // The option last acts as a guard at the end. If either value closed too early the reader
        // would find more than three options or fail; if one closed too late, last would be lost
        // in it.
        const QString options = QStringLiteral("tooltip=") + OptionValue(value).ToQString() +
                                QStringLiteral(" values=") + OptionValue(list).ToQString() + QStringLiteral(" last=1");
        std::vector<PdfOptionList::Option> read;
        QString error;
        ASSERT_TRUE(PdfOptionList::Parse(options, read, &error)) << error.toStdString();
        ASSERT_EQ(read.size(), 3u);
        EXPECT_EQ(read[0].keyword, QStringLiteral("tooltip"));
        EXPECT_EQ(read[0].value.Text(), text);
        // Only a braced value can be split into items; its raw text, with the escapes still in it,
        // goes to Items, and each item is decoded by Text.
        ASSERT_TRUE(read[1].value.braced);
        std::vector<PdfOptionList::Token> readItems;
        ASSERT_TRUE(PdfOptionList::Items(read[1].value.raw, readItems, &error)) << error.toStdString();
        ASSERT_EQ(readItems.size(), 3u);
        EXPECT_EQ(readItems[0].Text(), text);
        // QString() equals any empty string, so this holds whether the reader returns a null or an
        // empty one.
        EXPECT_EQ(readItems[1].Text(), QString());
        EXPECT_EQ(readItems[2].Text(), QStringLiteral("after"));
        EXPECT_EQ(read[2].keyword, QStringLiteral("last"));
        EXPECT_EQ(read[2].value.Text(), QStringLiteral("1"));
    }
}

// Asking a property for a value of another type changes nothing.
TEST(FormPropertyAccessTest, AGetterOfAnotherTypeLeavesTheVariable)
{
    const std::vector<CString> texts = Texts({u"x"});
    const std::vector<UINT> numbers = {7};
    VorelGDI::CFillSolid solid(VorelGDI::MakeColourWord(1, 2, 3));
    std::vector<std::unique_ptr<CFormProperty>> properties;
    // The base class holds no value of any type, so every getter must leave its variable alone.
    properties.emplace_back(new CFormProperty);
    properties.emplace_back(new CIntProperty(5));
    properties.emplace_back(new CEnumProperty(6));
    properties.emplace_back(new CStringProperty(CString(u"text")));
    properties.emplace_back(new CStringArrayProperty(&texts));
    properties.emplace_back(new CUIntArrayProperty(&numbers));
    properties.emplace_back(new CFillProperty(&solid));
    for (const auto& property : properties) {
        const std::string name = property->GetRuntimeClass()->m_lpszClassName;
        SCOPED_TRACE(name);
        // Each variable starts at a value that no property in the list holds, so unchanged can be
        // told from written.
        int number = -99;
        property->GetInt(number);
        CString text(u"unchanged");
        property->GetString(text);
        std::vector<CString> list = Texts({u"a", u"b"});
        property->GetStringArray(&list);
        std::vector<UINT> indices = {9, 9};
        property->GetUIntArray(&indices);
        // The fill property holds a clone and never &solid itself, so comparing addresses is
        // enough to see whether the getter wrote.
        const VorelGDI::CFill* fill = &solid;
        property->GetFill(fill);
        // A null list must be accepted by every class, including the two that do have a list to
        // give.
        property->GetStringArray(nullptr);
        property->GetUIntArray(nullptr);
        // Each line compares two truths: the variable is unchanged exactly when the class is not
        // the one that answers. For CIntProperty both sides are false here and true in the lines
        // below.
        EXPECT_EQ(number == -99, name != "CIntProperty" && name != "CEnumProperty");
        EXPECT_EQ(text == CString(u"unchanged"), name != "CStringProperty");
        EXPECT_EQ(list == Texts({u"a", u"b"}), name != "CStringArrayProperty");
        EXPECT_EQ(indices == std::vector<UINT>({9, 9}), name != "CUIntArrayProperty");
        EXPECT_EQ(fill == &solid, name != "CFillProperty");
    }
}

// A fill property holds its own copy of the fill it is given, and Clone copies that fill again. No
// two of them share a fill object, so one can be changed or destroyed without touching another.
TEST(FormPropertyAccessTest, AFillIsTheSharedNoOnesClone)
{
    VorelGDI::CFillSolid solid(VorelGDI::MakeColourWord(10, 20, 30));
    CFillProperty property(&solid);
    const VorelGDI::CFill* held = nullptr;
    property.GetFill(held);
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, &solid);
    EXPECT_TRUE(*held == solid);
    std::unique_ptr<CFormProperty> copy(property.Clone());
    const VorelGDI::CFill* copied = nullptr;
    copy->GetFill(copied);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, held);
    property.SetFill(nullptr);
    // Pointed back at a valid fill first. Reading null afterwards shows that the getter writes
    // null for a property without a fill and does not just leave the variable.
    held = &solid;
    property.GetFill(held);
    EXPECT_EQ(held, nullptr);
    // The clone still has its colour after the original was cleared. The values are 10, 20 and 30
    // over 255 to three significant digits, not three decimals: 0.0392, 0.0784 and 0.118.
    EXPECT_EQ(OptionValue(*copy), CString(u"{ rgb 0.0392 0.0784 0.118 }"));
}

// Assigning one list property to another adds the items at the end and replaces nothing: a, then b
// and c, gives a, b, c. Code that wants to replace a list has to use the setter.
TEST(FormPropertyAccessTest, AssigningAListAppendsIt)
{
    const std::vector<CString> first = Texts({u"a"});
    const std::vector<CString> second = Texts({u"b", u"c"});
    CStringArrayProperty texts(&first);
    texts = CStringArrayProperty(&second);
    std::vector<CString> read;
    texts.GetStringArray(&read);
    EXPECT_EQ(read, Texts({u"a", u"b", u"c"}));
    // The source is the very list that grows, so a plain loop that appends would never reach its
    // end or would read through stale iterators. The three items are doubled once, to six.
    texts = texts;
    texts.GetStringArray(&read);
    // Six and not nine, although read already held three items: the getter replaces the caller's
    // list.
    EXPECT_EQ(read.size(), 6u);

    const std::vector<UINT> one = {1};
    CUIntArrayProperty numbers(&one);
    numbers = numbers;
    std::vector<UINT> indices;
    numbers.GetUIntArray(&indices);
    EXPECT_EQ(indices, std::vector<UINT>({1, 1}));
    // A null list empties the property, so null can be used to clear it. The two numbers left in
    // indices from the read above must be gone as well.
    numbers.SetUIntArray(nullptr);
    numbers.GetUIntArray(&indices);
    EXPECT_TRUE(indices.empty());
}

// Both stored forms keep each value, edge values included.
TEST(FormPropertyStoredTest, EveryValueComesBackThroughBothForms)
{
    // Includes an empty text in the middle, which must keep its place, and braces and backslashes,
    // which must be stored as they are and not in their escaped option form.
    const std::vector<CString> texts = Texts({u"one", u"", u"a}b\\c", u"two words"});
    const std::vector<UINT> numbers = {0, 2, 0xFFFFFFFFu};
    VorelGDI::CFillSolid cyan{VorelGDI::CCMYKColour(255, 0, 0, 0)};
    std::vector<std::unique_ptr<CFormProperty>> properties;
    // The smallest int, written as a subtraction because 2147483648 does not fit an int as a
    // literal.
    properties.emplace_back(new CIntProperty(-2147483647 - 1));
    properties.emplace_back(new CEnumProperty(-1));
    properties.emplace_back(new CStringProperty(CString(u"line\nbreak {}")));
    properties.emplace_back(new CStringArrayProperty(&texts));
    properties.emplace_back(new CUIntArrayProperty(&numbers));
    properties.emplace_back(new CFillProperty(&cyan));
    for (const auto& property : properties) {
        SCOPED_TRACE(property->GetRuntimeClass()->m_lpszClassName);
        const auto archived = ArchiveObjectRoundTrip<CFormProperty>(*property);
        ASSERT_TRUE(archived);
        EXPECT_EQ(archived->GetRuntimeClass(), property->GetRuntimeClass());
        const auto viaProperties = PropertyRoundTrip<CFormProperty>(*property, false);
        ASSERT_TRUE(viaProperties);
        // Every getter is asked of every property. The one that fits compares the stored value;
        // the others leave both variables at their starting values.
        for (CFormProperty* read : {archived.get(), viaProperties.get()}) {
            // The two start apart, so a value lost in storage is not hidden by equal defaults. For
            // the same reason the comparison is skipped when a is still 1: the property then has
            // no number, and b would still be 2.
            int a = 1, b = 2;
            property->GetInt(a);
            read->GetInt(b);
            if (a != 1)
                EXPECT_EQ(a, b);
            CString s, t;
            property->GetString(s);
            read->GetString(t);
            EXPECT_EQ(s, t);
            std::vector<CString> l, m;
            property->GetStringArray(&l);
            read->GetStringArray(&m);
            EXPECT_EQ(l, m);
            std::vector<UINT> u, v;
            property->GetUIntArray(&u);
            read->GetUIntArray(&v);
            EXPECT_EQ(u, v);
            // This also covers the fill, which has no comparison of its own above.
            EXPECT_EQ(OptionValue(*property), OptionValue(*read));
        }
    }
}

// A count the bytes left cannot hold is refused before any list is sized.
TEST(FormPropertyStoredTest, ACountBeyondTheBytesLeftIsRefused)
{
    for (const CRuntimeClass* cls : {RUNTIME_CLASS(CUIntArrayProperty), RUNTIME_CLASS(CStringArrayProperty)}) {
        SCOPED_TRACE(cls->m_lpszClassName);
        // Announces 0x40000000 items, about a thousand million, and then holds only two numbers of
        // four bytes. Sizing a list of UINT from that count would ask for 4 GiB.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
            ar.WriteCount(0x40000000u);
            ar << DWORD(1) << DWORD(2);
        });
        // The bytes hold no class information, only the content, so the object is made first and
        // Serialize is called on it directly.
        std::unique_ptr<CFormProperty> property(static_cast<CFormProperty*>(cls->CreateObject()));
        EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { property->Serialize(ar); }),
                  CArchiveException::badIndex);
    }
}

// Reads from a session that holds no values. With the flag off, number and text keep what they
// had; with it on they become 0 and an empty text.
TEST(FormPropertyStoredTest, AMissingValueReadsAsTheDefaultOnlyWhenAsked)
{
    for (const bool fillsDefaults : {false, true}) {
        VCClassPropertySession session(nullptr, false, fillsDefaults);
        CIntProperty number(12);
        number.SetProperties(session.GetRoot());
        int value = -1;
        number.GetInt(value);
        EXPECT_EQ(value, fillsDefaults ? 0 : 12);
        CStringProperty text(CString(u"kept"));
        text.SetProperties(session.GetRoot());
        CString read;
        text.GetString(read);
        EXPECT_EQ(read, fillsDefaults ? CString() : CString(u"kept"));
        // The list behaves differently from the two above: with nothing stored for it, it keeps
        // its 3 under both settings.
        const std::vector<UINT> numbers = {3};
        CUIntArrayProperty list(&numbers);
        list.SetProperties(session.GetRoot());
        std::vector<UINT> indices;
        list.GetUIntArray(&indices);
        EXPECT_EQ(indices, numbers);
    }
}

// An empty text list adds no _item children to the session. Reading a filled list from that same
// root then leaves it with no items.
TEST(FormPropertyStoredTest, AnEmptyListWritesNothingAndAnEmptyElementEmptiesTheList)
{
    VCClassPropertySession write(nullptr, false, false);
    CStringArrayProperty empty;
    empty.GetProperties(write.GetRoot());
    QVector<IClassProperty*> children;
    write.GetRoot()->GetChildren(u"_item", children);
    EXPECT_TRUE(children.isEmpty());
    // Filled on purpose, so an empty result after the read shows that the old item was dropped.
    const std::vector<CString> texts = Texts({u"a"});
    CStringArrayProperty list(&texts);
    list.SetProperties(write.GetRoot());
    // Starts with an item of its own, so the getter must also clear the caller's list when it has
    // nothing to give.
    std::vector<CString> read = Texts({u"x"});
    list.GetStringArray(&read);
    EXPECT_TRUE(read.empty());
}

} // namespace
