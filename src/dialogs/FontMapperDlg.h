#pragma once

#include <vector>

#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class VCFont;
class VCFontMap;
class VCMappedFonts;
namespace VorelUiGdi {
class CFontPreview;
}

// Edits a font map: for a font a document uses, the ordered installed
// fonts that stand in for it. The caller hands a copy of its map and keeps
// it only after OK. In the free form the font comes from a list of the
// map's fonts; in the fixed form the caller names it (or several at once).
class FontMapperDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20095,
        IDC_ENTRY = 24999,
        IDC_ENTRY_LABEL = 25007,
        IDC_FIXED_LABEL = 25011,
        IDC_SUBSTITUTES = 25540,
        IDC_PREVIEW = 26170,
        IDC_ADD = 24021,
        IDC_DELETE = 24628,
        IDC_MOVE_UP = 27234,
        IDC_MOVE_DOWN = 24663,
        IDC_DEFAULT = 24623,
        IDC_AVAILABLE = 24125,
        IDC_BOLD = 24159,
        IDC_ITALIC = 25292,
        IDC_IMPORT = 25448,
        IDC_EXPORT = 26567,
        IDS_FONT_TO_SUBSTITUTE = 2574,
        IDS_FONTS_TO_SUBSTITUTE = 2588,
        IDS_EXTENSION = 2362,
        IDS_FILTER = 2487,
        IDS_LOAD_FAILED = 2329,
        IDS_SAVE_FAILED = 2330,
        kHelpTopic = 306,
    };

    // The free form.
    FontMapperDlg(QWidget* parent, VCFontMap& map);
    // The fixed form, for the fonts named by the text.
    FontMapperDlg(QWidget* parent, VCFontMap& map, const CString& names, bool several);
    ~FontMapperDlg() override;

    // Before the dialog runs: the font shown first (its full face); in the
    // fixed form the entry of that font becomes the one edited.
    void SelectFont(const CString& fullFace);

    // The entry edited now; null for none.
    VCMappedFonts* GetCurrentMap() const;
    // The available font selected, styled by Bold and Italic; an empty
    // face when none is selected.
    LOGFONT GetSelectedAvailable() const;

    QComboBox* GetEntryCombo() const { return m_pEntries; }
    QLabel* GetFixedLabel() const { return m_pFixedLabel; }
    QListWidget* GetSubstituteList() const { return m_pSubstitutes; }
    QListWidget* GetAvailableList() const { return m_pAvailable; }
    QCheckBox* GetBoldBox() const { return m_pBold; }
    QCheckBox* GetItalicBox() const { return m_pItalic; }
    QPushButton* GetButton(UINT id) const;
    VorelUiGdi::CFontPreview* GetPreview() const { return m_pPreview; }

    void OnAdd();
    void OnDelete();
    void OnMove(int distance);
    void OnDefault();
    void OnImport();
    void OnExport();

protected:
    BOOL OnInitDialog() override;

private:
    void Build();
    void FillEntries();
    void OnEntryChanged();
    void FillSubstitutes();
    void FillAvailable();
    void UpdateButtons();
    void PreviewFont(const LOGFONT& font);
    void SelectAvailableFace(const CString& face);

    VCFontMap& m_Map;
    bool m_bFixed;
    int m_nFixedEntry = -1;
    CString m_strSelect;
    CString m_strLabel;
    bool m_bInitialised = false;

    QLabel* m_pEntryLabel = nullptr;
    QComboBox* m_pEntries = nullptr;
    QLabel* m_pFixedLabel = nullptr;
    QListWidget* m_pSubstitutes = nullptr;
    VorelUiGdi::CFontPreview* m_pPreview = nullptr;
    QListWidget* m_pAvailable = nullptr;
    QCheckBox* m_pBold = nullptr;
    QCheckBox* m_pItalic = nullptr;
    std::vector<QPushButton*> m_Buttons;
    // The installed fonts the Available list offers, in its order.
    std::vector<LOGFONT> m_Offered;
    // The installed families, read once a dialog.
    std::vector<VCFont> m_Installed;
};
