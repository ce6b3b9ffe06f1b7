#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/common/VCFileDialog.h"

class DornelDoc;
class QWidget;
namespace Story {
class CCmdImportFile;
class CImporter;
class CImportFormat;
} // namespace Story

// The file dialog that asks for a text file to bring into a story and
// works out the text engine's format for it: the engine's own file
// formats, all text files and all files; "Retain format" and "Ignore line
// wrapping" (plain text only), remembered with the folder in the
// registry's "TextFilters" section. No text filters are registered here,
// so a file no engine format reads is refused with a message id.
class InsertTextDlg : public VCFileDialog
{
public:
    enum : UINT
    {
        IDS_ALL_TEXT_FILES = 5668,
        IDS_TEXT_FILTERS_SECTION = 5673,
        IDS_UNKNOWN_TYPE_NO_FILTERS = 5675,
        IDS_CONVERSION_FAILED = 5677,
        IDS_RETAIN_FORMAT = 27031,
        IDS_IGNORE_LINE_WRAPPING = 27030,
        IDS_IMPORT_DIR_VALUE = 4983,
        IDS_FAILED_TO_OPEN = 5676,
    };

    InsertTextDlg(DornelDoc* document, DWORD flags);
    ~InsertTextDlg() override;

    // The dialog run for the document and the chosen file read: the
    // import to run, null after Cancel or when the file cannot be read in
    // any format (its message shown over the parent).
    static Kernel::CPtr<Story::CCmdImportFile> AskForImport(DornelDoc* document, QWidget* parent);

    // On OK the choices are stored and the format found; Cancel touches
    // nothing.
    int DoModal() override;

    // After OK: the format to read the path in, null when none reads it.
    Story::CImportFormat* GetImportFormat() const { return m_pFormat.get(); }
    // The path to import from.
    const CString& GetImportPath() const { return m_strImportPath; }
    // The message for the caller when no format was found; 0 for none.
    UINT GetErrorId() const { return m_nErrorId; }
    bool IsRetainFormat() const { return IsChecked(); }
    bool IsIgnoreReturns() const { return IsExtraChecked(m_nIgnoreBox); }
    // The filter that means plain text.
    int GetPlainTextFilter() const { return m_nPlainFilter; }

private:
    // Whether the file name (or, with none typed, the filter's own
    // extension) is read as plain text.
    static bool IsPlainText(const Story::CImporter& importer, const std::vector<Filter>& filters,
                            const CString& fileName, int filter);

    // Shared with the check box's rule, which copies of the dialog keep.
    std::shared_ptr<Story::CImporter> m_pImporter;
    Kernel::CPtr<Story::CImportFormat> m_pFormat;
    CString m_strImportPath;
    UINT m_nErrorId = 0;
    int m_nIgnoreBox = -1;
    int m_nPlainFilter = -1;
};
