/*
 * Puts table data on the clipboard, lets the importer turn it into formats and pastes them into a
 * 3 by 3 table inside a document. The data is either a block in the native form, written by a
 * separate table with its own factory, or plain text. A format picked from the importer's list
 * goes to a paste command, which runs on a one-cell selection in a transaction. Cells are then
 * read directly, and document dumps show that Undo restores everything or that refused data
 * changed nothing. The clipboard is shared by all tests, so each input is offered before a data
 * object is attached.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/CmdTransaction.h"
#include "commands/tables/TablePasteCmd.h"
#include "commands/tables/TablePasteSpecialCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CFactory.h"
#include "platform/table/CImportFormatNative.h"
#include "platform/table/CSelection.h"
#include "platform/table/CTable.h"
#include "platform/table/CTableFormat.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "web/export/tables/TableImportFormatNative.h"
#include "web/export/tables/TableImporter.h"

namespace {

// A 3 by 3 table on the first page, each cell holding its tag.
struct PasteTable : DocumentFixture
{
    // Filling each cell with its tag, such as "A1" at (0, 0) and "B2" at (1, 1), lets a check tell
    // an untouched cell from one that a paste emptied.
    PasteTable()
    {
        object = new TableObject;
        // This gives each cell 72000 by 36000 units.
        object->SetSize(CSize(3 * 72000, 3 * 36000));
        object->InitTable(&GetDocument(), 3, 3, false);
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)));
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(object, true);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                Table().GetCell(x, y)->SetText(Table::CTable::GetTag(x, y));
        object->Recompose();
    }

    CTableProxy& Table() const { return *object->GetTable(); }
    CString Text(int x, int y) const { return Table().GetCell(x, y)->GetText(); }

    // Takes over the command. The point is a column and a row, not a position on the page. The
    // transaction ends on return, so callers can read the undo stack right away.
    void Run(SelectionCmd* command, CPoint at)
    {
        Selection selection(&GetDocument(), object);
        selection.EnsureTableSelection();
        // The range and the current cell are set to the same cell, so the paste has one
        // unambiguous starting place.
        selection.GetTableSelection()->SetRange(Table::CRange(at));
        selection.GetTableSelection()->SetCurrent(at);
        CmdTransaction transaction(&GetDocument(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
    }

    std::string Dump() { return DocumentDump::DumpDocument(GetDocument()); }
    VCCmdStack& Stack() { return *GetDocument().GetCmdStack(); }

    TableObject* object = nullptr;
};

// Another program's copy of a 2 by 2 block in the program's own form:
// "plain bold" with its last word bold, a formula, an empty cell and a
// number with a percent format.
QByteArray NativeBlock()
{
    // The order of these locals matters: the table points to the factory and the factory to the
    // fonts, and destruction in reverse order removes each user before what it uses.
    Story::FixedMetricsFontProvider fonts;
    Table::CFactory factory(&fonts);
    Table::CTable table;
    table.SetFactory(&factory);
    table.Create(2, 2, 36000, 12000);
    table.GetCell(0, 0)->SetText(CString(u"plain bold"));
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphInt::Weight, 700);
    Story::CStory* story = table.GetCell(0, 0)->GetStory();
    // In "plain bold" the last word takes positions 6 to 9, and the end, 10, is exclusive. The
    // weight is applied to a copy of the attributes found at 6, so the others stay as they were.
    story->GetParagraph(0)->SetGlyphAtts(6, 10, story->GetState(6).GetAttsPtr()->ApplyToCopy(bold));
    table.GetCell(1, 0)->SetText(CString(u"=3*4"));
    // The format is held by a local that lives until the block has been written, since the cell is
    // given its address.
    const Table::CTableFormat percent(CString(u"0.#%"), true);
    table.GetCell(1, 1)->SetFormat(&percent);
    table.GetCell(1, 1)->SetText(CString(u"0.25"));
    table.RefreshChangedCells();
    return Table::CImportFormatNative::Write(table, table.GetCellRange());
}

// Registering a name again gives the same format number, so the data is offered under the very
// type that a reader of this format asks for.
QString OwnMimeType()
{
    return ClipboardFormats::MimeType(RegisterClipboardFormat(Table::CImportFormatNative::GetFormatName()));
}

// An empty argument leaves its form off the clipboard altogether instead of offering it without
// data. Whatever was on the clipboard before is replaced.
void Offer(const QByteArray& own, const QString& text)
{
    auto* offered = new QMimeData;
    if (!own.isEmpty())
        offered->setData(OwnMimeType(), own);
    if (!text.isEmpty())
        offered->setText(text);
    // The clipboard takes ownership of the data object.
    QGuiApplication::clipboard()->setMimeData(offered);
}

// A cell without a story gives 0, so a check that the weight is not 700 also holds for a cell that
// has only plain text.
int WeightAt(const Table::CCell& cell, int position)
{
    return cell.GetStory() ? cell.GetStory()->GetState(position).GetAttsPtr()->Get(Story::GlyphInt::Weight) : 0;
}

} // namespace

// Paste Special offers the program's own cells in each kind, in order,
// then the text forms; Paste picks the kind that keeps everything it can.
TEST(TableImporter, OffersEachKindInOrderThenText)
{
    // Both forms are offered at once, to show that the native kinds come before the text.
    Offer(NativeBlock(), QStringLiteral("a\tb"));
    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    const std::vector<std::unique_ptr<Table::CImportFormat>> formats = TableImporter().NewOleFormats(clipboard);
    std::vector<QString> described;
    for (const auto& format : formats)
        described.push_back(format->GetDescription().ToQString());
    EXPECT_EQ(described, (std::vector<QString>{u"Table Cell Text"_qs, u"Table Cells"_qs, u"Text and HTML Editing"_qs,
                                               u"Text, HTML Editing and formatting"_qs, u"HTML Editing only"_qs,
                                               u"Unformatted Text"_qs}));
    // The two calls differ only in their first flag: set, it picks kind 3, and cleared, kind 1.
    // Neither picks a kind with HTML editing, although the list offers them.
    std::unique_ptr<Table::CImportFormat> kept(TableImporter().NewOleFormat(clipboard, true, true));
    ASSERT_TRUE(dynamic_cast<TableImportFormatNative*>(kept.get()));
    EXPECT_EQ(static_cast<TableImportFormatNative&>(*kept).GetKind(), 3);
    std::unique_ptr<Table::CImportFormat> plain(TableImporter().NewOleFormat(clipboard, false, true));
    ASSERT_TRUE(dynamic_cast<TableImportFormatNative*>(plain.get()));
    EXPECT_EQ(static_cast<TableImportFormatNative&>(*plain).GetKind(), 1);
    // The program's pastes take the same formats.
    EXPECT_EQ(Table::CImporter().NewOleFormats(clipboard).size(), formats.size());
}

// Each clipboard input pasted at B2 of a 3 by 3 table (or A1 for text):
// the cells it gives, and Undo gives the table back exactly.
TEST(TableImporter, EachFormPastesItsCellsAndUndoesExactly)
{
    // One block serves all rows, since the cases differ in how it is read and not in what is
    // offered.
    const QByteArray block = NativeBlock();
    struct Row
    {
        const char* what;
        // Any other value is compared with the format's own kind number.
        int kind; // 0: the text form
        QString text;
        CPoint at;
        std::function<void(const PasteTable&)> check;
    };
    // The block's top left cell lands at (1, 1), so its formula at (1, 0) arrives at (2, 1) and
    // its percent cell at (1, 1) arrives at (2, 2).
    const auto formula = [](const PasteTable& t) { return t.Table().GetCell(2, 1)->GetFormula(); };
    const auto format = [](const PasteTable& t) { return t.Table().GetCell(2, 2)->GetFormat(); };
    // The results follow the bits of the kind: with 8 the bold word survives, and with 2 the
    // number format does. The formula comes through in all five native kinds, even 8 alone.
    // Position 7 lies in "bold" and position 1 in "plain".
    const Row rows[] = {
        {"text", 1, {}, CPoint(1, 1),
         [&](const PasteTable& t) {
             EXPECT_EQ(t.Text(1, 1), CString(u"plain bold"));
             EXPECT_NE(WeightAt(*t.Table().GetCell(1, 1), 7), 700);
             EXPECT_EQ(formula(t), CString(u"=3*4"));
             // The block's empty cell is pasted too and clears the tag that stood here.
             EXPECT_EQ(t.Text(1, 2), CString());
             EXPECT_EQ(format(t), nullptr);
         }},
        {"text and formatting", 3, {}, CPoint(1, 1),
         [&](const PasteTable& t) {
             // Formatting here means the number format; the weight of the letters is still lost.
             EXPECT_NE(WeightAt(*t.Table().GetCell(1, 1), 7), 700);
             EXPECT_EQ(formula(t), CString(u"=3*4"));
             EXPECT_NE(format(t), nullptr);
         }},
        {"text and HTML editing", 9, {}, CPoint(1, 1),
         [&](const PasteTable& t) {
             EXPECT_EQ(t.Text(1, 1), CString(u"plain bold"));
             EXPECT_EQ(WeightAt(*t.Table().GetCell(1, 1), 7), 700);
             EXPECT_NE(WeightAt(*t.Table().GetCell(1, 1), 1), 700);
             EXPECT_EQ(formula(t), CString(u"=3*4"));
             EXPECT_EQ(format(t), nullptr);
         }},
        {"everything", 255, {}, CPoint(1, 1),
         [&](const PasteTable& t) {
             EXPECT_EQ(WeightAt(*t.Table().GetCell(1, 1), 7), 700);
             EXPECT_EQ(formula(t), CString(u"=3*4"));
             EXPECT_NE(format(t), nullptr);
             EXPECT_EQ(t.Text(0, 0), CString(u"A1")) << "outside the block";
         }},
        {"HTML editing only", 8, {}, CPoint(1, 1),
         [&](const PasteTable& t) {
             EXPECT_EQ(WeightAt(*t.Table().GetCell(1, 1), 7), 700);
             EXPECT_EQ(formula(t), CString(u"=3*4"));
             EXPECT_EQ(format(t), nullptr);
         }},
        {"tabbed text with quotes, empty cells and mixed line ends", 0,
         QStringLiteral("\"a\tb\"\t\"say \"\"hi\"\"\"\t5\" wide\r\n\t\tz\rlast\n"), CPoint(0, 0),
         [&](const PasteTable& t) {
             // Quotes around a field protect the tab inside it, and a doubled quote within them
             // stands for one. In the third field the quote is not at the start, so it is ordinary
             // text.
             EXPECT_EQ(t.Text(0, 0), CString(u"a\tb"));
             EXPECT_EQ(t.Text(1, 0), CString(u"say \"hi\""));
             EXPECT_EQ(t.Text(2, 0), CString(u"5\" wide"));
             EXPECT_EQ(t.Text(0, 1), CString());
             EXPECT_EQ(t.Text(1, 1), CString());
             EXPECT_EQ(t.Text(2, 1), CString(u"z"));
             EXPECT_EQ(t.Text(0, 2), CString(u"last"));
             EXPECT_EQ(t.Text(1, 2), CString()) << "a short row's missing cells are empty";
             EXPECT_EQ(t.Text(2, 2), CString());
         }},
        {"text cut at the table's edge", 0, QStringLiteral("1\t2\t3\n4\t5\t6\n"), CPoint(2, 2),
         [&](const PasteTable& t) {
             // Two rows of three fields start at the last cell, so only "1" has a place. B2, above
             // and to the left, must keep its tag.
             EXPECT_EQ(t.Text(2, 2), CString(u"1"));
             EXPECT_EQ(t.Text(1, 1), CString(u"B2"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PasteTable table;
        Offer(row.kind ? block : QByteArray(), row.text);
        COleDataObject clipboard;
        ASSERT_TRUE(clipboard.AttachClipboard());
        std::unique_ptr<Table::CImportFormat> chosen;
        // A native format is taken when its kind matches; for kind 0 the first format that is not
        // native is taken. Moving it out leaves a null in the list, which is dropped after the
        // loop.
        for (auto& format : TableImporter().NewOleFormats(clipboard)) {
            auto* native = dynamic_cast<TableImportFormatNative*>(format.get());
            if ((native && native->GetKind() == row.kind) || (!native && !row.kind && !chosen))
                chosen = std::move(format);
        }
        ASSERT_TRUE(chosen);
        const std::string before = table.Dump();
        const int steps = table.Stack().UndoSize();
        // Without the application no one is asked to grow the table: what
        // falls outside is dropped.
        table.Run(new TablePasteSpecialCmd(chosen.release(), true), row.at);
        table.Table().RefreshChangedCells();
        row.check(table);
        // The whole paste must be a single step, because one Undo is expected to restore the
        // table.
        EXPECT_EQ(table.Stack().UndoSize(), steps + 1);
        ASSERT_TRUE(table.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, table.Dump());
    }
}

// A damaged block of the program's own form is read by no format: Paste
// changes nothing, and beside it the text that came with it is what Paste
// Special offers.
TEST(TableImporter, ATruncatedBlockIsRefusedWhole)
{
    const QByteArray block = NativeBlock();
    // Half a block, a single byte, and all but the last byte: the final case shows that even the
    // smallest loss at the end refuses the whole block.
    for (const int length : {int(block.size() / 2), 1, int(block.size() - 1)}) {
        SCOPED_TRACE(length);
        PasteTable table;
        Offer(block.left(length), QString());
        COleDataObject clipboard;
        ASSERT_TRUE(clipboard.AttachClipboard());
        // The damage is noticed when the formats are listed, before any paste has begun.
        EXPECT_TRUE(TableImporter().NewOleFormats(clipboard).empty());
        const std::string before = table.Dump();
        // The command is run all the same, to show that it copes with a clipboard from which no
        // format can be made.
        table.Run(new TablePasteCmd(true, true, true), CPoint(1, 1));
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, table.Dump());

        Offer(block.left(length), QStringLiteral("t"));
        // The clipboard has just been given new contents, so a new data object is attached to see
        // them.
        COleDataObject both;
        ASSERT_TRUE(both.AttachClipboard());
        const auto formats = TableImporter().NewOleFormats(both);
        // Exactly one format means the damaged block contributed none and did not keep the text
        // from being offered.
        ASSERT_EQ(formats.size(), 1u);
        EXPECT_EQ(formats[0]->GetDescription(), CString(u"Unformatted Text"));
    }
}
