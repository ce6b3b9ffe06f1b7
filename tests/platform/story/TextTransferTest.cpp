/*
 * Runs story text through a full copy and paste round trip and checks text, attributes, caret and
 * undo. An exporter fills a data source from a selection, the source yields a QMimeData, and the
 * fixture's Paste picks an importer format for it, builds a paste command and runs it on an undo
 * stack. Both stories hang under one root, and the view's caret marks where the command puts its
 * text. Other tests build the mime data by hand to try foreign line ends, competing formats,
 * unreadable bytes and data whose source has gone.
 */
#include <gtest/gtest.h>

#include <QMimeData>

#include <memory>
#include <string>

#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdPaste.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CExportFormatIClassProperty.h"
#include "platform/story/transfer/CExporter.h"
#include "platform/story/transfer/CImportFormatIClassProperty.h"
#include "platform/story/transfer/CImportFormatNative.h"
#include "platform/story/transfer/CImporter.h"
#include "ViewRoot.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// Copies from one story and pastes into another through the desktop's
// data, as two programs (or two copies of ours) would.
class TextTransfer : public ::testing::Test
{
protected:
    TextTransfer() : from(new CStory), to(new CStory), stack(100)
    {
        root.Append(from);
        root.Append(to);
        root.active = &view;
        // Order matters here and for the importer below: formats are offered and tried in the
        // order they were added, so the form that carries attributes has to come before the
        // default plain text.
        exporter.AddFormat(new CExportFormatIClassProperty);
        exporter.AddDefaultFormats(false);
        importer.AddFormat(new CImportFormatIClassProperty);
        importer.AddFormat(new CImportFormatNative(CString(u"Older Text\nText"), CString(u"Transfer Test Story"),
                                                   CString(u"*.txo")));
        importer.AddDefaultFormats(false);
    }
    // Members are destroyed in reverse order, so view goes before root; clearing the pointer first
    // keeps root from holding the address of a dead selection.
    ~TextTransfer() override { root.active = nullptr; }

    static std::string Text(CStory& story) { return story.GetText().ToQString().toStdString(); }

    // Pastes at the offset of the target story; false when nothing could be read.
    bool Paste(const QMimeData& mime, int at, CLIPFORMAT format = 0)
    {
        COleDataObject data;
        data.Attach(&mime);
        // A format of 0 lets the importer choose from what the data offers; any other value forces
        // that one format, even if a richer one is present.
        CImportFormat* chosen = format ? importer.FindFormat(format) : importer.FindFormat(data);
        if (!chosen)
            return false;
        auto* paste = new CCmdPaste(*chosen, data);
        // Asked before the command is handed to the stack through a CPtr, so the raw pointer is
        // not used afterwards. A command without text is still run, which lets the callers check
        // that it leaves the story alone.
        const bool hasText = paste->HasText();
        view.SetCaret(to->ToLogPos(at));
        stack.Open(CString());
        stack.AddDo(&view, CPtr<VCCmd>(paste));
        stack.Close();
        return hasText;
    }

    // Declared first because view, exporter and importer are all constructed with its address.
    ViewRoot root;
    CPtr<CStory> from;
    CPtr<CStory> to;
    CSelection view{&root};
    VCCmdStack stack;
    CExporter exporter{&root};
    CImporter importer{&root};
};

TEST_F(TextTransfer, CopiedTextPastesBackWithItsAttributes)
{
    from->SetText(CString(u"one two\nthree four"));
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    // Offsets 4 to 7 of "one two" cover just "two", so the copied range 4 to 13, "two\nthree",
    // holds both bold and plain text.
    from->GetParagraph(0)->ApplyGlyphDelta(4, 7, bold);
    to->SetText(CString(u"[]"));

    CSelection copied(from->ToLogPos(4), from->ToLogPos(13));
    COleDataSource source;
    exporter.CacheData(source, copied);
    ASSERT_EQ(source.GetFormats(),
              (std::vector<CLIPFORMAT>{CExportFormatIClassProperty().GetClipboardFormat(), CF_UNICODETEXT}));
    QByteArray plain;
    ASSERT_TRUE(source.GetData(CF_UNICODETEXT, plain));
    EXPECT_EQ(plain, QByteArray("two\nthree"));

    std::unique_ptr<QMimeData> mime(source.CreateMimeData());
    ASSERT_TRUE(Paste(*mime, 1));
    EXPECT_EQ(Text(*to), "[two\nthree]");
    // Offset 1 is the start of "two" and 6 lies inside "three". Bold can only have come from the
    // property form, since the plain bytes carry no attributes.
    EXPECT_TRUE(to->GetState(1).GetAtts()->Get(GlyphBool::Bold));
    EXPECT_FALSE(to->GetState(6).GetAtts()->Get(GlyphBool::Bold));
    // The caret ends behind the pasted text: offset 1 plus 9 characters, counting the paragraph
    // end as one.
    EXPECT_EQ(to->ToOffset(view.GetCaret()), 10);

    // One undo step, undone and redone exactly.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(Text(*to), "[]");
    ASSERT_TRUE(stack.Redo());
    EXPECT_EQ(Text(*to), "[two\nthree]");
    EXPECT_TRUE(to->GetState(1).GetAtts()->Get(GlyphBool::Bold));
}

