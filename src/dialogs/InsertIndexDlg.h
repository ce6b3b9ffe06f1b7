#pragma once

#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/story/text/CLogPos.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "text/commands/IInsertIndexDlg.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Marks an index entry at the text caret: main entry, sub-entry, an
// optional cross-reference and the two flags of the page reference. The
// story's existing marks are listed and can be stepped through and copied.
class InsertIndexDlg : public VCResourceDialog, public CObject, public IInsertIndexDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(InsertIndexDlg)

public:
    enum : UINT
    {
        IDD = 20216,
        IDC_MAIN_ENTRY = 25299,
        IDC_SUB_ENTRY = 25302,
        IDC_USE_REFERENCE = 25297,
        IDC_REFERENCE = 25301,
        IDC_NO_REFERENCE = 25300,
        IDC_FIRST_FLAG = 25296,
        IDC_SECOND_FLAG = 25298,
        IDC_MARKS = 24084,
        IDC_PREVIOUS = 26143,
        IDC_NEXT = 25811,
        IDS_SEE = 3514,
        IDS_ENTRY_FORMAT = 3426,
        IDS_REFERENCE_FORMAT = 3423,
        IDS_NO_ALTERNATIVES = 4776,
        IDS_EMPTY_ENTRY = 3512,
        IDS_EMPTY_REFERENCE = 3513,
    };

    // One distinct mark of the story and where it stands.
    struct Mark
    {
        CString main;
        CString sub;
        CString reference;
        bool first = false;
        bool second = false;
        Story::CLogPos pos;

        bool SameEntry(const Mark& other) const
        {
            return main == other.main && sub == other.sub && reference == other.reference &&
                   first == other.first && second == other.second;
        }
    };

    InsertIndexDlg();
    ~InsertIndexDlg() override;

    // IInsertIndexDlg
    void SetContext(CView* view, StoryNavigator* navigator, Story::CSelection* selection) override;
    bool Run(CView* parent) override;
    CString GetMainEntry() const override { return m_strMain; }
    CString GetSubEntry() const override { return m_strSub; }
    CString GetReference() const override { return m_strReference; }
    bool GetFirstOption() const override { return m_bFirst; }
    bool GetSecondOption() const override { return m_bSecond; }

    const std::vector<Mark>& GetMarks() const { return m_marks; }
    int GetCurrentMark() const { return m_nCurrent; }

    // The story's marks in story order, each entry once.
    static std::vector<Mark> CollectMarks(const Story::CStory& story);

    // Refuses an empty entry, and an empty cross-reference when one is
    // chosen, with a message; the dialog then stays open.
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ShowMark(int index);
    void Step(bool forward);
    void UpdateReferenceState();

    QLineEdit* m_pMain;
    QLineEdit* m_pSub;
    QRadioButton* m_pUseReference;
    QRadioButton* m_pNoReference;
    QLineEdit* m_pReference;
    QCheckBox* m_pFirst;
    QCheckBox* m_pSecond;
    QListWidget* m_pMarks;
    QPushButton* m_pPrevious;
    QPushButton* m_pNext;

    StoryNavigator* m_pNavigator = nullptr;
    std::vector<Mark> m_marks;
    int m_nCurrent = -1;
    CString m_strMain;
    CString m_strSub;
    CString m_strReference;
    bool m_bFirst = false;
    bool m_bSecond = false;
};
