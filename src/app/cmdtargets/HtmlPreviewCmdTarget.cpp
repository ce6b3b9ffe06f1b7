#include "app/cmdtargets/HtmlPreviewCmdTarget.h"

#include "document/DornelDoc.h"
#include "model/IDornelView.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CView.h"
#include "web/export/BrowserPreviewList.h"

IMPLEMENT_DYNCREATE(HtmlPreviewCmdTarget, VCBaseCommandTarget)

namespace {
constexpr int kSiteDocumentMode = 1;
} // namespace

HtmlPreviewCmdTarget::HtmlPreviewCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommandRange(BrowserPreviewList::FirstPagePreview, BrowserPreviewList::LastPagePreview,
                       [this](UINT id) { OnPreviewPage(id); });
    map.OnCommandRange(BrowserPreviewList::FirstSitePreview, BrowserPreviewList::LastSitePreview,
                       [this](UINT id) { OnPreviewSite(id); });
    map.OnCommand(ID_PREVIEW_REPEAT, [this] { OnPreviewRepeat(); });
    const auto update = [this](CCmdUI* ui) { OnUpdateBrowserPreview(ui); };
    map.OnUpdateRange(BrowserPreviewList::FirstPagePreview, BrowserPreviewList::LastPagePreview, update);
    map.OnUpdateRange(BrowserPreviewList::FirstSitePreview, BrowserPreviewList::LastSitePreview, update);
}

DornelDoc* HtmlPreviewCmdTarget::GetSiteDocument() const
{
    return dynamic_cast<DornelDoc*>(GetDocument());
}

WebTree* HtmlPreviewCmdTarget::GetPreviewNode() const
{
    DornelDoc* document = GetSiteDocument();
    const auto* view = dynamic_cast<IDornelView*>(GetView());
    const Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!document || !spread || spread->IsMasterSpread())
        return nullptr;
    return document->FindSitePage(spread);
}

int HtmlPreviewCmdTarget::GetPreviewPageIndex() const
{
    DornelDoc* document = GetSiteDocument();
    const auto* view = dynamic_cast<IDornelView*>(GetView());
    const Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    for (int index = 0; document && spread && index < document->GetNumPages(); ++index)
        if (document->GetSpreadOfPage(index) == spread)
            return index;
    return 0;
}

void HtmlPreviewCmdTarget::OnPreviewPage(UINT id)
{
    // A browser beyond the list has no menu entry and previews nothing.
    if (DornelDoc* document = GetSiteDocument();
        document && document->GetDocMode() == kSiteDocumentMode && GetBrowserPreviewList().IsValidCommand(id))
        RememberingLastCommand([&](BrowserPreviewList& list) {
            list.PreviewPage(document, GetPreviewNode(), static_cast<int>(id - BrowserPreviewList::FirstPagePreview),
                             GetPreviewPageIndex());
        });
}

void HtmlPreviewCmdTarget::OnPreviewSite(UINT id)
{
    if (DornelDoc* document = GetSiteDocument();
        document && document->GetDocMode() == kSiteDocumentMode && GetBrowserPreviewList().IsValidCommand(id))
        RememberingLastCommand([&](BrowserPreviewList& list) {
            list.PreviewSite(document, static_cast<int>(id - BrowserPreviewList::FirstSitePreview));
        });
}

void HtmlPreviewCmdTarget::OnPreviewRepeat()
{
    // A last command of 0 is the preview window, which this program does
    // not have yet: the list then previews nothing.
    if (DornelDoc* document = GetSiteDocument(); document && document->GetDocMode() == kSiteDocumentMode)
        GetBrowserPreviewList().Preview(document, GetPreviewNode(), GetPreviewPageIndex());
}

void HtmlPreviewCmdTarget::RememberingLastCommand(const std::function<void(BrowserPreviewList&)>& preview)
{
    // The choice is stored as soon as it changes, so that the preview
    // button repeats it after a restart.
    BrowserPreviewList& list = GetBrowserPreviewList();
    const UINT before = list.GetLastCommand();
    preview(list);
    if (list.GetLastCommand() != before)
        list.Save();
}

void HtmlPreviewCmdTarget::OnUpdateBrowserPreview(CCmdUI* ui)
{
    const DornelDoc* document = GetSiteDocument();
    ui->SetCheck(GetBrowserPreviewList().GetLastCommand() == ui->m_nID ? 1 : 0);
    ui->Enable(document && document->GetDocMode() == kSiteDocumentMode);
}