// A text drag's data asked for after the drag ended, its source gone,
// offers nothing: the paste finds no text and the story stays.
TEST_F(TextTransfer, DragDataOutlivingItsSourcePastesNothing)
{
    from->SetText(CString(u"dragged words"));
    to->SetText(CString(u"[]"));
    std::unique_ptr<QMimeData> mime;
    {
        CSelection dragged(from->ToLogPos(0), from->ToLogPos(7));
        COleDataSource source;
        exporter.CacheData(source, dragged);
        mime.reset(source.CreateMimeData());
        // Shows that text was on offer while the source lived, so the empty results after this
        // block come from its destruction.
        ASSERT_TRUE(mime->hasText());
    }
    EXPECT_TRUE(mime->formats().isEmpty());
    EXPECT_TRUE(mime->text().isEmpty());
    EXPECT_FALSE(Paste(*mime, 1));
    EXPECT_EQ(Text(*to), "[]");
}

TEST_F(TextTransfer, PlainTextFromOtherProgramsEndsParagraphsAtEveryLineEnd)
{
    to->SetText(CString(u"<>"));
    QMimeData mime;
    mime.setText(QStringLiteral("a\r\nb\rc\nd"));
    COleDataObject data;
    data.Attach(&mime);
    ASSERT_EQ(importer.FindFormat(data)->GetClipboardFormat(), CF_UNICODETEXT);
    ASSERT_TRUE(Paste(mime, 1));
    EXPECT_EQ(Text(*to), "<a\nb\nc\nd>");
    EXPECT_EQ(to->GetParagraphCount(), 4);
}

TEST_F(TextTransfer, TheFirstFormOfferedWinsAndOlderArchivesAreRead)
{
    to->SetText(CString(u"()"));
    CPtr<CStory> older(new CStory);
    older->SetText(CString(u"old"));
    QMimeData mime;
    mime.setText(QStringLiteral("plain"));
    // Added after the plain text, yet it wins the first paste: the importer's order decides, not
    // the order within the data.
    mime.setData(ClipboardFormats::MimeType(RegisterClipboardFormat(CString(u"Transfer Test Story"))),
                 CImportFormatNative::Write(*older));
    ASSERT_TRUE(Paste(mime, 1));
    EXPECT_EQ(Text(*to), "(old)");
    // Asked for by format, the plain text.
    ASSERT_TRUE(Paste(mime, 1, CF_UNICODETEXT));
    EXPECT_EQ(Text(*to), "(plainold)");

    // Indexes count from 0 in the order of adding: 0 is the property format, 1 the native one, 2
    // the default text, and 3 is past the end.
    EXPECT_EQ(importer.FromOle(1)->GetFilePattern(), CString(u"*.txo"));
    EXPECT_EQ(importer.FromOle(3), nullptr);
    EXPECT_EQ(importer.FindFormat(CLIPFORMAT(0)), nullptr);
    EXPECT_EQ(importer.GetOleEntries().size(), 3u);
}

TEST_F(TextTransfer, DataThatHoldsNoTextChangesNothing)
{
    to->SetText(CString(u"keep"));
    for (const QByteArray& bad : {QByteArray("not an archive"), QByteArray()}) {
        QMimeData mime;
        mime.setData(ClipboardFormats::MimeType(RegisterClipboardFormat(CString(u"Transfer Test Story"))), bad);
        EXPECT_FALSE(Paste(mime, 2));
        EXPECT_EQ(Text(*to), "keep");
    }
    QMimeData properties;
    properties.setData(ClipboardFormats::MimeType(CExportFormatIClassProperty().GetClipboardFormat()),
                       "<broken");
    EXPECT_FALSE(Paste(properties, 2));
    EXPECT_EQ(Text(*to), "keep");

    // Copying nothing offers nothing.
    CSelection nothing(from->ToLogPos(0), from->ToLogPos(0));
    COleDataSource source;
    exporter.CacheData(source, nothing);
    EXPECT_TRUE(source.GetFormats().empty());
}

} // namespace
