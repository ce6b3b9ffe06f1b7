#pragma once

#include <array>
#include <memory>
#include <vector>

#include "document/TypefaceVisitor.h"
#include "web/sitemanager/ui/WebSiteManagerListCtrl.h"
#include "web/sitemanager/ui/WebSiteManagerRecordRows.h"

class Spread;
class StoryNavigator;
class VCFontMap;

// The Font list: every typeface the site uses, or one page uses, with
// whether it can be shown and the fonts the document substitutes for it.
// Substitutions change the document's font map at once, so leaving the
// page issues no command.
class WebSiteManagerFontListCtrl : public WebSiteManagerListCtrl
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn = 0,
        StatusColumn = 1,
        SubstitutionsColumn = 2,
        ColumnCount = 3,
    };
    enum Command : int
    {
        CmdSelectRow = 34473,
        CmdDeselectRow = 34471,
        CmdDisplay = 34472,
        CmdSubstitutions = 34474,
    };
    enum : UINT
    {
        IDS_UNSUPPORTED_CHARACTERS = 5094,
        IDS_OK = 5097,
        IDS_MISSING = 5098,
        IDS_DIALOG_FACE = 5335,
    };

    class FontData : public WebSiteManagerListCtrlData
    {
    public:
        explicit FontData(const TypefaceVisitor::UsedTypeface& used);
        ~FontData() override;
        // The same face name, exactly.
        bool RefersToSame(const WebSiteManagerListCtrlData& other) const override;
        std::optional<std::size_t> SameKey() const override;
        TypefaceVisitor::UsedTypeface typeface;
        CString substitutions;
    };

    explicit WebSiteManagerFontListCtrl(QWidget* parent = nullptr);
    ~WebSiteManagerFontListCtrl() override;

    static std::array<int, ColumnCount>& ColumnWidths();
    void RememberWidths();

    void CreateColumns() override;
    void InitForDocument(DornelDoc* document, CView* view, bool firstActivation) override;
    void FreeRowData() override;
    void RestoreTicks() override;
    void KeepTickedRows() override;
    void SortByColumn(int column, bool ascending) override;
    bool IsViewOnly() const override { return true; }
    bool SharesFirstColumnWidth() const override { return false; }
    void OnRowActivated(int row) override { ShowFontUse(row); }
    void OnManagerButton1() override { ShowFontUse(GetCurrentRow()); }
    void OnManagerButton2() override { EditSubstitutions(GetCurrentRow()); }

    // The rows of the page (null: every page), with the faces of its
    // master page when asked for and the page has one.
    void ShowFontRows(Spread* filter);
    void SetIncludeMaster(bool include);
    bool PageHasMaster() const { return m_Filter.master != nullptr; }

    void ShowFontUse(int row);
    // One font's substitutions, edited on a copy of the document's map.
    void EditSubstitutions(int row);
    // Fonts chosen once, added to every ticked font's substitutions.
    void EditTickedSubstitutions();
    // The substitutes the map holds for the face, in order: "?" before one
    // that is not installed, "!" before a default one.
    static CString SubstitutionsText(const VCFontMap& map, const CString& face);

    FontData* GetFontData(int row) const;
    const std::vector<std::unique_ptr<FontData>>& GetAllRows() const { return m_AllRows; }

protected:
    bool OnDialogButton0(int column, QWidget* button) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void GatherFonts();
    void AddFontRow(FontData& data);
    void RefreshSubstitutions(FontData& data, int row);
    // The document's font map changed: its text measures anew and it must
    // be saved.
    void OnFontMapChanged();

    std::vector<std::unique_ptr<FontData>> m_AllRows;
    std::vector<std::unique_ptr<FontData>> m_KeptRows;
    SitePageFilter m_Filter;
};
