#pragma once

#include "commands/DocumentCmd.h"

class PVRolloverObject;
class WebSiteDirectory;

// Gives an imported rollover another site folder for its files. Do, Undo
// and Redo are one exchange of the rollover's folder with the one kept.
class EditPVRolloverCmd : public DocumentCmd
{
public:
    // A null folder stands for the site's root.
    EditPVRolloverCmd(PVRolloverObject* rollover, WebSiteDirectory* folder);
    ~EditPVRolloverCmd() override;

    // "Edit Penvale Rollover Object".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    PVRolloverObject* m_pRollover;
    WebSiteDirectory* m_pFolder;
};
