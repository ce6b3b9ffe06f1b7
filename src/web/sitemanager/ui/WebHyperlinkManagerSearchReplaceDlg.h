#pragma once

#include <vector>

#include "web/sitemanager/ui/WebSiteManagerHyperlinkListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerSearchReplaceDlg.h"

class QCheckBox;

// Replaces text in the targets (URLs, e-mail addresses, file names,
// anchors) of the hyperlink rows handed in; the rows keep the changes until
// the page is left.
class WebHyperlinkManagerSearchReplaceDlg : public WebSiteManagerSearchReplaceDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20683,
        IDC_WHOLE_WORD = 24408,
        IDS_ANCHOR_MISSING = 1138,
        IDS_NO_FILE = 2469,
        IDS_LOAD_FAILED = 2381,
    };
    // The Look in kinds.
    enum LookIn
    {
        UrlLinks = 0,
        MailLinks = 1,
        FileLinks = 2,
        AnchorLinks = 3,
    };

    WebHyperlinkManagerSearchReplaceDlg(DornelDoc* document, WebSiteManagerHyperlinkListCtrl* list,
                                        QWidget* parent = nullptr);

    // Not owned.
    void AddRow(WebSiteManagerHyperlinkListCtrl::HyperlinkData* row) { m_Rows.push_back(row); }
    bool HasChanged() const { return m_bChanged; }
    QComboBox* GetLookInCombo() const { return m_pLookIn; }
    QCheckBox* GetWholeWordBox() const { return m_pWholeWord; }

    void OnReplace() override;
    // Drops a leading "Mail: ", "File: " or "Anchor: " pasted from the list.
    static CString CleanText(const CString& text);
    // "Page 3#name" and "3#name" become the stored "2#name".
    static CString NormaliseAnchor(const CString& text);
    // The replacements made over the rows; files for which no resource could
    // be had are named in missingFile and their links stay as they were.
    int ReplaceInRows(const CString& find, const CString& replace, int lookIn, bool wholeWord,
                      CString& missingFile);

    static int& StoredLookIn();
    static bool& StoredWholeWord();

protected:
    BOOL OnInitDialog() override;
    void OnClose() override;

private:
    void ApplyLookIn(int index);

    WebSiteManagerHyperlinkListCtrl* m_pList;
    std::vector<WebSiteManagerHyperlinkListCtrl::HyperlinkData*> m_Rows;
    bool m_bChanged = false;
    QComboBox* m_pLookIn;
    QCheckBox* m_pWholeWord;
};
