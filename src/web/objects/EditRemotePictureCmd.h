#pragma once

#include "commands/DocumentCmd.h"
#include "platform/mfc/CString.h"

class RemotePictureObject;

// Gives a linked picture another web address. Do, Undo and Redo are one
// exchange of the picture's address with the one kept.
class EditRemotePictureCmd : public DocumentCmd
{
public:
    EditRemotePictureCmd(RemotePictureObject* picture, const CString& url);
    ~EditRemotePictureCmd() override;

    // "Edit Linked Picture".
    CString GetDescription(int maxLength) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Swap();

    RemotePictureObject* m_pPicture;
    CString m_strUrl;
};
