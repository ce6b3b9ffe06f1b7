#pragma once

class Border;
class CRect;
class DecorationObject;
class Selection;
class SelectionCmd;

namespace V3dApplet {
class Parameters;
}

namespace VorelGDI {
class CFill;
class CLineStyle;
class CWarpMesh;
} // namespace VorelGDI

// How the style attributes build the commands that apply them: the
// commands sit above the model, so their library fills these in at
// start-up. A maker left unset builds nothing.
struct ObStyleAttCommandMakers
{
    // The object's fill and the line colour, relative to the rectangle.
    SelectionCmd* (*brushFill)(const VorelGDI::CFill& fill, const CRect& reference) = nullptr;
    SelectionCmd* (*lineFill)(const VorelGDI::CFill& fill, const CRect& reference) = nullptr;
    SelectionCmd* (*transparency)(const VorelGDI::CFill& transparency, const CRect& reference) = nullptr;
    // The masked line style; the rectangle counts for a scalable one.
    SelectionCmd* (*lineStyle)(const VorelGDI::CLineStyle& lineStyle, unsigned mask, const CRect& reference) =
        nullptr;
    // Null takes the border away.
    SelectionCmd* (*border)(const Border* border) = nullptr;
    // Null takes the decoration away.
    SelectionCmd* (*decoration)(const DecorationObject* decoration) = nullptr;
    // The mesh over the one selected object; null removes its warp. Null
    // when the object cannot be warped.
    SelectionCmd* (*warp)(const VorelGDI::CWarpMesh* mesh, Selection& selection) = nullptr;
    // The selected objects take a 3-D effect of these parameters (those
    // that have one take the parameters).
    SelectionCmd* (*threeD)(const V3dApplet::Parameters& parameters) = nullptr;

    static ObStyleAttCommandMakers& Get();
};
