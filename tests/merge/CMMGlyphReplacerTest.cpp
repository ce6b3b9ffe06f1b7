/*
 * Runs the merge-field replacer over a text frame and over a table, and checks the resulting text
 * and the undo step. A small database of one record supplies the values, and fields are inserted
 * by hand as glyphs into plain stories. The replacer then gets the provider, the document and the
 * object, and the stories are read back as flat text. The provider has to be open, enabled for
 * merging and on a record before the replacer uses it, which the shared source takes care of.
 */
#include <gtest/gtest.h>

#include <string>

#include <QLocale>

#include "document/DornelDoc.h"
#include "merge/CMMGlyphReplacer.h"
#include "merge/CVDB_MM_Provider.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/frames/Frame.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// Breaks show as '|', but those at the very end are cut off, so a story's closing break doesn't
// appear in the expected texts, and an extra empty last paragraph would go unnoticed.
std::string Shown(Story::CStory* story)
{
    QString text = story->GetText().ToQString();
    text.replace(QChar(0x2029), u'|').replace(u'\r', u'|').replace(u'\n', u'|');
    while (text.endsWith(u'|'))
        text.chop(1);
    return text.toStdString();
}

// The field takes the attributes of position 0, so it is formatted like the start of the story.
void InsertField(Story::CStory* story, int at, const char16_t* name)
{
    story->Insert(
        at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphMerge(CString(name))),
                                   Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(0).GetAtts()))});
}

struct Source
{
    Source()
    {
        // The file is written with commas, and the list separator follows the default locale, so
        // the locale is set before the file is read.
        QLocale::setDefault(QLocale::c());
        const QString path = dir.File(QStringLiteral("fields.vdb"));
        WriteAll(path, "\"a\",\"b\",\"none\",\"c\",\"d\",\"e\",\"f\"\r\n\"Pen\",\"Ink\",\"\",\"1\",\"2\","
                       "\"3\",\"4\"\r\n");
        provider = std::make_unique<CVDB_MM_Provider>(CString(path));
        EXPECT_TRUE(provider->Open());
        provider->EnableMerge();
        EXPECT_TRUE(provider->MoveToRecord(0));
    }
    // Declared before the provider: members are destroyed in reverse order, so the provider goes
    // before the folder that holds its file.
    TempDir dir;
    std::unique_ptr<CVDB_MM_Provider> provider;
};

} // namespace

// Two fields of one line both become text; an empty field alone on its
// line goes with its break, one within a line only itself; all of it is
// one step that undo takes back.
TEST(CMMGlyphReplacerTest, FieldsBecomeTextAsOneStep)
{
    Source source;
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    auto* frame = new Frame;
    frame->AttachStoryLayout(doc.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(300000, 100000));
    frame->SetTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)));
    doc.GetSpread(0)->GetNextLayer()->AddObject(frame, true);
    Story::CStory* story = frame->GetStory(0);
    story->SetText(CString(u" and .\n\nend"));
    // Inserted from back to front, so the earlier positions stay valid. Position 7 is the empty
    // line, 6 lies between the full stop and its break, 5 before the full stop, 0 at the front.
    InsertField(story, 7, u"none");
    InsertField(story, 6, u"none");
    InsertField(story, 5, u"b");
    InsertField(story, 0, u"a");
    // Taken once the fields are in, so a single undo has to bring back all four of them and not
    // the bare text.
    const std::string before = DocumentDump::DumpDocument(doc);

    CMMGlyphReplacer().ReplaceInFrame(source.provider.get(), &doc, frame);
    EXPECT_EQ(Shown(story), "Pen and Ink.|end");
    const std::string after = DocumentDump::DumpDocument(doc);
    DocumentDump::ExpectUndoRedo(doc, before, after);

    // Nothing to replace: the story stays as it is.
    const std::string plain = DocumentDump::DumpDocument(doc);
    CMMGlyphReplacer().ReplaceInFrame(source.provider.get(), &doc, frame);
    EXPECT_EQ(Shown(story), "Pen and Ink.|end");
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, plain, DocumentDump::DumpDocument(doc));
}

// Every cell of a table of two rows and three columns.
TEST(CMMGlyphReplacerTest, EveryCellOfATable)
{
    Source source;
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    auto* table = new TableObject;
    table->SetSize(CSize(300000, 60000));
    table->InitTable(&doc, 2, 3, false);
    doc.GetSpread(0)->GetNextLayer()->AddObject(table, true);
    // Indexed row first, while GetCell takes the column first. Field "e" is skipped, so the last
    // cell expects "4" and not "3".
    const char16_t* fields[2][3] = {{u"a", u"b", u"c"}, {u"d", u"none", u"f"}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            Table::CCell* cell = table->GetTable()->GetCell(x, y);
            // The leading "#" shows that text beside a field survives, and that a cell whose field
            // is empty keeps the rest: it ends as "#".
            cell->SetText(CString(u"#"));
            InsertField(cell->GetStory(), 1, fields[y][x]);
        }
    CMMGlyphReplacer().ReplaceInTable(source.provider.get(), &doc, table);
    const char* expected[2][3] = {{"#Pen", "#Ink", "#1"}, {"#2", "#", "#4"}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(Shown(table->GetTable()->GetCell(x, y)->GetStory()), expected[y][x]) << x << "," << y;
}
