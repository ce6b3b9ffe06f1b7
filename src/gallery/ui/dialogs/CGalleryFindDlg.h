#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class CBaseFind;
class CGalleryFindListCtrl;
class CGalleryListCtrl;
class CGalleryObject;
class QCheckBox;
class QComboBox;
class QLabel;

// Finds and replaces text in the captions of a gallery's images, one at a
// time from the gallery list's current row or all at once, listing the
// hits. Modeless: Close hides it until the next Find caption.
class CGalleryFindDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20154,
        IDC_FIND = 24531,
        IDC_REPLACE = 24541,
        IDC_RESULTS = 25431,
        IDC_MATCH_CASE = 24381,
        IDC_WHOLE = 24408,
        IDC_SEARCH_UP = 24390,
        IDC_FIND_ALL = 24208,
        IDC_FIND_NEXT = 24209,
        IDC_REPLACE_ALL = 24220,
        IDC_REPLACE_NEXT = 24221,
        IDC_STATUS_TEXT = 26902,
        IDC_STATUS_WARNING = 26901,
        IDC_STATUS_NOT_FOUND = 26880,
    };
    enum Status
    {
        StatusNone = 0,
        StatusNotAllLoaded = 1,
        StatusNotFound = 2,
    };
    static constexpr int kHistory = 10;

    // The options of the program run, shared by every find dialog.
    struct Options
    {
        bool matchCase = false;
        bool wholeCaption = false;
        bool searchUp = false;
    };
    static Options& RunOptions();

    CGalleryFindDlg(CGalleryObject* imageSet, CGalleryListCtrl* list, QWidget* parent = nullptr);
    ~CGalleryFindDlg() override;

    // With true: empties the results and the status and shows the dialog.
    void Show(bool show);
    void SetStatus(int status);
    int GetStatus() const { return m_nStatus; }
    std::unique_ptr<CBaseFind> MakeMatcher() const;
    // Puts the text at the top of the box, keeping 10 entries.
    static void AddToHistory(QComboBox& box, const QString& text);

    void OnFindNext();
    void OnReplaceNext();
    void OnFindAll();
    void OnReplaceAll();

    QComboBox* GetFindBox() const { return m_pFind; }
    QComboBox* GetReplaceBox() const { return m_pReplace; }
    CGalleryFindListCtrl* GetResults() const { return m_pResults; }
    QCheckBox* GetOption(UINT id) const;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    // Empties the results and the status; false when there is nothing to
    // search with or in.
    bool StartCommand(bool replacing);
    void FindOne(bool replacing);
    void FindEvery(bool replacing);
    // Replaces in the caption (the row's, as read), stores it in the row's
    // image and shows it in the list.
    void ReplaceInRow(int row, CString& caption, const CBaseFind& matcher, const CString& text,
                      const CString& replacement);
    bool AnyImageNotLoaded() const;

    CGalleryObject* m_pImageSet;
    CGalleryListCtrl* m_pList;
    QComboBox* m_pFind;
    QComboBox* m_pReplace;
    CGalleryFindListCtrl* m_pResults;
    QCheckBox* m_pMatchCase;
    QCheckBox* m_pWhole;
    QCheckBox* m_pSearchUp;
    QLabel* m_pStatusText;
    QLabel* m_pStatusPicture;
    int m_nStatus = StatusNone;
};
