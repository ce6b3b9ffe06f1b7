#include "document/print/DNDocPrintInfo.h"

#include <algorithm>

#include "platform/common/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

namespace {
constexpr LONG kNothingStored = 0;
constexpr LONG kSchema = 1;
} // namespace

void DNDocPrintInfo::Reinit(int pageCount)
{
    m_nFromPage = 1;
    m_nToPage = std::max(pageCount, 0);
    m_nCopies = 1;
}

bool DNDocPrintInfo::Set(int fromPage, int toPage, int copies)
{
    if (fromPage < 1 || toPage < fromPage - 1 || copies < 1 || copies > kMaxCopies)
        return false;
    m_nFromPage = fromPage;
    m_nToPage = toPage;
    m_nCopies = copies;
    return true;
}

void DNDocPrintInfo::Serialize(CArchive& ar, int pageCount)
{
    if (ar.IsStoring()) {
        DNDocPrintInfo fresh(m_nVersion);
        fresh.Reinit(pageCount);
        if (fresh.m_nFromPage == m_nFromPage && fresh.m_nToPage == m_nToPage && fresh.m_nCopies == m_nCopies) {
            ar << kNothingStored;
            return;
        }
        ar << kSchema << LONG(m_nVersion) << LONG(m_nFromPage) << LONG(m_nToPage) << LONG(m_nCopies);
        return;
    }
    LONG schema = 0;
    ar >> schema;
    if (schema == kNothingStored) {
        Reinit(pageCount);
        return;
    }
    if (schema != kSchema)
        throw CArchiveException(CArchiveException::badSchema);
    LONG version = 0, from = 0, to = 0, copies = 0;
    ar >> version >> from >> to >> copies;
    DNDocPrintInfo read{int(version)};
    if (!read.Set(int(from), int(to), int(copies)))
        throw CArchiveException(CArchiveException::badIndex);
    *this = read;
}

void DNDocPrintInfo::SetMargins(bool automatic, int left, int top, int right, int bottom)
{
    m_bAutoMargins = automatic;
    m_nMarginLeft = left;
    m_nMarginTop = top;
    m_nMarginRight = right;
    m_nMarginBottom = bottom;
}

void DNDocPrintInfo::SetGaps(int horizontal, int vertical)
{
    m_nGapX = horizontal;
    m_nGapY = vertical;
}
