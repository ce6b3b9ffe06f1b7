#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"
#include "dialogs/object/FillsCmdHelper.h"

class CDroppingFill;
class Selection;
class ISelectionAttributesPanel;

namespace VorelGDI {
class CFill;
}

// The object-fill commands: adding the selected object's fill to the
// studio, choosing the fill tool, the fill and line dialogs, and the
// colour and swatches panels' fills applied to the selection.
class FillsCmdTarget : public BaseCmdTarget, public FillsCmdHelper
{
    DECLARE_DYNCREATE(FillsCmdTarget)

public:
    // The panels and the codes of their notifications.
    enum : UINT
    {
        kColourPanel = 20050,
        kSwatchesPanel = 20461,
    };

    FillsCmdTarget();

    // A panel's notification with its payload fill (null for another kind
    // of payload); true when it was taken.
    bool OnPanelNotify(UINT panel, UINT code, const VorelGDI::CFill* payload);
    // The cursor a fill dragged from a panel shows at the client point: the
    // fill-drop cursor (17026) over an object, else 0 (the "no" cursor).
    UINT GetDragCursorAt(const CPoint& client) const;
    // The fill goes to the selection: 0 object fill, 1 the selected text's
    // colour, 2 line colour.
    void ApplyFill(const VorelGDI::CFill& fill, int target);
    void ApplyFillTo(const VorelGDI::CFill& fill, int target, Selection* selection);
    // A swatch dropped from a panel's grid: the object under the drop
    // point on this view takes it as its fill. False when the drop did not
    // land on this view.
    bool DropFill(const CDroppingFill& dropping);

    // Tells the panel the fills of the view's selection.
    void ReportSelectionTo(ISelectionAttributesPanel& panel);

    bool CanAddFillToStudio() const;
    void AddFillToStudio();
    bool CanUseFillTool() const;
    void UseFillTool();

    // "Fill": the fill dialog on the selection's fill; OK is one "Object
    // Fill" step. Only solid colours for pictures and for the text of HTML
    // frames and tables.
    bool CanEditFill() const;
    bool IsSolidOnlyFill() const;
    void OnFillDialog();
    void OnLineDialog();
};
