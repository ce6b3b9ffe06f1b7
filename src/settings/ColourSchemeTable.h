#pragma once

#include <functional>
#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;
class ColourScheme;

// An ordered list of colour schemes that can travel inside archives. Every
// operation first makes sure the list is loaded (EnsureLoaded), so the
// application's table reads its file on first use. Changes are told to
// every open document as update hint 24 carrying a ColourSchemeHint.
class ColourSchemeTable : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ColourSchemeTable)

public:
    static constexpr int kHintSchemesChanged = 24;

    ColourSchemeTable();
    ~ColourSchemeTable() override;

    int GetCount();
    // Null outside the table.
    ColourScheme* GetAt(int index);
    // The first scheme of that name, ignoring case; -1 when none.
    int FindByName(const CString& name);
    ColourScheme* GetByName(const CString& name);

    // Appends a copy. Without keepResources the copy's background picture
    // becomes a stand-alone picture of the same data, so that the table
    // holds no document's resource.
    void Append(const ColourScheme& scheme, bool keepResources);
    void Replace(int index, const ColourScheme& scheme);
    void Remove(int index);
    void CopyFrom(ColourSchemeTable& other);
    void Clear();

    bool IsLoaded() const { return m_bLoaded; }

    using SchemeList = std::vector<Kernel::CPtr<ColourScheme>>;
    // The schemes in order; a table given its schemes is loaded.
    static const AttributeTable<ColourSchemeTable>& GetAttributeTable();
    // The key of the list in the property forms of both tables.
    static constexpr const char16_t* kSchemesKey = u"Schemes";

    void Serialize(CArchive& ar) override;
    // A table not loaded writes no property form (false). A read takes the
    // schemes that read and is false when one did not.
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    virtual void EnsureLoaded() {}
    void SetLoaded(bool loaded) { m_bLoaded = loaded; }
    std::vector<Kernel::CPtr<ColourScheme>>& Schemes() { return m_schemes; }
    const SchemeList& GetSchemes() const { return m_schemes; }
    void SetSchemes(SchemeList schemes);
    void Broadcast(ColourScheme* scheme, int kind, int index);
    // The property form of a kind of table: none for a table not loaded; a
    // read starts from no schemes and loads the table. Answers the rows'.
    bool ExchangeLoaded(PropertyExchange& ex, const std::function<bool()>& rows);

private:
    std::vector<Kernel::CPtr<ColourScheme>> m_schemes;
    bool m_bLoaded = false;
};

// The built-in scheme "Atlantis" (string 1809).
Kernel::CPtr<ColourScheme> MakeDefaultColourScheme();
