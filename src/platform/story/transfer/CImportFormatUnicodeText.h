#pragma once

#include "platform/story/transfer/CImportFormat.h"

namespace Story {

// Plain text, in the desktop's text type: each new line ends a paragraph.
class CImportFormatUnicodeText : public CImportFormat
{
    DECLARE_DYNAMIC(CImportFormatUnicodeText)

public:
    CString GetDescription() const override;
    CLIPFORMAT GetClipboardFormat() const override { return CF_UNICODETEXT; }
    CImportFormat* Clone() const override { return new CImportFormatUnicodeText(*this); }

protected:
    Kernel::CPtr<CStory> ReadStory(const QByteArray& data) const override;
};

} // namespace Story
