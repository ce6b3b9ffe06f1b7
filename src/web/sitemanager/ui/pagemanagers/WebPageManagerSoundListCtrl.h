#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/VUIDlgUtils.h"
#include "web/sitemanager/ui/pagemanagers/WebPageManagerListCtrl.h"

class WebOutputFile;

// The Sound list: per page, the background sound its published page plays,
// whether it loops, whether the file is embedded in the site and where the
// published copy goes.
class WebPageManagerSoundListCtrl : public WebPageManagerListCtrl, public VUIDlgUtils
{
    Q_OBJECT

public:
    enum Column
    {
        PageColumn = 0,
        IncludeColumn = 1,
        SoundFileColumn = 2,
        LoopColumn = 3,
        EmbedColumn = 4,
        ExportColumn = 5,
        ColumnCount = 6,
    };
    enum : UINT
    {
        IDS_FAILED_TO_LOAD = 2381,
        IDS_EXTENSION_MISMATCH = 53004,
        IDS_SOUND_PATH_PROMPT = 53009,
    };

    class SoundData : public WebPageManagerListCtrlData
    {
    public:
        SoundData(int columns, int level, int key);
        ~SoundData() override;
        std::unique_ptr<WebOutputFile> output;
        CString soundFile;
        CString exportText;
    };

    explicit WebPageManagerSoundListCtrl(QWidget* parent = nullptr);

    static std::array<int, ColumnCount>& ColumnWidths();
    static const CString& NoneText();

    void CreateColumns() override;
    void AddPageRow(int row, const CString& name, int image, int level, WebSiteDocPage* node) override;
    void AddMasterPageRow(int, const CString&, int, Spread*) override {}
    void DeleteRowData() override;
    void OnCheckChanged(int row, int column, CellState* cells, int value, bool fromFooter, bool first) override;
    bool CanApplyComboChange(int row, int column, CellState* cells, bool fromFooter, QComboBox* combo) override;
    void UpdateFooter(int column) override;
    void RefreshFooter() override;
    void SortByColumn(int column, bool ascending) override;
    void BeginApply(CmdTransaction& transaction) override;
    void ApplyChanges(CmdTransaction& transaction) override;

    SoundData* GetSoundData(int row) const;
    // Switches a row's sound on with the file, or off.
    void SwitchSound(int row, bool on, const CString& path);
    // The last apply stopped at the extension question: the rows not yet
    // written keep their changes.
    bool WasApplyCancelled() const { return m_bApplyCancelled; }

protected:
    // Export Options: the published name and folder of the row's sound, or
    // from the footer the folder of every ticked row that has a sound.
    bool OnDialogButton0(int column, QWidget* button) override;

private:
    void RefreshExportText(int row);
    // The file dialog for the row; false on Cancel.
    bool ChooseSound(int row);
    // Lists the path in the in-place and footer combos when missing.
    void RememberPath(const CString& path, int row);
    // Writes one row into the command; false when the user stopped.
    bool ApplyRow(SoundData& record, CmdTransaction& transaction);

    std::vector<std::unique_ptr<SoundData>> m_Rows;
    // The footer's first ticked row's file chooser, for the other rows.
    CString m_strChosenPath;
    bool m_bChosen = false;
    bool m_bApplyCancelled = false;
};
