#pragma once

#include <memory>

#include "platform/mfc/CString.h"
#include "ui/panels/DNDockDialogBase.h"

class CmdTransaction;
class QCheckBox;
class QMenu;
class QTextEdit;
class TextCmdHelper;
class TextStyleListBox;
namespace VorelUiGdi {
class FlexiDlgButton;
}

// The Text Styles tab: the document's text styles in a list, the format
// of the text being edited below it. A click applies a style as one step;
// resting the pointer on a style previews it on the text while "Preview
// Text Styles" is on; each style's menu modifies, deletes, updates or
// bases a new style on it.
class CTextStylesPropertiesDlg : public DNDockDialogBase
{
    Q_OBJECT
    DECLARE_DYNCREATE(CTextStylesPropertiesDlg)

public:
    static constexpr UINT IDD = 20490;
    static constexpr UINT kCommandId = 38022;
    static constexpr UINT kHelpId = 201;
    enum : UINT
    {
        IDC_STYLE_LIST = 31155,
        IDC_FORMAT_BOX = 24637,
        IDC_MANAGE_STYLES = 31152,
        IDC_CREATE_STYLE = 31151,
        IDC_PREVIEW_STYLES = 27654,
        IDC_SHOW_ALL = 27655,
    };
    enum : UINT
    {
        ID_APPLY_BOTH = 35055,
        ID_APPLY_CHARACTER = 35056,
        ID_APPLY_PARAGRAPH = 35057,
        ID_BASE_NEW = 35058,
        ID_DELETE = 35059,
        ID_MODIFY = 35060,
        ID_SELECT_ALL = 35061,
        ID_UPDATE = 35062,
        ID_STYLE_PALETTE = 34531,
    };
    static constexpr int kMargin = 4;

    CTextStylesPropertiesDlg();
    ~CTextStylesPropertiesDlg() override;

    void RepositionControls() override;
    UINT GetCommandId() const override { return kCommandId; }
    UINT GetHelpId() const override { return kHelpId; }
    QMenu* GetTabMenu() override;
    void RefreshColours() override;
    void OnHint(int hint, CObject* object) override;
    void OnViewActivate(CView* view) override;
    void OnViewDeactivate(CView* view) override;

    TextStyleListBox* GetStyleList() const { return m_pList; }
    QTextEdit* GetFormatBox() const { return m_pFormat; }
    QCheckBox* GetPreviewCheck() const { return m_pPreviewStyles; }
    QCheckBox* GetShowAllCheck() const { return m_pShowAll; }
    VorelUiGdi::FlexiDlgButton* GetButton(UINT id) const;
    int GetContextItem() const { return m_nContextItem; }
    bool IsPreviewing() const { return m_pPreview != nullptr; }

    int OnListNotify(int code, int index);
    // The item's menu ("Styles" or "Reset Formatting"), built as shown;
    // the caller owns it. The item becomes the context item.
    QMenu* BuildItemMenu(int index);
    void OnItemCommand(UINT id);
    void OnCreateStyle();
    // Fills the list from the active document, when it changed.
    void FollowDocument();
    void RefreshFormatBox();
    // The format box's text as the user reads it.
    QString GetFormatText() const;
    // How many runs of text name the style.
    int CountStyleRuns(const CString& name) const;

protected:
    BOOL OnInitDialog() override;
    void hideEvent(QHideEvent* event) override;

private:
    TextCmdHelper* GetTextCmdHelper();
    CString GetItemName(int index) const;
    int GetItemKind(int index) const;
    void ApplyItem(int index);
    void PreviewItem(int index);
    void EndPreview();
    void ShowItemMenu(int index);
    void SelectCurrentStyle();
    void ModifyStyle(const CString& name);
    void DeleteStyle(const CString& name);
    void UpdateStyle(const CString& name);
    void BaseNewStyle(const CString& name);
    void ResetFormatting(int kind, bool character, bool paragraph);
    void FocusView();

    TextStyleListBox* m_pList = nullptr;
    QTextEdit* m_pFormat = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pManage = nullptr;
    VorelUiGdi::FlexiDlgButton* m_pCreate = nullptr;
    QCheckBox* m_pPreviewStyles = nullptr;
    QCheckBox* m_pShowAll = nullptr;
    int m_nContextItem = -1;
    std::unique_ptr<CmdTransaction> m_pPreview;
    void* m_pListenedRoot = nullptr;
    QString m_strShown;
    bool m_bUpdating = false;
};
