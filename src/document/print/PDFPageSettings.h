#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

class CArchive;
class IClassProperty;
class PublishPDFPageSettings;

// The document's PDF slide show: its slides in show order and the sound
// that plays through it. A page may be shown by several slides or none.
class PDFPageSettings
{
public:
    PDFPageSettings();
    virtual ~PDFPageSettings();
    PDFPageSettings(const PDFPageSettings&) = delete;
    PDFPageSettings& operator=(const PDFPageSettings&) = delete;

    // The schema read, 0 for a record that holds nothing (the document
    // then gives every page a slide); throws on a damaged record, the
    // slides read so far kept.
    virtual int Serialize(CArchive& ar);

    const CString& GetMediaPath() const { return m_strMediaPath; }
    void SetMediaPath(const CString& path) { m_strMediaPath = path; }
    int GetCount() const { return static_cast<int>(m_Slides.size()); }
    // Callers stay below GetCount.
    PublishPDFPageSettings* GetAt(int position) const { return m_Slides[static_cast<size_t>(position)].get(); }
    bool IsModified() const { return m_bModified; }

    void Clear();
    // One default slide per page, in page order.
    void Reset(int pageCount);
    // The document inserted or removed the page at the index.
    void InsertPage(int pageIndex);
    void RemovePage(int pageIndex);
    // Takes the slide; the list grows with default slides to reach the
    // position.
    void SetAt(int position, PublishPDFPageSettings* slide);
    // Appends a slide, taken; for the slide list's edits.
    void Add(PublishPDFPageSettings* slide);

    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);

private:
    CString m_strMediaPath;
    std::vector<std::unique_ptr<PublishPDFPageSettings>> m_Slides;
    bool m_bModified = false;
};
