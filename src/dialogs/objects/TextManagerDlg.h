#pragma once

#include <QRect>

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/VUIResizeDlg.h"

class DornelDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class StoryNavigator;
class WebTreeComboEx;
namespace Story {
class CStory;
} // namespace Story

// "Text Manager": every story of the document with its page, status, fonts
// and opening text. The user names stories, filters by page, selects a
// story's text in the document or opens it in the story editor.
class TextManagerDlg : public VUIResizeDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20485,
        IDC_INTRO = 26200,
        IDC_LIST = 27038,
        IDC_SHOW = 27036,
        IDC_EDIT = 27037,
        IDC_PAGES = 26398,
        IDC_NAME = 27039,
        IDC_DEFAULT_NAME = 24116,
        IDS_PASTEBOARD = 4401,
        IDS_UNTITLED = 5522,
        IDS_OVERFLOWED = 4341,
        IDS_FONTS_SUBSTITUTED = 2586,
        IDS_CHARACTERS_SUBSTITUTED = 1480,
        IDS_NO_FONTS_USED = 3959,
    };
    enum Column
    {
        NameColumn,
        PageColumn,
        StatusColumn,
        FontsColumn,
        ContentsColumn,
        ColumnCount
    };
    // The filter value that lists every story.
    static constexpr int kAllPages = -2;
    static constexpr int kNameLength = 26;
    static constexpr int kContentsLength = 80;

    // Neither the document nor the navigator is owned; the current story
    // may be null.
    TextManagerDlg(DornelDoc* document, StoryNavigator* navigator, Story::CStory* current,
                   QWidget* parent = nullptr);
    ~TextManagerDlg() override;

    QTreeWidget* GetList() const { return m_pList; }
    Story::CStory* GetCurrentStory() const { return m_pCurrent; }
    // The pages' names, then the master pages', then "Pasteboard".
    const std::vector<CString>& GetPageNames() const { return m_pageNames; }
    // The row that shows the story; -1 when none does.
    int FindRow(const Story::CStory* story) const;

    // The opening lines of the paragraphs, pilcrow-separated, within
    // kContentsLength characters.
    static CString ContentsOf(const Story::CStory& story);

protected:
    BOOL OnInitDialog() override;
    void hideEvent(QHideEvent* event) override;

private:
    void FillList(int filter);
    void AddRow(Story::CStory* story, int pageIndex);
    CString StatusOf(Story::CStory* story) const;
    CString FontsOf(Story::CStory* story, bool& missingFace, bool& missingCharacter) const;
    // The story's own name, else its generated one; empty for neither.
    static CString DisplayName(const Story::CStory& story);
    static CString RowName(const Story::CStory& story);
    Story::CStory* StoryOfRow(const QTreeWidgetItem* item) const;
    void SelectCurrentRow();
    void UpdateControls();
    int FilterOfCombo() const;

    void OnFilterChanged();
    void OnSelectionChanged();
    void OnNameEdited(const QString& text);
    void OnDefaultNameClicked(bool ticked);
    void OnShowStory();
    void OnEditStory();

    DornelDoc* m_pDocument;
    StoryNavigator* m_pNavigator;
    Story::CStory* m_pCurrent;
    QLabel* m_pIntro;
    QTreeWidget* m_pList;
    QPushButton* m_pShow;
    QPushButton* m_pEdit;
    WebTreeComboEx* m_pPages;
    QLineEdit* m_pName;
    QCheckBox* m_pDefaultName;
    std::vector<CString> m_pageNames;
    // Refilling the list moves the selection; that is no user's choice.
    bool m_bFilling = false;
    // Where the dialog last stood, for as long as the program runs.
    static QRect s_lastPlace;
};
