#pragma once

#include <memory>

namespace VorelGDI {

class CFill;

// The brush a shape was painted with: its fill and its transparency, each
// an own copy (a recording outlives the pushes it was made under).
class CGDIBrush
{
public:
    // Copies both; a null one becomes the shared null fill or transparency.
    CGDIBrush(const CFill* fill, const CFill* transparency);
    // Takes the fills over (neither may be null).
    CGDIBrush(std::shared_ptr<const CFill> fill, std::shared_ptr<const CFill> transparency);

    const CFill& GetFill() const { return *m_pFill; }
    const CFill& GetTransparency() const { return *m_pTransparency; }

private:
    std::shared_ptr<const CFill> m_pFill;
    std::shared_ptr<const CFill> m_pTransparency;
};

} // namespace VorelGDI
