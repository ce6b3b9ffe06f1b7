#pragma once

#include <memory>

#include "commands/DocumentCmd.h"

class WebExportInfo;

// Replaces the contents of one web export record that lives inside an
// object (a page background's picture settings, a rollover state ...).
// Do, Undo and Redo are the same exchange of contents.
class WebExportInfoDocCmd : public DocumentCmd
{
public:
    // The target is not owned; the replacement is.
    WebExportInfoDocCmd(WebExportInfo& target, WebExportInfo* replacement);
    ~WebExportInfoDocCmd() override;

    // "Edit Image Export Options".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    WebExportInfo& m_Target;
    std::unique_ptr<WebExportInfo> m_pReplacement;
};
