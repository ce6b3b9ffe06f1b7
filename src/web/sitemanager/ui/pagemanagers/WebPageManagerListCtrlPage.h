#pragma once

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerListCtrlPage.h"
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

class WebPageManagerListCtrl;

// A page of the page-property lists: its list is filled with the site's
// pages (or the master pages) each time the page is shown.
class WebPageManagerListCtrlPage : public WebBaseManagerListCtrlPage
{
    Q_OBJECT

public:
    using WebBaseManagerListCtrlPage::WebBaseManagerListCtrlPage;

    virtual WebPageManagerListCtrl* GetPageList() const = 0;
    WebToolsListCtrl* GetList() const override;
    // The master pages' dialogs list master pages.
    virtual bool ListsMasterPages() const { return false; }

protected:
    // A page that was shown hands its widths to the next opening: column 0
    // the lists' shared width, the others the list's own.
    template <class Widths>
    void StoreColumnWidths(Widths& widths) const
    {
        if (!WasActivated())
            return;
        widths[0] = GetList()->GetSharedFirstColumnWidth();
        for (size_t column = 1; column < widths.size(); ++column)
            widths[column] = GetList()->columnWidth(static_cast<int>(column));
    }
    void LoadList(bool first) override;
    void BeginApply(CmdTransaction& transaction) override;
};
