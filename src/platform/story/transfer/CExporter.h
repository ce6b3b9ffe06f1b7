#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class COleDataSource;

namespace Story {

class CExportFormat;
class CRoot;
class CSelection;

// The forms a story root offers copied text in, in order.
class CExporter
{
public:
    explicit CExporter(CRoot* root);
    ~CExporter();
    CExporter(const CExporter&) = delete;
    CExporter& operator=(const CExporter&) = delete;

    CRoot* GetRoot() const { return m_pRoot; }
    // The exporter holds the format.
    void AddFormat(CExportFormat* format);
    // The engine's own forms: plain Unicode text (no rich text form is
    // written yet, so the flag changes nothing).
    void AddDefaultFormats(bool withRtf);
    int GetFormatCount() const { return int(m_formats.size()); }
    CExportFormat* GetFormat(int index) const;

    // The file dialog's filter of the formats that write files, in order:
    // "description (pattern)|pattern|" each, then a closing "|".
    CString GetFileFilters() const;
    // The file format of that place in the filter; null outside it.
    CExportFormat* GetFileFormat(int index) const;

    // Every format caches the selection's text in the source.
    void CacheData(COleDataSource& source, CSelection& selection) const;

private:
    CRoot* m_pRoot;
    std::vector<Kernel::CPtr<CExportFormat>> m_formats;
};

} // namespace Story
