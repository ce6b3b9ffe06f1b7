#pragma once

class DornelDoc;
namespace Story {
class CSelection;
}
namespace VuiStory {
class CBaseCtrl;
}

// What the story editor's edit controls ask of the view that holds them.
class ITextoraCtrlOwner
{
public:
    virtual ~ITextoraCtrlOwner() = default;
    virtual DornelDoc* GetOwnerDocument() const = 0;
    // The selection every control of the view shares.
    virtual Story::CSelection* GetSelection() = 0;
    // Clamps, stores and passes the zoom to every control.
    virtual void SetZoom(double percent) = 0;
    // A control scrolled or zoomed.
    virtual void OnControlTextAreaChanged(VuiStory::CBaseCtrl* control) = 0;
};
