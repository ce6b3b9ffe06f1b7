#pragma once

#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "dialogs/resources/ResourceColumn.h"
#include "dialogs/resources/ResourceRowInfo.h"
#include "platform/kernel/CPtr.h"
#include "dialogs/resources/ResourceManPage.h"

class CmdTransaction;
class CView;
class DornelDoc;
class DrawObject;
class HyperlinkButton;
class IClassProperty;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class ResourceVisitor;
class Selection;
class StoryNavigator;
class WebTreeComboEx;
struct ResourceLink;

namespace VorelGDI {
class DocResource;
}

// The "Resources" page of the resource manager: every use of a picture,
// metafile, sound, video or applet in one list whose columns the user
// chooses, filtered by page and sorted by any column, with the commands
// that link, embed, update, relink, replace, export and resample the
// chosen resources, each one undo step.
class ResourceManPageMain : public ResourceManPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20415,
        IDC_LIST_ONCE = 26399,
        IDC_PREVIEW = 26147,
        IDC_PATH_LINK = 26642,
        IDC_FORMAT_LINK = 26641,
        IDC_COLOR_LINK = 26640,
        IDC_SIZE_LINK = 26643,
        IDC_DESCRIPTION = 31178,
        IDC_LOCATE = 25449,
        IDC_MAKE_LINKED = 24576,
        IDC_EMBED = 24190,
        IDC_UPDATE = 27238,
        IDC_RELINK = 26315,
        IDC_EXPORT = 24899,
        IDC_REPLACE = 26327,
        ID_MORE_COLUMNS = 31311,
        ID_FIRST_COLUMN = 1025,
        ID_LAST_COLUMN = 1043,
    };
    // The page choice for every page and for the pasteboard.
    static constexpr int kAllPages = -2;
    static constexpr int kPasteboard = -1;

    // One entry of the header's menu.
    struct MenuEntry
    {
        UINT command = 0; // 0 for the separator
        CString text;
        bool checked = false;
        bool enabled = true;
    };

    ResourceManPageMain(DornelDoc* document, CView* view);
    ~ResourceManPageMain() override;

    void SetDocument(DornelDoc* document, CView* view);
    void Refresh(bool keepSelection);
    ResourceRowInfo DescribeResource(const ResourceLink& link) const;

    // Sorts by the type (0 keeps the order); the same type twice reverses.
    void SortBy(int type);
    int GetSortOrder() const { return m_nSortOrder; }
    const std::vector<ResourceColumn>& GetColumns() const { return m_Columns; }
    void SetColumns(std::vector<ResourceColumn> columns);

    // The "Resources" settings node: read (missing parts keep their
    // defaults) and written.
    void LoadSettings(IClassProperty* node);
    void SaveSettings(IClassProperty* node) const;

    // The header: its menu, its commands, a click on a shown column.
    std::vector<MenuEntry> BuildHeaderMenu() const;
    void OnColumnCommand(UINT command);
    bool IsColumnCommandEnabled(UINT command) const;
    void OnMoreColumns();
    void OnColumnClick(int cell);
    void OnHeaderWidthsChanged();

    // Selects the rows of the selection's objects.
    void SelectObjects(const Selection& selection);
    void OnPageChanged();

    // The commands.
    void OnLocate();
    void OnMakeLinked();
    void OnEmbed();
    void OnUpdate();
    void OnRelink();
    void OnExport();
    void OnReplace();
    void OnPathLink();
    void OnConvertLink();
    void OnSizeLink();

    // Shared by every command that gives a use another resource: in
    // list-once mode every listed use of the old resource on the chosen
    // page, else this one. A use whose object takes no such resource stays.
    void ReplaceResource(ResourceLink* link, VorelGDI::DocResource* resource, CmdTransaction& transaction);

    // The list as shown.
    QTreeWidget* GetList() const { return m_pList; }
    int GetRowCount() const;
    ResourceLink* GetRowLink(int row) const;
    CString GetCellText(int row, int cell) const;
    std::vector<ResourceLink*> GetSelectedLinks() const;
    void SelectRows(const std::vector<int>& rows);
    const ResourceVisitor& GetCollection() const { return *m_pVisitor; }

    // IDornelDocListener
    void OnDocumentUpdate(CView* sender, LONG hint, CObject* hintObject) override;

protected:
    BOOL OnInitDialog() override;

private:
    struct ShownRow;
    void FillPages();
    void Recollect();
    void RebuildColumns();
    void RebuildRows();
    void FillRow(int row);
    int PageValueOf(const ResourceLink& link) const;
    bool PassesPageFilter(const ResourceLink& link) const;
    bool MasterCheckApplies() const;
    void ShowRowsInOrder(std::vector<ResourceLink*> links);
    int FindRow(const ResourceLink* link) const;
    int FindRowOfObject(const DrawObject* object) const;
    Selection CollectSelectedObjects() const;
    void UpdateButtons();
    void UpdateInfoLinks();
    void UpdatePreview();
    void ApplyDefaultWidths();
    void RefillSelectedCells();
    void ReplaceOne(ResourceLink* link, VorelGDI::DocResource* resource, CmdTransaction& transaction);
    // Make Lin&ked for one use; false when it failed.
    bool MakeOneLinked(ResourceLink& link, CmdTransaction& transaction, bool& skipAll);
    // Imports the file into the document's resources; null when it fails.
    Kernel::CPtr<VorelGDI::DocResource> ImportFile(const CString& path, bool embed, bool raster);
    // Runs the picture import dialog on the first selected use; the chosen
    // file's resource, or null.
    Kernel::CPtr<VorelGDI::DocResource> ChooseReplacement(int option);
    // One "Modify Resource" step over the chosen uses, taken once before
    // the walk; the page ignores hints meanwhile.
    void ForEachChosenInOneStep(const std::function<void(ResourceLink& link, CmdTransaction& transaction)>& each);
    // Keeps the page deaf to the document's hints while a command walks
    // its snapshot of the chosen uses.
    struct BusyScope
    {
        explicit BusyScope(ResourceManPageMain& page) : m_page(page), m_bWas(page.m_bBusy) { page.m_bBusy = true; }
        ~BusyScope() { m_page.m_bBusy = m_bWas; }
        ResourceManPageMain& m_page;
        bool m_bWas;
    };

    int m_nPage = kAllPages;
    bool m_bMaster = false;
    bool m_bIncludeMaster = false;
    bool m_bListOnce = false;
    int m_nSortOrder = -1;
    bool m_bBusy = false;
    bool m_bFilling = false;
    std::vector<ResourceColumn> m_Columns;
    std::unique_ptr<ResourceVisitor> m_pVisitor;
    std::map<const VorelGDI::DocResource*, QImage> m_Previews;

    QCheckBox* m_pListOnce = nullptr;
    QTreeWidget* m_pList = nullptr;
    QLabel* m_pPreview = nullptr;
    QLabel* m_pDescription = nullptr;
    HyperlinkButton* m_pLinks[4] = {};
    QPushButton* m_pButtons[7] = {};
};
