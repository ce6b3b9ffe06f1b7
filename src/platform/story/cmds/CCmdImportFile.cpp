#include "platform/story/cmds/CCmdImportFile.h"

#include <QFile>

#include "platform/story/cmds/CCmdBaseImport.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CImportFormatPlainText.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdImportFile, CCmdInsertStory)

CCmdImportFile::CCmdImportFile(const CString& path, const CImportFormat& format)
    : CCmdImportFile(Read(path, format).get(), path)
{
}

CCmdImportFile::CCmdImportFile(CStory* text, const CString& path)
    : CCmdInsertStory(text), m_pText(text), m_bHasText(text != nullptr), m_strPath(path)
{
}

CCmd* CCmdImportFile::BaseClone() const
{
    return new CCmdImportFile(m_pText.get(), m_strPath);
}

CString CCmdImportFile::PlainText(const QByteArray& bytes, int codePage, bool skipSoftBreaks)
{
    // The decoder makes every line end "\n".
    const QString text = CCmdBaseImport::DecodePlainText(bytes, UINT(codePage)).ToQString();
    if (!skipSoftBreaks)
        return CString(text);
    QString joined;
    joined.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\n') {
            joined += text.at(i);
            continue;
        }
        qsizetype end = i;
        while (end + 1 < text.size() && text.at(end + 1) == u'\n')
            ++end;
        // One line end joins its lines; a run of them ends one paragraph.
        joined += end > i ? u'\n' : u' ';
        i = end;
    }
    return CString(joined);
}

Kernel::CPtr<CStory> CCmdImportFile::Read(const CString& path, const CImportFormat& format)
{
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return nullptr;
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileBytes)
        return nullptr;
    if (const auto* plain = dynamic_cast<const CImportFormatPlainText*>(&format)) {
        Kernel::CPtr<CStory> story(new CStory);
        story->SetText(PlainText(bytes, plain->GetCodePage(), plain->IsSkipSoftLineBreaks()));
        return story;
    }
    return format.ImportBytes(bytes);
}

} // namespace Story
