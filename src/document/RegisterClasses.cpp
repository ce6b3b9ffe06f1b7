// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
#include "document/book/Chapter.h"
#include "document/ole/DornelCntrItem.h"
#include "document/ole/OleObject.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/LogoGalleryItem.h"
#include "document/AutoCorrectTable.h"
#include "document/DocSignature.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardObjectDuplicator.h"
#include "document/clipboard/DornelDataSource.h"
#include "document/PageNumberFormat.h"
#include "document/print/BrevantPrintInfo.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/web/DocAsset.h"
#include "document/web/CRSSFeeds.h"
#include "document/web/DocAssetManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/visitors/EffectsVisitor.h"
#include "model/visitors/RSSFeedVisitor.h"
#include "model/visitors/ResourceVisitor.h"
#include "platform/mfc/CObject.h"

namespace {

bool ShowsServicePagesInScheme(IDornelDoc* document)
{
    auto* site = dynamic_cast<DornelDoc*>(document);
    return site && site->GetKeyValues().m_bVwrSchemeMatch;
}

// The site's feeds, which live beside its page tree.
int WalkDocumentFeeds(IDornelDoc* document, RSSFeedVisitor& visitor)
{
    auto* site = dynamic_cast<DornelDoc*>(document);
    const CRSSFeeds* feeds = site ? site->GetRSSFeeds() : nullptr;
    return feeds ? feeds->Accept(visitor) : 0;
}

// The site's icon, each file of its resource list, then what each
// document asset refers to.
int ReportSiteResources(IDornelDoc* document, ResourceVisitor& visitor)
{
    auto* site = dynamic_cast<DornelDoc*>(document);
    if (!site)
        return 0;
    if (const ResourceOutputPair* icon = site->GetFavIcon())
        visitor.VisitResource(nullptr, icon->GetResource().get());
    if (const ResourceOutputPairList* list = site->GetSiteResources())
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            if (const ResourceOutputPair* pair = list->GetAt(i))
                visitor.VisitResource(nullptr, pair->GetResource().get());
    if (DocAssetManager* assets = DocAssetManager::Of(site)) {
        // Held: a report may reach code that changes the list.
        const std::vector<Kernel::CPtr<DocAsset>> held(assets->GetAssets().begin(), assets->GetAssets().end());
        for (const Kernel::CPtr<DocAsset>& asset : held)
            if (asset && asset->ReportResources(visitor))
                break;
    }
    return 0;
}

} // namespace

void RegisterDocumentClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(GalleryItem));
    GalleryItem::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(LogoGalleryItem));
    LogoGalleryItem::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(GalleryCategory));
    GalleryCategory::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(DornelDoc));
    CRuntimeClass::Register(RUNTIME_CLASS(OleObject));
    OleObject::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(DornelCntrItem));
    DornelCntrItem::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(DocSignature));
    CRuntimeClass::Register(RUNTIME_CLASS(PageNumberFormat));
    CRuntimeClass::Register(RUNTIME_CLASS(Chapter));
    Chapter::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(DornelDataSource));
    CRuntimeClass::Register(RUNTIME_CLASS(AutoCorrectTable));
    CRuntimeClass::Register(RUNTIME_CLASS(DocAsset));
    DocAsset::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(DNDocPrintInfo));
    DNDocPrintInfo::GetAttributeTable();
    CRuntimeClass::Register(RUNTIME_CLASS(BrevantPrintInfo));
    BrevantPrintInfo::GetAttributeTable();
    // Duplicates of site objects go the way a paste reads them.
    IObjectDuplicator::Install(&ClipboardObjectDuplicator::Instance());
    EffectsVisitor::InstallSchemeMatchQuery(&ShowsServicePagesInScheme);
    ResourceVisitor::SetDocumentReporter(&ReportSiteResources);
    RSSFeedVisitor::SetDocumentFeedsWalk(&WalkDocumentFeeds);
}
