#pragma once

#include <memory>

#include "dialogs/object/FillsCmdHelper.h"
#include "tools/SelectTool.h"

class CmdTransaction;
class FillEdit;

namespace Story {
class CEventRouter;
}

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// Edits the fill (or, in transparency mode, the transparency) of the one
// selected object on the page: while such an object is selected the tool
// owns a handle set for the fill's kind, routes presses, drags, keys and
// dropped colours to it and runs the context toolbar of the kind; a drag
// away from the handles makes a new fill. A click still selects as the
// pointer tool does.
class BaseFillTransEditTool : public SelectTool, public FillsCmdHelper
{
    DECLARE_DYNAMIC(BaseFillTransEditTool)

public:
    // The panels whose notifications the tool answers, and their codes.
    enum : UINT
    {
        kColourPanel = 20050,
        kSwatchesPanel = 20461,
        kTransparencyPanel = 20300,
    };

    explicit BaseFillTransEditTool(bool transparencyMode);
    ~BaseFillTransEditTool() override;

    bool IsTransparencyMode() const { return m_nTransparencyMode != 0; }
    FillEdit* GetHandleSet() const { return m_pHandleSet.get(); }
    int GetLastStopCount() const { return m_nLastStopCount; }

    // Exactly one object selected, and not a curve whose every part is open.
    bool CanEditFill() const;
    // The selected object's fill or transparency; null unless CanEditFill.
    const VorelGDI::CFill* GetCurrentFill() const;
    bool IsGradientFill(const VorelGDI::CFill* fill = nullptr) const;
    bool IsBitmapFill(const VorelGDI::CFill* fill = nullptr) const;
    bool IsTwoStopGradient(const VorelGDI::CFill* fill = nullptr) const;
    // The handle set of the fill's kind replaces the old one (none for a
    // kind without handles).
    void CreateHandleSet(const VorelGDI::CFill* fill);
    // The handle set takes the object's fill again (a new one when the kind
    // changed).
    void RefreshHandleSet();
    void ResetHandleSet();
    // A linear fill at the drag start, coloured from the current fill, for
    // a drag on a fill without handles.
    void CreateDefaultLinear();
    // Added operations.
    virtual void InvalidateHandles();

    // Context toolbar commands.
    // The fill kinds of the type list, in order.
    int GetFillTypeCount() const;
    const CRuntimeClass* GetFillTypeClass(int index) const;
    UINT GetFillTypeString(int index) const;
    // The list position of the current fill's kind (0 when not listed).
    int GetFillTypeIndex() const;
    // The list's shown item: the kind's position after each refresh.
    int GetFillTypeSelection() const { return m_nFillTypeSelection; }
    void ChangeFillType(int index);
    void FitFillToShape(bool keepBitmapAspect);
    // The fill tool's colour buttons (34384 start, 34385 colour, 34386 end).
    std::unique_ptr<VorelGDI::CColour> GetColourForCommand(UINT id) const;
    bool IsColourCommandAvailable(UINT id) const;
    void SetColourForCommand(UINT id, const VorelGDI::CColour& colour);
    void ChooseMoreColours(UINT id);
    // A colour picked in a button's popup (a solid fill), as the selectors
    // hand it over.
    void OnPopupColourPicked(UINT id, const VorelGDI::CFill& picked);
    // The transparency tool's level edits (35286 start, 35288 level, 35290
    // end) in percent.
    static int PercentOfLevel(int level);
    static int LevelOfPercent(int percent);
    int GetLevelForCommand(UINT id) const;
    void SetLevelForCommand(UINT id, int percent);
    void CreateStyleFromFill();

    // The panels' notifications (until the panels exist, tests send them).
    // A colour clicked or dropped; true when the tool took it.
    bool OnPanelColour(UINT panel, UINT code, const VorelGDI::CFill& colour, const CPoint* dropClient = nullptr);
    // A colour dragged over the view: the cursor resource, 0 for none.
    UINT OnPanelDragOver(const VorelGDI::CFill& colour, const CPoint& client);
    // The colour the colour panel shows: a solid fill of the selected stop's
    // colour, the current fill when solid, else null.
    std::unique_ptr<VorelGDI::CFill> GetPanelColour() const;

    // For the handle sets.
    DornelView* GetEditView() const { return GetDornelView(); }
    V2DLtGeneral ObjectToClientOf(const DrawObject* object) const { return ObjectToClient(object); }
    CSize PixelsToPaperOf(int pixels) const { return PixelsToPaper(pixels); }
    CString GetSelectionPrefixText() { return GetSelectionPrefix(); }
    CPoint ClientToPaper(const CPoint& client) const { return ToPaper(client); }
    CPoint PaperToClient(const CPoint& paper) const;
    bool IsBusy() const override;
    void RebuildContextToolbar() { RefreshContextToolbar(true); }
    // The story tree changed.
    virtual void OnStoryRootEvent();
    // The road every change of the tool takes: below object level with a
    // text range the selected text's colour (or transparency), else the
    // selected objects'. The apply joins the open transaction; the preview
    // records nothing for objects.
    void ApplyFillWithin(const VorelGDI::CFill& fill, CmdTransaction& transaction);
    void PreviewFill(const VorelGDI::CFill& fill);

    // Tool, MouseTool and SelectTool.
    bool IsPointerTool() override { return false; }
    void Activate() override;
    void Deactivate() override;
    // A selected text range keeps its place: the fills go to it.
    void RefreshTextSelection() override {}
    void ShowFeedback() override;
    void OnUpdate(CView* sender, LONG hint, CObject* hintObject) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
    void DrawDragFeedback(VorelGDI::CRenderContextStack&) override {}
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    const CRuntimeClass* GetSelectionToolClass() override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void Cancel() override;
    void BuildContextToolbar() override;
    bool CreateContextControl(ContextControlCreate* record) override;
    void OnContextControlCreated(ContextControlCreate* record) override;

private:
    void RegisterCommands();
    DrawObject* GetSingleObject() const;
    // A text range below object level takes the tool's changes.
    bool WorksOnText() const;
    Story::CEventRouter* GetStoryRouter() const;
    // The copy given to the selection as one "Object Fill" or "Object
    // Transparency" step.
    void ApplyToSelection(const VorelGDI::CFill& fill);
    int CurrentStopCount() const;
    UINT ColourCommandOf(UINT id) const;

    std::unique_ptr<FillEdit> m_pHandleSet;
    BYTE m_nTransparencyMode;
    BYTE m_nUnused = 0;
    int m_nLastStopCount = -1;
    int m_nFillTypeSelection = 0;
    // The story router listened to, between activation and deactivation.
    Story::CEventRouter* m_pRouter = nullptr;
    bool m_bEditing = false;
};
