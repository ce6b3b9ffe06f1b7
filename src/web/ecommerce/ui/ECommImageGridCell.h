#pragma once

#include "platform/mfc/CString.h"
#include "ui/controls/DNBitmapGridCell.h"

// A standard button picture in the button image page's grid: its picture
// and the names of it and its "over" picture.
class ECommImageGridCell : public DNBitmapGridCell
{
public:
    ECommImageGridCell(VorelUiGdi::CGridCtrl* grid, const Kernel::CPtr<VorelGDI::CLtBitmap>& bitmap,
                       const CString& name, const CString& rolloverName);

    const CString& GetName() const { return m_strName; }
    const CString& GetRolloverName() const { return m_strRolloverName; }

private:
    CString m_strName;
    CString m_strRolloverName;
};
