#pragma once

#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {

class CColourVisitor;

// One colour over the whole area. The fill owns its colour, which is never
// null.
class CFillSolid : public CFill
{
    DECLARE_SERIAL(CFillSolid)

public:
    static const AttributeTable<CFillSolid>& GetAttributeTable();
    // Opaque black.
    CFillSolid();
    // An RGB colour of that word, name and opacity.
    explicit CFillSolid(DWORD word, const CString& name = CString(), BYTE value = 255);
    // A copy of the colour.
    explicit CFillSolid(const CColour& colour);
    CFillSolid(const CFillSolid&) = default;
    CFillSolid& operator=(const CFillSolid&) = default;
    ~CFillSolid() override = default;

    Kind GetKind() const override { return Kind::Solid; }
    CFillSolid* Clone() const override { return new CFillSolid(*this); }
    void GetPaint(FillPaint& paint, const PaintOpacity& opacity) const override;
    // The colour's tinted word.
    FillCss GetCssDescription() const override;

    const CColour& GetColour() const { return *m_pColour; }
    // Keeps a copy of the colour.
    void SetColour(const CColour& colour);
    void AcceptColours(CColourVisitor& visitor) override;

    void Serialize(CArchive& ar) override;

protected:
    // "Colour" as a child; a missing one is opaque black when the pass
    // fills defaults.
    bool ExchangeProperties(PropertyExchange& ex) override;
    bool IsEqual(const CFill& other) const override;

private:
    Kernel::ClonePtr<CColour> m_pColour;
};

} // namespace VorelGDI
