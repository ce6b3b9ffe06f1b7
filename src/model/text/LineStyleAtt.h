/*
 * Declares a glyph attribute that is sole owner of a polymorphic line style, so copies are made
 * through Clone and plain assignment is ruled out.
 */
#pragma once

#include <memory>

#include "platform/story/atts/CAtt.h"

namespace VorelGDI {
// A forward declaration is enough here because the constructors and the destructor, which need the
// complete class for the unique_ptr, are defined in the source file.
class CLineStyle;
} // namespace VorelGDI

// The outline drawn around the characters of text (glyph attribute 7).
class LineStyleAtt : public Story::CAtt
{
    DECLARE_SERIAL(LineStyleAtt)
public:
    // No line.
    LineStyleAtt();
    explicit LineStyleAtt(const VorelGDI::CLineStyle& style);
    LineStyleAtt(const LineStyleAtt& other);
    LineStyleAtt& operator=(const LineStyleAtt&) = delete;
    ~LineStyleAtt() override;

    // The shared attribute without a line.
    static Kernel::CPtr<const LineStyleAtt> GetDefault();

    // The attribute keeps ownership. The pointer may be null and does not outlive the next
    // SetLineStyle.
    const VorelGDI::CLineStyle* GetLineStyle() const { return m_pLineStyle.get(); }
    void SetLineStyle(const VorelGDI::CLineStyle* style);

    size_t GetHash() const override;
    // The answer depends on the style alone; the factors are not looked at.
    bool IsScalable(double sx, double sy) const override;
    Kernel::CPtr<Story::CAtt> MakeScaled(double sx, double sy) const override;
    LineStyleAtt* Clone() const override { return new LineStyleAtt(*this); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

protected:
    bool IsEqual(const Story::CAtt& other) const override;

private:
    std::unique_ptr<VorelGDI::CLineStyle> m_pLineStyle;
};
