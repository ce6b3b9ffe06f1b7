#pragma once

#include "web/publish/ui/WebExportImageDlg.h"

class ThemeGraphicObjectRollover;

// The image page of one state of a rollover theme graphic: 0 its Normal
// picture, whose settings are the object's own, or 1 its Over picture,
// whose settings the object keeps apart and this page replaces as a step
// of its own after the object's record.
class WebExportTGRolloverDlg : public WebExportImageDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_NORMAL = 5111,
        IDS_OVER = 5112,
        IDS_NORMAL_TEXT = 6203,
        IDS_OVER_TEXT = 6204,
    };

    WebExportTGRolloverDlg(WebObjectPropSheet* sheet, DornelDoc* document, ThemeGraphicObjectRollover* object,
                           int state);
    ~WebExportTGRolloverDlg() override;

    void Apply(WebExportInfo& settings, bool& changed) override;
    void Finish(CmdTransaction& transaction) override;
    bool CanExclude() const override { return false; }
    CString DefaultFileName() const override;

    int GetState() const { return m_nState; }

private:
    ThemeGraphicObjectRollover* m_pRollover;
    int m_nState;
};
