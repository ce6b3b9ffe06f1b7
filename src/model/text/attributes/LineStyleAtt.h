#pragma once

#include "model/text/attributes/OneValueAtt.h"

namespace VorelGDI {
class CLineStyle;
} // namespace VorelGDI

struct LineStyleAttTraits;

// The outline drawn around the characters of text (glyph attribute 7).
class LineStyleAtt : public OneValueAtt<LineStyleAtt, VorelGDI::CLineStyle, LineStyleAttTraits>
{
    DECLARE_SERIAL(LineStyleAtt)
public:
    // No line.
    LineStyleAtt();
    explicit LineStyleAtt(const VorelGDI::CLineStyle& style);
    LineStyleAtt(const LineStyleAtt& other) = default;
    ~LineStyleAtt() override;

    // The shared attribute without a line.
    static Kernel::CPtr<const LineStyleAtt> GetDefault();

    const VorelGDI::CLineStyle* GetLineStyle() const { return GetValue(); }
    void SetLineStyle(const VorelGDI::CLineStyle* style) { SetValue(style); }

    LineStyleAtt* Clone() const override { return new LineStyleAtt(*this); }
};
