/*
 * Declares a text attribute whose single value is a fill, with storage left to the OneValueAtt
 * base.
 */
#pragma once

#include "model/text/attributes/OneValueAtt.h"

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// A declaration is enough for naming the base; the definition stays in the source file.
struct FillAttTraits;

// A fill carried by text.
class FillAtt : public OneValueAtt<FillAtt, VorelGDI::CFill, FillAttTraits>
{
    DECLARE_SERIAL(FillAtt)
public:
    // Solid colour word 0, unnamed.
    FillAtt();
    explicit FillAtt(const VorelGDI::CColour& colour);
    explicit FillAtt(const VorelGDI::CFill& fill);
    FillAtt(const FillAtt& other) = default;
    ~FillAtt() override;

    const VorelGDI::CFill* GetFill() const { return GetValue(); }
    void SetFill(const VorelGDI::CFill* fill) { SetValue(fill); }

    FillAtt* Clone() const override { return new FillAtt(*this); }
};
