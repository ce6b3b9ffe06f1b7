#pragma once

#include <vector>

#include "platform/common/VCObject.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class ObjectStyle;
class PropertyExchange;
template <typename Owner> class AttributeTable;

// The older style sheet of documents of format versions 11 to 14: a flat
// list of styles and the names of their categories. The document reader
// reads one to reach the data after it and drops it.
class ObjectStyleSheet : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(ObjectStyleSheet)

public:
    using Styles = std::vector<Kernel::ClonePtr<ObjectStyle>>;
    using Categories = std::vector<CString>;

    ObjectStyleSheet();
    ObjectStyleSheet(const ObjectStyleSheet& other);
    ObjectStyleSheet& operator=(const ObjectStyleSheet& other);
    ~ObjectStyleSheet() override;

    bool IsEqual(const ObjectStyleSheet& other) const;

    // Reading passes the category names through the translation hook.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ObjectStyleSheet>& GetAttributeTable();

    bool m_bReadOnly = false;
    Styles m_Styles;
    Categories m_Categories;

private:
    void TranslateCategories();
};
