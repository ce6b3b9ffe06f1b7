#pragma once

namespace VorelGDI {
class CFillSolid;
}

// The shared solid fills "White" and "Black" that colour options start
// with; callers clone them.
namespace FormOptionFills {
const VorelGDI::CFillSolid& White();
const VorelGDI::CFillSolid& Black();
} // namespace FormOptionFills
