#pragma once

#include "web/navbars/ui/NavBarPreviewDlg.h"

// The preview dialog the queue keeps for bars on the page: reused for one
// bar after another in idle time; a fresh picture redraws its bar.
class NavBarPreviewDlgModeless : public NavBarPreviewDlg
{
    Q_OBJECT

public:
    explicit NavBarPreviewDlgModeless(const QString& parentFolder, QWidget* parent = nullptr);

protected:
    void OnFinished(ScriptNavBarObject* bar, DornelDoc* document) override;
};
