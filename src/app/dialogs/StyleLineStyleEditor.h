#pragma once

class DornelDoc;
namespace VorelGDI {
class CLineStyle;
}

// An object style's line style on the line and border sheet's line page:
// a new line style the caller owns on OK, null on anything else.
VorelGDI::CLineStyle* EditStyleLineStyle(DornelDoc& document, const VorelGDI::CLineStyle& line);
