#include <gtest/gtest.h>

#include <functional>

#include "commands/AddWebPageCmd.h"
#include "commands/CloneSpreadCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/DeletePageCmd.h"
#include "commands/InsertPageCmd.h"
#include "commands/MovePageCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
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
    const Edit edits[] = {
        {"a page inserted first", [](DornelDoc* d) { return new InsertPageCmd(d, nullptr, 0, -1, 0, 1, true); }},
        {"a site page added", [](DornelDoc* d) {
             return new AddWebPageCmd(*d, nullptr, nullptr, nullptr, false, -1, false, false);
         }},
        {"a page cloned", [](DornelDoc* d) { return new CloneSpreadCmd(d, d->GetSpread(1)); }, emptyPage},
        {"a page deleted", [](DornelDoc* d) { return new DeletePageCmd(d, 1, 1, true); }},
        {"the first page moved last", [](DornelDoc* d) { return new MovePageCmd(d, 0, 2); }, {}},
        {"the last page moved first", [](DornelDoc* d) { return new MovePageCmd(d, 2, 0); }, {}},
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

} // namespace
