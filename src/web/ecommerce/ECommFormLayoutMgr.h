#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

// What arranges the generated objects of an e-commerce form or repeating
// form. The kinds differ only in how they place the items; each names
// itself and the labels and pictures it offers for the wizard's list. A
// form owns its manager, and only ReformatAfterMerge is stored with it.
//
// Stored forms: docs/formats.md "E-commerce layout managers".
class ECommFormLayoutMgr : public VCObject, public PropertyExchangeHandler
{
    DECLARE_DYNAMIC(ECommFormLayoutMgr)

public:
    static constexpr int kSchema = 2;

    // What a kind offers on a form.
    enum Capability : unsigned
    {
        OffersPicture = 1u << 0,
        OffersShortDescription = 1u << 1,
        OffersLongDescription = 1u << 2,
        OffersItemLabel = 1u << 3,
        OffersPriceLabel = 1u << 4,
        OffersQuantityLabel = 1u << 5,
    };

    ~ECommFormLayoutMgr() override;

    bool GetReformatAfterMerge() const { return m_bReformatAfterMerge; }
    void SetReformatAfterMerge(bool reformat) { m_bReformatAfterMerge = reformat; }

    // A manager of the same kind with the same settings.
    ECommFormLayoutMgr* Clone() const;
    void CopyFrom(const ECommFormLayoutMgr& other);
    // The same kind with the same settings.
    bool IsEqual(const ECommFormLayoutMgr& other) const;

    // The name in the wizard's list; empty for a kind the list leaves out.
    virtual CString GetName() const = 0;
    // The picture resource of the list entry; 0 for none.
    virtual unsigned GetIconId() const = 0;
    virtual unsigned GetCapabilities() const = 0;
    bool Offers(Capability capability) const { return (GetCapabilities() & capability) != 0; }

    // Every kind's own part is its schema alone, written here before the
    // shared part.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ECommFormLayoutMgr>& GetAttributeTable();

protected:
    ECommFormLayoutMgr();

private:
    bool m_bReformatAfterMerge = false;
};
