#pragma once

#include <memory>

#include "platform/gdi/DocResource.h"
#include "platform/kernel/CPtr.h"
#include "ui/controls/EditableListCtrlItemBasic.h"

class WebExportInfo;

// A sliding-doors row: its own references to both pictures, its own
// export infos and the text height, edited in the picture dialog.
class EditableListCtrlItemSlidingDoors : public EditableListCtrlItemBasic
{
public:
    EditableListCtrlItemSlidingDoors(const CString& label, VorelGDI::DocResource* left, const WebExportInfo* leftInfo,
                                     VorelGDI::DocResource* right, const WebExportInfo* rightInfo, int textHeight);
    ~EditableListCtrlItemSlidingDoors() override;

    // "left.png;right.png".
    CString GetValue() const override;
    bool BeginEdit(int row) override;

    VorelGDI::DocResource* GetPicture(int side) const { return side == 0 ? m_pLeft.get() : m_pRight.get(); }
    const WebExportInfo* GetExportInfo(int side) const { return side == 0 ? m_pLeftInfo.get() : m_pRightInfo.get(); }
    int GetTextHeight() const { return m_nTextHeight; }

private:
    Kernel::CPtr<VorelGDI::DocResource> m_pLeft;
    std::unique_ptr<WebExportInfo> m_pLeftInfo;
    Kernel::CPtr<VorelGDI::DocResource> m_pRight;
    std::unique_ptr<WebExportInfo> m_pRightInfo;
    int m_nTextHeight;
};
