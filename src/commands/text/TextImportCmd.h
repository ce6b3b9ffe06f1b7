#pragma once

#include <memory>

#include "commands/text/AutoFlowCmd.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

namespace Story {
class CCmd;
} // namespace Story

// "Import Text File": the text of a file goes into a text frame and flows
// on into further frames and new pages where it does not fit, as one step.
// The text itself is put in by the text engine's command it is given (an
// import of file text, or a paste of clipboard text).
class TextImportCmd : public AutoFlowCmd
{
public:
    TextImportCmd(DornelDoc* document, IDornelView* view);
    ~TextImportCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void ProgressStep(Story::CLayout* layout, int stage) override;

    void SetImport(const Kernel::CPtr<Story::CCmd>& import, const CString& fileName);
    // The frame to import into, or null to look for one from the view's
    // current spread on; whether to go on.
    bool SetTarget(Frame* frame);

protected:
    // Runs the import on the layout's text; whether to flow on.
    bool ImportInto(Story::CLayout* layout);
    // Links in the text to anchors it holds get the anchors' pages.
    void RepairAnchorLinks();
    // The view's text selection in the layout's story, else one of this
    // command's own at the story's end.
    Story::CSelection* TextSelectionIn(Story::CLayout* layout);

    CString m_strFileName;
    Kernel::CPtr<Story::CCmd> m_pImport;

private:
    std::unique_ptr<Story::CSelection> m_pOwnSelection;
};
