/*
 * Declares a text attribute that is the sole owner of its fill: setters and constructors take
 * copies, and the getter lends a pointer.
 */
#pragma once

#include <memory>

#include "platform/story/atts/CAtt.h"

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// A fill carried by text.
class FillAtt : public Story::CAtt
{
    DECLARE_SERIAL(FillAtt)
public:
    // Solid colour word 0, unnamed.
    FillAtt();
    explicit FillAtt(const VorelGDI::CColour& colour);
    explicit FillAtt(const VorelGDI::CFill& fill);
    FillAtt(const FillAtt& other);
    FillAtt& operator=(const FillAtt&) = delete;
    ~FillAtt() override;

    // Borrowed, and null when no fill is held. The pointer dies with the attribute or when SetFill
    // or a read replaces the fill, so clone the fill to keep it.
    const VorelGDI::CFill* GetFill() const { return m_pFill.get(); }
    // Null clears the fill.
    void SetFill(const VorelGDI::CFill* fill);

    size_t GetHash() const override;
    bool IsScalable(double sx, double sy) const override;
    Kernel::CPtr<Story::CAtt> MakeScaled(double sx, double sy) const override;
    FillAtt* Clone() const override { return new FillAtt(*this); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

protected:
    bool IsEqual(const Story::CAtt& other) const override;

private:
    std::unique_ptr<VorelGDI::CFill> m_pFill;
};
