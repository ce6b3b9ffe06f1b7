// Adds this library's run-time classes to the by-name registry. Static
// libraries drop object files nothing references, so registration is an
// explicit call that main and every test's main make.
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
#include "document/print/DNDocPrintInfo.h"
#include "document/web/DocAsset.h"
#include "model/visitors/EffectsVisitor.h"
#include "platform/mfc/CObject.h"

namespace {

bool ShowsServicePagesInScheme(IDornelDoc* document)
{
    auto* site = dynamic_cast<DornelDoc*>(document);
    return site && site->GetKeyValues().m_bVwrSchemeMatch;
}

} // namespace

void RegisterDocumentClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(GalleryItem));
    CRuntimeClass::Register(RUNTIME_CLASS(LogoGalleryItem));
    CRuntimeClass::Register(RUNTIME_CLASS(GalleryCategory));
    CRuntimeClass::Register(RUNTIME_CLASS(DornelDoc));
    CRuntimeClass::Register(RUNTIME_CLASS(OleObject));
    CRuntimeClass::Register(RUNTIME_CLASS(DornelCntrItem));
    CRuntimeClass::Register(RUNTIME_CLASS(DocSignature));
    CRuntimeClass::Register(RUNTIME_CLASS(PageNumberFormat));
    CRuntimeClass::Register(RUNTIME_CLASS(DornelDataSource));
    CRuntimeClass::Register(RUNTIME_CLASS(AutoCorrectTable));
    CRuntimeClass::Register(RUNTIME_CLASS(DocAsset));
    CRuntimeClass::Register(RUNTIME_CLASS(DNDocPrintInfo));
    DNDocPrintInfo::GetAttributeTable();
    // Duplicates of site objects go the way a paste reads them.
    IObjectDuplicator::Install(&ClipboardObjectDuplicator::Instance());
    EffectsVisitor::InstallSchemeMatchQuery(&ShowsServicePagesInScheme);
}
