#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DrawObject;
class QComboBox;
class QFormLayout;
class QLineEdit;

// Sets an object's HTML id and whether ids are written for the object, its
// columns, its table rows and cells (0 the site's default, 1 yes, 2 no).
// The template decides which of the four choices it shows.
class HtmlObjectIDDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD_OBJECT = 20645,
        IDD_TEXT_FRAME = 20646,
        IDD_TABLE = 20647,
        IDC_ID = 25864,
        IDC_WRITE_CELL = 27429,
        IDC_WRITE_COLUMN = 27430,
        IDC_WRITE_OBJECT = 27431,
        IDC_WRITE_ROW = 27432,
        IDS_INVALID_ID = 6322,
        IDS_SITE_DEFAULT = 6666,
        IDS_YES = 6890,
        IDS_NO = 3961,
    };

    // fixedObjectChoice holds "Write ID for this object" at Yes.
    HtmlObjectIDDlg(const DrawObject& object, UINT templateId, bool fixedObjectChoice, QWidget* parent = nullptr);

    const CString& GetId() const { return m_strId; }
    void GetWriteIds(LONG& object, LONG& column, LONG& row, LONG& cell) const;

    QLineEdit* GetIdEdit() const { return m_pId; }
    // Null for a choice the template does not show.
    QComboBox* GetChoice(UINT controlId) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QComboBox* AddChoice(QFormLayout& form, UINT controlId, const char16_t* label, LONG value);
    static LONG ChoiceOf(const QComboBox* box, LONG unchanged);

    bool m_bFixedObjectChoice;
    CString m_strId;
    LONG m_nWriteObject = 0;
    LONG m_nWriteColumn = 0;
    LONG m_nWriteRow = 0;
    LONG m_nWriteCell = 0;
    QLineEdit* m_pId = nullptr;
    QComboBox* m_pWriteObject = nullptr;
    QComboBox* m_pWriteColumn = nullptr;
    QComboBox* m_pWriteRow = nullptr;
    QComboBox* m_pWriteCell = nullptr;
};
