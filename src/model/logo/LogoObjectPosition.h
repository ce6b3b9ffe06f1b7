#pragma once

#include <memory>

#include "model/GuidePositions.h"
#include "model/settings/Layout.h"
#include "model/settings/ObjectPosition.h"

class LogoObject;

namespace VorelGDI {
class CColour;
}

// A snapshot of a logo: the drawable's, and the logo's canvas state (all
// but the identifier), so that undo gives the canvas back too.
class LogoObjectPosition : public ObjectPosition
{
    DECLARE_DYNAMIC(LogoObjectPosition)

public:
    LogoObjectPosition(LogoObject* logo, bool full);
    ~LogoObjectPosition() override;

    // Takes the canvas state of a logo; any other object leaves the
    // snapshot as it is.
    virtual void Capture(DrawObject* object);
    void Restore(bool refresh) override;

private:
    CSize m_NaturalSize;
    VCRect m_rcCanvas{0, 0, 0, 0};
    Layout m_CanvasLayout;
    GuidePositions m_Guides;
    std::unique_ptr<VorelGDI::CColour> m_pCanvasColour;
};
