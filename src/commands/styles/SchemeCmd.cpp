#include "commands/styles/SchemeCmd.h"

#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "platform/common/ResourceStrings.h"

namespace {
// The scheme changed: objects with filter effects and photo galleries follow.
constexpr LONG kHintColourScheme = 21;
// Every cached export picture is stale.
constexpr int kExportCacheAll = 2;
} // namespace

SchemeCmd::SchemeCmd(DornelDoc& document, const ColourScheme& scheme, UINT parts, UINT description)
    : m_pScheme(scheme.Clone()), m_document(document), m_nDescription(description), m_nParts(parts)
{
}

SchemeCmd::~SchemeCmd() = default;

CString SchemeCmd::GetDescription(int) const
{
    return LoadResString(m_nDescription);
}

void SchemeCmd::Do()
{
    Exchange();
}

void SchemeCmd::Undo()
{
    Exchange();
}

void SchemeCmd::Redo()
{
    Exchange();
}

void SchemeCmd::Exchange()
{
    ColourScheme* current = m_document.GetColourScheme();
    Kernel::CPtr<ColourScheme> before(current ? current->Clone() : nullptr);
    // A document that had no scheme gets none back.
    if (m_pScheme)
        m_document.ApplyColourScheme(*m_pScheme, m_nParts);
    else
        m_document.SetColourScheme(nullptr, 0);
    m_pScheme = before;
    m_document.UpdateAllViews(nullptr, kHintColourScheme, m_document.GetColourScheme());
    m_document.NotifyExportCache(kExportCacheAll, nullptr);
}
