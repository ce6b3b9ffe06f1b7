#pragma once

#include <memory>

#include "web/ecommerce/mals/MalsButtonFields.h"
#include "web/ecommerce/ui/ECommButtonWizard.h"

class MalsButtonWizDesc;
class MalsButtonWizExtra;
class MalsButtonWizImage;
class MalsButtonWizItem;
class MalsButtonWizItemMerge;
class MalsButtonWizLayout;
class MalsButtonWizOptions;
class MalsButtonWizQuantity;
class MalsButtonWizStart;

// The Mal's provider of the button wizard: the start and button image
// pages, then the item, description, options and quantity pages once per
// item in use, up to 30 items, the extra settings and form layout pages,
// or the database item page of the repeating kinds; the loads before and
// the builds after Finish. The pages edit one MalsButtonFields, which
// writes the cart's fields.
class MalsButtonWizard : public ECommButtonWizard
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 7724,
        HELP_TOPIC = 318,
    };
    // The pages' dialog numbers, which their Back and Next answer.
    enum Page : UINT
    {
        StartPage = 20251,
        ImagePage = 20075,
        ItemPage = 20247,
        DescriptionPage = 20074,
        OptionsPage = 20082,
        QuantityPage = 20250,
        ExtraPage = 20246,
        LayoutPage = 20077,
        MergeItemPage = 20248,
    };
    // Items the wizard's loop reaches; a loaded link may bring more.
    static constexpr int kWizardItems = 30;

    // What the pages keep for as long as the program runs, to prefill the
    // next item or the next wizard.
    struct Memory
    {
        bool useSiteAccount = true;
        int kind = 0;
        MalsItem item;
        CString priceBreakSetName;
    };
    static Memory& Remembered();

    MalsButtonWizard(DornelDoc* document, DrawObject* container, bool linkOnly, bool databaseItem,
                     bool repeating = false, QWidget* parent = nullptr);
    ~MalsButtonWizard() override;

    INT_PTR DoModal() override;

    int GetButtonKind() const { return m_Fields.GetKind(); }
    MalsButtonFields& GetFields() { return m_Fields; }
    const MalsButtonFields& GetFields() const { return m_Fields; }
    MalsItem& GetItem() { return m_Fields.m_Items.Grow(m_nCurrentItem); }
    // The site's account, shown when the object uses it.
    CString GetSiteStoreId() const;
    CString GetSiteDomain() const;

    bool IsDatabaseKind() const override;
    bool IsMergeFormKind() const override;
    bool IsButtonKind() const override;
    bool IsFormKind() const override;
    int GetCurrentItem() const override { return m_nCurrentItem; }
    bool CanShowItemName() const override { return true; }
    bool CanShowPrice() const override { return true; }
    int GetProvider() const override { return 3; }
    bool HasNoTextButton() const override;

    // Stepping through the items.
    bool NextItem();
    bool PreviousItem();
    // Where NextItem would move, the current item in use or not; -1 when
    // it would not.
    int NextItemIndex(bool currentInUse) const;

    // Loads before the run; each but the first makes it an edit.
    void LoadFromLinkAction(const NameValueList& values, const ECommActionInfo& action) override;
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

    MalsButtonWizStart& GetStartPage() const { return *m_pStart; }
    MalsButtonWizImage& GetImagePage() const { return *m_pImage; }
    MalsButtonWizItem& GetItemPage() const { return *m_pItem; }
    MalsButtonWizDesc& GetDescPage() const { return *m_pDesc; }
    MalsButtonWizOptions& GetOptionsPage() const { return *m_pOptions; }
    MalsButtonWizQuantity& GetQuantityPage() const { return *m_pQuantity; }
    MalsButtonWizExtra& GetExtraPage() const { return *m_pExtra; }
    MalsButtonWizLayout& GetLayoutPage() const { return *m_pLayout; }
    MalsButtonWizItemMerge& GetMergeItemPage() const { return *m_pMergeItem; }

private:
    MalsButtonFields m_Fields;
    int m_nCurrentItem = 0;
    std::unique_ptr<MalsButtonWizStart> m_pStart;
    std::unique_ptr<MalsButtonWizImage> m_pImage;
    std::unique_ptr<MalsButtonWizItem> m_pItem;
    std::unique_ptr<MalsButtonWizDesc> m_pDesc;
    std::unique_ptr<MalsButtonWizOptions> m_pOptions;
    std::unique_ptr<MalsButtonWizQuantity> m_pQuantity;
    std::unique_ptr<MalsButtonWizExtra> m_pExtra;
    std::unique_ptr<MalsButtonWizLayout> m_pLayout;
    std::unique_ptr<MalsButtonWizItemMerge> m_pMergeItem;
    DrawObject* m_pLinkObject = nullptr;
};
