#pragma once

#include "dialogs/hyperlink/WebHyperlinkSetupPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class Spread;
class WebTreeComboEx;

// A page of the site (type 2), an HTML page of the site tree (type 7), or
// in its anchor form a named anchor on a page (type 5), optionally bound to
// a record when the anchor lies in a repeating area.
class WebHyperlinkSetupSitePage : public WebHyperlinkSetupPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD_PAGE = 20577,
        IDD_ANCHOR = 20565,
        IDC_PAGE = 25985,
        IDC_ANCHOR = 24092,
        IDC_RECORD = 26297,
        IDC_RECORD_NUMBER = 26296,
        IDC_ABSOLUTE = 24377,
        IDS_ANCHOR_DESCRIPTION = 6256,
        IDS_PAGE_DESCRIPTION = 6262,
        IDS_HTML_PAGE_DESCRIPTION = 6259,
        IDS_INVALID_PAGE = 1343,
        IDS_NEED_ANCHOR = 1126,
        IDS_ANCHOR_MISSING = 1138,
        IDS_TOP = 6009,
    };
    // Record choices by their record index.
    enum Record
    {
        RecordNone = -1,
        RecordFixed = 0,
        RecordSame = -2,
        RecordNext = -3,
        RecordPrevious = -4,
        RecordLast = -5,
    };

    WebHyperlinkSetupSitePage(DornelDoc* document, WebHyperlinkSetup* dialog, Spread* sourceSpread, bool anchor,
                              bool formAction);

    void LoadLink(const Hyperlink* link) override;
    void LoadTextLink(const Story::CHyperLinkAtt* attribute) override;
    void StoreLink(Hyperlink* link) override { UpdateLink(link); }
    void UpdateLink(Hyperlink* link) override;
    void StoreTextLink(HyperLinkAttProxy* attribute) override;
    void GetLinkDescription(CString& text) override;
    int GetLinkType() override { return m_bAnchor ? 5 : m_nType; }
    bool AllowsFrameTarget() override;
    bool Validate() override;
    void GetFrameDescription(CString& text) override;

    int m_nPageIndex = 0;
    int m_nRecordIndex = RecordNone;
    bool m_bExportAbsolute = false;
    CString m_strAnchorName;

    WebTreeComboEx* GetPageCombo() const { return m_pPage; }
    QComboBox* GetAnchorCombo() const { return m_pAnchor; }
    QComboBox* GetRecordCombo() const { return m_pRecord; }
    QLineEdit* GetRecordNumberEdit() const { return m_pRecordNumber; }
    QCheckBox* GetAbsoluteBox() const { return m_pAbsolute; }

protected:
    void OnInitPage() override;

private:
    enum EntryKind
    {
        PageEntry = 1,
        HtmlPageEntry = 2,
    };
    void FillPageCombo();
    void SelectEntry(int kind, int value);
    // The entry kind and value of the selection; false when none is
    // selected (the text was typed).
    bool GetSelectedEntry(int& kind, int& value) const;
    bool ReadPage(int& pageIndex) const;
    void FillAnchorList();
    void FillRecordCombo();
    void OnPageChanged();
    void OnRecordChanged();
    bool AnchorListed(const QString& name) const;

    Spread* m_pSourceSpread;
    bool m_bAnchor;
    bool m_bFormAction;
    int m_nType = 2;
    WebTreeComboEx* m_pPage = nullptr;
    QComboBox* m_pAnchor = nullptr;
    QComboBox* m_pRecord = nullptr;
    QLineEdit* m_pRecordNumber = nullptr;
    QCheckBox* m_pAbsolute = nullptr;
};
