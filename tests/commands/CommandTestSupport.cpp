/*
 * Test commands that record what they did, and a helper that drives a selection command through
 * do, undo and redo. MoveCmd stores whole transforms around its move, and Undo and Redo put those
 * back instead of applying the offset again. NestingCmd runs a MoveCmd in a transaction of its own
 * and then changes an integer. Both report to a shared CmdCounter, which must outlive them.
 */
#include "CommandTestSupport.h"

#include <gtest/gtest.h>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CException.h"
#include "support/document/DocumentDump.h"

IMPLEMENT_DYNAMIC(MoveCmd, SelectionCmd)
IMPLEMENT_DYNAMIC(TouchCmd, SelectionCmd)

MoveCmd::MoveCmd(CmdCounter& counter, int dx, int dy, bool mergeable)
    : m_nDx(dx), m_nDy(dy), m_counter(counter), m_bMergeable(mergeable)
{
    ++m_counter.made;
    ++m_counter.alive;
}

MoveCmd::~MoveCmd()
{
    --m_counter.alive;
}

void MoveCmd::Do(Selection* selection)
{
    SetSelection(*selection);
    UpdateViews(6);
    Selection& objects = *GetSelection();
    // The old transforms are all taken before the first object moves, so a throw further down
    // still leaves a full set for Undo.
    m_Before.clear();
    for (int i = 0; i < objects.GetCount(); ++i)
        m_Before.push_back(objects.GetAt(i)->GetTransform());
    for (int i = 0; i < objects.GetCount(); ++i) {
        V2DLtGeneral moved = objects.GetAt(i)->GetTransform();
        moved += V2DLtTranslate(m_nDx, m_nDy);
        objects.GetAt(i)->SetTransform(moved);
    }
    // Fails after changing the objects, as a command may.
    if (m_bThrowInDo)
        throw CInvalidArgException(u"move failed");
    // Reached only when nothing threw; after a failed first Do this list is still empty and Redo
    // moves nothing.
    m_After.clear();
    for (int i = 0; i < objects.GetCount(); ++i)
        m_After.push_back(objects.GetAt(i)->GetTransform());
    UpdateViews(7);
    UpdateViews(18);
}

void MoveCmd::Restore(const std::vector<V2DLtGeneral>& transforms)
{
    Selection* objects = GetSelection();
    if (!objects)
        return;
    UpdateViews(6);
    // Stops at the shorter of the two lists, since the selection and the stored transforms may
    // differ in length.
    for (int i = 0; i < objects->GetCount() && i < static_cast<int>(transforms.size()); ++i)
        objects->GetAt(i)->SetTransform(transforms[static_cast<std::size_t>(i)]);
    UpdateViews(7);
}

void MoveCmd::Undo()
{
    Restore(m_Before);
}

void MoveCmd::Redo()
{
    Restore(m_After);
}

bool MoveCmd::CanMergeWith(const SelectionCmd& other) const
{
    // The cast is unchecked, so other must be a MoveCmd.
    return m_bMergeable && static_cast<const MoveCmd&>(other).m_bMergeable;
}

void MoveCmd::Merge(VCCmd* other)
{
    auto* move = static_cast<MoveCmd*>(other);
    m_nDx += move->m_nDx;
    m_nDy += move->m_nDy;
    // m_Before stays as it was: merging (3, 2) into (5, 0) gives (8, 2), and one Undo returns to
    // the start of the first move.
    m_After = move->m_After;
}

NestingCmd::NestingCmd(CmdCounter& counter, DornelDoc& document, Selection& selection, int& value,
                       bool abandonInner)
    : m_counter(counter), m_document(document), m_selection(selection), m_value(value),
      m_bAbandonInner(abandonInner)
{
    ++m_counter.made;
    ++m_counter.alive;
}

NestingCmd::~NestingCmd()
{
    --m_counter.alive;
}

void NestingCmd::Do()
{
    {
        CmdTransaction inner(&m_document, CString());
        inner.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new MoveCmd(m_counter, 5, 0, false)), &m_selection);
        if (m_bAbandonInner)
            inner.Abandon();
    }
    // Runs after the inner transaction has closed, and raises the value even if that was
    // abandoned.
    Redo();
}

void NestingCmd::Undo()
{
    --m_value;
}

void NestingCmd::Redo()
{
    ++m_value;
}

std::vector<LONG> HintLog::Codes() const
{
    std::vector<LONG> codes;
    for (const RecordedHint& h : hints)
        codes.push_back(h.hint);
    return codes;
}

void CheckUndoRedo(DornelDoc& document, SelectionCmd* command, Selection selection,
                   const std::function<void()>& checkDone, const std::function<void()>& checkUndone)
{
    const std::string before = DocumentDump::DumpDocument(document);
    {
        CmdTransaction transaction(&document, CString(u"Checked"));
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), &selection);
    }
    const std::string after = DocumentDump::DumpDocument(document);
    // A command that leaves the dump unchanged fails here.
    EXPECT_NE(before, after);
    checkDone();
    VCCmdStack* stack = document.GetCmdStack();
    // ASSERT_TRUE returns from this helper only; the calling test carries on.
    ASSERT_TRUE(stack->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(document));
    if (checkUndone)
        checkUndone();
    ASSERT_TRUE(stack->Redo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, after, DocumentDump::DumpDocument(document));
    checkDone();
}
