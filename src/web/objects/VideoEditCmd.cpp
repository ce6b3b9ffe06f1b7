/*
 * Exchanges one entry of the selected video's file list with the file the command holds, so that
 * running it a second time brings the first state back. Do records the selection and then takes
 * the same path as Undo and Redo.
 */
#include "web/objects/VideoEditCmd.h"

#include "commands/SelectionHints.h"
#include "platform/common/ResourceStrings.h"
#include "web/objects/ResourceSwapSelectionCmd.h"
#include "web/objects/VideoObject.h"

IMPLEMENT_DYNAMIC(VideoEditCmd, SelectionCmd)

namespace {
constexpr UINT IDS_EDIT_VIDEO = 5973;
} // namespace

VideoEditCmd::VideoEditCmd(int index, Kernel::CPtr<VorelGDI::DocResource> resource)
    : m_nIndex(index), m_pResource(std::move(resource))
{
}

VideoEditCmd::~VideoEditCmd() = default;

CString VideoEditCmd::GetDescription(int) const
{
    return LoadResString(IDS_EDIT_VIDEO);
}

void VideoEditCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void VideoEditCmd::Undo()
{
    Redo();
}

void VideoEditCmd::Redo()
{
    // An object that is no video ends the run here, before a hint reaches the views.
    auto* video = dynamic_cast<VideoObject*>(GetSingleObject());
    if (!video)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    if (ResourceSwapSelectionCmd::ExchangeFile(video->GetVideoResources(), m_nIndex, m_pResource))
        UpdateViews(SelectionHint::AfterChange);
}
