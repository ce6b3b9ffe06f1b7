/*
 * Runs every row of the command tables against a fresh document and judges the outcome by
 * comparing text dumps. Rows gathers the tables, MakeCommand builds a row's command, RunStep
 * executes it inside one transaction and Dump turns the document into text. The three tests then
 * undo and redo the step, drop it from the stack, or make a listener throw partway. MakeCommand
 * must run before RunStep, since it leaves the text selection that RunStep reads in a global.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandUndoRedoRows.h"

using namespace CommandUndoRedo;

namespace {

const std::vector<CommandRow>& Rows()
{
    static const std::vector<CommandRow> rows = [] {
        std::vector<CommandRow> all;
        // The five functions must share one signature: the braced list deduces a single function
        // pointer type from them, so a table with other parameters would not compile here.
        for (auto family : {ObjectCommandRows, PictureAndTextCommandRows, LinkAndSiteCommandRows, FlowAndEffectCommandRows,
                            PageAndLayerCommandRows}) {
            std::vector<CommandRow> part = family();
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return rows;
}

// The text selection of the last text command made.
std::shared_ptr<Story::CSelection> g_textSelection;

Kernel::CPtr<Story::CCmd> MakeCommand(DocumentFixture& fixture, const CommandRow& row)
{
    // Cleared first, so that a row without a text command hands RunStep a null selection instead
    // of the one left by the row before.
    g_textSelection = nullptr;
    if (row.makeTextCmd) {
        TextStep step = row.makeTextCmd(fixture);
        g_textSelection = step.selection;
        return step.command;
    }
    if (row.makeDocumentCmd)
        return Kernel::CPtr<Story::CCmd>(row.makeDocumentCmd(fixture).get());
    // A row that sets neither of the other two makers must set this one. The temporary pointer
    // lives until the return value has been built from it, so the command survives the change of
    // pointer type.
    return Kernel::CPtr<Story::CCmd>(row.make(fixture).get());
}

std::string Dump(DocumentFixture& fixture, const CommandRow& row)
{
    std::string out = DocumentDump::DumpDocument(fixture.GetDocument());
    // State kept outside the document joins the text, so the same comparison covers it.
    if (row.outsideState)
        out += "outside\n" + row.outsideState(fixture);
    return out;
}

void RunStep(DocumentFixture& fixture, const Kernel::CPtr<Story::CCmd>& command, Selection& selection)
{
    // The transaction ends when this function returns or throws, so callers see the stack and the
    // lock after it has closed.
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    if (auto* selectionCmd = dynamic_cast<SelectionCmd*>(command.get()))
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(selectionCmd), &selection);
    else if (auto* documentCmd = dynamic_cast<DocumentCmd*>(command.get()))
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(documentCmd));
    else
        transaction.DoCmd(Kernel::CPtr<VCCmd>(command.get()), g_textSelection.get());
}

} // namespace

// Do, Undo, Redo, Undo: each undo gives back the document exactly as it was
// before, each redo exactly as after the Do.
TEST(CommandUndoRedoTest, EveryCommandUndoesAndRedoesExactly)
{
    for (const CommandRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        if (row.setup)
            row.setup(fixture);
        DornelDoc& doc = fixture.GetDocument();
        VCCmdStack* stack = doc.GetCmdStack();
        const std::string before = Dump(fixture, row);

        Selection selection = fixture.Select(row.selection);
        ASSERT_EQ(selection.GetCount(), static_cast<int>(row.selection.size()));
        RunStep(fixture, MakeCommand(fixture, row), selection);
        const std::string after = Dump(fixture, row);
        if (row.changes)
            EXPECT_TRUE(before != after) << "the command changed nothing";
        else
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, after);
        // Counts from an empty stack, so a row's setup must not leave a step on it.
        ASSERT_EQ(stack->UndoSize(), 1);

        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture, row));
        ASSERT_TRUE(stack->Redo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, Dump(fixture, row));
        ASSERT_TRUE(stack->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture, row));
    }
}

// The stack lets go of commands in both states: when a new step clears the
// redo list (undone) and when history is dropped (done). The document must
// stay whole either way; the sanitizers see any leak or double delete.
TEST(CommandUndoRedoTest, EveryCommandIsReleasedDoneAndUndone)
{
    for (const CommandRow& row : Rows()) {
        for (const bool undone : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (undone ? ", undone" : ", done"));
            DocumentFixture fixture;
            if (row.setup)
                row.setup(fixture);
            DornelDoc& doc = fixture.GetDocument();
            VCCmdStack* stack = doc.GetCmdStack();
            const std::string before = Dump(fixture, row);

            Kernel::CPtr<Story::CCmd> command = MakeCommand(fixture, row);
            Selection selection = fixture.Select(row.selection);
            RunStep(fixture, command, selection);
            const std::string after = Dump(fixture, row);
            if (undone) {
                ASSERT_TRUE(stack->Undo());
            }
            stack->Clear();
            EXPECT_EQ(command->GetRefCount(), 1) << "the stack still holds the command";
            // The last reference goes before the dump, so anything the command's destructor does
            // to the document shows in the comparison.
            command = nullptr;
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, undone ? before : after,
                                Dump(fixture, row));
        }
    }
}

namespace {

// Fails on its N-th hint, once.
class FailingListener : public IDornelDocListener
{
public:
    explicit FailingListener(int failAt) : m_nFailAt(failAt) {}
    void OnDocumentUpdate(CView*, LONG, CObject*) override
    {
        // The count goes on past the failing hint, so hints sent while the step is being taken
        // back do not throw again.
        if (++m_nSeen == m_nFailAt)
            throw CInvalidArgException(u"listener failed");
    }

private:
    int m_nSeen = 0;
    int m_nFailAt;
};

} // namespace

// A failure at any hint of Do abandons the step: the document is as
// before, the stack unchanged and the document's lock free.
TEST(CommandUndoRedoTest, EveryCommandAbandonsCleanlyWhenAHintFails)
{
    for (const CommandRow& row : Rows()) {
        bool completed = false;
        // Each round fails one hint later until the command gets through: one that sends 3 hints
        // fails in rounds 1 to 3 and completes in round 4. The last round is 39, so a row with 39
        // or more hints would fail the final check.
        for (int failAt = 1; !completed && failAt < 40; ++failAt) {
            SCOPED_TRACE(std::string(row.name) + ", failing at hint " + std::to_string(failAt));
            DocumentFixture fixture;
            if (row.setup)
                row.setup(fixture);
            DornelDoc& doc = fixture.GetDocument();
            const std::string before = Dump(fixture, row);
            Selection selection = fixture.Select(row.selection);
            Kernel::CPtr<Story::CCmd> command = MakeCommand(fixture, row);
            FailingListener listener(failAt);
            doc.AddListener(&listener);
            try {
                RunStep(fixture, command, selection);
                completed = true;
            } catch (const CException&) {
            }
            doc.RemoveListener(&listener);
            if (completed)
                break;
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, Dump(fixture, row));
            EXPECT_EQ(doc.GetCmdStack()->UndoSize(), 0);
            EXPECT_FALSE(doc.IsTransactionLocked());
        }
        EXPECT_TRUE(completed) << row.name;
    }
}
