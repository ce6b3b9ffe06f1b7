/*
 * Turns a text selection into a temporary ObStyle and writes the bytes of that style's own
 * clipboard form; ExportRange first builds a selection from two positions and then goes through
 * Export.
 */
#include "model/styles/CExportFormatObStyle.h"

#include "model/styles/ObStyle.h"
#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CExportFormatObStyle, CExportFormat)

CString CExportFormatObStyle::GetDescription() const
{
    return CString(u"TZX4 Object Style");
}

CLIPFORMAT CExportFormatObStyle::GetClipboardFormat() const
{
    return RegisterClipboardFormat(CString(u"DN11 Object Style"));
}

// The style goes the way Copy Format writes one: a compressed archive
// whose fork "document" holds it.
bool CExportFormatObStyle::Export(CSelection& selection)
{
    const Kernel::CPtr<ObStyle> style(new ObStyle(selection));
    style->SetTemporary(true);
    const QByteArray bytes = style->GetClipboardData();
    // A style that yields no bytes counts as a failed export, and nothing is written.
    return !bytes.isEmpty() && WriteBytes(bytes);
}

bool CExportFormatObStyle::ExportRange(CLayout* layout, int from, int to)
{
    CStory* story = layout ? layout->GetStory() : nullptr;
    if (!story)
        return false;
    CSelection selection(story->ToLogPos(from), story->ToLogPos(to));
    // The style's capture measures the text in the selection's layout; without this it would fall
    // back to the story's first layout.
    selection.SetLayout(layout);
    return Export(selection);
}

} // namespace Story
