#pragma once

#include "platform/common/VCBaseCommandTarget.h"
#include "platform/mfc/CString.h"

class CCmdUI;
class CXTPControl;
class DornelDoc;
class QWidget;
class Tool;
class VCCmdStack;
struct CmdNotifyInfo;

// Undo and redo over a document's command stack; its two kinds serve the
// document view and the story editor. Without execute-id mapping, as the
// undo drop-downs keep their own lists. Besides the menu items it answers
// the toolbar's split buttons and their lists, which undo or redo several
// steps at once.
class UndoCmdTarget : public VCBaseCommandTarget
{
    DECLARE_DYNAMIC(UndoCmdTarget)

public:
    enum : UINT
    {
        ID_EDIT_UNDO = 57643,
        ID_EDIT_REDO = 57644,
    };
    // What the split buttons, their lists and the lists' captions send.
    enum : int
    {
        kControlExecuted = 100,
        kListSelectionChanged = 4099,
        kListOpening = 4100,
        kCaptionPointed = 4101,
    };
    // A menu text shows this much of a step's description, a list row this
    // much.
    static constexpr int kMenuDescriptionLength = 25;
    static constexpr int kListDescriptionLength = 255;

    UndoCmdTarget();

    // One step back, when there is one; then the document's modified state
    // and its text layout follow.
    void OnEditUndo();
    // One step forward, or else a repeat of the last command on the text
    // selection.
    void OnEditRedo();
    void OnUpdateEditUndo(CCmdUI* ui);
    void OnUpdateEditRedo(CCmdUI* ui);

    // The items' texts as the update sets them.
    CString GetUndoText() const;
    CString GetRedoText() const;

    // The text selection that Repeat acts on; null for none.
    virtual CObject* GetRepeatTarget() const = 0;
    // The tool that may refuse undo and redo now; null for none.
    virtual Tool* GetVetoingTool() const = 0;
    // The window that owns the target.
    virtual QWidget* GetOwnerWindow() const = 0;

protected:
    DornelDoc* GetDornelDocument() const;
    VCCmdStack* GetCmdStack() const;

private:
    bool CanUndoNow() const;
    bool CanRedoOrRepeatNow() const;
    // Undo (or redo, repeat) up to count steps, then one follow-up.
    void UndoSteps(int count);
    void RedoSteps(int count);
    void AfterUndoOrRedo();
    void UpdateControl(CCmdUI* ui, UINT id, bool hasStep, const CString& text);

    void OnControlExecuted(bool undo, CmdNotifyInfo& info);
    void OnListOpening(bool undo, CmdNotifyInfo& info);
    void OnListSelectionChanged(bool undo, CmdNotifyInfo& info);
    void OnCaptionPointed(CmdNotifyInfo& info);
};
