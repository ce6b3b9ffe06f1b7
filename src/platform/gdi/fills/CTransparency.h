#pragma once

namespace VorelGDI {

class CFill;

// Transparencies are fills (their kinds derive from the fill kinds and
// answer IsTransparency); this class gives the shared null one.
class CTransparency
{
public:
    CTransparency() = delete;

    // The shared transparency that changes nothing (a CTransparencyNone).
    static const CFill& GetNull();
};

} // namespace VorelGDI
