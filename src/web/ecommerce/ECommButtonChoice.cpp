/*
 * Decides by kind, embed flag and a file name match that ignores case; a null resource gives
 * false.
 */
#include "web/ecommerce/ECommButtonChoice.h"

#include "platform/gdi/DocResource.h"

bool ECommButtonChoice::IsExistingEmbeddedPicture() const
{
    return m_nKind == LoadedPicture && m_bEmbed && m_pExistingResource && m_pExistingResource->IsEmbedded() &&
           m_pExistingResource->GetFileName().CompareNoCase(m_strFileName) == 0;
}
