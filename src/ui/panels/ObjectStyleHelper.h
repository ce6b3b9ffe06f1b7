#pragma once

#include <QVector>

#include "platform/common/VCCryptoID.h"
#include "platform/mfc/CString.h"
#include "ui/panels/ObStyleSheetMerge.h"

class AppObjectStyleSheet;
class DornelDoc;
class ObStyleSheet;

// What the studio's object-style views read of the style sheets: the
// document's categories merged with the application's (whose styles are
// read from their files while a category is listed), a category's chain
// of ids from the top, its styles and its sub-categories.
class ObjectStyleHelper
{
public:
    struct Category
    {
        CString name;
        VCCryptoID id;
    };

    // The application's sheet when none is given.
    explicit ObjectStyleHelper(AppObjectStyleSheet* application = nullptr);
    virtual ~ObjectStyleHelper();

    // The top-level categories in the sheets' order.
    QVector<Category> ListCategories(DornelDoc* document);
    QVector<Category> ListCategories(ObStyleSheet* documentSheet);
    // The ids from a top-level category down to the category; the
    // document's tree first, then the application's. False when neither
    // holds it.
    bool GetCategoryChain(ObStyleSheet* documentSheet, const VCCryptoID& category, QVector<VCCryptoID>& chain) const;
    ObStyleSheetMerge::StyleList ListStyles(ObStyleSheet* documentSheet, const QVector<VCCryptoID>& chain);
    QVector<Category> ListSubCategories(ObStyleSheet* documentSheet, const QVector<VCCryptoID>& chain);
    // The category the chain names in the document's sheet, made there
    // from the registered application sheet where only it has the levels;
    // null when neither has it.
    ObStyleCategory* ResolveChain(ObStyleSheet* documentSheet, const QVector<VCCryptoID>& chain) const;

    static ObStyleSheet* GetDocumentSheet(DornelDoc* document);

private:
    static QVector<Category> Names(const ObStyleSheetMerge::CategoryList& list);

    AppObjectStyleSheet* m_pApplication;
    ObStyleSheetMerge m_Merge;
};
