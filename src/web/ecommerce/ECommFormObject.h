#pragma once

#include "model/links/ECommActionInfo.h"
#include "platform/kernel/ClonePtr.h"
#include "web/ecommerce/ECommArea.h"
#include "web/forms/WebFormObject.h"

template <typename Owner> class AttributeTable;

// An e-commerce form: a web form whose action, target and provider fields
// come from the site's e-commerce settings each time the page is
// published, until the user converts it into a plain form.
//
// Stored forms: docs/formats.md "E-commerce forms".
class ECommFormObject : public WebFormObject, public ECommArea
{
    DECLARE_SERIAL(ECommFormObject)

public:
    static constexpr int kSchema = 2;

    ECommFormObject();
    // Takes over the manager.
    explicit ECommFormObject(ECommFormLayoutMgr* manager);
    ~ECommFormObject() override;

    bool GetTreatAsForm() const { return m_bTreatAsForm; }
    void SetTreatAsForm(bool treatAsForm) { m_bTreatAsForm = treatAsForm; }

    // Fills the form from the site's settings unless it was converted into
    // a plain form.
    void ApplyECommSettings(bool ignoreSandbox) override;
    const ECommActionInfo* FindECommAction() const override { return &m_ActionInfo; }

    const NameValueList& GetNameValueList() const override { return GetHiddenValues(); }
    NameValueList& GetNameValueList() override { return GetHiddenValues(); }
    void SetNameValueList(const NameValueList& values) override { SetHiddenValues(values); }
    const ECommActionInfo& GetECommActionInfo() const override { return m_ActionInfo; }
    ECommActionInfo& GetECommActionInfo() override { return m_ActionInfo; }
    const DrawObject* GetDrawObject() const override { return this; }
    DrawObject* GetDrawObject() override { return this; }
    const ECommFormLayoutMgr* GetLayoutMgr() const override { return m_pLayoutMgr.get(); }
    ECommFormLayoutMgr* GetLayoutMgr() override { return m_pLayoutMgr.get(); }
    [[nodiscard]] ECommFormLayoutMgr* SwapLayoutMgr(ECommFormLayoutMgr* manager) override;

    int Accept(VisitorObject* visitor) override;
    void CopyFrom(const DrawObject* other) override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<ECommFormObject>& GetAttributeTable();

private:
    bool m_bTreatAsForm = false;
    ECommActionInfo m_ActionInfo;
    Kernel::ClonePtr<ECommFormLayoutMgr> m_pLayoutMgr;
};
