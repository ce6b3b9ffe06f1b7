#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/view/ITextInputClient.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"
#include "platform/ui/XorOverlay.h"
#include "tools/text/BaseTextTool.h"

class AutoCorrector;
class CmdTransaction;
class DragGesture;
class DornelDoc;
class DrawObject;
class VCCmd;

namespace Story {
class CColumn;
class CControllerKey;
class CLayPos;
class CLogPos;
class CSelection;
} // namespace Story

// The tool with which the user types into text on the page: it places the
// caret by clicking, selects by dragging and by double, triple and fourth
// clicks, hands keys and characters to the text engine as undoable steps,
// draws and blinks the caret, and switches between editing the text and
// handling the text object as a whole (object mode). The text object
// itself is known only through the operations the subclasses supply.
class TextEditTool : public BaseTextTool, public ITextInputClient
{
    DECLARE_DYNAMIC(TextEditTool)

public:
    // Pointer states of the text tools.
    enum TextState : int
    {
        StateOverSelectedText = 31,
        StateOverSelectedObject = 32,
        StateOverText = 33,
        StateOverField = 34,
        StateOverSpecialChar = 35,
        StateColumnSelect = 36,
    };
    // The engine's selection modes; Idle between gestures.
    enum ClickMode : int
    {
        ClickSingle = 0,
        ClickDouble = 1,
        ClickTriple = 3,
        ClickFourth = 4,
        ClickIdle = 5,
    };
    static constexpr UINT kBlinkTimer = 1;
    static constexpr UINT kBlinkPeriod = 500;

    TextEditTool();
    ~TextEditTool() override;

    // Operations the subclasses supply or refine.
    virtual bool IsTextEditing();
    // Places the caret or selects at a view paper point, keeping a
    // selection that holds the point.
    virtual bool HitTestText(const CPoint& paper, bool multiRange);
    virtual void SetTextEditing(bool editing) { m_bTextEditing = editing; }
    virtual void SetFeedbackErasing(bool erasing);
    virtual void DrawCaret(bool show);
    virtual void ShowSelection(bool show);
    virtual bool DeleteIfEmpty() = 0;
    virtual void AfterTyping() {}
    // The caret moved or the text changed through this tool: the same
    // follow-up as the engine's caret event.
    virtual void AfterCaretChange() {}
    // The caret line's two ends at the position, in view paper units.
    virtual bool GetCaretPoints(const Story::CLayPos& position, CPoint points[2]);
    // The rulers show the indents and tab stops of the paragraph at the
    // caret, in its column.
    virtual void UpdateRuler();
    virtual void SetUpTextEditing();
    virtual bool IsPositionShown(const Story::CLayPos& position);
    // The draw object that shows the layout position; null when none.
    virtual DrawObject* GetObjectOfPosition(const Story::CLayPos& position) = 0;
    // Gestures of the text states.
    virtual bool SelectAt(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside) = 0;
    // The selection a drag begins with, at the press point.
    virtual void PressSelect(UINT flags);
    virtual void DragSelect(UINT flags);
    virtual void ColumnSelect(const CPoint& paper, bool extend) = 0;

    // The areas of the text objects the highlight stands in are drawn
    // again, when a highlight was or is shown there.
    void RedrawHighlight();

    // The caret stays: the tool places it itself (a click, its own set-up),
    // and the view activates the tool again at every selection change, as
    // when the caret runs on into the next frame.
    void RefreshTextSelection() override {}

    // Object mode on or off (nothing when already so).
    void SetObjectMode(bool objectMode, bool bracket);
    // The caret position the tool shows (one of the display rules: a
    // selection ending at a line start shows its caret on the line before).
    Story::CLayPos GetCaretLayPos(Story::CSelection& selection);
    void ScrollCaretIntoView(const Story::CLayPos& position);
    bool KeepCaretInRect(CRect& paper);
    // The caret a view keeps in sight: one glyph back when a selection ends
    // at it.
    static Story::CLogPos GetCaretToKeep(const Story::CSelection& selection);
    // The display caret's column, mapped into view paper, kept inside the
    // rectangle: centred on the axes on which it is the smaller and, when it
    // still does not fit, the caret point decides. No answer without a caret
    // column.
    std::optional<bool> KeepCaretColumnInRect(CRect& paper);
    // The text state from what lies under the point: selected text (31),
    // text (33), or the state left as it was.
    void HitTestTextState(const CPoint& paper);
    // Where a range of text lies on the screen, for popups; (-1, -1) when
    // the view has no text selection.
    CPoint GetRangeScreenPointOf(const Story::CLogRange& range) override;

    int GetClickMode() const { return m_nClickMode; }
    bool IsCaretShown() const { return m_bCaretShown; }
    const std::vector<CPoint>& GetCaretPointsShown() const { return m_caretPoints; }
    bool IsBlinking() const { return m_bBlinking; }
    void BuildContextToolbar() override;
    void UpdateRulerSelection() override;
    // The indent and tab stop commands of the ruler, one undo step each.
    bool OnCmdMsg(UINT id, int code, void* extra = nullptr, CmdHandlerInfo* info = nullptr) override;
    Story::CControllerKey& GetKeyController();
    // The AutoCorrect engine of the tool for the document, made on first
    // use; null without a document.
    AutoCorrector* GetAutoCorrector(DornelDoc* document);

