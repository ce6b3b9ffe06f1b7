#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/CString.h"

class WebOutputFile;

// Gives an output file a new explicit name. Do, Undo and Redo each swap the
// file's name with the one kept, so every run toggles between the two.
class EditWebOutputFileCmd : public DocumentCmd
{
public:
    enum : unsigned
    {
        IDS_RENAME_WEB_FILE = 2282,
    };

    EditWebOutputFileCmd(WebOutputFile* file, const CString& name);
    ~EditWebOutputFileCmd() override;

    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    WebOutputFile* m_pFile;
    CString m_strName;
};
