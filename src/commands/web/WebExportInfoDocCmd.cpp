/*
 * Exchanges the contents of a web export record with the command's replacement by copying values
 * through a temporary, so the target stays at the same address throughout.
 */
#include "commands/web/WebExportInfoDocCmd.h"

#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_EDIT_IMAGE_EXPORT_OPTIONS = 6838;
} // namespace

// A null replacement becomes a default record, so Do can dereference it without a test. The target
// must outlive the command.
WebExportInfoDocCmd::WebExportInfoDocCmd(WebExportInfo& target, WebExportInfo* replacement)
    : m_Target(target), m_pReplacement(replacement ? replacement : new WebExportInfo)
{
}

WebExportInfoDocCmd::~WebExportInfoDocCmd() = default;

CString WebExportInfoDocCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_IMAGE_EXPORT_OPTIONS);
}

void WebExportInfoDocCmd::Do()
{
    const WebExportInfo previous(m_Target);
    m_Target = *m_pReplacement;
    *m_pReplacement = previous;
}

void WebExportInfoDocCmd::Undo()
{
    Do();
}

void WebExportInfoDocCmd::Redo()
{
    Do();
}
