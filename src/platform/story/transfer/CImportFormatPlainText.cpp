#include "platform/story/transfer/CImportFormatPlainText.h"

#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CImportFormatPlainText, CImportFormat)

CImportFormatPlainText::CImportFormatPlainText(int codePage) : m_nCodePage(codePage)
{
}

CString CImportFormatPlainText::GetDescription() const
{
    return CString(m_nCodePage == 65001 ? u"Text (UTF-8)\nText" : u"Text\nText");
}

Kernel::CPtr<CStory> CImportFormatPlainText::ReadStory(const QByteArray&) const
{
    // No clipboard format, so no data is ever offered in this form.
    return nullptr;
}

} // namespace Story
