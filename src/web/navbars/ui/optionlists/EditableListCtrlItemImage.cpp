#include "web/navbars/ui/optionlists/EditableListCtrlItemImage.h"

#include "model/webinfo/WebExportInfo.h"
#include "ui/controls/EditableListCtrl.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionImageCDialog.h"

EditableListCtrlItemImage::EditableListCtrlItemImage(const CString& label, VorelGDI::DocResource* picture,
                                                     const WebExportInfo* info, bool sizeEditable,
                                                     bool useOriginalSize, int width, int height)
    : EditableListCtrlItemBasic(label), m_pPicture(picture), m_pInfo(info ? info->Clone() : new WebExportInfo),
      m_bSizeEditable(sizeEditable), m_bUseOriginalSize(useOriginalSize), m_nWidth(width), m_nHeight(height)
{
}

EditableListCtrlItemImage::~EditableListCtrlItemImage() = default;

CString EditableListCtrlItemImage::GetValue() const
{
    return GetResourceTitle(m_pPicture.get());
}

bool EditableListCtrlItemImage::BeginEdit(int row)
{
    const CString caption = GetLabel();
    ScriptNavBarOptionImageCDialog dialog(GetDocument(), m_pPicture.get(), m_pInfo.get(), m_bSizeEditable,
                                          m_bUseOriginalSize, m_nWidth, m_nHeight, &caption, GetList());
    if (dialog.DoModal() != IDOK)
        return false;
    m_pPicture = dialog.GetResult();
    m_bUseOriginalSize = dialog.UsesOriginalSize();
    m_pInfo.reset(dialog.GetExportInfo()->Clone());
    m_nWidth = dialog.GetWidth();
    m_nHeight = dialog.GetHeight();
    NotifyChanged(row);
    return true;
}
