#pragma once

#include <memory>

#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CObject.h"

namespace VorelGDI {
class CFill;
}

namespace VorelUiGdi {
class CGridCtrl;
}

// A fill being dragged from a panel's swatch grid onto the page: a copy of
// the fill (none for a swatch of no fill) and the grid it comes from, which
// tells where the drag ended.
class CDroppingFill : public CObject, public Kernel::CRefCount
{
public:
    CDroppingFill(const VorelGDI::CFill* fill, VorelUiGdi::CGridCtrl* source);
    ~CDroppingFill() override;

    const VorelGDI::CFill* GetFill() const { return m_pFill.get(); }
    VorelUiGdi::CGridCtrl* GetSource() const { return m_pSource; }

private:
    std::unique_ptr<VorelGDI::CFill> m_pFill;
    VorelUiGdi::CGridCtrl* m_pSource;
};
