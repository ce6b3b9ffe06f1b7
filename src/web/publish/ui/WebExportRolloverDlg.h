#pragma once

#include "web/publish/ui/WebExportPictureDlg.h"

// The image page of one rollover state: it edits the settings of that
// state's picture. In the full sheet it writes them as its own step after
// the object's record; alone it writes into the caller's record.
class WebExportRolloverDlg : public WebExportPictureDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_DEFAULT_NAME = 6643,
    };

    // target: the state picture's own record in the object (null when the
    // page is used alone on a caller's record, which settings is then).
    WebExportRolloverDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object, int state,
                         const WebExportInfo& settings, WebExportInfo* target, const CString& fileName);
    ~WebExportRolloverDlg() override;

    void Apply(WebExportInfo& settings, bool& changed) override;
    void Finish(CmdTransaction& transaction) override;
    bool CanExclude() const override { return false; }

    int GetState() const { return m_nState; }

protected:
    int OriginalFormat() const override;
    // The state's title and explanation.
    void SetStateTexts(UINT title, UINT explanation);

private:
    int m_nState;
    WebExportInfo* m_pTarget;
    CString m_strFileName;
};

// The same for the two pictures of a pop-up rollover: 0 the one on the
// page, 1 the one that pops up.
class WebExportPopupRolloverDlg : public WebExportRolloverDlg
{
    Q_OBJECT

public:
    WebExportPopupRolloverDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object, int state,
                              const WebExportInfo& settings, WebExportInfo* target, const CString& fileName);
};
