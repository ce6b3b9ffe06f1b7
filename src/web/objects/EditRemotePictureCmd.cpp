/*
 * Changes a linked picture's address undoably by swapping it with the address the command holds.
 */
#include "web/objects/EditRemotePictureCmd.h"

#include "platform/common/ResourceStrings.h"
#include "web/objects/RemotePictureObject.h"

namespace {
constexpr UINT kDescription = 1696;
} // namespace

EditRemotePictureCmd::EditRemotePictureCmd(RemotePictureObject* picture, const CString& url)
    : m_pPicture(picture), m_strUrl(url)
{
}

EditRemotePictureCmd::~EditRemotePictureCmd() = default;

CString EditRemotePictureCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void EditRemotePictureCmd::Do()
{
    Swap();
}

void EditRemotePictureCmd::Undo()
{
    Swap();
}

void EditRemotePictureCmd::Redo()
{
    Swap();
}

void EditRemotePictureCmd::Swap()
{
    if (!m_pPicture)
        return;
    // A copy, not a reference, because SetUrl replaces the picture's own string and the old one
    // must survive to be kept for Undo.
    const CString current = m_pPicture->GetUrl();
    m_pPicture->SetUrl(m_strUrl);
    m_strUrl = current;
}
