#pragma once

#include <QPixmap>

#include <memory>

#include "app/studio/IsFontInStyles.h"
#include "app/studio/IsFontUsed.h"
#include "ui/controls/FontMetaFunctor.h"
#include "ui/panels/DNDockDialogBase.h"

class CmdTransaction;
class FontListBox;
class QMenu;
class TextCmdHelper;
class VUISpotlightBox;
namespace VorelUiGdi {
class FlexiDlgButton;
}

// The Fonts tab: the sectioned font list with its search box. A click on
// a font applies it to the text being edited as one step; resting the
// pointer on a font previews it while "Preview Fonts" is on; each font's
// menu marks it a favourite, sets how its text is published and counts
// its use in the document.
class CFontPropertiesDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CFontPropertiesDlg)

public:
    static constexpr UINT IDD = 20096;
    static constexpr UINT kCommandId = 38005;
    static constexpr UINT kHelpId = 334;
    enum : UINT
    {
        IDC_FONT_LIST = 31153,
        IDC_FONT_MANAGER = 31154,
        IDC_SEARCH = 2596,
    };
    enum : UINT
    {
        ID_FAVOURITE = 34475,
        ID_RESOLVE_IN_CHECKER = 34476,
        ID_RASTERIZE = 34477,
        ID_WEBSAFE = 34478,
        ID_SELECT_ALL = 34479,
        ID_KEYWORD_FIRST = 34480,
        ID_KEYWORD_LAST = 34488,
    };
    static constexpr int kMargin = 4;
    static constexpr int kButtonSize = 24;
    static constexpr int kSearchHeight = 20;

    CFontPropertiesDlg();
    ~CFontPropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    QMenu* GetTabMenu() override;
    void OnHint(int hint, CObject* object) override;
    // Another site window's document is the one the filters look at.
    void OnViewActivate(CView* view) override;

    FontListBox* GetFontList() const { return m_pList; }
    VUISpotlightBox* GetSearchBox() const { return m_pSearch; }
    VorelUiGdi::FlexiDlgButton* GetFontManagerButton() const { return m_pButton; }
    int GetPreviewIndex() const { return m_nPreviewIndex; }
    bool IsPreviewing() const { return m_pPreview != nullptr; }

    // What the list tells the panel (its codes and the row).
    int OnListNotify(int code, int index);
    // The font menu of the row, built as it is shown; the caller owns it.
    QMenu* BuildFontMenu(int index);
    // The search box's menu of filter keywords; the caller owns it.
    QMenu* BuildKeywordMenu();
    // The menu commands on the font whose menu was opened last.
    void OnFontCommand(UINT id);
    // Adds the keyword of the command to the search text.
    void OnKeyword(UINT id);
    // How many runs of the document's text are in the face.
    int CountFontRuns(const CString& face) const;

protected:
    BOOL OnInitDialog() override;

private:
    TextCmdHelper* GetTextCmdHelper();
    void ApplyFont(int index);
    void PreviewFont(int index);
    void EndPreview();
    void ShowFontMenu(int index);
    void OnFontManager();
    void FollowDocument();
    void FocusView();

    FontListBox* m_pList = nullptr;
    VUISpotlightBox* m_pSearch = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pButton = nullptr;
    int m_nMenuIndex = -1;
    int m_nPreviewIndex = -1;
    std::unique_ptr<CmdTransaction> m_pPreview;
    QPixmap m_buttonImage;

    IsFontBold m_bold;
    IsFontItalic m_italic;
    IsFontRaster m_raster;
    IsFontWebSafe m_webSafe;
    IsFontTrueType m_trueType;
    IsFontSymbol m_symbol;
    IsFontInStyles m_inStyles;
    IsFontUsed m_used;
    IsFontMissing m_missing;
    IsFontDevice m_device;
    IsFontType1 m_type1;
    IsFontMonospaced m_monospaced;
};
