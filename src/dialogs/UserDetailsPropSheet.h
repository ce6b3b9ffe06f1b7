#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CPropertySheet.h"

class DornelDoc;
class IUserDetailsPage;

// The "User Details" sheet: the pages that belong for the document, in
// their order. OK runs the pages' commands with a refresh of the
// user-details fields as one step.
class UserDetailsPropSheet : public CPropertySheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 5934,
    };

    explicit UserDetailsPropSheet(DornelDoc* document, QWidget* parent = nullptr);
    ~UserDetailsPropSheet() override;

    bool HasPages() const { return !m_pages.empty() || !m_detailPages.empty(); }
    // The sheet, then on OK the pages' commands; every view is told after.
    // False when cancelled or without pages.
    bool RunAndApply();

    // Whether the sheet would show any page for the document.
    static bool HasPagesFor(DornelDoc* document);

private:
    DornelDoc* m_pDocument;
    // The pages of other features (the calendar year), shown first.
    std::vector<std::unique_ptr<IUserDetailsPage>> m_pages;
    // Business, Home and Custom.
    std::vector<std::unique_ptr<IUserDetailsPage>> m_detailPages;
};
