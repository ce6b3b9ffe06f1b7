#pragma once

class CRect;
class DornelDoc;
namespace VorelGDI {
class CFill;
}

// An object style's transparency in the "Transparency" dialog, relative to
// the controls rectangle: a new transparency the caller owns on OK, null on
// anything else.
VorelGDI::CFill* EditStyleTransparency(DornelDoc& document, const VorelGDI::CFill& transparency,
                                       const CRect& controls);
