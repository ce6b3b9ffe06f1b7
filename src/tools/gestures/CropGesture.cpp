#include "tools/gestures/CropGesture.h"

#include "app/view/DornelView.h"
#include "commands/SelectionCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "tools/shape/RegularCropTool.h"

namespace {
constexpr LONG kHintObjects = 9;
} // namespace

CropGesture::CropGesture(RegularCropTool& tool) : DragGesture(tool), m_tool(tool)
{
}

CropGesture::~CropGesture() = default;

void CropGesture::RedrawSelection()
{
    DornelView* view = View();
    Selection* selection = GetSelection();
    if (DornelDoc* document = view ? view->GetDornelDoc() : nullptr; document && selection)
        document->UpdateAllViews(nullptr, kHintObjects, selection);
}

void CropGesture::Start(UINT)
{
    Selection* selection = GetSelection();
    if (!selection || !selection->GetSingleObject())
        return;
    m_positions.CaptureSelection(*selection, true);
    m_tool.ForgetSavedCrop();
    m_tool.TakeCropOutline();
    m_bStarted = true;
}

void CropGesture::PutBack()
{
    RedrawSelection();
    m_positions.RestoreAll(true);
}

void CropGesture::Step(UINT)
{
    if (!m_bStarted)
        return;
    m_bMoved = true;
    PutBack();
    Apply(true);
    RedrawSelection();
}

void CropGesture::Finish(UINT)
{
    if (!m_bStarted)
        return;
    m_bStarted = false;
    PutBack();
    if (m_bMoved)
        Apply(false);
    RedrawSelection();
    m_tool.TakeCropOutline();
}

void CropGesture::Cancel()
{
    if (!m_bStarted)
        return;
    m_bStarted = false;
    PutBack();
    RedrawSelection();
    m_tool.TakeCropOutline();
}

void CropGesture::Run(SelectionCmd* command, bool record)
{
    Kernel::CPtr<SelectionCmd> held(command);
    if (!record)
        command->SetUpdateViews(false);
    command->Execute(GetSelection(), record);
}
