#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class Book;
class QCheckBox;
class QRadioButton;

// How page numbering continues from one chapter of a book to the next,
// and whether a blank page makes up an odd or even start.
class BookPageNumberDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20020,
        IDC_PREVIOUS = 26146,
        IDC_ODD = 25817,
        IDC_EVEN = 25816,
        IDC_INSERT_BLANK = 25284,
    };

    BookPageNumberDlg(const Book& book, QWidget* parent = nullptr);

    // After OK: a Book::ContinueMode.
    int GetContinuation() const { return m_nContinuation; }
    bool GetInsertBlank() const { return m_bInsertBlank; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    QRadioButton* m_pButtons[3];
    QCheckBox* m_pInsertBlank;
    int m_nContinuation;
    bool m_bInsertBlank;
};
