/*
 * Builds the combined category and style lists by walking a document-side and an application-side
 * list in step by id and deciding, for each id, which side's entry is shown. The calls that take a
 * document resolve its sheet and forward to the overloads that take a sheet; those fetch both
 * sides, merge them, append to the caller's list and, if asked, sort and renumber what they
 * appended. Listing sub-categories or styles also fills the parent map that GetParentOf reads, so
 * an item has no parent there until such a listing has reached it.
 */
#include "ui/panels/ObStyleSheetMerge.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"

namespace {

using CategoryPtrs = QVector<Kernel::CPtr<ObStyleCategory>>;
using StylePtrs = QVector<Kernel::CPtr<ObStyle>>;

// The merge walks both sides in ascending id order; lists kept in display
// order are walked through sorted copies.
template <typename Items> Items ById(const Items& items)
{
    Items sorted = items;
    // Stable, so items sharing an id keep their relative order from the source list.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->GetId() < b->GetId(); });
    return sorted;
}

// The two sides in id order: each step gives the document's item, the
// application's, or both when their ids match.
template <typename Items, typename Visit> void Merge(const Items& documentSide, const Items& applicationSide, Visit visit)
{
    const Items d = ById(documentSide);
    const Items a = ById(applicationSide);
    qsizetype i = 0;
    qsizetype j = 0;
    // Document ids 2, 5 against application ids 2, 3 give the visits (2, 2), (none, 3), (5, none).
    // A match uses up one item from each side, so a second document item with id 2 would be
    // visited alone. The visitor never gets two nulls.
    while (i < d.size() || j < a.size()) {
        const bool haveD = i < d.size();
        const bool haveA = j < a.size();
        if (haveD && haveA && d[i]->GetId() == a[j]->GetId()) {
            visit(d[i].get(), a[j].get());
            ++i;
            // With the document side used up, the loop condition guarantees that an application
            // item is left, so a[j] is valid here.
            ++j;
        } else if (!haveD || (haveA && a[j]->GetId() < d[i]->GetId())) {
            visit(nullptr, a[j].get());
            ++j;
        } else {
            visit(d[i].get(), nullptr);
            ++i;
        }
    }
}

// Sorts and numbers only the entries at from and after. Orders 4, 1, 4 are put as 1, 4, 4 and
// renumbered 0, 1, 2, the two 4s staying in id order as the merge left them. The numbers are
// written into the listed items themselves, not into the entries, so they outlast the list.
template <typename Entries, typename Item> void SortAndNumber(Entries& list, qsizetype from, Item item)
{
    std::stable_sort(list.begin() + from, list.end(),
                     [&item](const auto& a, const auto& b) { return item(a)->GetOrder() < item(b)->GetOrder(); });
    int order = 0;
    // Numbering has to wait until the sort is finished, since the sort compares the same order
    // fields.
    for (qsizetype i = from; i < list.size(); ++i)
        item(list[i])->SetOrder(order++);
}

} // namespace

ObStyleSheet* ObStyleSheetMerge::GetApplicationSheet() const
{
    // This can still be null, so the listing methods test the result before using it.
    return m_pApplication ? m_pApplication : ObStyleSheet::GetApplicationSheet();
}

ObStyleSheet* ObStyleSheetMerge::GetDocumentSheet(DornelDoc* document)
{
    return document ? &document->GetObjectStyleSheet() : nullptr;
}

VCCryptoID ObStyleSheetMerge::GetParentOf(const VCCryptoID& item) const
{
    const auto found = m_parents.find(item);
    return found == m_parents.end() ? VCCryptoID() : found->second;
}

// A later listing under another category replaces the earlier parent. An item listed under its own
// id is left out, so climbing with GetParentOf cannot circle on it.
void ObStyleSheetMerge::Record(const VCCryptoID& item, const VCCryptoID& parent)
{
    if (!(item == parent))
        m_parents[item] = parent;
}

// The parent is null for top-level categories; nothing is recorded then, and a parent recorded
// earlier stays in the map.
void ObStyleSheetMerge::MergeCategories(ObStyleSheet* documentSheet, const CategoryPtrs& documentSide,
                                        const CategoryPtrs& applicationSide, CategoryList& list,
                                        const VCCryptoID* parent)
{
    ObStyleSheet* application = GetApplicationSheet();
    Merge(documentSide, applicationSide, [&](ObStyleCategory* d, ObStyleCategory* a) {
        CategoryEntry entry;
        if (d && a) {
            // An untouched or nameless copy in the document shows the
            // application's category.
            const bool own = d->IsEdited() && !d->GetName().IsEmpty();
            entry = own ? CategoryEntry{d->GetName(), Kernel::CPtr<ObStyleCategory>(d)}
                        : CategoryEntry{a->GetName(), Kernel::CPtr<ObStyleCategory>(a)};
        } else if (a) {
            // Hiding is tested only for ids the document side lacks; a document copy with the same
            // id keeps the category in the list.
            if (documentSheet && documentSheet->IsCategoryHidden(a->GetId()))
                return;
            entry = {a->GetName(), Kernel::CPtr<ObStyleCategory>(a)};
        } else {
            // The name stays empty if the category is not hidden or the application has none with
            // this id.
            CString name = d->GetName();
            // A nameless override of a hidden application category takes
            // that category's name.
            if (name.IsEmpty() && documentSheet && documentSheet->IsCategoryHidden(d->GetId()) && application)
                if (const ObStyleCategory* original = application->FindCategoryDeep(d->GetId()))
                    name = original->GetName();
            entry = {name, Kernel::CPtr<ObStyleCategory>(d)};
        }
        if (parent)
            Record(entry.category->GetId(), *parent);
        list.append(entry);
    });
}

