#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"

class CCmdUI;
class DornelDoc;
class DornelView;
class DrawObject;
class GlyphObject;
class SelectionCmd;
class Spread;

// The arrange commands of the Arrange menu and the object menus: stacking
// order, rotating and flipping, locking, grouping, curve combining, text
// wrap, attaching to the page bottom or to text, layers and the special
// spreads. Each change is one undo step built from a selection command.
class ArrangeCmdTarget : public BaseCmdTarget
{
    DECLARE_DYNCREATE(ArrangeCmdTarget)

public:
    ArrangeCmdTarget();

    // The align command's two codes (horizontal, vertical) for the align
    // dialog's two choice indexes.
    static int AlignHorizontalCode(int secondChoice);
    static int AlignVerticalCode(int firstChoice);

    // The object whose text attachment the alignment commands change: the
    // single selected object when it stands in text, else the object at
    // the text caret; null without one.
    GlyphObject* GetAttachedGlyph() const;

private:
    // Selection tests of the updates.
    bool HasObjects() const;
    bool IsArrangeable() const;
    bool HasLocked() const;
    bool AllFlippable() const;
    bool CanRotate() const;
    bool CanFlip() const;
    // The text of Combine Curves for the selection: split, combine, or 0
    // when neither applies.
    UINT GetCurveCombineText() const;

    void Arrange(int kind);
    void OnLock();
    void OnUpdateLock(CCmdUI* ui);
    void OnGroup();
    void OnUpdateGroup(CCmdUI* ui);
    void OnCombineCurves();
    void OnUpdateCombineCurves(CCmdUI* ui);
    void OnAutoselectLayer();
    void OnSwitchToLayer();
    void OnAttachToBottom();
    void OnUpdateAttachToBottom(CCmdUI* ui);
    void OnSendToLayer(UINT id);
    void OnSendToLayerDialog();
    // Objects selected, none locked, and not one alone on the pasteboard.
    bool CanAlign() const;
    void OnAlignObjects();
    void OnSizeObjects();
    void OnWrap(long style);
    void OnWrapSettings();
    void OnAttachedProperties();
    void OnAttachToText();
    void OnUpdateAttachToText(CCmdUI* ui);
    // The selected picture, duplicated into the text under it in one step
    // "Insert Object in Text", after the placement dialog.
    void InsertSelectedObjectIntoText();
    void OnEditWrap();
    void OnUpdateEditWrap(CCmdUI* ui);
    void OnAttachedAlign(bool horizontal, int value);
    void OnUpdateAttachedAlign(CCmdUI* ui, bool horizontal, int value);
    void MoveToSpecialSpread(int kind);
    void BringBackFromSpecialSpread(int kind);

    // Runs the command on the view's selection as one step.
    void RunOnSelection(SelectionCmd* command);
    // Something is selected, and nothing of it is anchored in text.
    bool CanConvertToLogo();
    DornelView* GetPageView() const;
    DornelDoc* GetDornelDocument() const;
    // The first selected object's spread, else the view's current one.
    Spread* GetLayerSpread() const;
};
