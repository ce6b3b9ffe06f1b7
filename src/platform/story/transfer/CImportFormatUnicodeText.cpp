/*
 * Decodes UTF-8 text, brings its line ends to a single form and builds a new story from it.
 * Invalid bytes become replacement characters, so this reader does not return null for bad input.
 */
#include "platform/story/transfer/CImportFormatUnicodeText.h"

#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CImportFormatUnicodeText, CImportFormat)

CString CImportFormatUnicodeText::GetDescription() const
{
    return CString(u"Unformatted Unicode Text\nText");
}

Kernel::CPtr<CStory> CImportFormatUnicodeText::ReadStory(const QByteArray& data) const
{
    QString text = QString::fromUtf8(data);
    // Line ends of other systems end paragraphs too.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // This must follow the pair replacement: run first, it would turn "a\r\nb" into "a\n\nb" and
    // add an empty paragraph.
    text.replace(u'\r', u'\n');
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(CString(text));
    return story;
}

} // namespace Story
