#pragma once

#include <array>
#include <memory>

#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"

class RomanButtonWizDesc;
class RomanButtonWizExtra;
class RomanButtonWizImage;
class RomanButtonWizItem;
class RomanButtonWizItemMerge;
class RomanButtonWizLayout;
class RomanButtonWizOptions;
class RomanButtonWizQuantity;
class RomanButtonWizSearch;
class RomanButtonWizShipping;
class RomanButtonWizStart;

// The RomanCart provider of the button wizard: the start and button image
// pages, then the item, description, options, quantity and shipping pages once per item
// in use, up to 100 items, the extra information and form layout pages, or
// the search or database item pages of their kinds; the loads before and
// the builds after Finish. The pages edit one
// RomanButtonFields, which writes RomanCart's fields.
class RomanButtonWizard : public ECommButtonWizard
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 7713,
        HELP_TOPIC = 318,
    };
    // The pages' dialog numbers, which their Back and Next answer.
    enum Page : UINT
    {
        StartPage = 20425,
        ImagePage = 20075,
        ItemPage = 20420,
        DescriptionPage = 20074,
        OptionsPage = 20082,
        QuantityPage = 20422,
        ShippingPage = 20424,
        SearchPage = 20423,
        LayoutPage = 20077,
        MergeItemPage = 20421,
        ExtraPage = 20419,
    };

    // What the pages keep for as long as the program runs, to prefill the
    // next item or the next wizard.
    struct Memory
    {
        bool useDefaultStoreId = true;
        int kind = 0;
        RomanItem item = Initial();
        CString priceBreakSetName;
        CString shippingSetName;
        std::array<int, 5> columnWidths{70, 50, 50, 100, 50};
        std::array<CString, 4> shippingPrices;

        static RomanItem Initial()
        {
            RomanItem item;
            item.m_bInitiallySelected = true;
            return item;
        }
    };
    static Memory& Remembered();

    RomanButtonWizard(DornelDoc* document, DrawObject* container, bool linkOnly, bool databaseItem,
                      bool repeating = false, QWidget* parent = nullptr);
    ~RomanButtonWizard() override;

    INT_PTR DoModal() override;

    // 7 for a database record, otherwise the start page's kind.
    int GetButtonKind() const { return m_Fields.GetKind(); }
    RomanButtonFields& GetFields() { return m_Fields; }
    const RomanButtonFields& GetFields() const { return m_Fields; }
    RomanItem& GetItem() { return m_Fields.m_Items.Grow(m_nCurrentItem); }
    // The site's store id and Advanced Tax setting.
    int GetSiteStoreId() const;
    bool IsAdvancedTax() const;

    bool IsDatabaseKind() const override;
    bool IsMergeFormKind() const override;
    bool IsButtonKind() const override;
    bool IsFormKind() const override;
    int GetCurrentItem() const override { return m_nCurrentItem; }
    bool CanShowItemName() const override { return true; }
    bool CanShowPrice() const override { return true; }
    int GetProvider() const override { return 2; }
    bool HasNoTextButton() const override;

    // Stepping through the items.
    bool AdvanceItem();
    bool PreviousItem();
    bool CanAdvanceItem() const;
    // Where AdvanceItem would move, the current item in use or not; -1
    // when it would not.
    int NextItemIndex(bool currentInUse) const;

    // Loads before the run; each but the first makes it an edit.
    void LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action) override;
    void LoadFromLinkDialog(const NameValueList& values, const ECommActionInfo& action);
    void LoadFromLinkObject(DrawObject& object);
    void LoadFromForm(ECommFormObject& form) override;
    void LoadFromMergeForm(ECommMergeForm& form) override;
    void LoadFromButton(const ObjectLocation& location) override;
    void LoadFromRecord(const NameValueList& record) override;

    void SaveToLinkAction(NameValueList& values, ECommActionInfo& action) const override;
    void WriteLinkParameters(NameValueList& values, ECommActionInfo& action) const;
    void SaveToRecord(NameValueList& record) const override;
    DrawObject* CreateObject() override;
    void UpdateForm(CmdTransaction& transaction) override;
    void UpdateMergeForm(CmdTransaction& transaction) override;
    DrawObject* UpdateButton(CmdTransaction& transaction) override;
    DrawObject* UpdateLinkObject(CmdTransaction* transaction);

    RomanButtonWizStart& GetStartPage() const { return *m_pStart; }
    RomanButtonWizItem& GetItemPage() const { return *m_pItem; }
    RomanButtonWizQuantity& GetQuantityPage() const { return *m_pQuantity; }
    RomanButtonWizShipping& GetShippingPage() const { return *m_pShipping; }
    RomanButtonWizImage& GetImagePage() const { return *m_pImage; }
    RomanButtonWizDesc& GetDescPage() const { return *m_pDesc; }
    RomanButtonWizOptions& GetOptionsPage() const { return *m_pOptions; }
    RomanButtonWizSearch& GetSearchPage() const { return *m_pSearch; }
    RomanButtonWizLayout& GetLayoutPage() const { return *m_pLayout; }
    RomanButtonWizItemMerge& GetMergeItemPage() const { return *m_pMergeItem; }
    RomanButtonWizExtra& GetExtraPage() const { return *m_pExtra; }

private:
    RomanButtonFields m_Fields;
    int m_nCurrentItem = 0;
    std::unique_ptr<RomanButtonWizStart> m_pStart;
    std::unique_ptr<RomanButtonWizItem> m_pItem;
    std::unique_ptr<RomanButtonWizQuantity> m_pQuantity;
    std::unique_ptr<RomanButtonWizShipping> m_pShipping;
    std::unique_ptr<RomanButtonWizImage> m_pImage;
    std::unique_ptr<RomanButtonWizDesc> m_pDesc;
    std::unique_ptr<RomanButtonWizOptions> m_pOptions;
    std::unique_ptr<RomanButtonWizSearch> m_pSearch;
    std::unique_ptr<RomanButtonWizLayout> m_pLayout;
    std::unique_ptr<RomanButtonWizItemMerge> m_pMergeItem;
    std::unique_ptr<RomanButtonWizExtra> m_pExtra;
    DrawObject* m_pLinkObject = nullptr;
};
