/*
 * Swaps the document's picture options with the command's copy, so the set not in use waits in
 * m_pOptions and the next run puts it back.
 */
#include "commands/web/WebPictureOptionsCmd.h"

#include "document/DornelDoc.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_SET_WEB_SITE_PROPERTIES = 1747;
} // namespace

WebPictureOptionsCmd::WebPictureOptionsCmd(DornelDoc& document, const WebPictureOptions& options)
    : m_Document(document), m_pOptions(std::make_unique<WebPictureOptions>(options))
{
}

WebPictureOptionsCmd::~WebPictureOptionsCmd() = default;

CString WebPictureOptionsCmd::GetDescription(int) const
{
    return LoadResString(IDS_SET_WEB_SITE_PROPERTIES);
}

void WebPictureOptionsCmd::Do()
{
    WebPictureOptions* current = m_Document.GetWebPictureOptions();
    if (!current)
        return;
    // A copy by value, because current points at the document's own record, which the next call is
    // there to change.
    const WebPictureOptions previous(*current);
    m_Document.SetWebPictureOptions(*m_pOptions);
    *m_pOptions = previous;
}

void WebPictureOptionsCmd::Undo()
{
    Do();
}

void WebPictureOptionsCmd::Redo()
{
    Do();
}
