/*
 * Registers itself as the handler for pasted HTML while it lives, and runs each paste through a
 * modal progress dialog, onto the spread its callback gives at that moment.
 */
#include "import/ui/WebImportHtmlClipboard.h"

#include "import/ui/WebImportHtmlProgressDlg.h"

WebImportHtmlClipboard::WebImportHtmlClipboard(SpreadOf spreadOf, ParentOf parentOf)
    : m_spreadOf(std::move(spreadOf)), m_parentOf(std::move(parentOf))
{
    IHtmlClipboardImport::Set(this);
}

WebImportHtmlClipboard::~WebImportHtmlClipboard()
{
    // Another handler may have been set since; that one stays.
    if (IHtmlClipboardImport::Get() == this)
        IHtmlClipboardImport::Set(nullptr);
}

void WebImportHtmlClipboard::ImportHtml(DornelDoc* document, const CString& baseAddress, const CString& html,
                                        const CSize& size)
{
    if (!document)
        return;
    Spread* spread = m_spreadOf ? m_spreadOf(document) : nullptr;
    // Each side falls back alone: a size of 0 by 300 becomes 800 by 300.
    const int width = size.cx > 0 ? int(size.cx) : 800;
    const int height = size.cy > 0 ? int(size.cy) : 600;
    WebImportHtmlProgressDlg progress(document, baseAddress, html, width, height, spread,
                                      m_parentOf ? m_parentOf() : nullptr);
    progress.DoModal();
}
