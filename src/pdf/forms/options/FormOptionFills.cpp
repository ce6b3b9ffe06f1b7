/*
 * Creates each fill on first use as a function-local static, so later callers get the same opaque
 * object by reference.
 */
#include "pdf/forms/options/FormOptionFills.h"

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"

namespace FormOptionFills {

const VorelGDI::CFillSolid& White()
{
    static const VorelGDI::CFillSolid fill(VorelGDI::MakeColourWord(255, 255, 255), CString(u"White"), 255);
    return fill;
}

const VorelGDI::CFillSolid& Black()
{
    static const VorelGDI::CFillSolid fill(VorelGDI::MakeColourWord(0, 0, 0), CString(u"Black"), 255);
    return fill;
}

} // namespace FormOptionFills
