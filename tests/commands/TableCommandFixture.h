#pragma once

#include <functional>
#include <string>

#include "commands/CmdTransaction.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/table/CCell.h"
#include "platform/table/CSelection.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kColumn = 72000;
constexpr int kRow = 36000;

// A 4 by 4 table on the first page, each cell holding its tag, the two
// cells B2:C2 merged.
struct TableFixture : DocumentFixture
{
    TableFixture()
    {
        object = new TableObject;
        object->SetSize(CSize(4 * kColumn, 4 * kRow));
        object->InitTable(&GetDocument(), 4, 4, false);
        object->SetTransform(V2DLtGeneral(V2DLtTranslate(36000, 36000)));
        GetDocument().GetSpreads().GetAt(0)->GetNextLayer()->AddObject(object, true);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                Table().GetCell(x, y)->SetText(Table::CTable::GetTag(x, y));
        Table().SetRangeBreaks(Table::CRange(1, 1, 3, 2), true);
        object->Recompose();
    }

    CTableProxy& Table() const { return *object->GetTable(); }
    CString Text(int x, int y) const { return Table().GetCell(x, y)->GetText(); }

    // Runs the command as one step on the table with the cells selected.
    void Run(SelectionCmd* command, const Table::CRange& cells, CPoint current = CPoint(-1, -1))
    {
        Selection selection(&GetDocument(), object);
        selection.EnsureTableSelection();
        selection.GetTableSelection()->SetRange(cells);
        selection.GetTableSelection()->SetCurrent(current.x < 0 ? cells.gbegin() : current);
        CmdTransaction transaction(&GetDocument(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
    }

    std::string Dump() { return DocumentDump::DumpDocument(GetDocument()); }
    VCCmdStack& Stack() { return *GetDocument().GetCmdStack(); }

    TableObject* object = nullptr;
};

// The command as one step: it changes the document, undo and redo give the
// two states exactly, and a second undo the first state again.
inline void ExpectExactStep(TableFixture& f, SelectionCmd* command, const Table::CRange& cells,
                            const std::function<void(const TableFixture&)>& check)
{
    const std::string before = f.Dump();
    f.Run(command, cells);
    check(f);
    const std::string after = f.Dump();
    EXPECT_NE(before, after);
    DocumentDump::ExpectUndoRedo(f.GetDocument(), before, after);
    ASSERT_TRUE(f.Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, f.Dump());
}

} // namespace
