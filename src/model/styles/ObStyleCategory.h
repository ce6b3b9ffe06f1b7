#pragma once

#include <QVector>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategoryParent.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CString.h"


// A named category of object styles, with sub-categories; shared through
// Kernel::CPtr. Known in the document and application sheets by its id.
class ObStyleCategory : public ObStyleCategoryParent, public Kernel::CRefCount
{
    DECLARE_SERIAL(ObStyleCategory)

public:
    // With an empty id and name. Loaded: the styles list holds the
    // category's styles (always so for a document's categories).
    explicit ObStyleCategory(bool loaded = true);
    ObStyleCategory(const CString& name, const VCCryptoID& id, bool loaded);
    ~ObStyleCategory() override;

    const VCCryptoID& GetId() const { return m_Id; }
    void SetId(const VCCryptoID& id) { m_Id = id; }
    const CString& GetName() const { return m_strName; }
    // Sets edited.
    void SetName(const CString& name);
    int GetOrder() const { return m_nOrder; }
    void SetOrder(int order) { m_nOrder = order; }
    bool IsEdited() const { return m_bEdited; }
    void SetEdited(bool edited) { m_bEdited = edited; }
    bool IsLoaded() const { return m_bLoaded; }
    void SetLoaded(bool loaded) { m_bLoaded = loaded; }

    // Appends the style when it has an id (null does nothing).
    void AddStyle(ObStyle* style);
    // Puts the style (when it has an id) at the index, or at the end.
    void InsertStyle(int index, ObStyle* style);
    // Removes the style with the same id; false when there is none.
    bool RemoveStyle(const ObStyle* style);
    // The index of the style with the id, or -1.
    int IndexOfStyle(const VCCryptoID& id) const;
    // Over the loaded styles only.
    ObStyle* FindStyleHere(const VCCryptoID& id) const;
    bool ContainsStyle(const VCCryptoID& id) const { return FindStyleHere(id) != nullptr; }
    // The styles of this category and below it, depth first (the
    // category's own before its sub-categories'): the one at the position
    // (from 0), which moves on past it; null after the last.
    ObStyle* GetNextStyle(int& position) const;
    int GetStyleCount() const { return static_cast<int>(m_Styles.size()); }
    ObStyle* GetStyle(int index) const;
    const QVector<ObStylePtr>& GetStyles() const { return m_Styles; }

    static const AttributeTable<ObStyleCategory>& GetAttributeTable();
    // Schema 4. The styles are in the record only for a document's archive
    // (only the edited or used ones are written).
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // The id at its place in the archive: a double word in schema 1.
    void SerializeId(CArchive& ar, int schema);
    void SerializeStyles(CArchive& ar, int schema);

    int m_nOrder = -1;
    VCCryptoID m_Id;
    CString m_strName;
    QVector<ObStylePtr> m_Styles;
    bool m_bEdited = false;
    bool m_bLoaded;
};

using ObStyleCategoryPtr = Kernel::CPtr<ObStyleCategory>;
