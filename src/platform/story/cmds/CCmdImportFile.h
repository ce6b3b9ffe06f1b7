#pragma once

#include "platform/mfc/CString.h"
#include "platform/story/cmds/CCmdInsertStory.h"

namespace Story {

class CImportFormat;

// Puts the text of a file over the selection, read in the given format.
// The file is read when the command is made, so that it runs, undoes and
// redoes after the file has changed or gone.
class CCmdImportFile : public CCmdInsertStory
{
    DECLARE_DYNAMIC(CCmdImportFile)

public:
    // Files larger than this are not read: their text would not be
    // workable in one story.
    static constexpr qint64 kMaxFileBytes = qint64(64) << 20;

    CCmdImportFile(const CString& path, const CImportFormat& format);

    // False when the file could not be read (missing, unreadable, too
    // large) or held nothing in the format: running changes nothing.
    bool HasText() const { return m_bHasText; }
    const CString& GetPath() const { return m_strPath; }
    CCmd* BaseClone() const override;

    // Plain text as a file holds it, its line ends kept as paragraph ends;
    // with skipSoftBreaks a lone line end is a space and only an empty line
    // ends a paragraph.
    static CString PlainText(const QByteArray& bytes, int codePage, bool skipSoftBreaks);

private:
    CCmdImportFile(CStory* text, const CString& path);
    static Kernel::CPtr<CStory> Read(const CString& path, const CImportFormat& format);

    Kernel::CPtr<CStory> m_pText;
    bool m_bHasText;
    CString m_strPath;
};

} // namespace Story
