#include <gtest/gtest.h>

#include <string>

#include <QFile>
#include <QTemporaryDir>

#include "platform/common/VCCmdStack.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmdBaseImport.h"
#include "platform/story/cmds/CCmdImportFile.h"
#include "platform/story/transfer/CImportFormatPlainText.h"
#include "platform/story/transfer/CImporter.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

using namespace Story;

namespace {

std::u16string Decoded(const QByteArray& bytes, UINT codePage = CCmdBaseImport::kDefaultCodePage)
{
    return CCmdBaseImport::DecodePlainText(bytes, codePage).ToQString().toStdU16String();
}

// "head tail" in a root, "tail" selected.
struct Target
{
    Target()
    {
        root.Append(story);
        story->SetText(CString(u"head tail"));
        selection.SetRange(story->ToLogPos(5), story->ToLogPos(9));
    }
    CRoot root;
    Kernel::CPtr<CStory> story{new CStory};
    CSelection selection{&root};
};

} // namespace

TEST(TextImportTest, TheEncodingIsTakenFromTheMarkerOrTheBytes)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        UINT codePage;
        std::u16string text;
    } cases[] = {
        {"UTF-8 with marker", QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9"), 1252, u"caf\u00E9"},
        {"UTF-8 without marker", QByteArray("caf\xC3\xA9 \xE2\x82\xAC"), 1252, u"caf\u00E9 \u20AC"},
        {"UTF-16 little-endian", QByteArray("\xFF\xFE" "a\0\xAC\x20", 6), 1252, u"a\u20AC"},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF\0a\x20\xAC", 6), 1252, u"a\u20AC"},
        {"odd UTF-16 tail is dropped", QByteArray("\xFF\xFE" "a\0b", 5), 1252, u"a"},
        {"lone surrogate", QByteArray("\xFF\xFE\x00\xD8" "a\0", 6), 1252, u"\uFFFDa"},
        {"windows-1252 for bytes that are not UTF-8", QByteArray("caf\xE9 \x80"), 1252, u"caf\u00E9 \u20AC"},
        {"another code page", QByteArray("\xE0\xE1"), 1251, u"\u0430\u0431"},
        {"unknown code page falls back", QByteArray("\xE9"), 4242, u"\u00E9"},
        {"line ends", QByteArray("a\r\nb\rc\nd"), 1252, u"a\nb\nc\nd"},
        {"empty", QByteArray(), 1252, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decoded(c.bytes, c.codePage), c.text);
    }
}

// The text replaces the selection, one paragraph per line, without the
// characters no glyph stands for (NUL); one Undo takes all of it back.
TEST(TextImportTest, ImportReplacesTheSelectionAndUndoesAsOneStep)
{
    Target target;
    CStory* story = target.story.get();
    CSelection& selection = target.selection;

    VCCmdStack stack(10);
    stack.Open(CString());
    stack.AddDo(&selection, Kernel::CPtr<VCCmd>(new CCmdBaseImport(QByteArray("one\r\ntwo\0\tthree", 15))));
    stack.Close();
    EXPECT_EQ(story->GetText().ToQString().toStdU16String(), u"head one\ntwo\tthree");
    EXPECT_EQ(story->GetParagraphCount(), 2);

    stack.Undo();
    EXPECT_EQ(story->GetText().ToQString().toStdU16String(), u"head tail");
    stack.Redo();
    EXPECT_EQ(story->GetText().ToQString().toStdU16String(), u"head one\ntwo\tthree");
}

// Ignoring line wrapping: a lone line end is a space, a run of them ends
// one paragraph; without it every line end ends a paragraph.
TEST(TextImportTest, PlainFileTextJoinsWrappedLinesWhenAsked)
{
    const struct
    {
        const char* bytes;
        bool skip;
        std::u16string text;
    } cases[] = {
        {"one\r\ntwo\r\n\r\nthree", false, u"one\ntwo\n\nthree"},
        {"one\r\ntwo\r\n\r\nthree", true, u"one two\nthree"},
        {"one\n\n\n\ntwo\n", true, u"one\ntwo "},
        {"\xEF\xBB\xBF" "caf\xC3\xA9\rbar", true, u"caf\u00E9 bar"},
        {"", true, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(CCmdImportFile::PlainText(QByteArray(c.bytes), 0, c.skip).ToQString().toStdU16String(), c.text);
    }
}

// A file is read when the command is made: its text goes over the
// selection as one step, and the command still undoes and redoes once the
// file is gone. A missing or oversized file gives a command that has no
// text and changes nothing.
TEST(TextImportTest, AFileImportReadsTheFileOnceAndRefusesWhatItCannotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new\nlines");
    }
    Target target;
    CStory* story = target.story.get();
    CSelection& selection = target.selection;
    VCCmdStack stack(4);
    const CImportFormatPlainText format(65001);
    Kernel::CPtr<CCmdImportFile> command(new CCmdImportFile(CString(path), format));
    ASSERT_TRUE(command->HasText());
    ASSERT_TRUE(QFile::remove(path));
    stack.Open(CString());
    stack.AddDo(&selection, Kernel::CPtr<VCCmd>(command.get()));
    stack.Close();
    EXPECT_EQ(story->GetText(), CString(u"head new\nlines"));
    stack.Undo();
    EXPECT_EQ(story->GetText(), CString(u"head tail"));
    stack.Redo();
    EXPECT_EQ(story->GetText(), CString(u"head new\nlines"));

    const QString large = dir.filePath(QStringLiteral("large.txt"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(CCmdImportFile::kMaxFileBytes + 1));
    }
    for (const QString& unread : {path, large}) {
        SCOPED_TRACE(unread.toStdString());
        EXPECT_FALSE(CCmdImportFile(CString(unread), format).HasText());
    }
}

// The importer's file formats: each once, found by the file's extension
// whatever its case; a name without one, or of another kind, has none.
TEST(TextImportTest, FileFormatsAreFoundByTheExtension)
{
    CRoot root;
    CImporter importer(&root);
    importer.AddDefaultFormats(false);
    importer.AddDefaultFormats(false);
    ASSERT_EQ(importer.GetFileFormats().size(), 2u) << "ANSI and UTF-8 text, each once";
    const struct
    {
        const char16_t* name;
        bool plain;
    } cases[] = {{u"a.txt", true}, {u"/x/B.TXT", true}, {u"a.rtf", false}, {u"txt", false}, {u"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(dynamic_cast<CImportFormatPlainText*>(importer.FindFileFormat(CString(c.name))) != nullptr, c.plain);
    }
    EXPECT_NE(importer.FindPlainFormat(), nullptr);
}
