#pragma once

#include <memory>
#include <vector>

#include "platform/ui/VUIDlgUtils.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

class WebBackgroundInfo;

// The shared rules of the background lists of pages and master pages: the
// scheme switch, the two colours, the picture with its repeat, scroll,
// position, embedding and export options. The page and master kinds differ
// only in how rows are loaded and which spread they write.
class WebBaseManagerBackgroundListCtrl : public WebPageManagerListCtrl, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        SchemeColumn = 1,
        ColourColumn = 2,
        OnPageColourColumn = 3,
        UsePictureColumn = 4,
        PictureFileColumn = 5,
        RepeatColumn = 6,
        ScrollColumn = 7,
        PositionColumn = 8,
        PositionXColumn = 9,
        PositionYColumn = 10,
        EmbedColumn = 11,
        ExportColumn = 12,
        ColumnCount = 13,
    };
    static constexpr int kCustomPosition = 9;
    enum : UINT
    {
        IDS_IMPORT_PICTURE = 3417,
    };

    class BackgroundData : public WebPageManagerListCtrlData
    {
    public:
        BackgroundData(int columns, int level, int key);
        ~BackgroundData() override;
        std::unique_ptr<WebBackgroundInfo> background;
        CString picturePath;
        CString exportText;
    };

    explicit WebBaseManagerBackgroundListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();
    static const CString& NoneText();

    void CreateColumns() override;
    void DeleteRowData() override;
    QColor GetCellColour(int row, int column) const override;
    // A colour cell without a colour shows the no-colour swatch.
    bool IsCellColourMixed(int row, int column) const override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter, bool first) override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter, QComboBox* combo) override;
    void UpdateFooter(int column) override;
    void RefreshFooter() override;
    void SortByColumn(int column, bool ascending) override;
    void ApplyChanges(CmdTransaction& transaction) override;

    BackgroundData* GetBackgroundData(int row) const;
    // Which cells may be edited: allowed is false for a page on a master
    // page, or while the scheme's background is used.
    void RefreshEnabling(int row, bool allowed, const CString& pictureFile);

protected:
    // Fills a row from a page's or master page's background.
    BackgroundData* AddRecord(int row, const CString& name, int image, int level, int key);
    void LoadBackground(int row, const WebBackgroundInfo& background, bool allowed);
    // Whether the row's scheme switch may be changed (no master page).
    virtual bool IsSchemeAllowed(int row) const { return true; }
    bool ValidateText0(CString& text) override;
    bool ValidateText1(CString& text) override;
    bool CanApplyFooterText(int row, int column, CellState* cells, const CString& text) override;
    // The colour swatches and the export options.
    bool OnDialogButton0(int column, QWidget* button) override;
    bool OnDialogButton1(int column, QWidget* button) override;
    bool OnDialogButton2(int column, QWidget* button) override;

private:
    // Writes the row's background into its page as one step of the
    // transaction when it differs from the page's.
    void ApplyBackground(CmdTransaction& transaction, const BackgroundData& record, Spread& spread,
                         const WebPageProperties& properties);
    void RefreshExportText(int row, const CString& pictureFile);
    bool OnColourButton(int column, QWidget* button);
    // The picture chooser for the row; false on Cancel.
    bool ChoosePicture(int row);
    void RememberPath(const CString& path, int row);
    void ShowNoPicture(int row);

    std::vector<std::unique_ptr<BackgroundData>> m_Rows;
    CString m_strChosenPath;
    bool m_bChosen = false;
    bool m_bChosenEmbed = true;
};
