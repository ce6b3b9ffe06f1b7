/*
 * Tallies the errors reported through OnError against the page last given to SetCurrentPage, so
 * that several errors in a row on one page count it as affected once.
 */
#include "import/PdfImportErrorHandler.h"

void PdfImportErrorHandler::Reset(const QString& fileName)
{
    *this = PdfImportErrorHandler();
    m_strFileName = fileName;
}

void PdfImportErrorHandler::SetCurrentPage(int page)
{
    if (page != m_nCurrentPage)
        m_bPageCounted = false;
    m_nCurrentPage = page;
}

void PdfImportErrorHandler::OnError(int type)
{
    // A Repaired report adds to neither the error count nor the page counts.
    if (type != Repaired) {
        ++m_nErrorCount;
        // Errors outside a page (while opening) affect no page.
        if (m_nCurrentPage >= 0 && m_nCurrentPage < m_nFirstAffectedPage)
            m_nFirstAffectedPage = m_nCurrentPage;
        if (!m_bPageCounted && m_nCurrentPage >= 0) {
            ++m_nAffectedPages;
            m_bPageCounted = true;
        }
    }
    if (type >= 0 && type < 32)
        m_nErrorBits |= uint32_t(1) << type;
    CErrorHandler::OnError(type);
}
