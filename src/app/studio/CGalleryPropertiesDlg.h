#pragma once

#include <QPixmap>
#include <QStringList>

#include <memory>

#include "document/designgallery/GallertLoadPreviewInterface.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CString.h"
#include "ui/panels/DNDockDialogSwatches.h"

class COleDataObject;
class DockPortfolioDropTarget;
class DornelDoc;
class DornelView;
class DrawObject;
class GalleryCategory;
class GalleryCell;
class GalleryLoadPreviewThread;
class GalleryPropertiesGrid;
class QComboBox;

namespace VorelUiGdi {
class CGridCategoryCtrl;
}

// The "Gallery" tab: reusable designs kept in gallery files, one file per
// subcategory, in category folders under the program's gallery folder and
// the user's own. The combo picks a category; its subcategories are
// sections of thumbnails, loaded in the background. A thumbnail dragged
// onto the page inserts the design there, objects dropped on the panel
// become a new design, and the menus rename and delete designs, sections
// and categories (only the user's own).
class CGalleryPropertiesDlg : public DNDockDialogSwatches, public GallertLoadPreviewInterface
{
    Q_OBJECT
    DECLARE_DYNCREATE(CGalleryPropertiesDlg)

public:
    static constexpr UINT IDD = 20179;
    static constexpr UINT kCommandId = 38006;
    static constexpr UINT kHelpId = 196;
    enum : UINT
    {
        IDC_GRID = 31005,
        IDC_CATEGORY = 31143,
    };
    // The panel's commands.
    enum : UINT
    {
        ID_TINY_SWATCHES = 34182,
        ID_SMALL_SWATCHES = 34181,
        ID_LARGE_SWATCHES = 34179,
        ID_FULL_SIZE_SWATCHES = 34178,
        ID_LIST_VIEW = 34180,
        ID_ADD_CATEGORY = 34172,
        ID_DELETE_CATEGORY = 34174,
        ID_RENAME_CATEGORY = 34176,
        ID_FIND_DESIGN = 34162,
        ID_ADD_SUBCATEGORY = 34160,
        ID_DELETE_DESIGN = 34937,
        ID_RENAME_DESIGN = 34938,
    };
    // The cell sizes of the view modes, in pixels.
    enum ViewMode : int
    {
        kTiny = 40,
        kSmall = 64,
        kLarge = 96,
        kList = 48,
        kFullSize = -1,
    };
    // What a drag of a design over the page is.
    enum DragState : int
    {
        kIdle = 0,
        kFrame = 1,
        kDesign = 2,
    };

    CGalleryPropertiesDlg();
    ~CGalleryPropertiesDlg() override;

    // Panel base.
    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    QMenu* GetTabMenu() override;
    bool IsSwatchSize(int kind) const override;
    void OnHint(int hint, CObject* object) override;
    void OnPaneShown() override;

    // Reports of the loader, on this panel's thread.
    void OnItemLoaded(int index, int category, VorelGDI::CLtBitmap* preview, const CString& name,
                      const CString& entry, const CString& path, bool hasRefColour, bool isFlash) override;
    void OnLoadFinished() override;

    // For the picture frame page: the user's subcategory file, made empty
    // when missing; false when the category is unknown or the file cannot
    // be written.
    bool EnsureSubcategory(const CString& category, const CString& subcategory);
    // Appends a design of the object (the caller's object is copied) to
    // that user subcategory file, which must exist.
    bool AddDesign(const CString& category, const CString& subcategory, const CString& name, DrawObject* object);
    // Objects dropped onto the panel at a point of its own: a new design.
    bool AddDroppedDesign(COleDataObject* data, const CPoint& point);

    // The commands of the panel and its menus.
    void OnCommand(UINT id);
    bool IsCommandEnabled(UINT id) const;
    // Whether the current category has a folder of the user's, and whether
    // all its folders are the user's.
    bool CurrentCategoryHasUserFolder() const;
    bool CurrentCategoryIsAllUsers() const;

