#pragma once

#include "platform/story/transfer/CExportFormat.h"

namespace Story {

// The copied text as plain text, paragraphs ending in new lines.
class CExportFormatUnicodeText : public CExportFormat
{
    DECLARE_DYNAMIC(CExportFormatUnicodeText)

public:
    CString GetDescription() const override;
    CLIPFORMAT GetClipboardFormat() const override { return CF_UNICODETEXT; }
    // Text files take it too, as UTF-8.
    bool IsFile() const override { return true; }
    CString GetFilePattern() const override { return CString(u"*.txt"); }
    bool Export(CSelection& selection) override;
    CExportFormat* Clone() const override { return new CExportFormatUnicodeText(*this); }
};

} // namespace Story
