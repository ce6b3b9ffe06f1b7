#pragma once

#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/merge/MergeArea.h"
#include "platform/kernel/ClonePtr.h"
#include "web/ecommerce/ECommArea.h"

template <typename Owner> class AttributeTable;

// A repeating e-commerce form: a repeating area laid out once per product
// record, with the provider fields and action record of its cart.
//
// Stored forms: docs/formats.md "E-commerce forms".
class ECommMergeForm : public MergeArea, public ECommArea
{
    DECLARE_SERIAL(ECommMergeForm)

public:
    static constexpr int kSchema = 2;
    enum : UINT
    {
        IdsDescription = 1947,
        IdsExportPrefix = 3236,
    };

    ECommMergeForm();
    // A repeating area of the document for the provider's cart, taking
    // over the manager.
    ECommMergeForm(IDornelDoc* document, int provider, ECommFormLayoutMgr* manager = nullptr);
    ~ECommMergeForm() override;

    const NameValueList& GetNameValueList() const override { return m_HiddenValues; }
    NameValueList& GetNameValueList() override { return m_HiddenValues; }
    void SetNameValueList(const NameValueList& values) override { m_HiddenValues.Assign(values); }
    const ECommActionInfo& GetECommActionInfo() const override { return m_ActionInfo; }
    ECommActionInfo& GetECommActionInfo() override { return m_ActionInfo; }
    const DrawObject* GetDrawObject() const override { return this; }
    DrawObject* GetDrawObject() override { return this; }
    const ECommFormLayoutMgr* GetLayoutMgr() const override { return m_pLayoutMgr.get(); }
    ECommFormLayoutMgr* GetLayoutMgr() override { return m_pLayoutMgr.get(); }
    [[nodiscard]] ECommFormLayoutMgr* SwapLayoutMgr(ECommFormLayoutMgr* manager) override;

    CString GetDescription() const override;
    int Accept(VisitorObject* visitor) override;
    // The area's state, its cart settings, fields and action record.
    void CopyFrom(const DrawObject* other) override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ECommMergeForm>& GetAttributeTable();

private:
    NameValueList m_HiddenValues;
    ECommActionInfo m_ActionInfo;
    Kernel::ClonePtr<ECommFormLayoutMgr> m_pLayoutMgr;
};
