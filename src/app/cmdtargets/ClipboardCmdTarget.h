#pragma once

#include "app/cmdtargets/BaseCmdTarget.h"
#include "document/clipboard/ClipboardManager.h"
#include "platform/kernel/CPtr.h"

class CCmdUI;
class COleDataObject;
class CPageHint;
class IPageHintTool;
class DornelDoc;
class DornelView;
class ObStyle;

// Cut, copy, clear and the pastes of page objects, and copy, cut and
// delete of the page hint the hint tool holds. While a text tool is
// current the tool answers these ids first, so text never comes here.
class ClipboardCmdTarget : public BaseCmdTarget, public ClipboardManager
{
    DECLARE_DYNCREATE(ClipboardCmdTarget)

public:
    ClipboardCmdTarget();

    // The clipboard's data into the view: as new objects (flag 4) or in
    // place (4 and 128).
    virtual void Paste(bool asNew, bool inPlace);

    // The paste flags for the view's state before the mode bits: into the
    // text at a caret of a single selection, else onto the page; web
    // objects too when the one selected frame takes them.
    DWORD GetPasteFlags() const;
    // The checks before any paste: the current layer is editable, and a
    // repeating area in the data may join the current spread. False, with
    // the message shown, when the paste must not go on.
    bool CheckPaste(const COleDataObject* data, CLIPFORMAT format = 0);
    // The first check alone: the current layer can take a paste.
    bool CheckLayer();
    // The second: a repeating area in the data (in the format, any when 0)
    // may join the current spread.
    bool CheckRepeatingArea(const COleDataObject* data, CLIPFORMAT format);

    // The style on the clipboard as it was copied (null: none); Paste
    // Format resolves it for the document inside its step.
    Kernel::CPtr<ObStyle> GetClipboardStyle() const;

protected:
    void Init() override {}

private:
    void OnCopy();
    void OnCut();
    void OnClear();
    void OnPaste();
    void OnPasteInPlace();
    void OnPasteLink();
    void OnPasteSpecial();
    void OnUpdateHasSelection(CCmdUI* ui);
    // The look of the selection goes with every copy.
    void CopySelectionStyle();
    void OnPasteFormat();
    void OnPasteFormatPlus();
    void OnUpdatePasteFormat(CCmdUI* ui);
    // Attributes go to whole objects while the text selection is only a
    // caret.
    int GetStyleLevelMode() const;
    // The current tool when it edits page hints and holds one.
    IPageHintTool* GetPageHintTool() const;
    void OnCopyPageHint();
    void OnDeletePageHint();

    DornelView* GetPageView() const;
    DornelDoc* GetDornelDocument() const;
};
