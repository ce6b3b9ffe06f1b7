#pragma once

#include <QRect>

#include <array>
#include <memory>
#include <vector>

#include "gallery/objects/IGalleryImageList.h"
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

class CGalleryImage;
class CGalleryObject;
class CImageTagList;
class DornelDoc;
class IGalleryListPage;
class QMenu;

// The table of a gallery's images on the editor's images page: a marked
// thumbnail, the position, caption, rotation, brightness, contrast, file
// name and (while the gallery uses albums) the album of each image, edited
// in place or for every marked row through the footer. Every edit goes
// straight into the row's image; the image set is the only store.
class CGalleryListCtrl : public WebToolsListCtrl, public IGalleryImageList
{
    Q_OBJECT

public:
    static constexpr int kColumns = 8;
    enum Column
    {
        ColImage = 0,
        ColPosition = 1,
        ColCaption = 2,
        ColRotation = 3,
        ColBrightness = 4,
        ColContrast = 5,
        ColFileName = 6,
        ColAlbum = 7,
    };
    // The commands of the row pop-up menu.
    enum : UINT
    {
        ID_SELECT_ROW = 34933,
        ID_DESELECT_ROW = 34928,
        ID_MOVE_TO_POSITION = 34930,
        ID_MOVE_UP = 34931,
        ID_MOVE_DOWN = 34929,
        ID_REPLACE_IMAGE = 34932,
    };
    enum Direction
    {
        MoveUp,
        MoveDown,
        MoveToPosition,
    };
    static constexpr int kNoMarkedPosition = 99999;
    static constexpr int kDefaultAlbumWidth = 70;

    struct GalleryListCtrlData
    {
        std::array<CellState, kColumns> cells{};
        bool padRow = false;
        CGalleryImage* image = nullptr;
        // As last drawn, in viewport coordinates; a click there toggles the mark.
        QRect thumbRect;
    };

    CGalleryListCtrl(CGalleryObject* gallery, IGalleryListPage* page, DornelDoc* document,
                     QWidget* parent = nullptr);
    ~CGalleryListCtrl() override;

    // Sets the list up and fills it from the image set.
    void InitList() override;

    // Adds a row for the image; with none, an image is made from the file
    // and added to the set (nothing when it cannot be made).
    virtual void AddRow(const CString& fileName, CGalleryImage* image = nullptr);
    virtual void AddPadRows(int first);
    GalleryListCtrlData* GetRowState(int row) const;
    virtual void MarkContextRow();
    virtual void UnmarkContextRow();
    virtual void FillRow(int row);

    CGalleryImage* GetRowImage(int row) const;
    void RotateMarked();
    void RenumberPositions();
    int GetFirstMarkedPosition() const;
    // The tags of the first marked row's image; false when none is marked.
    bool GetFirstMarkedTags(CImageTagList& tags) const;
    void FormatMarkedCaptions(const CString& format, int mode);
    bool CanMove(Direction direction, bool showMessage);
    void MoveMarkedTo(int position);
    void DeleteMarked();
    void RefreshAlbums();
    void ScrollToRow(int row, int column, bool focus);
    void SetThumbColumnWidth(int width);
    void OnImageReady(int runtimeId, const CString& caption) override;
    void RedrawThumbnail(int row);

    // The row pop-up menu: the row under the point becomes the context row.
    void SetContextRow(int row) { m_nContextRow = row; }
    int GetContextRow() const { return m_nContextRow; }
    bool IsContextCommandEnabled(UINT command) const;
    void OnContextCommand(UINT command);
    // The menu for the context row; the caller runs and deletes it.
    QMenu* MakeContextMenu();

    int GetThumbHeight() const { return m_nThumbHeight; }
    int GetRowSpacing() const { return m_nRowSpacing; }
    int GetMinRowHeight() const { return m_nMinRowHeight; }
    void SetMinRowHeight(int height) { m_nMinRowHeight = height; }
    int GetImageRowCount() const { return m_nImageRows; }
    bool ShowsAlbumColumn() const { return m_bAlbumColumn; }
    // The marks and the footer counts after a change of marks by code.
    void OnSelectionChanged();

    // The widths every gallery list starts with during this run.
    static std::array<int, kColumns>& SharedColumnWidths();

    // The overridden hooks of the base list.
    void SortByColumn(int column, bool ascending) override;
    CellState* GetRowCells(int row) const override;
    void DrawFirstColumnCell(int row, int column, QPainter& dc, const QColor& textColour,
                             const QColor& backColour, const QRect& rect, int value) override;
    void CreateColumns() override;
    bool ValidateText1(CString& text) override;
    bool ValidateText2(CString& text) override;
    bool ValidateText3(CString& text) override;
    bool OnInPlaceComboSelChange(int slot, int selection) override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter,
                             QComboBox* combo) override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter,
                        bool first) override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;
    void OnEditTextChanged(int row, int column, const CString& text) override;
    bool CanEditCell(int row, int column) override;
    QRect GetCheckRect(const QPoint& cellOrigin) const override;
    bool CentresEditors() const override { return true; }
    bool HitCheckBox(const QRect& rect, const QPoint& point, int row) const override;
    bool SharesFirstColumnWidth() const override { return false; }
    void SetSharedFirstColumnWidth(int) override {}
    void OnEndTrack() override;
    int GetRowHeight() const override { return m_nThumbHeight + m_nRowSpacing; }
    void OnFooterTextApplied(const CString& text, int column) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Q_INVOKABLE void ScrollToRowNow(int row);
    Q_INVOKABLE void RedrawImageRow(int runtimeId, const QString& caption);
    void MeasureRows();
    void AddAlbumColumn();
    void FillAlbumCombos();
    void LimitAlbumIds();
    // Brightness (column 4) or contrast (5) from a committed text; false
    // when it is not a number in range.
    bool ApplyValueText(int row, int column, const CString& text);
    void SetValue(CGalleryImage& image, int column, int value);
    void ShowStoredValue(int row, int column);
    int GetValue(const CGalleryImage& image, int column) const;
    void SetRotationCell(int row, int rotation);
    void RemoveRows(const std::vector<int>& rows);
    void RenumberRuntimeIds();
    void MoveImagesTo(const std::vector<CGalleryImage*>& images, int position);
    void ReplaceContextImage();
    void StoreColumnWidths();
    int FindRowOfRuntimeId(int runtimeId) const;

    CGalleryObject* m_pGallery;
    IGalleryListPage* m_pPage;
    DornelDoc* m_pDocument;
    int m_nImageRows = 0;
    int m_nContextRow = -1;
    int m_nThumbHeight = 20;
    int m_nRowSpacing = 6;
    int m_nMinSpacing = 6;
    int m_nMinRowHeight = 0;
    bool m_bAlbumColumn = false;
    bool m_bInitialised = false;
    std::vector<std::unique_ptr<GalleryListCtrlData>> m_rows;
    std::array<std::unique_ptr<GalleryListCtrlData>, BlankRowCount> m_padRows;
};
