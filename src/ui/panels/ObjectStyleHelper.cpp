/*
 * Serves callers that want categories as name and id pairs, sorted style lists, or the id chain
 * leading to a category. The constructor sets up one merge object with an application sheet and a
 * loader for its styles, and the list methods all go through it. Chains from GetCategoryChain can
 * be passed on to the style and sub-category listings or to ResolveChain, the one method here that
 * may add to the document's sheet.
 */
#include "ui/panels/ObjectStyleHelper.h"

#include "document/DornelDoc.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "styles/AppObjectStyleSheet.h"

ObjectStyleHelper::ObjectStyleHelper(AppObjectStyleSheet* application)
    : m_pApplication(application ? application : &GetAppObjectStyleSheet())
{
    m_Merge.SetApplicationSheet(m_pApplication);
    AppObjectStyleSheet* sheet = m_pApplication;
    // The loader holds the sheet's pointer rather than the helper's, so the sheet must live as
    // long as the merge may call it.
    m_Merge.SetStyleLoader([sheet](ObStyleCategory& category, bool load) { sheet->LoadCategoryStyles(category, load); });
}

ObjectStyleHelper::~ObjectStyleHelper() = default;

ObStyleSheet* ObjectStyleHelper::GetDocumentSheet(DornelDoc* document)
{
    return document ? &document->GetObjectStyleSheet() : nullptr;
}

QVector<ObjectStyleHelper::Category> ObjectStyleHelper::Names(const ObStyleSheetMerge::CategoryList& list)
{
    QVector<Category> names;
    // The order of the merged list is kept, and entries without a category are skipped.
    for (const ObStyleSheetMerge::CategoryEntry& entry : list)
        if (entry.category)
            names.append({entry.name, entry.category->GetId()});
    return names;
}

QVector<ObjectStyleHelper::Category> ObjectStyleHelper::ListCategories(DornelDoc* document)
{
    return ListCategories(GetDocumentSheet(document));
}

QVector<ObjectStyleHelper::Category> ObjectStyleHelper::ListCategories(ObStyleSheet* documentSheet)
{
    ObStyleSheetMerge::CategoryList list;
    m_Merge.ListCategories(documentSheet, list, true);
    return Names(list);
}

bool ObjectStyleHelper::GetCategoryChain(ObStyleSheet* documentSheet, const VCCryptoID& category,
                                         QVector<VCCryptoID>& chain) const
{
    chain.clear();
    // The document's own path is preferred, and the application is asked only when the document
    // has none.
    if (documentSheet && documentSheet->GetCategoryPath(category, chain))
        return true;
    // Cleared again so that nothing a failed lookup left behind gets into the application's path.
    chain.clear();
    return m_pApplication->GetCategoryPath(category, chain);
}

ObStyleSheetMerge::StyleList ObjectStyleHelper::ListStyles(ObStyleSheet* documentSheet, const QVector<VCCryptoID>& chain)
{
    ObStyleSheetMerge::StyleList list;
    m_Merge.ListStyles(chain, documentSheet, list, true);
    return list;
}

QVector<ObjectStyleHelper::Category> ObjectStyleHelper::ListSubCategories(ObStyleSheet* documentSheet,
                                                                          const QVector<VCCryptoID>& chain)
{
    ObStyleSheetMerge::CategoryList list;
    // Without a document sheet the result is empty, even if the application has sub-categories
    // there.
    m_Merge.ListSubCategories(chain, documentSheet, list, true);
    return Names(list);
}

ObStyleCategory* ObjectStyleHelper::ResolveChain(ObStyleSheet* documentSheet, const QVector<VCCryptoID>& chain) const
{
    if (!documentSheet || chain.isEmpty())
        return nullptr;
    // Existing levels are returned as they are, so the sheet is only added to when the chain is
    // not found in it.
    if (ObStyleCategory* own = documentSheet->FindCategory(chain))
        return own;
    // The document's sheet makes the levels only the application has, read
    // against the registered application sheet.
    return documentSheet->EnsureCategoryPath(chain);
}
