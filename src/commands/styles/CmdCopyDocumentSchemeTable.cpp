/*
 * Merges the source document's colour schemes into the target's table, settling name clashes by
 * content and by numbered names. Do keeps the copies it placed in m_Added, and Undo and Redo work
 * from that list, so neither reads the source document again. Each of the three ends with a view
 * update on the target, unless a null document made it return early.
 */
#include "commands/styles/CmdCopyDocumentSchemeTable.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr LONG kHintSchemesChanged = 22;

} // namespace

CmdCopyDocumentSchemeTable::CmdCopyDocumentSchemeTable(DornelDoc* source, DornelDoc* target)
    : m_pSource(source), m_pTarget(target)
{
}

CmdCopyDocumentSchemeTable::~CmdCopyDocumentSchemeTable() = default;

void CmdCopyDocumentSchemeTable::Do()
{
    if (!m_pSource || !m_pTarget)
        return;
    m_Added.clear();
    auto& table = m_pTarget->GetSchemes();
    for (const Kernel::CPtr<ColourScheme>& scheme : m_pSource->GetSchemes()) {
        if (!scheme)
            continue;
        CString name = scheme->GetName();
        // Ends at a free name or at an equal scheme. If different schemes hold Red and Red_1, the
        // third lookup is for Red_2.
        for (int k = 1;; ++k) {
            const int index = m_pTarget->FindSchemeIndex(name);
            if (index < 0) {
                // A name that was free: the copy lands there and the scheme
                // is placed (compared again it would differ by its name).
                Kernel::CPtr<ColourScheme> copy(scheme->Clone());
                copy->SetWebFlags(~DWORD(0), scheme->GetWebFlags());
                copy->SetName(name);
                table.push_back(copy);
                m_Added.push_back(copy);
                break;
            }
            if (table[static_cast<std::size_t>(index)]->IsEqual(*scheme))
                break;
            // Built from the scheme's own name each time, so suffixes do not pile up as in
            // Red_1_2.
            name.Format(u"%s_%d", scheme->GetName(), k);
        }
    }
    SendSchemesChanged();
}

void CmdCopyDocumentSchemeTable::Undo()
{
    if (!m_pTarget)
        return;
    auto& table = m_pTarget->GetSchemes();
    for (const Kernel::CPtr<ColourScheme>& added : m_Added)
        table.erase(std::remove(table.begin(), table.end(), added), table.end());
    SendSchemesChanged();
}

void CmdCopyDocumentSchemeTable::Redo()
{
    if (!m_pTarget)
        return;
    for (const Kernel::CPtr<ColourScheme>& added : m_Added) {
        // A name that has been taken since Undo is skipped, so Redo adds no second scheme under
        // it.
        if (m_pTarget->FindSchemeIndex(added->GetName()) < 0)
            m_pTarget->GetSchemes().push_back(added);
    }
    SendSchemesChanged();
}

void CmdCopyDocumentSchemeTable::SendSchemesChanged()
{
    m_pTarget->UpdateAllViews(nullptr, kHintSchemesChanged, m_pTarget);
}
