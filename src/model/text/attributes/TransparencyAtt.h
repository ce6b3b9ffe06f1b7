#pragma once

#include "model/text/attributes/OneValueAtt.h"

namespace VorelGDI {
class CFill;
} // namespace VorelGDI

struct TransparencyAttTraits;

// The transparency of the characters of text (glyph attribute 6), held as a
// fill of the transparency kinds.
class TransparencyAtt : public OneValueAtt<TransparencyAtt, VorelGDI::CFill, TransparencyAttTraits>
{
    DECLARE_SERIAL(TransparencyAtt)
public:
    // No transparency.
    TransparencyAtt();
    explicit TransparencyAtt(const VorelGDI::CFill& transparency);
    TransparencyAtt(const TransparencyAtt& other) = default;
    ~TransparencyAtt() override;

    // The shared attribute without transparency.
    static Kernel::CPtr<const TransparencyAtt> GetDefault();

    const VorelGDI::CFill* GetTransparency() const { return GetValue(); }
    void SetTransparency(const VorelGDI::CFill* transparency) { SetValue(transparency); }

    TransparencyAtt* Clone() const override { return new TransparencyAtt(*this); }
};