void ObStyleSheetMerge::ListCategories(DornelDoc* document, CategoryList& list, bool sort)
{
    ListCategories(GetDocumentSheet(document), list, sort);
}

void ObStyleSheetMerge::ListSubCategories(const QVector<VCCryptoID>& path, DornelDoc* document, CategoryList& list,
                                          bool sort)
{
    ListSubCategories(path, GetDocumentSheet(document), list, sort);
}

void ObStyleSheetMerge::ListStyles(const QVector<VCCryptoID>& path, DornelDoc* document, StyleList& list, bool sort)
{
    ListStyles(path, GetDocumentSheet(document), list, sort);
}

void ObStyleSheetMerge::ListCategories(ObStyleSheet* documentSheet, CategoryList& list, bool sort)
{
    ObStyleSheet* application = GetApplicationSheet();
    // Entries the caller already had in the list lie before this index and keep their places and
    // numbers.
    const qsizetype from = list.size();
    MergeCategories(documentSheet, documentSheet ? documentSheet->GetCategories() : CategoryPtrs(),
                    application ? application->GetCategories() : CategoryPtrs(), list, nullptr);
    if (sort)
        SortAndNumber(list, from, [](const CategoryEntry& e) { return e.category.get(); });
}

void ObStyleSheetMerge::ListSubCategories(const QVector<VCCryptoID>& path, ObStyleSheet* documentSheet,
                                          CategoryList& list, bool sort)
{
    ObStyleSheet* application = GetApplicationSheet();
    // Unlike the other two listings, this one needs both sheets and adds nothing when either is
    // null.
    if (!documentSheet || !application || path.isEmpty())
        return;
    // The document's category is looked up by the whole path, the application's by its last id
    // alone. Either may be missing, and that side then merges as empty.
    const ObStyleCategory* documentCategory = documentSheet->FindCategoryByPath(path);
    const ObStyleCategory* applicationCategory = application->FindCategoryDeep(path.last());
    const qsizetype from = list.size();
    MergeCategories(documentSheet, documentCategory ? documentCategory->GetCategories() : CategoryPtrs(),
                    applicationCategory ? applicationCategory->GetCategories() : CategoryPtrs(), list,
                    &path.last());
    if (sort)
        SortAndNumber(list, from, [](const CategoryEntry& e) { return e.category.get(); });
}

void ObStyleSheetMerge::ListStyles(const QVector<VCCryptoID>& path, ObStyleSheet* documentSheet, StyleList& list,
                                   bool sort)
{
    if (path.isEmpty())
        return;
    ObStyleSheet* application = GetApplicationSheet();
    const ObStyleCategory* documentCategory = documentSheet ? documentSheet->FindCategoryByPath(path) : nullptr;
    ObStyleCategory* applicationCategory = application ? application->FindCategoryDeep(path.last()) : nullptr;
    // An application category not yet opened is read for the merge only.
    const bool loadedHere = applicationCategory && !applicationCategory->IsLoaded() && m_loader;
    // Only a category found unloaded is loaded here and released below; one that was already
    // loaded is left so.
    if (loadedHere) {
        m_loader(*applicationCategory, true);
        applicationCategory->SetLoaded(true);
    }
    const qsizetype from = list.size();
    const VCCryptoID& parent = path.last();
    Merge(documentCategory ? documentCategory->GetStyles() : StylePtrs(),
          applicationCategory ? applicationCategory->GetStyles() : StylePtrs(), [&](ObStyle* d, ObStyle* a) {
              // A document style wins whenever it exists, with no test for edits as there is for
              // categories. The sheet stored beside each style tells the caller which side it came
              // from.
              if (d) {
                  list.append({Kernel::CPtr<ObStyle>(d), documentSheet});
                  Record(d->GetId(), parent);
              } else if (!documentSheet || !documentSheet->IsStyleHidden(a->GetId())) {
                  list.append({Kernel::CPtr<ObStyle>(a), application});
                  Record(a->GetId(), parent);
              }
          });
    // The release must follow the merge, which reads the category's style list. The sort below
    // needs only the pointers held in the result list.
    if (loadedHere) {
        m_loader(*applicationCategory, false);
        applicationCategory->SetLoaded(false);
    }
    if (sort)
        SortAndNumber(list, from, [](const StyleEntry& e) { return e.style.get(); });
}
