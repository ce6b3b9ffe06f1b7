/*
 * Declares the background list for master pages: it takes master page rows, ignores site page rows
 * and names its own undo step.
 */
#pragma once

#include "web/sitemanager/ui/pagemanagers/WebBaseManagerBackgroundListCtrl.h"

// The master pages' backgrounds, which their pages show.
class WebMasterManagerBackgroundListCtrl : public WebBaseManagerBackgroundListCtrl
{
    Q_OBJECT

public:
    using WebBaseManagerBackgroundListCtrl::WebBaseManagerBackgroundListCtrl;

    // Empty on purpose, so site pages never get a row here.
    void AddPageRow(int, const CString&, int, int, WebSiteDocPage*) override {}
    void AddMasterPageRow(int row, const CString& name, int image, Spread* masterSpread) override;
    void BeginApply(CmdTransaction& transaction) override;
};
