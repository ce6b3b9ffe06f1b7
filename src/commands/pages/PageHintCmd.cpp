/*
 * Adds, deletes or replaces a page hint on a spread, with Edit and Move sharing the replacement
 * path. m_bUndone tells which side of the change the spread is on: Redo runs only while it is set,
 * Undo only while it is clear, and the destructor uses it to find the hint to delete. If a run
 * throws, the flag is set again from what the spread really holds.
 */
#include "commands/pages/PageHintCmd.h"

#include "commands/pages/PageHints.h"
#include "model/CPageHint.h"
#include "model/IDornelDoc.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_ADD_PAGE_HINT = 4355;
constexpr UINT IDS_DELETE_PAGE_HINT = 4358;
constexpr UINT IDS_EDIT_PAGE_HINT = 4359;
constexpr UINT IDS_MOVE_PAGE_HINT = 4365;
// The window state of a hint whose note is open.
constexpr int kOpenState = 2;

} // namespace

PageHintCmd::PageHintCmd(int type, Spread* spread, CPageHint* hint, int index)
    : m_nType(type), m_pHint(hint), m_nIndex(index), m_pSpread(spread),
      m_bOpen(hint && hint->GetWindowState() == kOpenState)
{
    // The hint to be replaced is looked up by index now, so the command has to be made while that
    // hint is still at this index.
    if ((type == Edit || type == Move) && spread)
        m_pOldHint = spread->GetPageHint(index);
}

// Deletes the hint the spread does not hold. After an Edit that is m_pOldHint, after its Undo
// m_pHint; an added hint goes only if undone, a deleted one only if not.
PageHintCmd::~PageHintCmd()
{
    switch (m_nType) {
    case Add:
        if (m_bUndone)
            delete m_pHint;
        break;
    case Delete:
        if (!m_bUndone)
            delete m_pHint;
        break;
    case Edit:
    case Move:
        delete (m_bUndone ? m_pHint : m_pOldHint);
        break;
    default:
        break;
    }
}

CString PageHintCmd::GetDescription(int) const
{
    switch (m_nType) {
    case Add:
        return LoadResString(IDS_ADD_PAGE_HINT);
    case Delete:
        return LoadResString(IDS_DELETE_PAGE_HINT);
    case Edit:
        return LoadResString(IDS_EDIT_PAGE_HINT);
    default:
        return LoadResString(IDS_MOVE_PAGE_HINT);
    }
}

void PageHintCmd::Hint(LONG code, CPageHint* hint)
{
    if (IDornelDoc* document = m_pSpread ? m_pSpread->GetDocument() : nullptr)
        document->UpdateAllViews(nullptr, code, hint);
}

void PageHintCmd::Do()
{
    Redo();
}

// Each runs only from the state the other left, so that a run that failed
// before its change is not taken back twice.
void PageHintCmd::Redo()
{
    if (!m_pSpread || !m_pHint || !m_bUndone)
        return;
    try {
        RedoChange();
    } catch (...) {
        // The exception may have come before or after the spread changed, so the flag is worked
        // out anew before it is passed on.
        FollowSpread();
        throw;
    }
}

void PageHintCmd::Undo()
{
    if (!m_pSpread || !m_pHint || m_bUndone)
        return;
    try {
        UndoChange();
    } catch (...) {
        FollowSpread();
        throw;
    }
}

void PageHintCmd::FollowSpread()
{
    // A view failed on the way: the spread tells which version it holds.
    const auto holds = [&](const CPageHint* hint) {
        // An index that is not below the count means the spread does not hold the hint.
        return hint && m_pSpread->IndexOfPageHint(hint) < m_pSpread->GetPageHintCount();
    };
    switch (m_nType) {
    case Add:
        m_bUndone = !holds(m_pHint);
        break;
    case Delete:
        // The reverse of Add: a deleted hint that is on the spread means the deletion is not in
        // effect.
        m_bUndone = holds(m_pHint);
        break;
    case Edit:
    case Move:
        m_bUndone = holds(m_pOldHint);
        break;
    default:
        break;
    }
}

void PageHintCmd::RedoChange()
{
    switch (m_nType) {
    case Add:
        // In each case the first notice carries the hint about to leave the spread and the second
        // the one now on it, with null where there is none.
        Hint(PageHint::BeforePageHint, nullptr);
        m_pSpread->AddPageHint(m_pHint, true);
        // Set right after the spread changes and before the views hear of it, so the flag is
        // already right if a view fails.
        m_bUndone = false;
        Hint(PageHint::AfterPageHint, m_pHint);
        break;
    case Delete:
        Hint(PageHint::BeforePageHint, m_pHint);
        m_pSpread->RemovePageHint(m_pHint);
        m_bUndone = false;
        if (m_bOpen)
            m_pHint->SetOpen(false);
        Hint(PageHint::AfterPageHint, nullptr);
        break;
    case Edit:
    case Move:
        // With nothing to replace, the flag stays as it was, so the destructor still deletes the
        // unused m_pHint.
        if (!m_pOldHint)
            return;
        Hint(PageHint::BeforePageHint, m_pOldHint);
        m_pSpread->ReplacePageHint(m_pOldHint, m_pHint);
        m_bUndone = false;
        // An open note stays open across the replacement: the outgoing hint closes and the
        // incoming one opens. Undo does the same the other way round.
        if (m_bOpen) {
            m_pOldHint->SetOpen(false);
            m_pHint->SetOpen(true);
        }
        Hint(PageHint::AfterPageHint, m_pHint);
        break;
    default:
        break;
    }
}

void PageHintCmd::UndoChange()
{
    switch (m_nType) {
    case Add:
        Hint(PageHint::BeforePageHint, m_pHint);
        // Closed whatever m_bOpen says, and while the hint is still on the spread.
        m_pHint->SetOpen(false);
        m_pSpread->RemovePageHint(m_pHint);
        m_bUndone = true;
        Hint(PageHint::AfterPageHint, nullptr);
        break;
    case Delete:
        Hint(PageHint::BeforePageHint, nullptr);
        m_pSpread->AddPageHint(m_pHint, true);
        m_bUndone = true;
        Hint(PageHint::AfterPageHint, m_pHint);
        break;
    case Edit:
    case Move:
        if (!m_pOldHint)
            return;
        Hint(PageHint::BeforePageHint, m_pHint);
        m_pSpread->ReplacePageHint(m_pHint, m_pOldHint);
        m_bUndone = true;
        if (m_bOpen) {
            m_pOldHint->SetOpen(true);
            m_pHint->SetOpen(false);
        }
        Hint(PageHint::AfterPageHint, m_pOldHint);
        break;
    default:
        break;
    }
}
