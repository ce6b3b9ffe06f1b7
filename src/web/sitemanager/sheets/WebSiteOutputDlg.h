/*
 * Declares a page whose settings exist as plain members and, once it has been shown, as widgets
 * too. OnInitDialog carries the members into the widgets, OnOK carries them back, and Apply works
 * from the members alone, so it can run for a page that was never opened.
 */
#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"
#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class WebSitePropertiesCmd;

// "HTML Output": the site's code page, the details of the markup written
// (word breaks, text sizes, element ids) and the page header's author,
// copyright and date.
class WebSiteOutputDlg : public CPropertyPage
{
    Q_OBJECT

public:
    // These numbers also serve as Qt object names, written in decimal, so changing one affects any
    // lookup by name as well.
    enum : UINT
    {
        IDD = 20696,
        IDC_CODE_PAGE = 27308,
        IDC_WBR = 27433,
        IDC_ABSOLUTE_TEXT_SIZE = 27574,
        IDC_ID_OBJECT = 27431,
        IDC_ID_COLUMN = 27430,
        IDC_ID_ROW = 27432,
        IDC_ID_CELL = 27429,
        IDC_AUTHOR = 27410,
        IDC_COPYRIGHT = 27412,
        IDC_INSERT_COPYRIGHT = 27310,
        IDC_PUBLICATION_DATE = 27311,
    };

    explicit WebSiteOutputDlg(DornelDoc* document);

    // The code pages offered, in order: installed ones and the site's own.
    static std::vector<DWORD> ListedCodePages(DWORD current);

    void OnOK() override;
    void Apply(WebSitePropertiesCmd& command);

    QComboBox* GetCodePageCombo() const { return m_pCodePage; }
    // Takes one of the check box ids above; the result may be null.
    QCheckBox* GetBox(UINT id) const;
    QLineEdit* GetAuthorEdit() const { return m_pAuthor; }
    QPlainTextEdit* GetCopyrightEdit() const { return m_pCopyright; }
    QPushButton* GetInsertCopyrightButton() const { return m_pInsertCopyright; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnInsertCopyright();

    // Not owned and may be null, in which case Apply does nothing.
    DornelDoc* m_pDocument;
    // The initial values from here on count only without a document, as the constructor otherwise
    // overwrites them.
    DWORD m_nCodePage = 65001;
    bool m_bWbr = true;
    bool m_bTextAsPixels = true;
    bool m_bIdObject = false;
    bool m_bIdColumn = false;
    bool m_bIdRow = false;
    bool m_bIdCell = false;
    CString m_strAuthor;
    CString m_strCopyright;
    bool m_bDate = false;

    // Null until OnInitDialog has run; the widgets are then owned by their Qt parents, not by
    // these pointers.
    QComboBox* m_pCodePage = nullptr;
    QCheckBox* m_pWbr = nullptr;
    QCheckBox* m_pTextAsPixels = nullptr;
    QCheckBox* m_pIdObject = nullptr;
    QCheckBox* m_pIdColumn = nullptr;
    QCheckBox* m_pIdRow = nullptr;
    QCheckBox* m_pIdCell = nullptr;
    QLineEdit* m_pAuthor = nullptr;
    QPlainTextEdit* m_pCopyright = nullptr;
    QPushButton* m_pInsertCopyright = nullptr;
    QCheckBox* m_pDate = nullptr;
};
