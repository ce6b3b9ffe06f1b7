#pragma once

#include <array>
#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class ColourBox;
class DornelDoc;
class FillTable;
class QLabel;
class QLineEdit;

namespace VorelGDI {
class CColour;
}
namespace VorelUiGdi {
class CGridCtrl;
}

// The site's palette on a working copy: colours added, changed, renamed,
// reordered and removed, and the palette loaded from or saved to a palette
// file. Only OK puts the working copy into the document.
class PaletteManager : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20045;
    enum : UINT
    {
        IDC_GRID = 24507,
        IDC_SWATCH = 24500,
        IDC_NAME = 25647,
        IDC_MODIFY = 25631,
        IDC_REMOVE = 26318,
        IDC_NEW = 25789,
        IDC_LOAD = 25448,
        IDC_SAVE = 26567,
        IDC_RED = 26299,
        IDC_GREEN = 25076,
        IDC_BLUE = 24154,
        IDC_RED_HEX = 24599,
        IDC_GREEN_HEX = 25469,
        IDC_BLUE_HEX = 27644,
        IDC_CODE = 24151,
        ID_DELETE_COLOUR = 34905,
        ID_MODIFY_COLOUR = 34906,
        ID_MOVE_DOWN = 34907,
        ID_MOVE_UP = 34908,
        ID_NEW_COLOUR = 34909,
    };
    static constexpr LONG kHintPalette = 49;
    static constexpr LONG kHintPaletteReplaced = 66;

    PaletteManager(DornelDoc* document, QWidget* parent = nullptr);
    ~PaletteManager() override;

    void ShowColour(const VorelGDI::CColour* colour);
    void UpdateTitle();
    void OnNewColour();
    void OnModifyColour();
    void OnNameKillFocus();
    void OnRemoveColours();
    // Moves the selected colour one place up (-1) or down (+1).
    void OnMoveSelected(int step);
    void MoveColour(int index, int step);
    void OnLoadPalette();
    void OnSaveToFile();
    // The commands the grid's context menu offers for the cell, with Move
    // Up and Move Down only where the cell can move.
    std::vector<std::pair<UINT, bool>> GetContextCommands(int cell) const;
    void OnContextCommand(UINT id);

    FillTable& GetWorkingPalette() const { return *m_pWorking; }
    VorelUiGdi::CGridCtrl* GetGrid() const { return m_pGrid; }
    const CString& GetPaletteFileName() const { return m_strPaletteFile; }
    bool IsModified() const { return m_bModified; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    ColourBox* GetSwatch() const { return m_pSwatch; }
    // The selected cell's colour; null for none.
    const VorelGDI::CColour* GetSelectedColour() const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefillGrid();
    void SelectCell(int index);
    void SetModified();
    int SelectedIndex() const;
    // Asks the colour selector for a colour; false when cancelled.
    bool AskForColour(const VorelGDI::CColour* start, std::unique_ptr<VorelGDI::CColour>& chosen);

    DornelDoc* m_pDocument;
    std::unique_ptr<FillTable> m_pWorking;
    CString m_strPaletteFile;
    bool m_bModified = false;
    VorelUiGdi::CGridCtrl* m_pGrid = nullptr;
    ColourBox* m_pSwatch = nullptr;
    QLineEdit* m_pName = nullptr;
    std::array<QLabel*, 7> m_texts{};
};
