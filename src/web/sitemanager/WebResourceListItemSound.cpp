#include "web/sitemanager/WebResourceListItemSound.h"

#include "platform/common/ResourceStrings.h"
#include "web/objects/SoundObject.h"

IMPLEMENT_DYNAMIC(WebResourceListItemSound, WebResourceListItemObjectHyperlink)

WebResourceListItemSound::WebResourceListItemSound(DornelDoc* document, SoundObject* object)
    : WebResourceListItemObjectHyperlink(document, object), m_pSound(object)
{
}

void WebResourceListItemSound::GetUsage(CString& usage) const
{
    usage = LoadResString(IdsUsage);
}

WebResourceListItemObjectHyperlink* WebResourceListItemSound::MakeFreshRow() const
{
    return new WebResourceListItemSound(GetDocument(), m_pSound);
}
