/*
 * Checks that VCPropertyXml::Read gives the same answer from a device that hands out its text in
 * small pieces as from one QByteArray: the same tree, the same budget left and, on bad input, the
 * same message and place. Trickle makes the cuts and the read errors. ReadWhole and ReadInPieces
 * both go through the Read template, which turns a VCPropertyXmlException into an Outcome that can
 * be compared. The reading of the whole text is the reference, so most expectations are equalities
 * between two readings and not fixed texts.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/common/properties/VCPropertyXmlTextCheck.h"
#include "platform/kernel/CVariant.h"

namespace {

// The text in pieces of at most `piece` bytes; with failAt, a read error
// there, as a damaged member gives.
class Trickle : public QIODevice
{
public:
    // A negative failAt, the default, means the source never fails; zero makes the very first read
    // fail.
    Trickle(QByteArray bytes, qint64 piece, qint64 failAt = -1)
        : m_bytes(std::move(bytes)), m_piece(piece), m_failAt(failAt)
    {
        // Unbuffered stops QIODevice from reading ahead into a buffer of its own, which would hide
        // the cuts made in readData from the code under test.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Reached only once all bytes before failAt have been handed out. The plain end of the
        // text gives 0 further down and not -1, which keeps a finished source apart from a broken
        // one.
        if (m_failAt >= 0 && m_at >= m_failAt)
            return -1;
        // The smallest of what is asked, what a piece allows and what is left. With pieces of 4096
        // and failAt 10, the first call gives 10 bytes and the second gives -1.
        qint64 n = std::min({maxSize, m_piece, qint64(m_bytes.size()) - m_at});
        if (m_failAt >= 0)
            n = std::min(n, m_failAt - m_at);
        std::memcpy(data, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_failAt;
    // Bytes handed out so far; it passes neither the size of m_bytes nor a failAt that is set.
    qint64 m_at = 0;
};

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<properties version=\"1\">\n";
const QByteArray kTail = "\n</properties>\n";

QByteArray Fork(const QByteArray& content)
{
    return kHead + content + kTail;
}

// One reading, good or refused. Message, line and column keep their empty defaults when read is
// true.
struct Outcome
{
    bool read = false;
    CString message;
    qint64 line = 0;
    qint64 column = 0;
    std::shared_ptr<VCClassProperty> tree = std::make_shared<VCClassProperty>();
    // What is left of the budget after the reading; the Read template sets the amount it starts
    // from.
    qint64 items = 0;
};

// Catches VCPropertyXmlException alone, so any other exception still fails the test that called
// it. The budget of 1000000 is far above what these texts need.
template <typename Reading> Outcome Read(Reading reading)
{
    Outcome out;
    out.items = 1000000;
    try {
        reading(*out.tree, out.items);
        out.read = true;
    } catch (const VCPropertyXmlException& e) {
        out.message = e.m_strMessage;
        out.line = e.m_nLine;
        out.column = e.m_nColumn;
    }
    return out;
}

Outcome ReadWhole(const QByteArray& xml)
{
    return Read([&](VCClassProperty& tree, qint64& items) { VCPropertyXml::Read(xml, tree, items); });
}

Outcome ReadInPieces(const QByteArray& xml, qint64 piece, qint64 failAt = -1)
{
    Trickle text(xml, piece, failAt);
    return Read([&](VCClassProperty& tree, qint64& items) { VCPropertyXml::Read(text, tree, items); });
}

// Texts with two-byte and four-byte characters, markup characters and a backslash give small
// pieces something to cut through. As start tags the tree counts 204: the root, its 3 values, and
// a node, a value, a node and a value for each of 50 pages.
void BuildTree(VCClassProperty& root)
{
    root.SetClassName(u"Document");
    root.SetValue(u"Title", CVariant(u"Caf\u00e9 \U0001F600 <&> \\ tab\there"));
    root.SetValue(u"Count", CVariant(42));
    root.SetValue(u"Box", CVariant(RECT{-1, 2, 300000, 400000}));
    for (int i = 0; i < 50; ++i) {
        VCClassProperty* item = root.AddChildNode(u"_item");
        item->SetClassName(u"Page");
        item->SetValue(u"Name", CVariant(CString(QStringLiteral("p\u00e4ge %1").arg(i))));
        item->AddChildNode(u"Layer")->SetValue(u"Index", CVariant(i));
    }
}

} // namespace

// The text read in pieces of any size gives the tree the whole text gives,
// and takes as much of the budget; the written layout and a foreign one.
TEST(VCPropertyXmlPieces, AnyPiecesGiveTheTreeOfTheWholeText)
{
    VCClassProperty tree;
    BuildTree(tree);
    const QByteArray written = VCPropertyXml::Write(tree);
    // Has a comment, a processing instruction, a character data section and elements without line
    // breaks between them, none of which the writer produces.
    const QByteArray foreign = Fork("<!-- made by hand -->\n<?note x?>\n\t<value key=\"A\" type=\"string\"><![CDATA[<b>\xC3\xA9</b>]]></value>"
                                    "<node key=\"n\"><value key=\"B\" type=\"int\">7</value></node>");
    for (const QByteArray& xml : {written, foreign}) {
        const Outcome whole = ReadWhole(xml);
        ASSERT_TRUE(whole.read) << whole.message.ToUtf8().constData();
        // Pieces of one byte split every tag and every multi-byte character; 4096 takes the
        // foreign text in one go.
        for (qint64 piece : {1, 2, 3, 5, 4096}) {
            SCOPED_TRACE(testing::Message() << "pieces of " << piece);
            const Outcome pieces = ReadInPieces(xml, piece);
            ASSERT_TRUE(pieces.read) << pieces.message.ToUtf8().constData();
            EXPECT_TRUE(*pieces.tree == *whole.tree);
            EXPECT_EQ(pieces.items, whole.items);
        }
    }
    // Compares with the tree that was written and not with another reading, so a mistake that both
    // ways of reading share would show here.
    VCClassProperty written2;
    Trickle text(written, 7);
    qint64 items = 1000000;
    VCPropertyXml::Read(text, written2, items);
    EXPECT_TRUE(written2 == tree);
}

// A fault is refused at the same place as in the whole text, wherever the
// pieces cut it; a failed read leaves the tree as it was.
TEST(VCPropertyXmlPieces, FaultsAreFoundWhereTheWholeTextShowsThem)
{
    // The open value with plain text before the fault; cases that need a well-formed end add the
    // end tag themselves.
    const QByteArray value = " <value key=\"a\" type=\"string\">abc";
    const struct
    {
        const char* name;
        QByteArray xml;
    } cases[] = {
        {"bad UTF-8 after plain text", Fork(value + "\xC3\x28</value>")},
        {"a surrogate after a two-byte character", Fork(value + "\xC3\xA9\xED\xA0\x80</value>")},
        {"a sequence cut by the end", kHead + value + "\xE2\x82"},
        {"a stray continuation byte", Fork(value + "\xE2\x82\xAC\x80</value>")},
        {"truncated", kHead + " <node key=\"a\">"},
        {"unknown element", Fork(" <item key=\"a\"/>")},
        {"int that does not parse", Fork(" <value key=\"a\" type=\"int\">12x</value>")},
        {"text inside a node", Fork(" <node key=\"a\">words</node>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome whole = ReadWhole(c.xml);
        ASSERT_FALSE(whole.read);
        for (qint64 piece : {1, 2, 3, 4, 4096}) {
            SCOPED_TRACE(testing::Message() << "pieces of " << piece);
            // Not made through ReadInPieces, because the tree must hold a value before the reading
            // starts.
            Outcome pieces;
            pieces.items = 1000000;
            pieces.tree->SetValue(u"kept", CVariant(1));
            Trickle text(c.xml, piece);
            try {
                VCPropertyXml::Read(text, *pieces.tree, pieces.items);
                ADD_FAILURE() << "read without error";
            } catch (const VCPropertyXmlException& e) {
                EXPECT_EQ(e.m_strMessage.ToQString(), whole.message.ToQString());
                EXPECT_EQ(e.m_nLine, whole.line);
                EXPECT_EQ(e.m_nColumn, whole.column);
            }
            // Still one value: "kept" was not cleared away, and nothing read before the fault was
            // added.
            EXPECT_EQ(pieces.tree->GetValueCount(), 1);
        }
    }
}

// Markup and blanks between elements, which the XML reader holds whole and
// the tree keeps none of, are refused past their bound, in pieces and whole
// alike; a value's long text, which the tree keeps, is read.
TEST(VCPropertyXmlPieces, RunsThatNothingKeepsAreBounded)
{
    constexpr qint64 kMax = VCPropertyXmlTextCheck::kMaxMarkupRun;
    // One blank past the bound, while the case that must pass uses exactly kMax blanks, so the two
    // together pin the limit to the byte.
    const QByteArray over(kMax + 1, ' ');
    // Five bytes repeated kMax / 2 times, about two and a half times the bound. The accepted
    // values hold it twice, so they pass the bound by far.
    const QByteArray words = QByteArray("word ").repeated(kMax / 2);
    const struct
    {
        const char* name;
        QByteArray xml;
        const char16_t* refusal; // null: read
    } cases[] = {
        {"blanks between elements", Fork(" <node key=\"a\"/>" + over + "<node key=\"b\"/>"),
         u"blanks between elements longer"},
        {"blanks before the root", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + over + "<properties version=\"1\"/>",
         u"blanks between elements longer"},
        {"a comment", Fork("<!--" + words + "-->"), u"markup longer"},
        {"a processing instruction", Fork("<?pi " + words + "?>"), u"markup longer"},
        {"a key", Fork(" <node key=\"" + words + "\"/>"), u"markup longer"},
        {"blanks inside a tag", Fork(" <node" + over + "key=\"a\"/>"), u"markup longer"},
        {"a document type", "<?xml version=\"1.0\"?>\n<!DOCTYPE properties>\n<properties version=\"1\"/>",
         u"document type declarations are not accepted"},
        {"blanks up to the bound", Fork(" <node key=\"a\"/>" + QByteArray(kMax, ' ') + "<node key=\"b\"/>"), nullptr},
        {"a long value", Fork(" <value key=\"a\" type=\"string\">" + words + words + "</value>"), nullptr},
        {"a long character data value",
         Fork(" <value key=\"a\" type=\"string\"><![CDATA[" + words + words + "]]></value>"), nullptr},
        {"a comment inside a value", Fork(" <value key=\"a\" type=\"string\">x<!-- y -->" + words + words + "</value>"),
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome whole = ReadWhole(c.xml);
        // Pieces of 64 KB here: the bound is the subject, and the tiny cuts are covered by the
        // tests above.
        const Outcome pieces = ReadInPieces(c.xml, 64 * 1024);
        if (!c.refusal) {
            EXPECT_TRUE(whole.read) << whole.message.ToUtf8().constData();
            EXPECT_TRUE(pieces.read) << pieces.message.ToUtf8().constData();
            EXPECT_TRUE(*pieces.tree == *whole.tree);
            continue;
        }
        EXPECT_FALSE(whole.read);
        EXPECT_FALSE(pieces.read);
        // Only the telling part of the reason is fixed here; the next check holds the full message
        // to that of the whole text.
        EXPECT_TRUE(pieces.message.ToQString().contains(QString::fromUtf16(c.refusal)))
            << pieces.message.ToUtf8().constData();
        EXPECT_EQ(pieces.message.ToQString(), whole.message.ToQString());
        EXPECT_EQ(pieces.line, whole.line);
    }
}

// A source that fails part way is the reason, not the XML error that the
// text cut short would give.
TEST(VCPropertyXmlPieces, ASourceThatFailsIsTheReason)
{
    VCClassProperty tree;
    BuildTree(tree);
    const QByteArray xml = VCPropertyXml::Write(tree);
    // Fails before any byte, inside the XML declaration, half way, and with a single byte missing.
    for (qint64 failAt : {qint64(0), qint64(10), xml.size() / 2, xml.size() - 1}) {
        const Outcome pieces = ReadInPieces(xml, 4096, failAt);
        EXPECT_FALSE(pieces.read);
        EXPECT_EQ(pieces.message.ToQString(), QStringLiteral("the text cannot be read to its end"));
    }
}

// A tree over the budget is refused in pieces with the whole text's reason.
TEST(VCPropertyXmlPieces, ATreeOverTheBudgetGivesTheWholeTextsReason)
{
    VCClassProperty tree;
    BuildTree(tree);
    const QByteArray xml = VCPropertyXml::Write(tree);
    const auto refusal = [&](auto read) {
        VCClassProperty root;
        // Far below the 204 start tags of BuildTree, so both ways of reading must refuse.
        qint64 items = 20;
        try {
            read(root, items);
        } catch (const VCPropertyXmlException& e) {
            // A refused reading gives back all it took from the budget.
            EXPECT_EQ(items, 20);
            return e.m_strMessage.ToQString();
        }
        // Empty stands for a reading that was not refused.
        return QString();
    };
    const QString whole = refusal([&](VCClassProperty& root, qint64& items) { VCPropertyXml::Read(xml, root, items); });
    Trickle text(xml, 4096);
    const QString pieces = refusal([&](VCClassProperty& root, qint64& items) { VCPropertyXml::Read(text, root, items); });
    // Without this, two readings that both succeeded would compare equal as empty strings and
    // pass.
    EXPECT_FALSE(whole.isEmpty());
    EXPECT_EQ(pieces, whole);
}
