#pragma once

#include <set>

#include <QVector>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategoryParent.h"

class ObStyleCategory;

// The root of a tree of object-style categories. Each document owns one;
// the application owns one more, whose categories and styles every
// document offers. A document sheet records which of the application's
// styles and categories it hides: those the user deleted in the document
// and those it holds its own copy of.
class ObStyleSheet : public ObStyleCategoryParent
{
    DECLARE_SERIAL(ObStyleSheet)

public:
    explicit ObStyleSheet(bool application = false);
    ~ObStyleSheet() override;

    bool IsApplicationSheet() const { return m_bApplication; }

    // The application-wide sheet that document sheets are read against;
    // null when there is none. The application sheet registers itself.
    static ObStyleSheet* GetApplicationSheet();
    static void SetApplicationSheet(ObStyleSheet* sheet);

    // A fresh id for a new style or category.
    VCCryptoID NewId() const { return VCCryptoID::GenerateId(); }

    void HideStyle(const VCCryptoID& id) { m_HiddenStyles.insert(id); }
    void UnhideStyle(const VCCryptoID& id) { m_HiddenStyles.erase(id); }
    bool IsStyleHidden(const VCCryptoID& id) const { return m_HiddenStyles.contains(id); }
    void HideCategory(const VCCryptoID& id) { m_HiddenCategories.insert(id); }
    void UnhideCategory(const VCCryptoID& id) { m_HiddenCategories.erase(id); }
    bool IsCategoryHidden(const VCCryptoID& id) const { return m_HiddenCategories.contains(id); }
    // In ascending id order.
    QVector<VCCryptoID> GetHiddenStyles() const;
    QVector<VCCryptoID> GetHiddenCategories() const;

    // The path from a top-level category down to the category holding the
    // style (or to the category itself); false when the id is not found.
    bool GetStylePath(const VCCryptoID& styleId, QVector<VCCryptoID>& path) const;
    bool GetCategoryPath(const VCCryptoID& categoryId, QVector<VCCryptoID>& path) const;

    // The category at the end of the path, or null; an empty path is the
    // sheet itself, which is not a category: null too.
    ObStyleCategory* FindCategory(const QVector<VCCryptoID>& path) const { return FindCategoryByPath(path); }
    using ObStyleCategoryParent::FindCategory;

    // The default category; created (along the application's path to it,
    // else as a top-level "(Default)") only when create is set.
    ObStyleCategory* GetDefaultCategory(bool create);
    // Walks the path here and in the application sheet; creates here each
    // category only the application has (its name, id and order; hidden
    // as the application's). Null when a level exists on neither side.
    ObStyleCategory* EnsureCategoryPath(const QVector<VCCryptoID>& path);
    // As EnsureCategoryPath, then merges the application category's
    // sub-categories below the one ensured.
    ObStyleCategory* EnsureCategoryPathWithSubtree(const QVector<VCCryptoID>& path);
    // A copy of the style in the path's category (the one already there
    // when the category holds the id), hidden as the application's.
    ObStylePtr ImportStyle(const QVector<VCCryptoID>& path, const ObStyle& style);
    // The style to use for a style that came with pasted objects: an equal
    // style of this sheet, of the application sheet (imported here), or of
    // the default category; null when none is equal.
    ObStylePtr ResolveStyle(const ObStyle& style);
    // As ResolveStyle, but nothing joins this sheet: an equal style of the
    // application's comes back as a copy (its id, not yet here) that the
    // caller adds along with the objects using it. One whose id this sheet
    // already holds is not taken from the application.
    ObStylePtr ResolveStyleWithoutImport(const ObStyle& style) const;
    // The application's style equal to `style`, and the path of its
    // category there, when this sheet holds no style of that id.
    const ObStyle* FindStyleToImport(const ObStyle& style, QVector<VCCryptoID>& path) const;
    // A copy of an application style, as it comes into a document.
    static ObStylePtr MakeImportedCopy(const ObStyle& style);

    static const AttributeTable<ObStyleSheet>& GetAttributeTable();
    // Schema 2: the tree, the hidden categories, the hidden styles.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // The hidden styles worth writing: those whose style is not in this
    // sheet, or is edited or used.
    QVector<VCCryptoID> HiddenStylesToWrite() const;
    // The hidden ids at their place in the archive.
    void SerializeHidden(CArchive& ar, int schema);

    bool m_bApplication;
    std::set<VCCryptoID> m_HiddenStyles;
    std::set<VCCryptoID> m_HiddenCategories;
};
