#include "web/navbars/ui/optionlists/EditableListCtrlItemSlidingDoors.h"

#include "model/webinfo/WebExportInfo.h"
#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionSlidingDoorsCDialog.h"

EditableListCtrlItemSlidingDoors::EditableListCtrlItemSlidingDoors(const CString& label, VorelGDI::DocResource* left,
                                                                   const WebExportInfo* leftInfo,
                                                                   VorelGDI::DocResource* right,
                                                                   const WebExportInfo* rightInfo, int textHeight)
    : EditableListCtrlItemBasic(label), m_pLeft(left), m_pLeftInfo(leftInfo ? leftInfo->Clone() : new WebExportInfo),
      m_pRight(right), m_pRightInfo(rightInfo ? rightInfo->Clone() : new WebExportInfo), m_nTextHeight(textHeight)
{
}

EditableListCtrlItemSlidingDoors::~EditableListCtrlItemSlidingDoors() = default;

CString EditableListCtrlItemSlidingDoors::GetValue() const
{
    return GetResourceTitle(m_pLeft.get()) + CString(u";") + GetResourceTitle(m_pRight.get());
}

bool EditableListCtrlItemSlidingDoors::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarOptionSlidingDoorsCDialog dialog(GetDocument(), &caption, m_pLeft.get(), m_pLeftInfo.get(),
                                                 m_pRight.get(), m_pRightInfo.get(), m_nTextHeight, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_pLeft = dialog.GetResult(0);
    m_pRight = dialog.GetResult(1);
    m_pLeftInfo.reset(dialog.GetExportInfo(0)->Clone());
    m_pRightInfo.reset(dialog.GetExportInfo(1)->Clone());
    m_nTextHeight = dialog.GetTextHeight();
    NotifyChanged(row);
    return true;
}
