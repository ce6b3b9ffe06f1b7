/*
 * Swaps a page-number format between the command and the document summary, then tells the views.
 * Undo and Redo run the same swap. Without a document, nothing happens.
 */
#include "commands/text/PageNumberCmd.h"

#include <utility>

#include "commands/pages/PageHints.h"
#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_CHANGE_PAGE_NUMBER_FORMAT = 4351;

} // namespace

PageNumberCmd::PageNumberCmd(DornelDoc* document, const PageNumberFormat& format)
    : m_pDocument(document)
{
    m_Format = format;
}

CString PageNumberCmd::GetDescription(int) const
{
    return LoadResString(IDS_CHANGE_PAGE_NUMBER_FORMAT);
}

void PageNumberCmd::Do()
{
    if (!m_pDocument)
        return;
    PageNumberFormat& current = m_pDocument->GetSummary().GetPageNumberFormat();
    // A copy is needed because current refers to the document's own format. With A in the document
    // and B held, one call leaves B there and A here.
    const PageNumberFormat former = current;
    current = m_Format;
    m_Format = former;
    m_pDocument->UpdateAllViews(nullptr, PageHint::SitePages, nullptr);
    m_pDocument->UpdateAllViews(nullptr, PageHint::PageNumbering, nullptr);
}

void PageNumberCmd::Undo()
{
    Do();
}

void PageNumberCmd::Redo()
{
    Do();
}
