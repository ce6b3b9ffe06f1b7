#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class QComboBox;
class QPushButton;
class QVBoxLayout;

// The find-and-replace box of the Site Manager's lists: "Find what:",
// "Replace with:", the case note, Replace and Close. Matching is always
// case-sensitive. Derived boxes say what Replace does.
class WebSiteManagerSearchReplaceDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_FIND = 24531,
        IDC_REPLACE_WITH = 24541,
        IDC_LOOK_IN = 24548,
        IDC_REPLACE = 26327,
        IDC_CLOSE = 24452,
        IDS_NEED_FIND = 53201,
        IDS_NEED_REPLACE = 53202,
    };

    QComboBox* GetFindCombo() const { return m_pFind; }
    QComboBox* GetReplaceCombo() const { return m_pReplace; }
    QPushButton* GetReplaceButton() const { return m_pReplaceButton; }
    QPushButton* GetCloseButton() const { return m_pClose; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    bool WorksOnText() const { return m_bText; }

    // Reads both texts; an empty one is refused with its message.
    bool ReadTexts(CString& find, CString& replace);
    // Stores both texts at the top of their histories.
    void SaveHistories(const CString& find, const CString& replace);

    virtual void OnReplace() = 0;

protected:
    WebSiteManagerSearchReplaceDlg(UINT templateId, DornelDoc* document, bool text,
                                   const char16_t* findHistory, const char16_t* replaceHistory,
                                   QWidget* parent);
    BOOL OnInitDialog() override;
    // Where a derived box puts its own controls, above the note.
    QVBoxLayout* GetExtraArea() const { return m_pExtra; }
    virtual void OnClose() { EndDialog(IDOK); }

    CString m_strFind;
    CString m_strReplace;

private:
    DornelDoc* m_pDocument;
    bool m_bText;
    CString m_strFindHistory;
    CString m_strReplaceHistory;
    QComboBox* m_pFind;
    QComboBox* m_pReplace;
    QVBoxLayout* m_pExtra;
    QPushButton* m_pReplaceButton;
    QPushButton* m_pClose;
};
