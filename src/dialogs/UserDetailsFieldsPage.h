#pragma once

#include <memory>
#include <vector>

#include "dialogs/IUserDetailsPage.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class QLineEdit;

// A page of the user's own details, one edit to a detail, with a button
// that opens the page's web address. The name is one detail shown on two
// pages: what one page holds of it, the other shows when it is opened.
class UserDetailsFieldsPage : public CPropertyPage, public IUserDetailsPage
{
public:
    struct Field
    {
        UINT editId;
        int detail;
    };
    enum : UINT
    {
        IDS_UPDATE = 5923,
    };
    static constexpr int kName = 0;

    // The rows in their order; goId names the button that opens the web
    // detail's address.
    UserDetailsFieldsPage(UINT templateId, std::vector<Field> fields, UINT goId, int webDetail,
                          std::shared_ptr<CString> sharedName);
    ~UserDetailsFieldsPage() override;

    // What the page holds of a detail (read when it was first shown).
    CString GetValue(int detail) const;

    // IUserDetailsPage
    bool Applies(DornelDoc* document) const override;
    CPropertyPage* GetPage(DornelDoc* document) override;
    Kernel::CPtr<DocumentCmd> TakeCommand() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    // The page's command, given every detail the page holds.
    virtual Kernel::CPtr<DocumentCmd> MakeCommand() const = 0;

private:
    // The name from this page's edit, or as the other page left it.
    void ReadControls(bool ownName = true);
    void OnGo();

    std::vector<Field> m_fields;
    std::vector<CString> m_values;
    std::vector<QLineEdit*> m_edits;
    UINT m_nGoId;
    int m_nWebDetail;
    std::shared_ptr<CString> m_pSharedName;
    Kernel::CPtr<DocumentCmd> m_pCommand;
};
