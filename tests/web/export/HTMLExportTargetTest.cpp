/*
 * Checks how page text is wrapped, indented, encoded and joined on its way to a string, a file,
 * memory or the editor's buffer. Text enters a target through Write, which holds back a final line
 * break until more text follows, and reaches the sink through WriteRaw. A file target also
 * converts to its code page and replaces the file on disk only when it is closed. For that reason
 * the file tests keep their targets in inner blocks and read the result after the block has ended.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <stdexcept>

#include "model/webinfo/HTMLAnnotationElement.h"
#include "platform/common/strings/VCCodePage.h"
#include "support/TempDir.h"
#include "model/webinfo/HTMLAnnotationList.h"
#include "web/export/HTMLExportBufferTarget.h"
#include "platform/common/files/AtomicReplace.h"
#include "web/export/HTMLExportFile.h"
#include "web/export/HTMLExportTarget.h"

namespace {

// A target whose sink is a string, to see exactly what reaches the sink.
class StringTarget : public HTMLExportTarget
{
public:
    using HTMLExportTarget::HTMLExportTarget;
    // The count gives the length, so the text need not end in a null character. The cast works
    // because a QChar is one 16-bit unit, just like char16_t.
    void WriteRaw(const char16_t* chars, int count) override { Text.append(reinterpret_cast<const QChar*>(chars), count); }
    QString Text;
};

// The texts are passed to Write one by one, because the result depends on where they are split: a
// width break is made between two texts, not inside one.
struct WrapCase
{
    const char* name;
    // Counted in levels of four spaces: level 2 gives 8 spaces, and level 7 would give 28 but
    // stops at 20.
    int indent;
    int width;
    bool noWrap;
    std::vector<const char16_t*> writes;
    const char16_t* expected;
};

} // namespace

TEST(HTMLExportTargetTest, WrapsIndentsAndBreaksLazily)
{
    // At width 4 "abcdef" is written whole, and only the "g" after it starts a new line. In the
    // attribute case the line is over the width after the first text, but the quote is still open,
    // so the break waits until the text with the closing quote has been written.
    const WrapCase cases[] = {
        {"two lines then a third at indent 2", 2, 60, false, {u"a\r\nb", u"c"}, u"a\r\n        bc"},
        {"own break written before the next text", 2, 60, false, {u"a\r\nb\r\n", u"c"},
         u"a\r\n        b\r\n        c"},
        {"a final break is never written", 0, 60, false, {u"a\r\n"}, u"a"},
        {"indent 7 is capped at 20 spaces", 7, 60, false, {u"a\r\n", u"b"}, u"a\r\n                    b"},
        {"past the width the next text starts a line", 0, 4, false, {u"abcdef", u"g"}, u"abcdef\r\ng"},
        {"a width break stands for the text's own break", 0, 4, false, {u"abcdef", u"\r\ng"},
         u"abcdef\r\ng"},
        {"no-wrap keeps long lines", 0, 4, true, {u"abcdef", u"g"}, u"abcdefg"},
        {"the width is not enforced inside an attribute value", 0, 4, false,
         {u"<a href=\"", u"http://example.com/", u"x\">", u"t"}, u"<a href=\"http://example.com/x\">\r\nt"},
        {"a continuation line is indented", 1, 4, false, {u"abcdef", u"g"}, u"abcdef\r\n    g"},
    };
    for (const WrapCase& c : cases) {
        StringTarget target(c.noWrap, c.width);
        // Set before any text, yet the first line starts at the left edge in each case; only lines
        // that follow a break are indented.
        target.SetIndent(c.indent);
        for (const char16_t* text : c.writes)
            target.Write(CString(text));
        EXPECT_EQ(target.Text, QString::fromUtf16(c.expected)) << c.name;
    }
}

TEST(HTMLExportTargetTest, IndentNeverGoesBelowZeroAndEmptyCodeItemsWriteNothing)
{
    StringTarget target;
    target.LowerIndent();
    EXPECT_EQ(target.GetIndent(), 0);
    // An item without code drops the text before and after it as well, so no empty brackets reach
    // the page.
    const HTMLAnnotationElement empty(nullptr, 6833, CString());
    target.WriteCodeItem(CString(u"<"), &empty, nullptr, CString(u">"));
    EXPECT_TRUE(target.Text.isEmpty());
    const HTMLAnnotationElement item(nullptr, 6833, CString(u"x"));
    target.WriteCodeItem(CString(u"<"), &item, nullptr, CString(u">"));
    EXPECT_EQ(target.Text, u"<x>");
}

TEST(HTMLExportTargetTest, FileTargetsConvertToTheirCodePage)
{
    TempDir dir;
    struct EncodingCase
    {
        const char* name;
        UINT codePage;
        // Whether the mark is asked for, not whether it appears: the first windows-1252 case asks
        // and gets none.
        bool bom;
        QString text;
        QByteArray expected;
    };
    // An emoji split by the chunk boundary comes out whole.
    const QString emojiOnBoundary = QString(HTMLExportFile::kChunk - 1, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80");
    const EncodingCase cases[] = {
        {"UTF-8 with its byte order mark", 65001, true, u"<p>é</p>"_qs, QByteArray("\xEF\xBB\xBF<p>\xC3\xA9</p>")},
        {"no mark in windows-1252", 1252, true, u"é"_qs, QByteArray("\xE9")},
        {"a character 1252 lacks becomes a reference", 1252, false, u"Ω"_qs, QByteArray("&#x3A9;")},
        {"an emoji across the chunk boundary", 65001, false, emojiOnBoundary,
         QByteArray(HTMLExportFile::kChunk - 1, 'a') + QByteArray("\xF0\x9F\x98\x80")},
    };
    int n = 0;
    for (const EncodingCase& c : cases) {
        const QString path = dir.File(QString("sub/f%1.html").arg(n++));
        // Starts at a value other than 0, so the check for 0 proves that the constructor has set
        // it.
        int error = -1;
        {
            HTMLExportFile file(nullptr, nullptr, CString(path), c.codePage, true, 60, error);
            ASSERT_EQ(error, 0) << c.name;
            if (c.bom)
                file.WriteByteOrderMark();
            file.Write(CString(c.text));
        }
        EXPECT_EQ(ReadAll(path), c.expected) << c.name;
    }
}

TEST(HTMLExportTargetTest, AppendFileJoinsBodyAfterHeadAndOpenFailureIsReported)
{
    TempDir dir;
    int error = -1;
    {
        // Both targets are open at once and written in turn, which shows that each keeps its own
        // text and its own waiting line break.
        HTMLExportFile head(nullptr, nullptr, CString(dir.File("page.html")), 65001, false, 60, error);
        HTMLExportFile body(nullptr, nullptr, CString(dir.File("body.tmp")), 65001, true, 60, error);
        head.Write(CString(u"<head>\r\n"));
        body.Write(CString(u"<body>\r\n"));
        head.Write(CString(u"</head>\r\n"));
        EXPECT_TRUE(head.AppendFile(body));
    }
    // The break inside the head is kept, since more head text followed it. The ones after </head>
    // and <body> were still waiting and are dropped, even at the join.
    EXPECT_EQ(ReadAll(dir.File("page.html")), QByteArray("<head>\r\n</head><body>"));

    // A plain file named "file" stands where a folder would be needed, so opening file/page.html
    // must fail. The failure comes back through the error value and IsOpen.
    QFile blocker(dir.File("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HTMLExportFile failed(nullptr, nullptr, CString(dir.File("file/page.html")), 65001, false, 60, error);
    EXPECT_NE(error, 0);
    EXPECT_FALSE(failed.IsOpen());
}

// A file goes to disk whole when it is closed: until then, and when its
// writing fails or an exception cuts it short, the old file stays.
TEST(HTMLExportTargetTest, TheOldFileStaysUntilTheNewOneIsWrittenWhole)
{
    TempDir dir;
    const QString path = dir.File("page.html");
    const QByteArray old("<html>old</html>");
    QFile oldFile(path);
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(old);
    oldFile.close();
    int error = -1;
    {
        HTMLExportFile file(nullptr, nullptr, CString(path), 65001, true, 60, error);
        ASSERT_EQ(error, 0);
        // Three chunks are more than one buffer holds, so text that was sent on early would show
        // in the file before the close.
        file.Write(CString(QString(3 * HTMLExportFile::kChunk, u'x')));
        file.Flush();
        EXPECT_EQ(ReadAll(path), old) << "nothing reaches the file before it is closed";
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::Write);
        EXPECT_FALSE(file.Close());
        // The failing step is a setting outside the file object and would break later closes if it
        // stayed. It is cleared before the block ends, so the old file found afterwards also shows
        // that the destructor does not try the failed close again.
        AtomicReplace::SetFailingStepForTest(AtomicReplace::Step::None);
    }
    EXPECT_EQ(ReadAll(path), old);
    try {
        HTMLExportFile file(nullptr, nullptr, CString(path), 65001, true, 60, error);
        file.Write(CString(u"<html>cut short"));
        // The file object is destroyed while the exception passes. Its destructor has to tell this
        // from a normal end of the block, which further down does replace the file.
        throw std::runtime_error("cut");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadAll(path), old);
    {
        HTMLExportFile file(nullptr, nullptr, CString(path), 65001, true, 60, error);
        file.Write(CString(u"<html>new</html>"));
    }
    EXPECT_EQ(ReadAll(path), QByteArray("<html>new</html>"));
    // Hidden files are listed too, so a temporary file left by the failed, the cut short or the
    // successful write would be noticed.
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("page.html")});
}

// A body held in memory joins the page with the bytes a body file gives.
TEST(HTMLExportTargetTest, ABodyHeldInMemoryJoinsAsABodyFileDoes)
{
    struct JoinCase
    {
        const char* name;
        UINT codePage;
        QString body;
    };
    // After one letter less than a chunk, the first half of the emoji's surrogate pair ends one
    // chunk and the second half begins the next.
    const QString emojiOnBoundary = QString(HTMLExportFile::kChunk - 1, u'b') + QString::fromUtf8("\xF0\x9F\x98\x80");
    QString long1252;
    // Every 97th character, starting with the first, becomes a seven-byte reference and the others
    // one byte each, so the converted length drifts away from the character count over the three
    // chunks.
    for (int i = 0; i < 3 * HTMLExportFile::kChunk; ++i)
        long1252 += i % 97 == 0 ? u"Ω"_qs : u"é"_qs;
    const JoinCase cases[] = {
        {"UTF-8", 65001, u"<body>\r\n<p>caf\u00e9</p>\r\n"_qs},
        {"an emoji across the chunk boundary", 65001, emojiOnBoundary},
        {"windows-1252 over several chunks", 1252, long1252},
        {"an empty body", 65001, QString()},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        int error = -1;
        {
            HTMLExportFile head(nullptr, nullptr, CString(dir.File("file.html")), c.codePage, false, 60, error);
            HTMLExportFile body(nullptr, nullptr, CString(dir.File("body.tmp")), c.codePage, true, 60, error);
            ASSERT_EQ(error, 0);
            head.WriteByteOrderMark();
            head.Write(CString(u"<head></head>\r\n"));
            body.Write(CString(c.body));
            ASSERT_TRUE(head.AppendFile(body));
        }
        {
            HTMLExportFile head(nullptr, nullptr, CString(dir.File("memory.html")), c.codePage, false, 60, error);
            // Takes neither a path nor an error value, since no file is opened; the target still
            // counts as open.
            HTMLExportFile body(nullptr, nullptr, c.codePage, true, 60);
            ASSERT_EQ(error, 0);
            EXPECT_TRUE(body.IsOpen());
            head.WriteByteOrderMark();
            head.Write(CString(u"<head></head>\r\n"));
            body.Write(CString(c.body));
            ASSERT_TRUE(head.AppendFile(body));
        }
        // The file version is the measure for the version in memory. Head, code page and body text
        // are the same in both, so a difference can only come from how the body was held.
        EXPECT_EQ(ReadAll(dir.File("memory.html")), ReadAll(dir.File("file.html")));
    }
}

TEST(HTMLExportTargetTest, TheEditorBufferMarksEachItemTheFirstTimeOnly)
{
    CString text;
    HTMLAnnotationList items;
    HTMLExportBufferTarget target(text, items, true, false);
    // The level is stored and can be read back, but the expected text below has no added spaces:
    // this target leaves the layout alone.
    target.SetIndent(3);
    const HTMLAnnotationElement item(nullptr, 6833, CString(u"code"));
    target.Write(CString(u"<div>\r\n"));
    target.WriteCodeItem(CString(u" "), &item, nullptr, CString(u"\r\n"));
    // The same item object again, now without text behind it: its code comes out without marks.
    target.WriteCodeItem(CString(u" "), &item, nullptr, CString());
    // The percent sign must come through unchanged and not be taken for formatting.
    target.WriteLiteral(CString(u"100%"));
    // The first writing puts the mark character U+FFDF on both sides of the code. The item is
    // listed once, although it was written twice.
    EXPECT_EQ(text.ToQString(), QString(u"<div>\r\n \uFFDFcode\uFFDF\r\n code100%"_qs));
    EXPECT_EQ(items.GetCount(), 1);
    EXPECT_EQ(target.GetIndent(), 3);
}
