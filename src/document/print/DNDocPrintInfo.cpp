#include "document/print/DNDocPrintInfo.h"

#include <algorithm>

void DNDocPrintInfo::Reinit(int pageCount)
{
    m_nFromPage = 1;
    m_nToPage = std::max(pageCount, 0);
    m_nCopies = 1;
}
