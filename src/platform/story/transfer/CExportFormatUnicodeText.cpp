/*
 * Exports the selection as bare UTF-8 text, dropping its attributes.
 */
#include "platform/story/transfer/CExportFormatUnicodeText.h"

#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CExportFormatUnicodeText, CExportFormat)

CString CExportFormatUnicodeText::GetDescription() const
{
    return CString(u"Unformatted Unicode Text\nText");
}

bool CExportFormatUnicodeText::Export(CSelection& selection)
{
    Kernel::CPtr<CStory> text = CopySelectedText(selection);
    // CImportFormatUnicodeText decodes UTF-8 as well, so a change of encoding must be made in
    // both. Null text gives false.
    return text && WriteBytes(text->GetText().ToQString().toUtf8());
}

} // namespace Story
