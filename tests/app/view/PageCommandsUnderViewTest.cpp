#include <gtest/gtest.h>

#include <functional>

#include "commands/web/AddWebPageCmd.h"
#include "commands/pages/CloneSpreadCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/DeletePageCmd.h"
#include "commands/pages/InsertPageCmd.h"
#include "commands/pages/MovePageCmd.h"
#include "commands/tables/TableClearCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CRange.h"
#include "platform/table/CSelection.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"

namespace {

// Page edits made while the site is open in a page view: Undo gives back the
// document exactly, though the view answers every hint the edit sends. A new
// page names the site's unnamed pages; Undo takes those names back with it
// (the pages kept "Page 2" and "page2.html" after the page before them left).
// A moved page is drawn over its master at the moved page's height; Undo
// gives the master back the offset of the page the view shows.
TEST(PageCommandsUnderView, UndoGivesBackTheDocumentWhileAViewIsOpen)
{
    struct Edit
    {
        const char* name;
        std::function<DocumentCmd*(DornelDoc*)> make;
        // Run before the document is taken as it was.
        std::function<void(DornelDoc*)> prepare;
    };
    // The fixture's own boxes are a test class that cannot be copied.
    const auto emptyPage = [](DornelDoc* d) {
        Spread* spread = d->GetSpread(1);
        for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
            while (Tree* child = layer->GetFirstChild()) {
                delete child->Disconnect();
                delete child;
            }
    };
    const auto facing = [](DornelDoc* d) { d->GetDocModel()->SetFacing(true); };
    const Edit edits[] = {
        {"a page inserted first", [](DornelDoc* d) { return new InsertPageCmd(d, nullptr, 0, -1, 0, 1, true); }},
        {"a site page added", [](DornelDoc* d) {
             return new AddWebPageCmd(*d, nullptr, nullptr, nullptr, false, -1, false, false);
         }},
        {"a page cloned", [](DornelDoc* d) { return new CloneSpreadCmd(d, d->GetSpread(1)); }, emptyPage},
        {"a page deleted", [](DornelDoc* d) { return new DeletePageCmd(d, 1, 1, true); }},
        {"the first page moved last", [](DornelDoc* d) { return new MovePageCmd(d, 0, 2); }, {}},
        {"the last page moved first", [](DornelDoc* d) { return new MovePageCmd(d, 2, 0); }, {}},
        // Facing: page 0 alone, then the spread of pages 1 and 2.
        {"a page inserted in facing spreads",
         [](DornelDoc* d) { return new InsertPageCmd(d, d->GetMasterSpread(0), 1, -1, 0, 2, true); }, facing},
        {"a page moved across facing spreads", [](DornelDoc* d) { return new MovePageCmd(d, 2, 0); }, facing},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        ViewHarness view;
        DornelDoc& doc = view.Document();
        if (edit.prepare)
            edit.prepare(&doc);
        const std::string before = DocumentDump::DumpDocument(doc);
        {
            CmdTransaction transaction(&doc, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(edit.make(&doc)));
        }
        const std::string after = DocumentDump::DumpDocument(doc);
        DocumentDump::ExpectUndoRedo(doc, before, after);
    }
}

// Cells whose text changes format inside a paragraph, cleared with the
// page open in a view: Undo gives back every run, the view answering the
// table's hints on the way.
TEST(PageCommandsUnderView, ClearingCellsOfMixedRunsUndoesExactlyWhileAViewIsOpen)
{
    for (const bool formatting : {false, true}) {
        SCOPED_TRACE(formatting ? "text and formatting" : "text");
        ViewHarness view;
        DornelDoc& doc = view.Document();
        auto* table = new TableObject;
        table->SetSize(CSize(2 * 72000, 2 * 36000));
        table->InitTable(&doc, 2, 2, false);
        table->SetTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)));
        doc.GetSpread(0)->GetNextLayer()->AddObject(table, true);
        Story::CGlyphAttsDelta red;
        red.Add(Story::GlyphAtt::Colour,
                Kernel::CPtr<const Story::CAtt>(new ColourAtt(VorelGDI::CFillSolid(DWORD(0x0000C8)))));
        for (int x = 0; x < 2; ++x) {
            Table::CCell* cell = table->GetTable()->GetCell(x, 0);
            cell->SetText(CString(u"plain"));
            Story::CStory* story = cell->GetStory();
            story->InsertText(1, CString(u"RED"), story->GetState(0).GetAtts()->ApplyToCopy(red));
        }
        table->Recompose();
        view.Settle();
        const std::string before = DocumentDump::DumpDocument(doc);
        {
            Selection selection(&doc, table);
            selection.EnsureTableSelection();
            selection.GetTableSelection()->SetRange(Table::CRange(0, 0, 2, 1));
            selection.GetTableSelection()->SetCurrent(CPoint(0, 0));
            CmdTransaction transaction(&doc, CString());
            transaction.DoSelectionCmd(
                Kernel::CPtr<SelectionCmd>(new TableClearCmd(formatting, Table::CRange())), &selection);
        }
        view.Settle();
        const std::string after = DocumentDump::DumpDocument(doc);
        EXPECT_NE(before, after);
        DocumentDump::ExpectUndoRedo(doc, before, after);
    }
}

} // namespace
