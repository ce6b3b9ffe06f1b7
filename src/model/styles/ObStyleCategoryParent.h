#pragma once

#include <QVector>

#include "platform/common/VCCryptoID.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/kernel/CPtr.h"

template <typename Owner> class AttributeTable;
class ObStyle;
class ObStyleCategory;
class ObStyleSheet;

// A level of the object-style category tree: its child categories, shared
// through Kernel::CPtr. Base of the categories and of the sheets.
class ObStyleCategoryParent : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ObStyleCategoryParent)

public:
    using CategoryList = QVector<Kernel::CPtr<ObStyleCategory>>;

    ObStyleCategoryParent();
    ObStyleCategoryParent(const ObStyleCategoryParent&) = delete;
    ObStyleCategoryParent& operator=(const ObStyleCategoryParent&) = delete;
    ~ObStyleCategoryParent() override;

    // Appends the category (null does nothing).
    void AddCategory(ObStyleCategory* category);
    // Puts the category at the index, or at the end.
    void InsertCategory(int index, ObStyleCategory* category);
    // The index of the direct child with the id, or -1.
    int IndexOf(const VCCryptoID& id) const;
    // The level that holds the category (this one or one below), or null.
    ObStyleCategoryParent* FindParentOf(const ObStyleCategory* category);
    // Removes the child with the category's id; false when there is none,
    // or, without force, when the child still has styles or sub-categories.
    bool RemoveCategory(ObStyleCategory* category, bool force);
    // The direct child with the id, or null.
    ObStyleCategory* FindCategory(const VCCryptoID& id) const;
    // The direct child with the id, else the first match depth-first.
    ObStyleCategory* FindCategoryDeep(const VCCryptoID& id) const;
    // Follows the ids down, one level per id; null when a level is
    // missing. The parent of the last category found goes to parent.
    ObStyleCategory* FindCategoryByPath(const QVector<VCCryptoID>& path,
                                        const ObStyleCategoryParent** parent = nullptr) const;
    // The category holding the style, then its ancestors below this level,
    // appended to path (innermost first); false when not found.
    bool FindStyleCategory(const VCCryptoID& styleId, QVector<VCCryptoID>& path) const;
    // The category, then its ancestors below this level (innermost first).
    bool BuildCategoryPath(const VCCryptoID& categoryId, QVector<VCCryptoID>& path) const;
    // Levels of categories below this one: 0 when it holds none.
    int LevelsBelow() const;
    // Whether the category, with the categories it holds, put into holder
    // (the sheet or a category of it) nests no deeper than a file holds.
    static bool NestingFits(ObStyleSheet& sheet, ObStyleCategoryParent& holder, const ObStyleCategory& category);
    // The style with the id in a loaded category below, depth-first.
    ObStyle* FindStyle(const VCCryptoID& styleId) const;
    // Clears the used flag of every style below.
    void ClearUsedFlags();
    // Gives the destination every category of this subtree it lacks (same
    // id, empty name, hidden in the destination sheet as the application's
    // own), except categories the destination sheet hides.
    void MergeCategories(ObStyleCategoryParent& destination, ObStyleSheet& destinationSheet) const;

    int GetCategoryCount() const { return static_cast<int>(m_Children.size()); }
    ObStyleCategory* GetCategory(int index) const;
    const CategoryList& GetCategories() const { return m_Children; }

    static const AttributeTable<ObStyleCategoryParent>& GetAttributeTable();
    // Schema 1: the count, then each child's own record.
    void Serialize(CArchive& ar) override;
    // One "category" child element per child, after sorting the children
    // by order; each kind's keys follow.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // Puts the category in place of a direct child with its id, else
    // appends it.
    void ReplaceOrAppend(ObStyleCategory* category);
    // The children at their place in the archive, each read whole.
    void SerializeChildren(CArchive& ar);

    CategoryList m_Children;
};
