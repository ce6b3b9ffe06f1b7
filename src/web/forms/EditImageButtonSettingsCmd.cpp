/*
 * Exchanges an object's image-button flag, button action and onclick code with the values Set
 * stored. Each Do leaves the former values in the command, so Undo and Redo can be the same call.
 */
#include "web/forms/EditImageButtonSettingsCmd.h"

#include "model/DrawObject.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"

EditImageButtonSettingsCmd::~EditImageButtonSettingsCmd() = default;

void EditImageButtonSettingsCmd::Set(DrawObject* object, bool imageButton, int action, const CString& onClick)
{
    m_pObject = object;
    m_bImageButton = imageButton;
    m_nAction = action;
    m_strOnClick = onClick;
}

CString EditImageButtonSettingsCmd::GetDescription(int) const
{
    return LoadResString(IdsDescription);
}

void EditImageButtonSettingsCmd::Do()
{
    if (!m_pObject)
        return;
    WebFormObjectInfo* info = m_pObject->GetWebFormObjectInfo(true);
    const bool imageButton = info->GetImageButton();
    info->SetImageButton(m_bImageButton);
    m_bImageButton = imageButton;
    const int action = info->GetImageButtonAction();
    info->SetImageButtonAction(m_nAction);
    m_nAction = action;
    // An object with no annotation at this placement gets only the flag and action exchanged, and
    // m_strOnClick stays as it was.
    if (CString* code = m_pObject->GetAnnotationPart().FindAnnotation(kOnClickPlacement)) {
        const CString onClick = *code;
        *code = m_strOnClick;
        m_strOnClick = onClick;
    }
}
