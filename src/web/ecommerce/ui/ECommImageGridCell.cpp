/*
 * Hands the bitmap and name to the base cell and keeps the name and rollover name as well.
 */
#include "web/ecommerce/ui/ECommImageGridCell.h"

ECommImageGridCell::ECommImageGridCell(VorelUiGdi::CGridCtrl* grid, const Kernel::CPtr<VorelGDI::CLtBitmap>& bitmap,
                                       const CString& name, const CString& rolloverName)
    : DNBitmapGridCell(grid, bitmap, name.ToQString(), false, false), m_strName(name),
      m_strRolloverName(rolloverName)
{
}
