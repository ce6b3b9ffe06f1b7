#pragma once

#include <QByteArray>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

// Brings outside text into a story: it replaces the selection as plain
// text, each line end (CR LF, LF or CR) ending a paragraph. Undo and Redo
// replay the change like every recorded text command.
class CCmdBaseImport : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdBaseImport)

public:
    // The Windows "ANSI" code page that text without a marker is read in.
    static constexpr UINT kDefaultCodePage = 1252;

    // The bytes of a plain-text file, decoded by DecodePlainText.
    explicit CCmdBaseImport(const QByteArray& bytes, UINT codePage = kDefaultCodePage);
    // Text that is already Unicode, as the clipboard gives it.
    explicit CCmdBaseImport(const CString& text);

    // UTF-8 (with or without its marker), UTF-16 with a byte-order marker,
    // else the code page (windows-1252 when that is unknown). The marker is
    // dropped, line ends become "\n", lone surrogates U+FFFD.
    static CString DecodePlainText(const QByteArray& bytes, UINT codePage = kDefaultCodePage);

    // The text as it goes into the story.
    const CString& GetText() const { return m_strText; }

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    CString m_strText;
};

} // namespace Story
