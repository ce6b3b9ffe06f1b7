/*
 * Clones the fill, so the drag does not depend on the swatch's own object.
 */
#include "platform/ui/swatches/CDroppingFill.h"

#include "platform/gdi/fills/CFill.h"

CDroppingFill::CDroppingFill(const VorelGDI::CFill* fill, VorelUiGdi::CGridCtrl* source)
    : m_pFill(fill ? fill->Clone() : nullptr), m_pSource(source)
{
}

CDroppingFill::~CDroppingFill() = default;
