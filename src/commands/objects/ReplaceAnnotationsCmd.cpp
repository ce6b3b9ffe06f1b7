/*
 * Exchanges an owner's annotation list with the one held here; Undo and Redo are the same exchange
 * as Do, so they must alternate. The owner is kept by reference and has to outlive the command.
 */
#include "commands/objects/ReplaceAnnotationsCmd.h"

#include <utility>

#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_REPLACE_HTML_EDITS = 5039;
} // namespace

ReplaceAnnotationsCmd::ReplaceAnnotationsCmd(HTMLAnnotationListOwner& owner, const HTMLAnnotationList& items)
    : m_Owner(owner), m_Items(items)
{
}

ReplaceAnnotationsCmd::~ReplaceAnnotationsCmd() = default;

CString ReplaceAnnotationsCmd::GetDescription(int) const
{
    return LoadResString(IDS_REPLACE_HTML_EDITS);
}

void ReplaceAnnotationsCmd::Do()
{
    // Copied before SetAnnotations replaces the list, or there would be nothing to return to.
    HTMLAnnotationList current = m_Owner.GetAnnotations();
    m_Owner.SetAnnotations(m_Items);
    m_Items = std::move(current);
}

void ReplaceAnnotationsCmd::Undo()
{
    Do();
}

void ReplaceAnnotationsCmd::Redo()
{
    Do();
}
