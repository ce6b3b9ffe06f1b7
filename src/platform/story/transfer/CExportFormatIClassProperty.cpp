/*
 * Writes the selection as a property tree in the form CImportFormatIClassProperty reads. The
 * description, the clipboard format and the bytes all come from that import class, so copy and
 * paste cannot drift apart.
 */
#include "platform/story/transfer/CExportFormatIClassProperty.h"

#include "platform/kernel/IClassProperty.h"
#include "platform/story/text/CStory.h"
#include "platform/story/transfer/CImportFormatIClassProperty.h"

namespace Story {

IMPLEMENT_DYNAMIC(CExportFormatIClassProperty, CExportFormat)

CString CExportFormatIClassProperty::GetDescription() const
{
    return CImportFormatIClassProperty().GetDescription();
}

CLIPFORMAT CExportFormatIClassProperty::GetClipboardFormat() const
{
    return CImportFormatIClassProperty().GetClipboardFormat();
}

bool CExportFormatIClassProperty::Export(CSelection& selection)
{
    Kernel::CPtr<CStory> text = CopySelectedText(selection);
    if (!text)
        return false;
    // The target gets the story in addition to the bytes; Write below builds a tree of its own and
    // does not use the target.
    if (m_pTarget)
        m_pTarget->AddChild(u"Story")->PutObject(text->GetOutputRuntimeClassName(), text.get());
    return WriteBytes(CImportFormatIClassProperty::Write(*text));
}

} // namespace Story
