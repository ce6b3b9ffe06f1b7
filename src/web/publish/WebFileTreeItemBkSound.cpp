#include "web/publish/WebFileTreeItemBkSound.h"

#include "model/Spread.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemBkSound, WebFileTreeItemNamedResource)

namespace {

// The page owns its sound and gives it out read-only; the commands
// exchange the output file's values and back on undo.
ResourceOutputPair* SoundOf(Spread* spread)
{
    WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
    return page ? const_cast<ResourceOutputPair*>(&page->GetSound()) : nullptr;
}

} // namespace

WebFileTreeItemBkSound::WebFileTreeItemBkSound(DornelDoc* document, Spread* spread)
    : WebFileTreeItemNamedResource(document, SoundOf(spread) ? &SoundOf(spread)->GetOutputFile() : nullptr,
                                   SoundOf(spread) ? SoundOf(spread)->GetResource().get() : nullptr),
      m_pSpread(spread)
{
    // The sound is on the third page of the page's properties.
    SetEditAction(new WebEditCommandSpread(spread, 2));
}

CString WebFileTreeItemBkSound::GetDescription() const
{
    const WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    CString text;
    text.Format(LoadResString(IdsDescription), page ? page->GetPageName() : CString());
    return text;
}
