#pragma once

#include <vector>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/kernel/CPtr.h"

class COleDataObject;

namespace Story {

class CImportFormat;
class CRoot;

// The forms a story root reads pasted and dropped text in, in order of
// preference.
class CImporter
{
public:
    explicit CImporter(CRoot* root);
    ~CImporter();
    CImporter(const CImporter&) = delete;
    CImporter& operator=(const CImporter&) = delete;

    CRoot* GetRoot() const { return m_pRoot; }
    // The importer holds the format.
    void AddFormat(CImportFormat* format);
    // The engine's own forms after those added: plain Unicode text, and
    // plain-text files in the desktop's code page and in UTF-8 (no rich
    // text form is read yet, so the flag changes nothing).
    void AddDefaultFormats(bool withRtf);

    // The first format the data offers; null when none.
    CImportFormat* FindFormat(const COleDataObject& data) const;
    // The format of that clipboard format; null when none.
    CImportFormat* FindFormat(CLIPFORMAT format) const;
    // The first format that reads files of the path's extension; null
    // when none does.
    CImportFormat* FindFileFormat(const CString& path) const;
    // The plain-text format, whatever the file's name; null when the list
    // has none.
    CImportFormat* FindPlainFormat() const;
    // The formats that read files, each once: the clipboard's forms that
    // also read files, then those that read files only.
    std::vector<CImportFormat*> GetFileFormats() const;

    // The format at that place of the list (Paste Special's entries).
    CImportFormat* FromOle(int index) const;
    int GetFormatCount() const { return int(m_formats.size()); }

    // The Paste Special entries of every format, in order.
    struct Entry
    {
        CLIPFORMAT format;
        CString description;
    };
    std::vector<Entry> GetOleEntries() const;

private:
    CRoot* m_pRoot;
    std::vector<Kernel::CPtr<CImportFormat>> m_formats;
    // Formats that read files but no clipboard data.
    std::vector<Kernel::CPtr<CImportFormat>> m_fileFormats;
};

} // namespace Story
