#pragma once

#include <memory>
#include <vector>

#include "web/ecommerce/paypal/PaypalButtonFields.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"

class Hyperlink;
class PaypalButtonWizEncrypted;
class PaypalButtonWizExtraInfo;
class PaypalButtonWizFragment;
class PaypalButtonWizImage;
class PaypalButtonWizLayout;
class PaypalButtonWizOptions;
class PaypalButtonWizDesc;
class PaypalButtonWizItem;
class PaypalButtonWizItemMerge;
class PaypalButtonWizPaymentPages;
class PaypalButtonWizQuantity;
class PaypalButtonWizStart;
class PaypalButtonWizSubscription;

// The PayPal provider of the button wizard: its pages in wizard order for
// each kind and mode, the loads before and the builds after Finish. The
// pages edit one PaypalButtonFields, which writes PayPal's fields.
class PaypalButtonWizard : public ECommButtonWizard
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 7610,
        IDS_REFORMAT = 6791,
        HELP_TOPIC = 317,
    };
    // The pages' dialog numbers, which their Back and Next answer.
    enum Page : UINT
    {
        StartPage = 20352,
        ImagePage = 20075,
        ItemPage = 20345,
        DescriptionPage = 20074,
        OptionsPage = 20082,
        QuantityPage = 20351,
        ExtraInfoPage = 20343,
        PaymentPage = 20350,
        SubscriptionPage = 20353,
        EncryptedPage = 20342,
        MergeItemPage = 20346,
        LayoutPage = 20077,
        FragmentPage = 20344,
    };

    PaypalButtonWizard(DornelDoc* document, DrawObject* container, bool linkOnly, bool databaseItem,
                       bool repeating = false, QWidget* parent = nullptr);
    ~PaypalButtonWizard() override;

    INT_PTR DoModal() override;

    // The kind the sheet works on: 17 for a database record.
    int GetKind() const;
    PaypalButtonFields& GetFields() { return m_Fields; }
    const PaypalButtonFields& GetFields() const { return m_Fields; }
    // What the pages keep for the next run of any PayPal wizard.
    static PaypalButtonFields& Remembered();

    bool IsDatabaseKind() const override;
    bool IsMergeFormKind() const override;
    bool IsButtonKind() const override;
    bool IsFormKind() const override;
    int GetCurrentItem() const override { return 0; }
    bool CanShowItemName() const override;
    bool CanShowPrice() const override;
    int GetProvider() const override { return 1; }
    bool HasNoTextButton() const override;

    // The pages of the kind's sequence that this wizard has, in order.
    std::vector<UINT> GetSequence() const;
    // The neighbours of a page in the sequence; 0 at either end.
    UINT GetNextPage(UINT page) const;
    UINT GetPreviousPage(UINT page) const;
    // Back, Next and Finish for a page becoming active.
    void SetButtonsFor(UINT page);

    void LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action) override;
    void LoadFromLinkObject(DrawObject& object);
    void LoadFromForm(ECommFormObject& form) override;
    void LoadFromMergeForm(ECommMergeForm& form) override;
    void LoadFromButton(const ObjectLocation& location) override;
    void LoadFromRecord(const NameValueList& record) override;

    void SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const override;
    void SaveToRecord(NameValueList& record) const override;
    DrawObject* CreateObject() override;
    void UpdateForm(CmdTransaction& transaction) override;
    void UpdateMergeForm(CmdTransaction& transaction) override;
    DrawObject* UpdateButton(CmdTransaction& transaction) override;
    // A link's button rebuilt (or the link applied to the edited object);
    // without a transaction the object is changed directly.
    DrawObject* UpdateLinkObject(CmdTransaction* transaction);

    PaypalButtonWizStart& GetStartPage() const { return *m_pStart; }
    PaypalButtonWizImage& GetImagePage() const { return *m_pImage; }
    PaypalButtonWizLayout& GetLayoutPage() const { return *m_pLayout; }
    PaypalButtonWizItemMerge& GetMergeItemPage() const { return *m_pMergeItem; }
    PaypalButtonWizOptions& GetOptionsPage() const { return *m_pOptions; }
    PaypalButtonWizItem& GetItemPage() const { return *m_pItem; }
    PaypalButtonWizDesc& GetDescPage() const { return *m_pDesc; }
    PaypalButtonWizQuantity& GetQuantityPage() const { return *m_pQuantity; }
    PaypalButtonWizExtraInfo& GetExtraInfoPage() const { return *m_pExtraInfo; }
    PaypalButtonWizPaymentPages& GetPaymentPage() const { return *m_pPayment; }
    PaypalButtonWizSubscription& GetSubscriptionPage() const { return *m_pSubscription; }
    PaypalButtonWizEncrypted& GetEncryptedPage() const { return *m_pEncrypted; }
    PaypalButtonWizFragment& GetFragmentPage() const { return *m_pFragment; }

private:
    bool HasPage(UINT page) const;
    CPropertyPage* PageOf(UINT page) const;

    PaypalButtonFields m_Fields;

    std::unique_ptr<PaypalButtonWizStart> m_pStart;
    std::unique_ptr<PaypalButtonWizImage> m_pImage;
    std::unique_ptr<PaypalButtonWizLayout> m_pLayout;
    std::unique_ptr<PaypalButtonWizItemMerge> m_pMergeItem;
    std::unique_ptr<PaypalButtonWizOptions> m_pOptions;
    std::unique_ptr<PaypalButtonWizItem> m_pItem;
    std::unique_ptr<PaypalButtonWizDesc> m_pDesc;
    std::unique_ptr<PaypalButtonWizQuantity> m_pQuantity;
    std::unique_ptr<PaypalButtonWizExtraInfo> m_pExtraInfo;
    std::unique_ptr<PaypalButtonWizPaymentPages> m_pPayment;
    std::unique_ptr<PaypalButtonWizSubscription> m_pSubscription;
    std::unique_ptr<PaypalButtonWizEncrypted> m_pEncrypted;
    std::unique_ptr<PaypalButtonWizFragment> m_pFragment;
    DrawObject* m_pLinkObject = nullptr;
};
