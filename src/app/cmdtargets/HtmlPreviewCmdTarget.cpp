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
    if (DornelDoc* document = GetSiteDocument(); document && document->GetDocMode() == kSiteDocumentMode)
        BrowserPreviewList::Get().PreviewPage(document, GetPreviewNode(),
                                              static_cast<int>(id - BrowserPreviewList::FirstPagePreview),
                                              GetPreviewPageIndex());
}

void HtmlPreviewCmdTarget::OnPreviewSite(UINT id)
{
    if (DornelDoc* document = GetSiteDocument(); document && document->GetDocMode() == kSiteDocumentMode)
        BrowserPreviewList::Get().PreviewSite(document, static_cast<int>(id - BrowserPreviewList::FirstSitePreview));
}

void HtmlPreviewCmdTarget::OnPreviewRepeat()
{
    // Choice 0 is the preview window, which this program does not have yet.
    const UINT last = BrowserPreviewList::Get().GetLastChoice();
    if (last >= BrowserPreviewList::FirstPagePreview && last <= BrowserPreviewList::LastPagePreview)
        OnPreviewPage(last);
    else if (last >= BrowserPreviewList::FirstSitePreview && last <= BrowserPreviewList::LastSitePreview)
        OnPreviewSite(last);
}

void HtmlPreviewCmdTarget::OnUpdateBrowserPreview(CCmdUI* ui)
{
    const DornelDoc* document = GetSiteDocument();
    ui->SetCheck(BrowserPreviewList::Get().GetLastChoice() == ui->m_nID ? 1 : 0);
    ui->Enable(document && document->GetDocMode() == kSiteDocumentMode);
}
