/*
 * Lists the background sound of a page, read from the spread's page properties whenever it is
 * asked for. Replacing builds a new resource and output file pair, puts it in a page properties
 * command and runs that through the transaction. There is no display object, so Display() goes to
 * the page without selecting anything.
 */
#include "web/sitemanager/WebResourceListItemBkSound.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "model/Spread.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemBkSound, WebResourceListItem)

WebResourceListItemBkSound::WebResourceListItemBkSound(DornelDoc* document, Spread* spread)
    : WebResourceListItem(document), m_pSpread(spread)
{
    SetEditAction(new WebEditCommandSpread(spread, 2));
}

VorelGDI::DocResource* WebResourceListItemBkSound::GetResource() const
{
    const WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    // Null when there are no page properties, and also when the page has no sound set.
    return page ? page->GetSound().GetResource().get() : nullptr;
}

bool WebResourceListItemBkSound::IsSameAs(const WebResourceListItem* other) const
{
    const auto* sound = dynamic_cast<const WebResourceListItemBkSound*>(other);
    // Two pages that play the same file under equal page names would pass the base test, so the
    // spread decides.
    return IsSameBase(other) && sound && sound->m_pSpread == m_pSpread;
}

void WebResourceListItemBkSound::GetUsage(CString& usage) const
{
    const WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    usage.Format(LoadResString(IdsUsage), page ? page->GetPageName() : CString());
}

void WebResourceListItemBkSound::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                         WebResourceVisitor& visitor)
{
    const WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    // A non-null page also proves that m_pSpread is set, which the call to GetSpreadNumber() below
    // depends on.
    if (page && GetDocument() && dynamic_cast<FileResource*>(resource)) {
        // Pairs the new resource with the output file of the old sound, so the published name
        // settings are kept.
        const ResourceOutputPair sound(Kernel::CPtr<VorelGDI::DocResource>(resource),
                                       &page->GetSound().GetOutputFile());
        // The command finds the page by its spread number, not by pointer, so the number is read
        // just before it runs.
        auto command = Kernel::CPtr<WebPagePropertiesCmd>(
            new WebPagePropertiesCmd(*GetDocument(), m_pSpread->GetSpreadNumber()));
        // Must come before DoDocumentCmd(), which would otherwise run a command with no sound to
        // set. The loop setting is passed along unchanged.
        command->SetSound(sound, page->GetSoundLoop());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    }
    // Reached even when no command ran, in which case the row still shows the old sound.
    visitor.AddRow(new WebResourceListItemBkSound(GetDocument(), m_pSpread));
}