    // Runs an engine command on the text selection as one undo step.
    void RunTextCommand(const Kernel::CPtr<VCCmd>& command, const CString& description);

    // Tool and the pointer framework.
    void Activate() override;
    void Deactivate() override;
    void OnSelectionChanged() override;
    void HideFeedback() override;
    void ShowFeedback() override;
    bool WantsKey(UINT key, UINT modifiers) override;
    // Once Select All has run, the whole text shows selected.
    void SetSelectingAll(bool selecting) override;
    void OnSetFocus(QWidget* previous) override;
    void OnKillFocus(QWidget* next) override;
    int GetMaxClickCount() override { return 4; }
    void OnHover(UINT flags, const CPoint& client) override;
    void OnPress(UINT flags, const CPoint& client) override;
    void OnDragStart(UINT flags) override;
    void OnDragMove(UINT flags) override;
    void OnDragEnd(UINT flags) override;
    void OnDoubleClick(UINT flags, int x, int y) override;
    void OnMultiClick(UINT flags, int x, int y, int count) override;
    void OnLButtonDblClk(UINT flags, const CPoint& point) override;
    void Cancel() override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnTimer(UINT_PTR id) override;
    // Over a misspelt word the spelling menu, the tool's own menu in its
    // "Text Menu" popup; elsewhere the tool's menu.
    QMenu* GetContextMenu(CPoint& client) override;
    bool GetStatusText(CString& text) override;
    bool IsSolidDrag() override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;
    void SnapStartPoint(CPoint&) override {}
    void SnapMovePoint(CPoint&) override {}
    void SnapEndPoint(CPoint&) override {}

    // Input methods.
    bool IsTextInputActive() override { return IsTextEditing(); }
    bool GetInputCaretRect(CRect& paper) override;
    void CommitInput(const QString& text, int replaceFrom, int replaceLength) override;

    // Text engine events.
    void OnComposed(Story::CColumn* column) override;
    void OnShowCaret(const Story::CLayPos* position, bool show) override;
    void OnDraw(Story::CColumn* column, const VCRect& rect, Story::CLayout* layout) override;

    // Text drag and drop.
    void BeginTextDrag();
    void UpdateDropPosition();
    const Story::CLayPos* GetDropPosition() const { return m_pDropPosition.get(); }
    int OnDragEnter(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects) override;
    int OnDragOver(COleDataObject* data, UINT keyState, const CPoint& point, int allowedEffects) override;
    void OnDragLeave() override;
    bool OnDrop(COleDataObject* data, int effect, const CPoint& point, int fourth) override;

    static bool IsTextState(int state) { return state >= StateOverSelectedText && state <= StateColumnSelect; }

protected:
    // The screen point for a range whose lower left is the view paper
    // point: kept inside the view's window, 4 pixels below.
    CPoint RangeScreenPoint(const CPoint& paper);
    // Starts the blink timer, or stops it.
    void SetBlinking(bool blinking);
    // The view's client area the caret line covers.
    void InvalidateCaret();
    static UINT ControllerModifiers(UINT flags);
    // The text position under a view paper point: in the edited object
    // alone, or in any text object the tool can reach; false when none.
    virtual bool FindTextPositionAt(const CPoint& paper, Story::CLayPos& found, DrawObject*& object, bool editedOnly);

    CString m_hoverDescription;

private:
    // Takes the ruler's value for the command into the paragraphs of the
    // text selection; false when there is nothing to change.
    bool ApplyRulerCommand(UINT id);
    bool RouteKey(int qtKey, UINT flags);
    // The dotted drop caret at the drop position, drawn or taken away
    // (drawn twice it is gone).
    void ToggleDropCaret();
    // The text objects of the columns a shown highlight of the selection
    // stands in.
    std::vector<DrawObject*> HighlightObjects(Story::CSelection* selection) const;
    std::vector<CPoint> m_dropCaret;
    // The objects the highlight was last drawn in.
    std::vector<DrawObject*> m_highlighted;

    bool m_bTextEditing = false;
    int m_nClickMode = ClickIdle;
    bool m_bFeedbackErasing = false;
    bool m_bCaretShown = false;
    bool m_bBlinking = false;
    std::vector<CPoint> m_caretPoints;
    // The bar as it went onto the overlay: taking away exactly that keeps
    // no stale bar when the view's scale or the layout moved meanwhile.
    std::unique_ptr<XorOverlay::Primitive> m_pCaretBar;
    // The keyboard context text editing took over; -1 while it holds none.
    int m_nSavedShortcutContext = -1;
    std::unique_ptr<DragGesture> m_pTextGesture;
    DragGesture* m_pStartingGesture = nullptr;
    std::unique_ptr<DragGesture> m_pRetiredGesture;
    std::unique_ptr<Story::CLayPos> m_pDropPosition;
    std::unique_ptr<CmdTransaction> m_pDragTransaction;
    Kernel::CPtr<Story::CControllerKey> m_pKeys;
    std::unique_ptr<AutoCorrector> m_pAutoCorrector;
    DornelDoc* m_pAutoCorrectDocument = nullptr;
};
