/*
 * Checks the property XML format from both ends: trees are built by hand or from seeded random
 * numbers, written by VCPropertyXml::Write, read back and compared as trees and as bytes. Two
 * references keep the fast paths honest. QXmlStreamWriter gives the bytes that Write must match,
 * and ReadAnyLayout, the full reader, gives the tree, refusal and remaining budget that
 * ReadWrittenForm, the plain reader, must match whenever it does not decline. The other tests
 * cover the place reported for bad input, the limits on depth and item count, and the rule that a
 * failed reading changes neither tree nor budget.
 */
#include <gtest/gtest.h>

#include <QXmlStreamWriter>

#include <atomic>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/DocumentLimitException.h"

namespace {

// Builds a text from single UTF-16 units, so it can hold what a zero-ended literal cannot: zeros
// in the middle and surrogates without a partner.
CString Units(std::initializer_list<char16_t> units)
{
    QString s;
    for (char16_t u : units)
        s += QChar(u);
    return CString(s);
}

// A tree with every value type, nested children, an "_item" list, keys
// that are no XML names and texts XML cannot carry as they are.
void BuildRichTree(VCClassProperty& root)
{
    root.SetClassName(u"Tree");
    root.SetValue(u"Empty", CVariant());
    root.SetValue(u"Bool", CVariant(true));
    root.SetValue(u"False", CVariant(false));
    root.SetValue(u"Byte", CVariant(BYTE(255)));
    // The smallest int has no positive counterpart, so a parser that reads the digits first and
    // negates afterwards would overflow.
    root.SetValue(u"Int", CVariant(std::numeric_limits<int>::min()));
    root.SetValue(u"Long", CVariant::FromLong(-123456));
    // Written as 4294967295, which does not fit a signed 32-bit number.
    root.SetValue(u"ULong", CVariant::FromULong(0xFFFFFFFFu));
    root.SetValue(u"Double", CVariant(0.1));
    root.SetValue(u"Rect", CVariant(RECT{-1, -2, 300000, 400000}));
    root.SetValue(u"Size", CVariant(SIZE{144000, 72000}));
    root.SetValue(u"Point", CVariant(POINT{-5, 7}));
    root.SetValue(u"Scale", CVariant::FromScale({1.0 / 3.0, -2.5}));
    root.SetValue(u"Transform", CVariant::FromMatrix({0.5, -0.25, 1e-300, 4.0, 1234.5, -0.0}));
    root.SetValue(u"Undo/Redo Levels", CVariant(99));
    root.SetValue(u"a b", CVariant(u"spaced key"));
    // The same name is used below for child nodes. Values and children are kept under separate
    // names, so neither may hide the other; "Undo/Redo Levels" is doubled in the same way.
    root.SetValue(u"_item", CVariant(u"a value named like the list"));
    root.SetValue(u"\"<&>'", CVariant(u"<&>"));
    // XML does not allow this sequence in plain text, so its ">" has to be written as a reference.
    root.SetValue(u"CDATA end", CVariant(u"]]>"));
    // XML 1.0 has no way to carry these control characters, not even as references; they travel as
    // backslash escapes.
    root.SetValue(u"Control", Units({u'a', 0x0001, u'b', 0x0000, 0x001F, 0x000B}));
    root.SetValue(u"Non-characters", Units({0xFFFF, 0xFFFE, u'x'}));
    // A U+FEFF at the front can be taken for a byte order mark and dropped, so it is tried both
    // first and last.
    root.SetValue(u"No-break space first", Units({0xFEFF, u'x', 0xFEFF}));
    // Halves without a partner have no UTF-8 form and need an escape, while the proper pair on the
    // next line is one ordinary character.
    root.SetValue(u"Lone surrogates", Units({0xD800, u'x', 0xDFFF}));
    root.SetValue(u"Pair", Units({0xD83D, 0xDE00}));
    // Holds a backslash followed by "u0041" as plain text. It must come back as those six
    // characters and not as the letter A, which is why Escape doubles every backslash.
    root.SetValue(u"Backslash", CVariant(u"C:\\temp\\u0041 \\\\"));
    // An XML reader turns a raw carriage return, alone or before a line feed, into a line feed.
    // The leading and trailing blanks must survive as well.
    root.SetValue(u"Whitespace", CVariant(u"  tab\tline\nreturn\r\n  "));
    // Text of blanks only must not be mistaken for layout between elements.
    root.SetValue(u"Blank", CVariant(u" "));
    // Has no text, just like the Empty variant at the top; only the type attribute tells the two
    // apart when read.
    root.SetValue(u"EmptyString", CVariant(u""));
    root.SetValue(Units({u'k', 0x0001, u'\\'}), CVariant(u"odd key"));

    // Children may share a key, unlike values, so their order is all that tells these three apart.
    for (int i = 0; i < 3; ++i) {
        IClassProperty* item = root.AddChild(u"_item");
        item->SetValue(u"Index", CVariant(i));
        static_cast<VCClassProperty*>(item)->SetClassName(u"Layer");
        IClassProperty* inner = item->AddChild(u"_item");
        inner->SetValue(u"Label", CVariant(u"Unnamed"));
        inner->AddChild(u"WrapOutline"); // an empty child
    }
    // A class name with a control character shows that the class attribute is escaped like a key.
    VCClassProperty* odd = root.AddChildNode(u"Undo/Redo Levels");
    odd->SetClassName(Units({u'C', 0x0002}));
    odd->SetValue(u"x", CVariant(1));
}


// The layout of a stream writer with one-space indentation, which packages
// on disk were written in: the writer must give these bytes exactly.
QString StreamWriterValueText(const CVariant& value)
{
    CString text;
    switch (value.GetType()) {
    case CVariant::Type::Empty:
        return QString();
    case CVariant::Type::Bool: {
        bool b = false;
        value.ToBool(b);
        return b ? QStringLiteral("true") : QStringLiteral("false");
    }
    case CVariant::Type::String:
        value.ToString(text);
        return VCPropertyXml::Escape(text.ToQString());
    case CVariant::Type::Rect: {
        RECT r;
        value.ToRect(r);
        return QStringLiteral("%1 %2 %3 %4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    }
    case CVariant::Type::Size: {
        SIZE z;
        value.ToSize(z);
        return QStringLiteral("%1 %2").arg(z.cx).arg(z.cy);
    }
    case CVariant::Type::Point: {
        POINT p;
        value.ToPoint(p);
        return QStringLiteral("%1 %2").arg(p.x).arg(p.y);
    }
    case CVariant::Type::Scale:
    case CVariant::Type::Matrix: {
        CVariant::ScaleValue scale{};
        CVariant::MatrixValue matrix{};
        std::vector<double> numbers;
        // Each of the two conversions succeeds only for its own type, which settles whether there
        // are two numbers or six.
        if (value.ToScale(scale))
            numbers.assign(scale.begin(), scale.end());
        else if (value.ToMatrix(matrix))
            numbers.assign(matrix.begin(), matrix.end());
        QStringList parts;
        for (double d : numbers) {
            // A number inside a scale or matrix is spelled exactly as a double value standing
            // alone.
            CVariant(d).ToString(text);
            parts << text.ToQString();
        }
        return parts.join(u' ');
    }
    // The numeric types that need no layout of their own: byte, int, long, ulong and double.
    default:
        value.ToString(text);
        return text.ToQString();
    }
}

// Writes the values of a node first and its children after them, whatever order they were set in,
// and calls itself for each child. Write must keep the same order to give the same bytes.
void StreamWriterContent(QXmlStreamWriter& w, const VCClassProperty& node)
{
    for (int i = 0; i < node.GetValueCount(); ++i) {
        w.writeStartElement(QStringLiteral("value"));
        w.writeAttribute(QStringLiteral("key"), VCPropertyXml::Escape(node.GetValueName(i).ToQString()));
        // Indexed by the number of the type, so the order here must follow the enumerators of
        // CVariant::Type; a type added in the middle there shifts every later name.
        static const char* const names[] = {"empty", "bool",  "byte", "int",   "long",  "ulong", "double",
                                            "string", "rect", "size", "point", "scale", "matrix"};
        w.writeAttribute(QStringLiteral("type"),
                         QString::fromLatin1(names[static_cast<int>(node.GetValueAt(i).GetType())]));
        const QString text = StreamWriterValueText(node.GetValueAt(i));
        // Even an empty writeCharacters call closes the start tag and leads to "<value
        // ...></value>". Skipping it lets writeEndElement shorten the element to "<value .../>".
        if (!text.isEmpty())
            w.writeCharacters(text);
        w.writeEndElement();
    }
    for (int i = 0; i < node.GetChildCount(); ++i) {
        const VCClassProperty& child = *node.GetChildAt(i);
        w.writeStartElement(QStringLiteral("node"));
        w.writeAttribute(QStringLiteral("key"), VCPropertyXml::Escape(node.GetChildName(i).ToQString()));
        // The attribute is left out when there is no class, since the reader refuses class="".
        if (child.HasObject())
            w.writeAttribute(QStringLiteral("class"), VCPropertyXml::Escape(child.GetClassName().ToQString()));
        StreamWriterContent(w, child);
        w.writeEndElement();
    }
}

QByteArray StreamWriterForm(const VCClassProperty& root)
{
    // The complete document as the reference writer lays it out, ready for a comparison byte by
    // byte with Write.
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    // The stream writer indents by four blanks unless told otherwise.
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("properties"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    if (root.HasObject())
        w.writeAttribute(QStringLiteral("class"), VCPropertyXml::Escape(root.GetClassName().ToQString()));
    StreamWriterContent(w, root);
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

// A tree of random shape, keys and values drawn from texts that need every
// kind of escape.
void BuildRandomTree(VCClassProperty& node, std::mt19937& random, int depth)
{
    static const char16_t* const texts[] = {u"Label", u"_item", u"a b", u"<&>\"'", u"]]>", u"tab\tline\nend",
                                            u"\\u0041", u"caf\u00E9", u"\u6587\u5B57", u"\U0001F600", u"",
                                            u" lead and trail "};
    // Draws a text and spoils some of them: one in four gets a character below 0x30, which
    // includes zero and the other control characters, and one in eight gets a surrogate.
    const auto pick = [&]() -> CString {
        CString text = texts[random() % std::size(texts)];
        if (random() % 4 == 0)
            text += CString(QString(QChar(char16_t(random() % 0x30))));
        // Covers 0xD800 to 0xDFFF. It follows either a plain character or a complete pair, so it
        // is always left without a partner.
        if (random() % 8 == 0)
            text += CString(QString(QChar(char16_t(0xD800 + random() % 0x800))));
        return text;
    };
    const int values = static_cast<int>(random() % 6);
    for (int i = 0; i < values; ++i) {
        // The index runs from 0 to 4 and ends the key as a single digit, so two values of one node
        // never get the same key even when pick returns the same text.
        CString key = pick() + CString(QString::number(i));
        switch (random() % 9) {
        case 0: node.SetValue(key, CVariant()); break;
        case 1: node.SetValue(key, CVariant(random() % 2 == 0)); break;
        case 2: node.SetValue(key, CVariant(static_cast<int>(random()))); break;
        case 3: node.SetValue(key, CVariant::FromULong(static_cast<ULONG>(random()))); break;
        // Scales a 32-bit number down by up to 79 binary places, which gives fractions with long
        // decimal spellings; a draw of 3 with one place gives 1.5.
        case 4: node.SetValue(key, CVariant(std::ldexp(static_cast<double>(random()), -int(random() % 80)))); break;
        case 5: node.SetValue(key, CVariant(pick())); break;
        case 6: node.SetValue(key, CVariant(RECT{-LONG(random() % 999), 2, LONG(random() % 99999), 4})); break;
        case 7: node.SetValue(key, CVariant::FromMatrix({1, 0.5, -0.0, 1e300, 1.0 / 3, -7})); break;
        default: node.SetValue(key, CVariant::FromLong(-LONG(random() % 100000))); break;
        }
    }
    // Nodes at depth 4 get values but no children. Starting at 0 with at most three children each,
    // a tree has no more than 1 + 3 + 9 + 27 + 81 = 121 nodes.
    if (depth >= 4)
        return;
    const int children = static_cast<int>(random() % 4);
    for (int i = 0; i < children; ++i) {
        VCClassProperty* child = node.AddChildNode(pick());
        // The fixed word in front keeps the name from being empty when pick gives an empty text.
        if (random() % 2)
            child->SetClassName(CString(u"Class") + pick());
        BuildRandomTree(*child, random, depth + 1);
    }
}

// What Read gives, the tree or the refusal.
struct ReadOutcome
{
    bool refused = false;
    qint64 itemsLeft = 0;
    // Stays an empty tree when the text is refused, so it can be compared with what another reader
    // left behind.
    std::unique_ptr<VCClassProperty> tree = std::make_unique<VCClassProperty>();
};

// Takes the budget by value, so the caller can hand the same number to the next reader.
ReadOutcome ReadWithFullReader(const QByteArray& xml, qint64 items)
{
    ReadOutcome outcome;
    try {
        VCPropertyXml::ReadAnyLayout(xml, *outcome.tree, items);
    } catch (const VCPropertyXmlException&) {
        outcome.refused = true;
    }
    // Set after the catch, so a refusal records what was left as well.
    outcome.itemsLeft = items;
    return outcome;
}

// A root holding nodes nested depth deep.
QByteArray NestedNodes(int depth)
{
    // The root does not count toward depth: NestedNodes(1) has one node inside it. Everything
    // stands on one line without a declaration.
    QByteArray xml = "<properties version=\"1\">";
    for (int i = 0; i < depth; ++i)
        xml += "<node key=\"n\">";
    for (int i = 0; i < depth; ++i)
        xml += "</node>";
    return xml + "</properties>";
}

struct BadInput
{
    const char* name;
    QByteArray xml;
    qint64 line; // 0: any
};

} // namespace

TEST(VCPropertyXml, RoundTripGivesAnEqualTree)
{
    VCClassProperty tree;
    BuildRichTree(tree);
    const QByteArray xml = VCPropertyXml::Write(tree);

    VCClassPropertySession session;
    VCClassProperty* read = session.GetRoot();
    // Must be gone after the reading: a successful Read replaces the content of the tree and does
    // not add to it.
    read->SetValue(u"stale", CVariant(1));
    VCPropertyXml::Read(xml, *read);
    EXPECT_TRUE(*read == tree) << xml.constData();
    // Nodes made by the reader must belong to the session of the root they were read into.
    EXPECT_EQ(read->GetChildAt(0)->GetSession(), &session);
    // Writing what was read gives the same text.
    EXPECT_EQ(VCPropertyXml::Write(*read), xml);
}

TEST(VCPropertyXml, DoublesReadBackBitIdentical)
{
    // The hard cases for printing and parsing: a signed zero, the smallest subnormal, the largest
    // finite and the smallest normal number, and both infinities. The last literal is 2^53 + 1,
    // which no double can hold; it is rounded to 9007199254740992 before it is stored.
    const double values[] = {0.1,
                             -0.0,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             2.2250738585072014e-308,
                             1.0 / 3.0,
                             9007199254740993.0};
    VCClassProperty tree;
    for (size_t i = 0; i < std::size(values); ++i)
        tree.SetValue(CString(QString::number(i)), CVariant(values[i]));
    VCClassProperty read;
    VCPropertyXml::Read(VCPropertyXml::Write(tree), read);
    for (size_t i = 0; i < std::size(values); ++i) {
        CVariant value;
        ASSERT_TRUE(read.GetValue(CString(QString::number(i)), value));
        double d = 0;
        ASSERT_TRUE(value.ToDouble(d));
        // Compares bytes because == takes -0.0 and 0.0 for equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&d, &values[i], sizeof d), 0) << values[i];
    }
}

TEST(VCPropertyXml, EscapeCarriesEveryCodeUnit)
{
    struct Case
    {
        CString text;
        QString escaped;
    };
    // Fixed texts for both directions. Markup characters stay as they are, since turning them into
    // references is a later step. Tab and line feed stay raw while a carriage return is escaped.
    // U+FFFD is an ordinary character, unlike its two neighbours above it. A low surrogate before
    // a high one is no pair, so both are escaped.
    const Case cases[] = {
        {CString(u"plain <&> \"text\""), QStringLiteral("plain <&> \"text\"")},
        {CString(u"a\\b"), QStringLiteral("a\\\\b")},
        {Units({0x0000, 0x0008, 0x000B, 0x000C, 0x000E, 0x001F}),
         QStringLiteral("\\u0000\\u0008\\u000B\\u000C\\u000E\\u001F")},
        {Units({u'\t', u'\n', u'\r'}), QStringLiteral("\t\n\\u000D")},
        {Units({0xFFFE, 0xFFFF, 0xFFFD}), QStringLiteral("\\uFFFE\\uFFFF") + QChar(0xFFFD)},
        {Units({0xFEFF, u'a'}), QStringLiteral("\\uFEFFa")},
        {Units({0xDC00, 0xD800}), QStringLiteral("\\uDC00\\uD800")},
        {Units({0xD83D, 0xDE00}), QString(QChar(0xD83D)) + QChar(0xDE00)},
    };
    for (const Case& c : cases) {
        const QString escaped = VCPropertyXml::Escape(c.text.ToQString());
        EXPECT_EQ(escaped, c.escaped);
        QString back;
        ASSERT_TRUE(VCPropertyXml::Unescape(escaped, back)) << escaped.toStdString();
        EXPECT_EQ(back, c.text.ToQString());
    }
    // An escape is either a doubled backslash or a small "u" with four hexadecimal digits. Too few
    // digits, a wrong digit, a capital "U" and a backslash at the end are all refused.
    QString out = QStringLiteral("keep");
    for (const char* bad : {"\\", "a\\x", "\\u12", "\\u12G4", "\\U0041", "end\\"}) {
        EXPECT_FALSE(VCPropertyXml::Unescape(QString::fromLatin1(bad), out)) << bad;
        // A failed Unescape leaves its output alone, so the text from before the loop is still
        // there after each try.
        EXPECT_EQ(out, QStringLiteral("keep"));
    }
}

TEST(VCPropertyXml, BadInputIsAnErrorWithItsPosition)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The lines inside a root element on line 2: the first of them is line 3.
    const auto in = [&head](const char* lines) {
        return head + "<properties version=\"1\">\n" + lines + "\n</properties>\n";
    };
    const std::vector<BadInput> cases = {
        {"document type declaration",
         head + "<!DOCTYPE properties [<!ENTITY big \"x\">]>\n<properties version=\"1\"/>\n", 2},
        {"truncated",
         head + "<properties version=\"1\">\n <value key=\"a\" type=\"int\">1</value>\n <node key=", 4},
        {"unclosed element", head + "<properties version=\"1\">\n <node key=\"_item\">\n", 4},
        {"mismatched end tag", in(" <node key=\"a\"></value>"), 3},
        {"empty input", QByteArray(), 0},
        {"not xml", "hello", 1},
        {"undeclared entity", in(" <value key=\"a\" type=\"string\">&nope;</value>"), 3},
        {"wrong root", head + "<tree version=\"1\"/>", 2},
        {"unknown version", head + "<properties version=\"2\"/>", 2},
        {"unknown element", in(" <item key=\"a\"/>"), 3},
        {"unknown attribute", in(" <node key=\"a\" colour=\"red\"/>"), 3},
        {"node without key", in(" <node/>"), 3},
        {"empty class", in(" <node key=\"a\" class=\"\"/>"), 3},
        {"unknown value type", in(" <value key=\"a\" type=\"float\">1</value>"), 3},
        {"value without type", in(" <value key=\"a\">1</value>"), 3},
        {"int that does not parse", in(" <value key=\"a\" type=\"int\">12x</value>"), 3},
        {"int with spaces", in(" <value key=\"a\" type=\"int\"> 12</value>"), 3},
        {"byte out of range", in(" <value key=\"a\" type=\"byte\">256</value>"), 3},
        {"ulong negative", in(" <value key=\"a\" type=\"ulong\">-1</value>"), 3},
        {"int out of range", in(" <value key=\"a\" type=\"int\">2147483648</value>"), 3},
        {"bool spelled otherwise", in(" <value key=\"a\" type=\"bool\">yes</value>"), 3},
        {"double with a comma", in(" <value key=\"a\" type=\"double\">2,5</value>"), 3},
        {"rect with three numbers", in(" <value key=\"a\" type=\"rect\">1 2 3</value>"), 3},
        {"matrix with a word", in(" <value key=\"a\" type=\"matrix\">1 0 0 1 x 0</value>"), 3},
        {"empty with text", in(" <value key=\"a\" type=\"empty\">1</value>"), 3},
        {"element inside a value", in(" <value key=\"a\" type=\"string\"><b/></value>"), 3},
        {"text inside a node", in(" <node key=\"a\">words</node>"), 3},
        {"bad escape in a string", in(" <value key=\"a\" type=\"string\">\\q</value>"), 3},
        {"bad escape in a key", in(" <value key=\"a\\\" type=\"int\">1</value>"), 3},
        {"duplicate value",
         in(" <value key=\"a\" type=\"int\">1</value>\n <value key=\"a\" type=\"int\">2</value>"), 4},
        {"raw control character", in(" <value key=\"a\" type=\"string\">\x01</value>"), 3},
        {"invalid UTF-8", in(" <value key=\"a\" type=\"string\">\xC3\x28</value>"), 3},
        {"UTF-8 surrogate", in(" <value key=\"a\" type=\"string\">\xED\xA0\x80</value>"), 3},
        {"other encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<properties version=\"1\"/>", 1},
        {"two roots", head + "<properties version=\"1\"/>\n<properties version=\"1\"/>", 3},
        {"namespaced element", head + "<properties version=\"1\" xmlns=\"urn:x\"/>", 2},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.name);
        VCClassProperty root;
        root.SetValue(u"kept", CVariant(1));
        root.AddChild(u"child");
        // A copy to compare with afterwards, holding both a value and a child, so that a change to
        // either is noticed.
        VCClassProperty before;
        before.CopyFrom(root);
        try {
            VCPropertyXml::Read(c.xml, root);
            ADD_FAILURE() << "read without error";
        } catch (const VCPropertyXmlException& e) {
            // Places count from 1, and even the empty input has one.
            EXPECT_GE(e.m_nLine, 1);
            EXPECT_GE(e.m_nColumn, 1);
            if (c.line) {
                EXPECT_EQ(e.m_nLine, c.line) << e.m_strMessage.ToUtf8().constData();
            }
            CString message;
            EXPECT_TRUE(e.GetErrorMessage(message));
            // The message meant for display opens with the place, so a user sees it without a look
            // at the numeric fields.
            EXPECT_TRUE(message.ToQString().startsWith(QStringLiteral("line ")))
                << message.ToUtf8().constData();
            EXPECT_FALSE(e.m_strMessage.IsEmpty());
        }
        EXPECT_TRUE(root == before) << "a failed read leaves the tree unchanged";
    }
}

// Text is checked for UTF-8 eight plain bytes at a time: a bad sequence is
// found at its own column wherever it falls against those steps, after
// plain and after multi-byte characters.
TEST(VCPropertyXml, BadUtf8IsFoundAtItsColumnAfterAnyRunOfText)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<properties version=\"1\">\n";
    // 30 characters long, so the text of the value starts in column 31.
    const QByteArray open = " <value key=\"a\" type=\"string\">";
    // In turn: a lead byte without its continuation, an encoded surrogate, a code point past
    // U+10FFFF, a continuation byte with no lead, and a three-byte sequence that stops after two.
    const char* const badSequences[] = {"\xC3\x28", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\x80", "\xE2\x82"};
    const struct
    {
        const char* name;
        const char* unit;
    } prefixes[] = {{"plain", "a"}, {"two-byte", "\xC3\xA9"}, {"four-byte", "\xF0\x9F\x98\x80"}};
    for (const auto& prefix : prefixes) {
        // Up to 17 units: two steps of eight plain bytes and one byte more, so the bad sequence
        // falls on every offset within a step.
        for (int count = 0; count <= 17; ++count) {
            QByteArray text;
            for (int i = 0; i < count; ++i)
                text += prefix.unit;
            // Good text of any length reads back whole.
            {
                // Checked at every length as well, since a checker that refused too much would
                // pass the part below.
                VCClassProperty root;
                VCPropertyXml::Read(head + open + text + "</value>\n</properties>\n", root);
                CVariant value;
                ASSERT_TRUE(root.GetValue(u"a", value));
                CString read;
                ASSERT_TRUE(value.ToString(read));
                EXPECT_EQ(read.ToQString(), QString::fromUtf8(text)) << prefix.name << " " << count;
            }
            for (const char* bad : badSequences) {
                SCOPED_TRACE(testing::Message() << prefix.name << " " << count << " then " << bad);
                VCClassProperty root;
                try {
                    VCPropertyXml::Read(head + open + text + bad + "</value>\n</properties>\n", root);
                    ADD_FAILURE() << "read without error";
                } catch (const VCPropertyXmlException& e) {
                    EXPECT_EQ(e.m_nLine, 3);
                    // Columns count characters and not bytes: three four-byte characters put the
                    // fault in column 30 + 1 + 3 = 34, just as three plain letters do.
                    EXPECT_EQ(e.m_nColumn, open.size() + 1 + count);
                }
            }
        }
    }
}

TEST(VCPropertyXml, DeepNestingIsRefused)
{
    // One level past the limit must throw and the limit itself must pass, so the two texts fix the
    // exact depth.
    const QByteArray deep = NestedNodes(VCPropertyXml::kMaxDepth + 1);
    VCClassProperty root;
    EXPECT_THROW(VCPropertyXml::Read(deep, root), VCPropertyXmlException);

    const QByteArray allowed = NestedNodes(VCPropertyXml::kMaxDepth);
    EXPECT_NO_THROW(VCPropertyXml::Read(allowed, root));
}

// What Write gives, Read takes: a tree as deep as the reader allows is
// written (without a stack of calls as deep as the tree) and reads back as
// the same text; one level more, or far more, is refused by the writer.
TEST(VCPropertyXml, TheWriterRefusesWhatTheReaderWould)
{
    // Grows a single branch in a loop, with one node and one value on each level, so that building
    // it needs no deep calls either.
    const auto chain = [](VCClassProperty& root, int depth) {
        VCClassProperty* node = &root;
        for (int level = 0; level < depth; ++level) {
            node = node->AddChildNode(u"_item");
            node->SetValue(CString(u"Level"), CVariant(level));
        }
    };
    VCClassProperty allowed;
    chain(allowed, VCPropertyXml::kMaxDepth);
    const QByteArray text = VCPropertyXml::Write(allowed);
    VCClassProperty read;
    ASSERT_NO_THROW(VCPropertyXml::Read(text, read));
    EXPECT_EQ(VCPropertyXml::Write(read), text);
    // CheckWritable returns the start tags the text will have: one for the root, and a node and a
    // value on each level. A chain of three levels would give 7.
    EXPECT_EQ(VCPropertyXml::CheckWritable(allowed), 1 + 2 * qint64(VCPropertyXml::kMaxDepth));

    // One level too many tests the limit itself. The chain of 10000 would cost a writer that calls
    // itself for each child as many nested calls before it could refuse.
    for (const int depth : {VCPropertyXml::kMaxDepth + 1, 10000}) {
        SCOPED_TRACE(depth);
        VCClassProperty deep;
        chain(deep, depth);
        try {
            VCPropertyXml::Write(deep);
            ADD_FAILURE() << "written";
        } catch (const Kernel::DocumentLimitException& refusal) {
            EXPECT_EQ(refusal.GetLimit(), Kernel::DocumentLimit::PropertyDepth);
        }
    }
}

// A text holding more start tags than the budget is refused before a node
// is built; comments and character data hide no tags from the count, and a
// text within the budget reads whole.
TEST(VCPropertyXml, ATreeOverTheBudgetIsRefusedBeforeItIsBuilt)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<properties version=\"1\">";
    const QByteArray nodes = QByteArray("\n <node key=\"a\"/>").repeated(10);
    const QByteArray tail = "\n</properties>\n";
    struct Case
    {
        const char* name;
        QByteArray text;
        qint64 budget;
        bool refused;
    };
    // The root counts too, so ten nodes make 11 start tags. A budget of 11 passes and one of 10
    // does not. The tags inside the comment are not counted. The last case puts in an empty
    // comment, which the plain reader declines, so the full reader has to make the count.
    const Case cases[] = {
        {"at the budget", head + nodes + tail, 11, false},
        {"one over", head + nodes + tail, 10, true},
        {"tags in a comment", head + nodes + "<!-- <node key=\"x\"/> <a> -->" + tail, 11, false},
        {"the full reader's layout", head + "<!-- -->" + nodes + tail, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VCClassProperty root;
        root.SetValue(CString(u"Kept"), CVariant(1));
        qint64 items = c.budget;
        if (!c.refused) {
            EXPECT_NO_THROW(VCPropertyXml::Read(c.text, root, items));
            // Every start tag was paid for and the budget is used up exactly.
            EXPECT_EQ(items, 0);
            continue;
        }
        try {
            VCPropertyXml::Read(c.text, root, items);
            ADD_FAILURE() << "read";
        } catch (const VCPropertyXmlException& e) {
            // The reason is the shared text for this limit, which lets callers report it like any
            // other exceeded document limit.
            EXPECT_EQ(e.m_strMessage, Kernel::OverLimitReason(Kernel::DocumentLimit::PropertyItems));
        }
        // Neither the budget nor the tree was touched, although the count had already gone past
        // the limit.
        EXPECT_EQ(items, c.budget);
        EXPECT_EQ(root.GetValueCount(), 1);
    }
}

TEST(VCPropertyXml, AcceptsCommentsAndLayoutWhitespace)
{
    // Starts with a UTF-8 byte order mark and declares no encoding; two-blank indentation and
    // comments between the elements are not the writer's layout either.
    const QByteArray xml =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- settings -->\n"
        "<properties version=\"1\" class=\"Tree\">\n"
        "  <value key=\"a\" type=\"int\">-4</value>  <!-- note -->\n"
        "  <value key=\"s\" type=\"string\">  two  words  </value>\n"
        "  <node key=\"_item\" class=\"Layer\"><value key=\"v\" type=\"bool\">true</value></node>\n"
        "</properties>\n";
    VCClassProperty root;
    VCPropertyXml::Read(xml, root);
    EXPECT_TRUE(root.GetClassName() == u"Tree");
    CVariant value;
    ASSERT_TRUE(root.GetValue(u"a", value));
    EXPECT_TRUE(value == CVariant(-4));
    ASSERT_TRUE(root.GetValue(u"s", value));
    // Blanks inside a string value are content and stay, while those between the elements are
    // dropped.
    EXPECT_TRUE(value == CVariant(u"  two  words  "));
    ASSERT_EQ(root.GetChildCount(), 1);
    EXPECT_TRUE(root.GetChildAt(0)->GetClassName() == u"Layer");
}

TEST(VCPropertyXml, WriterGivesTheStreamWriterBytes)
{
    std::vector<std::unique_ptr<VCClassProperty>> trees;
    // The small shapes come first: a bare root, one with only a class whose quotes need a
    // reference, a childless node, and the two kinds of value without text. Each has its own way
    // to end a tag.
    trees.push_back(std::make_unique<VCClassProperty>());
    trees.push_back(std::make_unique<VCClassProperty>());
    trees.back()->SetClassName(u"Only \"a\" class");
    trees.push_back(std::make_unique<VCClassProperty>());
    trees.back()->AddChild(u"empty child");
    trees.push_back(std::make_unique<VCClassProperty>());
    trees.back()->SetValue(u"empty string", CVariant(u""));
    trees.back()->SetValue(u"empty", CVariant());
    trees.push_back(std::make_unique<VCClassProperty>());
    BuildRichTree(*trees.back());
    // The fixed seed gives the same sequence of numbers on every run, so a tree reported by its
    // index can be built again.
    std::mt19937 random(16);
    for (int i = 0; i < 40; ++i) {
        trees.push_back(std::make_unique<VCClassProperty>());
        BuildRandomTree(*trees.back(), random, 0);
    }
    // Long lists at the root, as a document's spreads are, of lengths round
    // those at which the writer splits its work.
    for (const int children : {63, 128, 129, 300}) {
        trees.push_back(std::make_unique<VCClassProperty>());
        trees.back()->SetValue(u"Count", CVariant(children));
        // Starts at depth 2, so each list item goes only two levels further down and the long
        // lists stay small.
        for (int i = 0; i < children; ++i)
            BuildRandomTree(*trees.back()->AddChildNode(u"_item"), random, 2);
    }
    for (size_t i = 0; i < trees.size(); ++i) {
        const QByteArray written = VCPropertyXml::Write(*trees[i]);
        // An assertion and not an expectation, because reading back a text that is already wrong
        // would only add noise.
        ASSERT_EQ(written, StreamWriterForm(*trees[i])) << "tree " << i;
        // The plain reader takes all that the writer gives.
        VCClassProperty read;
        qint64 items = 1000000;
        // Calls the plain reader directly. Read could fall back on the full reader and hide that
        // the plain one had declined the writer's own text.
        ASSERT_TRUE(VCPropertyXml::ReadWrittenForm(written, read, items)) << "tree " << i;
        EXPECT_TRUE(read == *trees[i]) << "tree " << i;
        EXPECT_EQ(VCPropertyXml::Write(read), written);
    }
}

// Both readers on texts that are not as the writer lays them out: the plain
// reader either declines, leaving root and budget untouched, or reads
// exactly what the full reader reads; Read answers as the full reader.
TEST(VCPropertyXml, PlainReaderReadsAsTheFullReaderOrDeclines)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const auto in = [&head](const char* lines) {
        return head + "<properties version=\"1\">\n" + lines + "\n</properties>\n";
    };
    const QByteArray deep = NestedNodes(VCPropertyXml::kMaxDepth + 1);
    struct Case
    {
        const char* name;
        QByteArray xml;
        bool plain; // the plain reader takes it
    };
    // Declining is no verdict on the text. Some cases marked false are sound XML, such as
    // apostrophe quotes or a comment, and others are broken; the full reader decides which.
    // "truncated" keeps 60 bytes: 39 of the declaration line and 21 of the root's start tag, so
    // the text stops right after the opening quote of the version.
    const std::vector<Case> cases = {
        {"no declaration", "<properties version=\"1\"><value key=\"a\" type=\"int\">1</value></properties>", true},
        {"line ends of another system",
         head + "<properties version=\"1\">\r\n <node key=\"a\" class=\"C\">\r\n </node>\r\n</properties>\r\n", true},
        {"attributes in another order", in(" <node class=\"C\" key=\"a\"/>\n <value type=\"int\" key=\"b\">2</value>"), true},
        {"empty value written long", in(" <value key=\"s\" type=\"string\"></value>"), true},
        {"every reference it knows",
         in(" <value key=\"&lt;&gt;&amp;&quot;&apos;&#9;&#10;&#13;\" type=\"string\">&lt;&gt;&amp;&quot;&apos;&#9;&#10;&#13;</value>"),
         true},
        {"spaces inside tags", in(" <node  key=\"a\"  class=\"C\"  />"), true},
        {"apostrophe quotes", in(" <node key='a'/>"), false},
        {"character reference", in(" <value key=\"&#65;\" type=\"string\">&#x42;</value>"), false},
        {"raw tab in an attribute", in(" <node key=\"a\tb\"/>"), false},
        {"raw line feed in an attribute", in(" <node key=\"a\nb\"/>"), false},
        {"raw carriage return in text", in(" <value key=\"a\" type=\"string\">x\ry\r\nz</value>"), false},
        {"comment", in(" <!-- note -->"), false},
        {"comment inside a value", in(" <value key=\"a\" type=\"string\">x<!-- y --></value>"), false},
        {"character data section", in(" <value key=\"a\" type=\"string\"><![CDATA[<x>]]></value>"), false},
        {"processing instruction", in(" <?keep this?>"), false},
        {"byte order mark", "\xEF\xBB\xBF" + head + "<properties version=\"1\"/>", false},
        {"declaration without encoding", "<?xml version=\"1.0\"?><properties version=\"1\"/>", false},
        {"space before the end of an end tag", in(" <node key=\"a\"></node >"), false},
        {"document type declaration",
         head + "<!DOCTYPE properties [<!ENTITY big \"x\">]>\n<properties version=\"1\"/>\n", false},
        {"entity reference", in(" <value key=\"a\" type=\"string\">&big;</value>"), false},
        {"end of character data in text", in(" <value key=\"a\" type=\"string\">]]></value>"), false},
        {"non-character", in(" <value key=\"a\" type=\"string\">\xEF\xBF\xBF</value>"), false},
        {"raw control character", in(" <value key=\"a\" type=\"string\">\x01</value>"), false},
        {"invalid UTF-8", in(" <value key=\"a\" type=\"string\">\xC3\x28</value>"), false},
        {"duplicate attribute", in(" <node key=\"a\" key=\"b\"/>"), false},
        {"attributes without space", in(" <node key=\"a\"class=\"C\"/>"), false},
        {"unknown attribute", in(" <node key=\"a\" colour=\"red\"/>"), false},
        {"namespace declaration", head + "<properties version=\"1\" xmlns=\"urn:x\"/>", false},
        {"prefixed element", in(" <x:node key=\"a\"/>"), false},
        {"node without key", in(" <node/>"), false},
        {"empty class", in(" <node key=\"a\" class=\"\"/>"), false},
        {"value without type", in(" <value key=\"a\">1</value>"), false},
        {"unknown type", in(" <value key=\"a\" type=\"float\">1</value>"), false},
        {"reference in a number", in(" <value key=\"a\" type=\"int\">&#49;</value>"), false},
        {"number that does not parse", in(" <value key=\"a\" type=\"int\">1 </value>"), false},
        {"duplicate value", in(" <value key=\"a\" type=\"int\">1</value><value key=\"a\" type=\"int\">2</value>"), false},
        {"bad escape", in(" <value key=\"a\" type=\"string\">\\q</value>"), false},
        {"element inside a value", in(" <value key=\"a\" type=\"string\">x<b/></value>"), false},
        {"text inside a node", in(" <node key=\"a\">words</node>"), false},
        {"mismatched end tag", in(" <node key=\"a\"></value>"), false},
        {"unknown version", head + "<properties version=\"2\"/>", false},
        {"two roots", head + "<properties version=\"1\"/>\n<properties version=\"1\"/>", false},
        {"comment after the root", head + "<properties version=\"1\"/>\n<!-- end -->\n", false},
        {"truncated", in(" <node key=\"a\">").left(60), false},
        {"nested too deeply", deep, false},
        {"empty input", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The large budget covers every case. With 2, the root and one more element just fit and
        // leave 0, while a third start tag must be refused, whichever reader meets it.
        for (const qint64 budget : {qint64(1000), qint64(2)}) {
            const ReadOutcome full = ReadWithFullReader(c.xml, budget);
            VCClassProperty root;
            root.SetValue(u"kept", CVariant(1));
            qint64 items = budget;
            const bool plain = VCPropertyXml::ReadWrittenForm(c.xml, root, items);
            // The column in the table holds for the large budget only; with 2, the plain reader
            // has to decline texts it would otherwise take.
            if (budget == 1000) {
                EXPECT_EQ(plain, c.plain);
            }
            if (plain) {
                // Taking a text the full reader refuses would be the worst outcome, as nothing
                // after the plain reader would look at it again.
                EXPECT_FALSE(full.refused);
                // The full reader started from an empty tree, so equality also proves that "kept"
                // was replaced.
                EXPECT_TRUE(root == *full.tree) << VCPropertyXml::Write(*full.tree).constData();
                EXPECT_EQ(items, full.itemsLeft);
            } else {
                CVariant kept;
                // Read depends on this: after a decline the full reader starts over with the same
                // root and budget, and leftovers of the first attempt would spoil its result.
                EXPECT_TRUE(root.GetValue(u"kept", kept) && root.GetValueCount() == 1 && root.GetChildCount() == 0);
                EXPECT_EQ(items, budget);
            }
            // Read answers as the full reader, whichever reader took the text.
            VCClassProperty viaRead;
            qint64 readItems = budget;
            bool refused = false;
            try {
                VCPropertyXml::Read(c.xml, viaRead, readItems);
            } catch (const VCPropertyXmlException&) {
                refused = true;
            }
            EXPECT_EQ(refused, full.refused);
            // Holds for refused texts too, where both trees must still be empty.
            EXPECT_TRUE(viaRead == *full.tree);
            EXPECT_EQ(readItems, full.itemsLeft);
        }
    }
}

// A long root content is read in parts on several threads: what it reads,
// what it refuses and what it leaves of the budget are those of the whole
// text read at once, wherever the parts' starts fall.
TEST(VCPropertyXml, LongTextsReadAsTheFullReaderReadsThem)
{
    std::mt19937 random(25);
    VCClassProperty tree;
    tree.SetClassName(u"SpreadArray");
    tree.SetValue(u"First", CVariant(1));
    // Each call starts at depth 1, so a list item has up to three levels below it. On average that
    // is about 8 nodes with 3.5 start tags each, or some 42,000 tags for the whole list.
    for (int i = 0; i < 1500; ++i)
        BuildRandomTree(*tree.AddChildNode(u"_item"), random, 1);
    // Set last but written before the children, since a node's values come first in the text.
    tree.SetValue(u"Last", CVariant(u"after the children"));
    const QByteArray written = VCPropertyXml::Write(tree);
    // A shorter text might not be divided at all, and the cases below would then say nothing about
    // the parts.
    ASSERT_GT(written.size(), 512 * 1024);

    // Texts that look like the written layout where the parts start but
    // are not: a deeper element at the root's indentation, a value and an
    // attribute running over a part's start, a root value given twice in
    // far-apart parts, a bad byte late in the text, an end tag of the root
    // in the middle.
    // Each stands before the first true start after the middle, where a
    // part starts when there are two, four or eight.
    const qsizetype middle = written.size() / 2;
    // A line break and exactly one blank before a tag is the root's own level of indentation, the
    // kind of line at which a part can start.
    const qsizetype firstStart = written.indexOf("\n <", middle);
    // Two blanks: an element one level further down, which is no place to divide the text.
    const qsizetype line = written.indexOf("\n  <node", middle);
    ASSERT_GT(line, 0);
    // This and the next two checks make sure that every insertion lands between the middle and the
    // first true start. Past it, the false start would lie inside a part and would not be tried as
    // the beginning of one.
    ASSERT_LT(line, firstStart);
    ASSERT_LT(written.indexOf("</value>", middle), firstStart);
    ASSERT_LT(written.indexOf("key=\"", middle), firstStart);
    QByteArray shallow = written;
    shallow.replace(line, 3, "\n <");
    QByteArray valueOver = written;
    // Puts a line that looks like a child of the root inside a value that is still open. Read from
    // that line on, the text seems sound; only the part before it shows that the value had not
    // ended.
    valueOver.insert(written.indexOf("</value>", middle), "\n <node key=\"x\"/>");
    QByteArray attributeOver = written;
    // Five characters past the start of key=" lie inside the quotes. The inserted line ends with
    // an opening quote of its own, so the old key follows it and reads from there as a regular
    // node.
    attributeOver.insert(written.indexOf("key=\"", middle) + 5, "\n <node key=\"");
    QByteArray twice = written;
    // Each part is sound alone, as the first "First" stands at the very beginning. The double key
    // shows only when the parts are put together.
    twice.insert(written.lastIndexOf("\n</properties>"), "\n <value key=\"First\" type=\"int\">2</value>");
    QByteArray badByte = written;
    // Everything before the bad byte is good, so the earlier parts succeed and their results must
    // still be thrown away.
    badByte.insert(written.lastIndexOf("</value>"), "\xC3\x28");
    QByteArray endInside = written;
    // After this end tag the text goes on with further elements, which a part that starts later
    // cannot know.
    endInside.insert(line, "\n</properties>");

    const struct
    {
        const char* name;
        const QByteArray& xml;
    } cases[] = {{"as written", written},       {"shallow indentation", shallow}, {"value over a start", valueOver},
                 {"attribute over a start", attributeOver}, {"root value twice", twice},
                 {"bad byte at the end", badByte}, {"end of the root inside", endInside}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first budget is ample. The second is less than half of what the tree needs, so it
        // runs out part way through, while no single part need be over it alone.
        for (const qint64 budget : {qint64(10000000), qint64(20000)}) {
            const ReadOutcome full = ReadWithFullReader(c.xml, budget);
            VCClassProperty root;
            root.SetValue(u"kept", CVariant(1));
            qint64 items = budget;
            // Either answer is accepted here, as the test is about agreement; the check at the end
            // demands that the text as written is taken.
            if (VCPropertyXml::ReadWrittenForm(c.xml, root, items)) {
                EXPECT_FALSE(full.refused);
                EXPECT_TRUE(root == *full.tree);
                EXPECT_EQ(items, full.itemsLeft);
            } else {
                EXPECT_EQ(root.GetValueCount(), 1);
                EXPECT_EQ(root.GetChildCount(), 0);
                EXPECT_EQ(items, budget);
            }
            // Several trees at once against one shared budget.
            std::atomic<qint64> shared(budget);
            qint64 used = 0;
            VCClassProperty other;
            if (VCPropertyXml::ReadWrittenForm(c.xml, other, shared, used)) {
                EXPECT_TRUE(other == *full.tree);
                EXPECT_EQ(budget - used, full.itemsLeft);
                // The shared budget went down by exactly what was used, so no part has kept a
                // reserve it did not need.
                EXPECT_EQ(shared.load(), budget - used);
            } else {
                // After a decline everything drawn is put back, or other trees on the same budget
                // would be refused without cause.
                EXPECT_EQ(shared.load(), budget);
            }
        }
    }
    // The text as written is taken by the plain reader whole.
    VCClassProperty read;
    qint64 items = 10000000;
    // A plain reader that declined every long text would pass the loop above; this is what rules
    // it out.
    ASSERT_TRUE(VCPropertyXml::ReadWrittenForm(written, read, items));
    EXPECT_TRUE(read == tree);
}
