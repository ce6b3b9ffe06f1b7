#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"

class CmdTransaction;
class Spread;
class StoryNavigator;
class TextObject;
class VCFont;
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
class CSelection;
class CStory;
} // namespace Story

// The Text list: one row per story of the site, with its name, a preview
// that opens the story editor, its typefaces, size, named style and
// whether its frame or table is HTML compatible. Every edit is its own
// undo step, made at once; leaving the page applies nothing.
class WebSiteManagerTextListCtrl : public WebSiteManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        AutoNameColumn = 1,
        StoryNameColumn = 2,
        EditStoryColumn = 3,
        FontTypeColumn = 4,
        FontSizeColumn = 5,
        NamedStyleColumn = 6,
        HtmlColumn = 7,
        ColumnCount = 8,
    };
    enum Command : int
    {
        CmdSelectRow = 35117,
        CmdDeselectRow = 35114,
        CmdDisplay = 35115,
        CmdModify = 35116,
    };
    // The page key of a story no object shows, and of one on no page.
    static constexpr int kNoObjectKey = 0;
    static constexpr int kNoPageKey = -1;
    static constexpr int kAllPages = -2;
    static constexpr int kPreviewLength = 80;
    static constexpr double kMinimumSize = 5.0;
    static constexpr double kMaximumSize = 250.0;

    class TextData : public WebSiteManagerListCtrlData
    {
    public:
        TextData(Story::CStory* story, TextObject* object);
        ~TextData() override;
        // The same story.
        bool RefersToSame(const WebSiteManagerListCtrlData& other) const override;
        std::optional<std::size_t> SameKey() const override;

        Kernel::CPtr<Story::CStory> story;
        TextObject* object;
        CString pageName;
        int pageKey = kNoObjectKey;
        Spread* spread = nullptr;
    };

    explicit WebSiteManagerTextListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerTextListCtrl() override;

    static std::array<int, ColumnCount>& ColumnWidths();
    void RememberWidths();

    void CreateColumns() override;
    void InitForDocument(DornelDoc* document, CView* view, bool firstActivation) override;
    void FreeRowData() override;
    void RestoreTicks() override;
    void KeepTickedRows() override;
    void SortByColumn(int column, bool ascending) override;
    void EnableList(bool enable) override;
    // Every edit is made at once: leaving the page has nothing to write.
    bool IsViewOnly() const override { return true; }
    void OnRowActivated(int row) override { DisplayRow(row); }
    void OnManagerButton1() override { DisplayRow(GetCurrentRow()); }
    void OnManagerButton2() override { EditStory(GetCurrentRow()); }

    // The rows of the page (null: every page).
    void ShowTextRows(Spread* filter);
    // Collects again and shows the rows of the current filter.
    void Rebuild();

    void DisplayRow(int row);
    // Opens the story editor on the row's story; the list waits for it.
    void EditStory(int row);

    // The edits, each one undo step on the document.
    bool RenameStory(int row, const CString& name);
    void SetAutoName(const std::vector<int>& rows, bool autoName);
    bool SetFontSize(const std::vector<int>& rows, double points);
    void SetFont(const std::vector<int>& rows, const VCFont& font);
    void SetNamedStyle(const std::vector<int>& rows, const CString& name);
    void SetHtmlCompatible(const std::vector<int>& rows, bool html);

    // The texts the cells show for a story.
    static CString ShownName(const Story::CStory& story);
    static CString PreviewOf(const Story::CStory& story);
    CString TypefacesOf(Story::CStory& story) const;
    static int FontSizeOf(const Story::CStory& story);
    CString NamedStyleOf(const Story::CStory& story) const;
    static CString SizeText(double points);
    // A typed size, clamped to 5 to 250; false for empty text or under 1.
    static bool ReadFontSize(const CString& text, double& points);

    TextData* GetTextData(int row) const;
    const std::vector<std::unique_ptr<TextData>>& GetAllRows() const { return m_AllRows; }
    int FindRow(const Story::CStory* story) const;

signals:
    // The list was enabled or disabled (the page's combo follows it).
    void ListEnabled(bool enable);
    // The footer's Find and Replace button.
    void FindAndReplaceAsked();

protected:
    bool ValidateText0(CString& text) override;
    bool ValidateText1(CString& text) override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;
    void OnFooterTextApplied(const CString& text, int column) override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter, QComboBox* combo) override;
    void OnFooterComboApplied(int selection, int column, QComboBox* combo) override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter, bool first) override;
    void OnFooterCheckApplied(int value, int column, bool fromFooter) override;
    bool OnDialogButton0(int column, QWidget* button) override;
    void PrepareCombo(int row, int column) override;
    int OnPreActivationFtComboMsg(int column) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void GatherStories();
    void AddTextRow(TextData& data);
    void RefreshRow(int row);
    void FillFontCombo(QComboBox* combo) const;
    void FillStyleCombo(QComboBox* combo) const;
    // A whole story selected, its last paragraph end left out.
    static std::unique_ptr<Story::CSelection> WholeStory(Story::CStory* story);
    void ApplyGlyphDelta(CmdTransaction& transaction, Story::CStory* story, const Story::CGlyphAttsDelta* delta);
    void ApplyParaDelta(CmdTransaction& transaction, Story::CStory* story, const Story::CParaAttsDelta* delta);
    void ApplyStyle(CmdTransaction& transaction, Story::CStory* story, const CString& name);
    void SwitchHtml(CmdTransaction& transaction, TextObject* object, bool html);
    std::vector<int> TakePendingRows();

    std::vector<std::unique_ptr<TextData>> m_AllRows;
    std::vector<std::unique_ptr<TextData>> m_KeptRows;
    // Rows the footer reached, applied together when it is done.
    std::vector<int> m_PendingRows;
    Spread* m_pFilter = nullptr;
    // Cleared by an edit: the next rebuild is left out.
    bool m_bRebuild = true;
};
