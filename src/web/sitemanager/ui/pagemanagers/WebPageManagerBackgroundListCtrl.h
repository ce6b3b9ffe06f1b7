#pragma once

#include <functional>

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerBackgroundListCtrl.h"

// The pages' backgrounds: a page on a master page keeps the scheme's.
class WebPageManagerBackgroundListCtrl : public WebBaseManagerBackgroundListCtrl
{
    Q_OBJECT

public:
    using WebBaseManagerBackgroundListCtrl::WebBaseManagerBackgroundListCtrl;

    // Answers, for a page's spread number, the master page the General
    // page holds chosen (0 none, -1 when it does not know the page).
    void SetChosenMaster(std::function<int(int key)> chosen) { m_ChosenMaster = std::move(chosen); }

    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override;
    void AddMasterPageRow(int, const CString&, int, Spread*) override {}
    void BeginApply(CmdTransaction& transaction) override;
    // Whether the row's page is on a master page.
    bool HasMasterPage(int row) const;

protected:
    bool IsSchemeAllowed(int row) const override { return !HasMasterPage(row); }

private:
    std::function<int(int key)> m_ChosenMaster;
};
