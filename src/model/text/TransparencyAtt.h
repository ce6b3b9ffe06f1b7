#pragma once

#include <memory>

#include "platform/story/atts/CAtt.h"

namespace VorelGDI {
class CFill;
} // namespace VorelGDI

// The transparency of the characters of text (glyph attribute 6), held as a
// fill of the transparency kinds.
class TransparencyAtt : public Story::CAtt
{
    DECLARE_SERIAL(TransparencyAtt)
public:
    // No transparency.
    TransparencyAtt();
    explicit TransparencyAtt(const VorelGDI::CFill& transparency);
    TransparencyAtt(const TransparencyAtt& other);
    TransparencyAtt& operator=(const TransparencyAtt&) = delete;
    ~TransparencyAtt() override;

    // The shared attribute without transparency.
    static Kernel::CPtr<const TransparencyAtt> GetDefault();

    const VorelGDI::CFill* GetTransparency() const { return m_pTransparency.get(); }
    void SetTransparency(const VorelGDI::CFill* transparency);

    // Every transparency hashes alike; equality tells them apart.
    size_t GetHash() const override { return 0; }
    bool IsScalable(double sx, double sy) const override;
    Kernel::CPtr<Story::CAtt> MakeScaled(double sx, double sy) const override;
    TransparencyAtt* Clone() const override { return new TransparencyAtt(*this); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

protected:
    bool IsEqual(const Story::CAtt& other) const override;

private:
    std::unique_ptr<VorelGDI::CFill> m_pTransparency;
};
