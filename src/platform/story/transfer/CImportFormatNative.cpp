/*
 * Stores and loads a story as a single archive object in a memory file. The clipboard name,
 * description and pattern come from the constructor, so several instances can offer the same data
 * form under different names.
 */
#include "platform/story/transfer/CImportFormatNative.h"

#include <memory>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CImportFormatNative, CImportFormat)

CImportFormatNative::CImportFormatNative(const CString& description, const CString& formatName,
                                         const CString& filePattern)
    : m_strDescription(description), m_strFormatName(formatName), m_strFilePattern(filePattern)
{
}

CLIPFORMAT CImportFormatNative::GetClipboardFormat() const
{
    return RegisterClipboardFormat(m_strFormatName);
}

QByteArray CImportFormatNative::Write(CStory& story)
{
    CMemFile file;
    {
        // The inner scope ends the archive before the file's buffer is detached; Close writes out
        // what the archive still buffers, without which the bytes could be cut short.
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&story);
        ar.Close();
    }
    return file.Detach();
}

Kernel::CPtr<CStory> CImportFormatNative::ReadStory(const QByteArray& data) const
{
    CMemFile file(data);
    try {
        CArchive ar(&file, CArchive::load);
        // The static_cast below relies on the class passed here.
        CObject* read = ar.ReadNewObject(RUNTIME_CLASS(CStory));
        return Kernel::CPtr<CStory>(static_cast<CStory*>(read));
    } catch (CException&) {
        // An archive that raises a CException while loading counts as unreadable data and gives
        // null.
        return nullptr;
    }
}

} // namespace Story
