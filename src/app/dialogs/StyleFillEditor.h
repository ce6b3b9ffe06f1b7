#pragma once

class CRect;
class DornelDoc;
namespace VorelGDI {
class CFill;
}

// An object style's fill or line colour in the "Fill" dialog, relative to
// the controls rectangle: a new fill the caller owns on OK, null on
// anything else.
VorelGDI::CFill* EditStyleFill(DornelDoc& document, const VorelGDI::CFill& fill, const CRect& controls);
