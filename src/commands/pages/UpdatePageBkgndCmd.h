#pragma once

#include <memory>

#include "commands/DocumentCmd.h"

class DornelDoc;
class Spread;
class WebBackgroundInfo;

// Gives a page (or a master page) a new background record. Do, Undo and
// Redo are one exchange of the whole record with the page's.
class UpdatePageBkgndCmd : public DocumentCmd
{
public:
    // Keeps its own copy of the background.
    UpdatePageBkgndCmd(DornelDoc& document, Spread* spread, const WebBackgroundInfo& background);
    ~UpdatePageBkgndCmd() override;

    // "Master Page Background" for a master spread, else "Page Background".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    DornelDoc& m_Document;
    Spread* m_pSpread;
    std::unique_ptr<WebBackgroundInfo> m_pBackground;
};
