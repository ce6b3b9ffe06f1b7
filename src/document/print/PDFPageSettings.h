#pragma once

#include <vector>

// Per-page settings of a PDF slide show: one record for each page, in page
// order.
class PDFPageSettings
{
public:
    struct Page
    {
        // Seconds the page is shown; 0 waits for the reader.
        int displaySeconds = 0;
        int transition = 0;
    };

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Null outside the pages.
    const Page* GetPage(int index) const;
    // -1 or past the end appends; false for another negative index.
    bool InsertPage(int index);
    bool RemovePage(int index);
    // One default record for each page, nothing kept.
    void Reset(int pageCount);

private:
    std::vector<Page> m_pages;
};
