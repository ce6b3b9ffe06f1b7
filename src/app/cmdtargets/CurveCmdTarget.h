#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"
#include "platform/mfc/Types.h"

#include <functional>
#include <memory>

class CCmdUI;
namespace VorelGDI {
class CLineStyle;
}

// The outline commands of the context toolbar: joining the outlines of
// the selected objects into one curve, and the line controls.
class CurveCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(CurveCmdTarget)

public:
    CurveCmdTarget();

private:
    void OnJoin(int operation);
    void OnLineStyleProperties();
    void OnUpdateJoin(CCmdUI* ui);

    // The line controls of the context toolbar (CurveCmdTargetLines.cpp):
    // width, start, end and style, on the one selected object or, without
    // exactly one, on the document's default line.
    void MapLineControls();
    // The selected object's line, else the document's default; null when
    // neither is there.
    const VorelGDI::CLineStyle* GetCurrentLineStyle() const;
    // Applies the changed line (the main window's line handler does it for
    // the selected object), or makes it the document's default line.
    using DefaultChange = std::function<std::unique_ptr<VorelGDI::CLineStyle>(const VorelGDI::CLineStyle&)>;
    void ChangeLine(UINT mainWindowId, const VorelGDI::CLineStyle& changed, const DefaultChange& changeDefault);
};

// Hands a control's notification to the window's command routing, as the
// control would; whether someone there handled it.
long SendNotifyToWindow(CCmdTarget* window, UINT id, int code, void* data);
// The same for the application's main window; 0 without one.
long SendNotifyToMainWindow(UINT id, int code, void* data);
