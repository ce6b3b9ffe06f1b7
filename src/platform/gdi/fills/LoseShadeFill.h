#pragma once

namespace VorelGDI {

class CFill;

// Brings a brush fill that was just read into the form drawing expects: a
// missing fill becomes the none fill, and a shade beyond the range a shade
// can have (CFill::MinShade to CFill::MaxShade) is cut back to it. A none
// fill keeps its shade: pictures are shaded by it.
void LoseShadeFill(CFill*& fill);

} // namespace VorelGDI