    // Menus: a design's (at notification 3 or 7) and a section's.
    void OnDesignMenu(GalleryCell* cell, const QPoint& screen, bool fromButton);
    void OnSectionMenu(int section);
    void RenameSubcategory(int section);
    void DeleteSubcategory(int section);
    void RenameDesign(GalleryCell* cell);
    void DeleteDesign(GalleryCell* cell);

    // Loading and searching, as the combo and Find Design do.
    void FillCategoryCombo();
    void LoadCategory(bool keepCells = false);
    void Search(const CString& text);
    void SetViewMode(int mode);
    int GetViewMode() const { return m_nViewMode; }

    // State the tests read.
    GalleryPropertiesGrid* GetGrid() const { return m_pGrid; }
    QComboBox* GetCategoryCombo() const { return m_pCombo; }
    QStringList GetCategoryFolders(int entry) const;
    const QString& GetUserFolder() const { return m_strUserFolder; }
    bool IsLoading() const;
    // Waits for the loader and delivers its reports.
    void WaitForLoad();
    bool IsSearchMode() const { return m_bSearchMode; }
    int GetDragState() const { return m_nDragState; }
    // The logo design file that the logo catalogue lists under the
    // identifier; empty when it lists none.
    static QString LogoDesignFile(const CString& guid);
    // Whether a path lies in the user's gallery folder.
    bool IsUsersPath(const QString& path) const;

protected:
    BOOL OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    long OnGridNotify(const VorelUiGdi::CGridCategoryCtrl& grid, int code, int section, int cell,
                      const QPoint& screen);
    void StopThread();
    void StartThread(std::unique_ptr<GalleryLoadPreviewThread> thread);
    std::unique_ptr<GalleryLoadPreviewThread> MakeThread();
    void ApplyViewMode();
    void EnsureHiddenDocument();
    void InitialiseFromDocument();
    QString GalleryKey() const;
    QStringList RootFolders() const;
    QString ProgramFolder() const;
    int CurrentEntry() const;
    QString SubcategoryPath(const QString& category, const QString& subcategory) const;
    int AddSubcategorySection(const QString& name);
    void CreateSubcategory(const QString& name);
    // The design's number in its file (from 1), counted among the cells of
    // its section that come from the same file.
    int DesignNumberOf(const GalleryCell& cell) const;
    void RenumberCellsOf(int section, const CString& path);
    GalleryCell* CellAt(int section, int index) const;
    void SaveCurrentCategorySetting();
    // Dragging a design out: over a page view, and dropped on one.
    DornelView* ViewUnder(QWidget* window) const;
    long OnDragOverPage(int section, int cell, const QPoint& screen);
    void OnDropOnPage(int section, int cell);
    // A logo design: its variations in the single logo dialog, the chosen
    // one inserted at the point.
    void InsertLogoDesign(DornelView& view, const CString& guid, const QPoint& screen);
    void Highlight(DrawObject* object);
    DrawObject* FramePictureAt(DornelView& view, const QPoint& screen) const;

    int m_nViewMode = kSmall;
    bool m_bKeepCells = false;
    bool m_bSearchMode = false;
    bool m_bSchemeDesigns = false;
    int m_nDragState = kIdle;
    DrawObject* m_pHighlighted = nullptr;
    QString m_strUserFolder;
    std::unique_ptr<DockPortfolioDropTarget> m_pDropTarget;
    std::unique_ptr<GalleryLoadPreviewThread> m_pThread;
    GalleryPropertiesGrid* m_pGrid = nullptr;
    QPixmap m_button;
    GalleryCell* m_pMenuCell = nullptr;
    std::unique_ptr<DornelDoc> m_pHiddenDocument;
    CString m_strLastSearch;
    QComboBox* m_pCombo = nullptr;
    bool m_bInitialised = false;
    bool m_bFilling = false;
};
