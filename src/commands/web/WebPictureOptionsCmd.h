#pragma once

#include <memory>

#include "commands/DocumentCmd.h"

class DornelDoc;
class WebPictureOptions;

// Gives the site new picture publishing defaults. Do, Undo and Redo are
// the same exchange with the document's record.
class WebPictureOptionsCmd : public DocumentCmd
{
public:
    // Keeps its own copy of the options.
    WebPictureOptionsCmd(DornelDoc& document, const WebPictureOptions& options);
    ~WebPictureOptionsCmd() override;

    // "Set Web Site Properties".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    DornelDoc& m_Document;
    std::unique_ptr<WebPictureOptions> m_pOptions;
};
