#pragma once

#include <functional>

#include "commands/clipboard/ClipboardPaste.h"

class QWidget;
class Spread;

// Pasted HTML takes the import's road: laid out at the page's width and
// placed on the spread in view, as one undo step, with the progress dialog
// listing what could not be brought in.
class WebImportHtmlClipboard : public IHtmlClipboardImport
{
public:
    using SpreadOf = std::function<Spread*(DornelDoc*)>;
    using ParentOf = std::function<QWidget*()>;

    WebImportHtmlClipboard(SpreadOf spreadOf, ParentOf parentOf);
    ~WebImportHtmlClipboard() override;

    void ImportHtml(DornelDoc* document, const CString& baseAddress, const CString& html, const CSize& size) override;

private:
    SpreadOf m_spreadOf;
    ParentOf m_parentOf;
};
