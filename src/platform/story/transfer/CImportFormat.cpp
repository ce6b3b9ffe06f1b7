/*
 * Fetches the bytes of one clipboard form and passes them to the derived class's ReadStory, which
 * builds the story. ImportBytes takes the same path for bytes from a file.
 */
#include "platform/story/transfer/CImportFormat.h"

#include "platform/common/clipboard/COleDataObject.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CImportFormat, CObject)

bool CImportFormat::IsAvailable(const COleDataObject& data) const
{
    const CLIPFORMAT format = GetClipboardFormat();
    // A format of 0 means the form has no clipboard data, as in CImportFormatPlainText, so Import
    // returns null for it.
    return format != 0 && data.IsDataAvailable(format);
}

Kernel::CPtr<CStory> CImportFormat::Import(const COleDataObject& data) const
{
    if (!IsAvailable(data))
        return nullptr;
    return ReadStory(data.GetGlobalData(GetClipboardFormat()));
}

Kernel::CPtr<CStory> CImportFormat::ImportBytes(const QByteArray& data) const
{
    return ReadStory(data);
}

} // namespace Story
