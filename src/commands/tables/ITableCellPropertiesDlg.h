#pragma once

#include "platform/mfc/CRect.h"
#include "platform/mfc/Types.h"
#include "platform/table/CRange.h"

class TableObject;
namespace VorelGDI {
class CFill;
class CLineStyle;
} // namespace VorelGDI

// The cell properties sheet ("TableCellPropertiesRequest"): borders,
// fill, transparency, margins and orientation of a block of cells.
class ITableCellPropertiesDlg
{
public:
    virtual ~ITableCellPropertiesDlg() = default;

    // Shows the block's current values; true for OK.
    virtual bool Run(TableObject& object, const Table::CRange& block) = 0;
    // Null when the page gives none: the cells keep theirs.
    virtual const VorelGDI::CFill* GetFill() const = 0;
    virtual const VorelGDI::CFill* GetTransparency() const = 0;
    // The border-apply bits of the borders to set, and each of the six
    // borders' line and fill (left, top, right, bottom, inner vertical,
    // inner horizontal; null for none).
    virtual int GetBorderParts() const = 0;
    virtual const VorelGDI::CLineStyle* GetBorderStyle(int border) const = 0;
    virtual const VorelGDI::CFill* GetBorderFill(int border) const = 0;
    // Left, top, right, bottom; the mask names the margins to set (top 1,
    // left 2, right 4, bottom 8).
    virtual CRect GetMargins() const = 0;
    virtual BYTE GetMarginMask() const = 0;
    // Hundredths of a degree, and whether the user changed it.
    virtual int GetRotation() const = 0;
    virtual bool IsRotationChanged() const = 0;
};
