/*
 * Exchanges a fragment's annotations and its raw flag with the values held by the command. Do,
 * Undo and Redo are the same swap, so they must alternate strictly.
 */
#include "web/export/commands/EditHtmlFragmentCmd.h"

#include <utility>

#include "model/IDornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "web/objects/HTMLFragmentObject.h"

namespace {
constexpr UINT IDS_EDIT_HTML_FRAGMENT = 2235;
// An object drew itself anew.
constexpr LONG kHintObjectChanged = 8;
constexpr int kRedrawDelay = 250;
} // namespace

EditHtmlFragmentCmd::EditHtmlFragmentCmd(const HTMLAnnotationList& items, HTMLFragmentObject* fragment,
                                         bool insertRaw)
    : EditObjectAnnotationsCmd(items), m_pFragment(fragment), m_bInsertRaw(insertRaw)
{
}

CString EditHtmlFragmentCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_HTML_FRAGMENT);
}

void EditHtmlFragmentCmd::Do()
{
    EditObjectAnnotationsCmd::Do();
    if (!m_pFragment)
        return;
    // The old flag is kept in the command: with false on the fragment and true here, Do leaves
    // true and false, and the next call swaps them back.
    const bool current = m_pFragment->GetInsertRaw();
    m_pFragment->SetInsertRaw(m_bInsertRaw);
    m_bInsertRaw = current;
    m_pFragment->InvalidateBounds(kRedrawDelay);
    if (IDornelDoc* document = m_pFragment->GetDocument())
        document->UpdateAllViews(nullptr, kHintObjectChanged, m_pFragment);
}

void EditHtmlFragmentCmd::Undo()
{
    Do();
}

void EditHtmlFragmentCmd::Redo()
{
    Do();
}
