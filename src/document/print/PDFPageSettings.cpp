#include "document/print/PDFPageSettings.h"

#include <algorithm>

const PDFPageSettings::Page* PDFPageSettings::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return &m_pages[static_cast<size_t>(index)];
}

bool PDFPageSettings::InsertPage(int index)
{
    if (index < -1)
        return false;
    const int at = index == -1 || index > GetPageCount() ? GetPageCount() : index;
    m_pages.insert(m_pages.begin() + at, Page());
    return true;
}

bool PDFPageSettings::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return false;
    m_pages.erase(m_pages.begin() + index);
    return true;
}

void PDFPageSettings::Reset(int pageCount)
{
    m_pages.assign(static_cast<size_t>(std::max(pageCount, 0)), Page());
}
