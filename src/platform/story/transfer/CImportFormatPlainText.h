#pragma once

#include "platform/story/transfer/CImportFormat.h"

namespace Story {

// A plain-text file read in a code page: 0 the desktop's "ANSI" page,
// 65001 UTF-8. A marker at the file's start (UTF-8, UTF-16) wins over
// the page. Files only: no clipboard data is read in this form.
class CImportFormatPlainText : public CImportFormat
{
    DECLARE_DYNAMIC(CImportFormatPlainText)

public:
    explicit CImportFormatPlainText(int codePage = 0);

    CString GetDescription() const override;
    CLIPFORMAT GetClipboardFormat() const override { return 0; }
    CString GetFilePattern() const override { return CString(u"*.txt"); }
    CImportFormat* Clone() const override { return new CImportFormatPlainText(*this); }

    int GetCodePage() const { return m_nCodePage; }
    // Plain text has no formatting to keep; the choice is carried along.
    bool IsRetainFormatting() const { return m_bRetainFormatting; }
    void SetRetainFormatting(bool retain) { m_bRetainFormatting = retain; }
    // A single line end is the writer's wrapping, not a paragraph's end:
    // it becomes a space, and only an empty line ends a paragraph.
    bool IsSkipSoftLineBreaks() const { return m_bSkipSoftLineBreaks; }
    void SetSkipSoftLineBreaks(bool skip) { m_bSkipSoftLineBreaks = skip; }

protected:
    Kernel::CPtr<CStory> ReadStory(const QByteArray& data) const override;

private:
    int m_nCodePage;
    bool m_bRetainFormatting = true;
    bool m_bSkipSoftLineBreaks = false;
};

} // namespace Story
