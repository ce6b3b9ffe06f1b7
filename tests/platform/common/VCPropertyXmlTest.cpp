#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/common/VCClassProperty.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/common/VCPropertyXml.h"

namespace {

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
    root.SetValue(u"Int", CVariant(std::numeric_limits<int>::min()));
    root.SetValue(u"Long", CVariant::FromLong(-123456));
    root.SetValue(u"ULong", CVariant::FromULong(0xFFFFFFFFu));
    root.SetValue(u"Double", CVariant(0.1));
    root.SetValue(u"Rect", CVariant(RECT{-1, -2, 300000, 400000}));
    root.SetValue(u"Size", CVariant(SIZE{144000, 72000}));
    root.SetValue(u"Point", CVariant(POINT{-5, 7}));
    root.SetValue(u"Scale", CVariant::FromScale({1.0 / 3.0, -2.5}));
    root.SetValue(u"Transform", CVariant::FromMatrix({0.5, -0.25, 1e-300, 4.0, 1234.5, -0.0}));
    root.SetValue(u"Undo/Redo Levels", CVariant(99));
    root.SetValue(u"a b", CVariant(u"spaced key"));
    root.SetValue(u"_item", CVariant(u"a value named like the list"));
    root.SetValue(u"\"<&>'", CVariant(u"<&>"));
    root.SetValue(u"CDATA end", CVariant(u"]]>"));
    root.SetValue(u"Control", Units({u'a', 0x0001, u'b', 0x0000, 0x001F, 0x000B}));
    root.SetValue(u"Non-characters", Units({0xFFFF, 0xFFFE, u'x'}));
    root.SetValue(u"Lone surrogates", Units({0xD800, u'x', 0xDFFF}));
    root.SetValue(u"Pair", Units({0xD83D, 0xDE00}));
    root.SetValue(u"Backslash", CVariant(u"C:\\temp\\u0041 \\\\"));
    root.SetValue(u"Whitespace", CVariant(u"  tab\tline\nreturn\r\n  "));
    root.SetValue(u"Blank", CVariant(u" "));
    root.SetValue(u"EmptyString", CVariant(u""));
    root.SetValue(Units({u'k', 0x0001, u'\\'}), CVariant(u"odd key"));

    for (int i = 0; i < 3; ++i) {
        IClassProperty* item = root.AddChild(u"_item");
        item->SetValue(u"Index", CVariant(i));
        static_cast<VCClassProperty*>(item)->SetClassName(u"Layer");
        IClassProperty* inner = item->AddChild(u"_item");
        inner->SetValue(u"Label", CVariant(u"Unnamed"));
        inner->AddChild(u"WrapOutline"); // an empty child
    }
    VCClassProperty* odd = root.AddChildNode(u"Undo/Redo Levels");
    odd->SetClassName(Units({u'C', 0x0002}));
    odd->SetValue(u"x", CVariant(1));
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
    read->SetValue(u"stale", CVariant(1));
    VCPropertyXml::Read(xml, *read);
    EXPECT_TRUE(*read == tree) << xml.constData();
    EXPECT_EQ(read->GetChildAt(0)->GetSession(), &session);
    // Writing what was read gives the same text.
    EXPECT_EQ(VCPropertyXml::Write(*read), xml);
}

TEST(VCPropertyXml, DoublesReadBackBitIdentical)
{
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
    const Case cases[] = {
        {CString(u"plain <&> \"text\""), QStringLiteral("plain <&> \"text\"")},
        {CString(u"a\\b"), QStringLiteral("a\\\\b")},
        {Units({0x0000, 0x0008, 0x000B, 0x000C, 0x000E, 0x001F}),
         QStringLiteral("\\u0000\\u0008\\u000B\\u000C\\u000E\\u001F")},
        {Units({u'\t', u'\n', u'\r'}), QStringLiteral("\t\n\\u000D")},
        {Units({0xFFFE, 0xFFFF, 0xFFFD}), QStringLiteral("\\uFFFE\\uFFFF") + QChar(0xFFFD)},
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
    QString out = QStringLiteral("keep");
    for (const char* bad : {"\\", "a\\x", "\\u12", "\\u12G4", "\\U0041", "end\\"}) {
        EXPECT_FALSE(VCPropertyXml::Unescape(QString::fromLatin1(bad), out)) << bad;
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
        VCClassProperty before;
        before.CopyFrom(root);
        try {
            VCPropertyXml::Read(c.xml, root);
            ADD_FAILURE() << "read without error";
        } catch (const VCPropertyXmlException& e) {
            EXPECT_GE(e.m_nLine, 1);
            EXPECT_GE(e.m_nColumn, 1);
            if (c.line) {
                EXPECT_EQ(e.m_nLine, c.line) << e.m_strMessage.ToUtf8().constData();
            }
            CString message;
            EXPECT_TRUE(e.GetErrorMessage(message));
            EXPECT_TRUE(message.ToQString().startsWith(QStringLiteral("line ")))
                << message.ToUtf8().constData();
            EXPECT_FALSE(e.m_strMessage.IsEmpty());
        }
        EXPECT_TRUE(root == before) << "a failed read leaves the tree unchanged";
    }
}

TEST(VCPropertyXml, DeepNestingIsRefused)
{
    QByteArray deep = "<properties version=\"1\">";
    for (int i = 0; i <= VCPropertyXml::kMaxDepth; ++i)
        deep += "<node key=\"n\">";
    for (int i = 0; i <= VCPropertyXml::kMaxDepth; ++i)
        deep += "</node>";
    deep += "</properties>";
    VCClassProperty root;
    EXPECT_THROW(VCPropertyXml::Read(deep, root), VCPropertyXmlException);

    QByteArray allowed = "<properties version=\"1\">";
    for (int i = 0; i < VCPropertyXml::kMaxDepth; ++i)
        allowed += "<node key=\"n\">";
    for (int i = 0; i < VCPropertyXml::kMaxDepth; ++i)
        allowed += "</node>";
    allowed += "</properties>";
    EXPECT_NO_THROW(VCPropertyXml::Read(allowed, root));
}

TEST(VCPropertyXml, AcceptsCommentsAndLayoutWhitespace)
{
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
    EXPECT_TRUE(value == CVariant(u"  two  words  "));
    ASSERT_EQ(root.GetChildCount(), 1);
    EXPECT_TRUE(root.GetChildAt(0)->GetClassName() == u"Layer");
}
