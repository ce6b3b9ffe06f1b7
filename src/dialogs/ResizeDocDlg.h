#pragma once

#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLabel;
class QRadioButton;

// Before a document or PDF file is inserted: compares its page size with
// the document's and asks whether to keep the document's pages, take the
// file's, or keep both sizes.
class ResizeDocDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD_DOCUMENT = 20413,
        IDD_PDF = 20414,
        IDC_MESSAGE = 25958,
        IDC_PAGE_COUNT = 25962,
        IDC_RESIZE_KEEP = 26396,
        IDC_RESIZE_FILE = 26395,
        IDC_RESIZE_NONE = 25482,
        IDC_SINGLE_PAGE = 25087,
        IDC_PLACE_BEFORE = 24141,
        IDC_PLACE_ON = 24142,
        IDC_PLACE_AFTER = 24143,
    };

    ResizeDocDlg(QWidget* parent, UINT templateId, bool noSinglePageCheck);

    void SetPageSizes(int documentWidth, int documentHeight, int fileWidth, int fileHeight);
    void SetCurrentPageEmpty(bool empty) { m_bCurrentPageEmpty = empty; }
    void SetFilePages(int pages) { m_nFilePages = pages; }
    void SetDocumentEmpty(bool empty) { m_bDocumentEmpty = empty; }

    // 1 keep the document's size, 2 take the file's, 0 the larger of both
    // in each dimension, 3 keep each page's own size.
    int GetResizeMode() const;

    int m_nResizeChoice = 0;
    int m_nSinglePage = 0;
    int m_nPlaceChoice = 2;
    int GetComparison() const { return m_nComparison; }

protected:
    void DoDataExchange(bool save);
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_nDocumentWidth = 0;
    int m_nDocumentHeight = 0;
    int m_nFileWidth = 0;
    int m_nFileHeight = 0;
    int m_nFilePages = 1;
    bool m_bCurrentPageEmpty = false;
    bool m_bDocumentEmpty = false;
    bool m_bNoSinglePageCheck;
    int m_nComparison = 0;
    QLabel* m_pMessage;
    QLabel* m_pPageCount;
    QRadioButton* m_pResize[3];
    QCheckBox* m_pSinglePage;
    QRadioButton* m_pPlace[3];
};
