/*
 * Wraps the style options dialog so that text commands can run it through an interface and collect
 * the edits as deltas. SetContext creates the dialog and must come first: before it the setters do
 * nothing, Run answers false and the getters answer null.
 */
#include "dialogs/text/TextFormatDlg.h"

#include "dialogs/text/TextStyleOptionsManager.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/ui/CView.h"

IMPLEMENT_DYNCREATE(TextFormatDlg, CObject)

TextFormatDlg::TextFormatDlg() = default;

TextFormatDlg::~TextFormatDlg() = default;

void TextFormatDlg::SetContext(DornelDoc* document, int startKey)
{
    // A second call replaces the dialog, and with it the ranges and the web setting given to the
    // earlier one.
    m_pDialog = std::make_unique<TextStyleOptionsManager>(document, startKey, TextStyleOptionsManager::LocalFormatting,
                                                          true);
}

void TextFormatDlg::SetGlyphAttsRange(const Story::CGlyphAttsRange& range)
{
    if (m_pDialog)
        m_pDialog->SetGlyphAttsRange(range);
}

void TextFormatDlg::SetParaAttsRange(const Story::CParaAttsRange& range)
{
    if (m_pDialog)
        m_pDialog->SetParaAttsRange(range);
}

void TextFormatDlg::SetWebText(bool web)
{
    if (m_pDialog)
        m_pDialog->SetWebText(web);
}

bool TextFormatDlg::Run(CView* parent)
{
    if (!m_pDialog)
        return false;
    // The window flags are passed along because setParent without them would turn the dialog into
    // a plain child widget inside the view.
    if (parent && parent->GetWidget())
        m_pDialog->setParent(parent->GetWidget(), m_pDialog->windowFlags());
    return m_pDialog->DoModal() == IDOK;
}

Kernel::CPtr<const Story::CGlyphAttsDelta> TextFormatDlg::GetGlyphChanges() const
{
    return m_pDialog ? m_pDialog->GetGlyphEditDelta() : Kernel::CPtr<const Story::CGlyphAttsDelta>();
}

Kernel::CPtr<const Story::CParaAttsDelta> TextFormatDlg::GetParaChanges() const
{
    return m_pDialog ? m_pDialog->GetParaEditDelta() : Kernel::CPtr<const Story::CParaAttsDelta>();
}
