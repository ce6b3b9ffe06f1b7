#pragma once

#include <QVector>

#include <functional>
#include <map>

#include "platform/common/VCCryptoID.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"

class DornelDoc;
class ObStyle;
class ObStyleCategory;
class ObStyleSheet;

// The object styles as the studio shows them: the application's sheet and
// the document's merged into one list, a document entry standing in for
// the application entry with the same id, application entries the document
// hides left out. It remembers, for each item listed, the category it was
// listed under.
class ObStyleSheetMerge
{
public:
    struct CategoryEntry
    {
        CString name;
        Kernel::CPtr<ObStyleCategory> category;
    };
    struct StyleEntry
    {
        Kernel::CPtr<ObStyle> style;
        // The sheet that owns the style: the document's or the application's.
        ObStyleSheet* sheet = nullptr;
    };
    using CategoryList = QVector<CategoryEntry>;
    using StyleList = QVector<StyleEntry>;
    // Brings an application category's styles into memory (load true) and
    // lets them go again (load false); the application sheet's storage.
    using StyleLoader = std::function<void(ObStyleCategory& category, bool load)>;

    // Each appends to the list. Sorting orders by the items' order fields
    // (stably) and numbers them 0, 1, 2... in that order.
    void ListCategories(DornelDoc* document, CategoryList& list, bool sort);
    // The path names the category, outermost first; it holds at least one id.
    void ListSubCategories(const QVector<VCCryptoID>& path, DornelDoc* document, CategoryList& list, bool sort);
    void ListStyles(const QVector<VCCryptoID>& path, DornelDoc* document, StyleList& list, bool sort);
    // The same with the document's sheet given (null for none).
    void ListCategories(ObStyleSheet* documentSheet, CategoryList& list, bool sort);
    void ListSubCategories(const QVector<VCCryptoID>& path, ObStyleSheet* documentSheet, CategoryList& list,
                           bool sort);
    void ListStyles(const QVector<VCCryptoID>& path, ObStyleSheet* documentSheet, StyleList& list, bool sort);

    // The category an item was listed under; a null id for an item never
    // listed under another.
    VCCryptoID GetParentOf(const VCCryptoID& item) const;

    // Which sheet is the application's: the registered one unless set
    // (tests and the object-styles dialogs give their own).
    void SetApplicationSheet(ObStyleSheet* sheet) { m_pApplication = sheet; }
    void SetStyleLoader(StyleLoader loader) { m_loader = std::move(loader); }

private:
    ObStyleSheet* GetApplicationSheet() const;
    static ObStyleSheet* GetDocumentSheet(DornelDoc* document);
    void MergeCategories(ObStyleSheet* documentSheet, const QVector<Kernel::CPtr<ObStyleCategory>>& documentSide,
                         const QVector<Kernel::CPtr<ObStyleCategory>>& applicationSide, CategoryList& list,
                         const VCCryptoID* parent);
    void Record(const VCCryptoID& item, const VCCryptoID& parent);

    std::map<VCCryptoID, VCCryptoID> m_parents;
    ObStyleSheet* m_pApplication = nullptr;
    StyleLoader m_loader;
};
