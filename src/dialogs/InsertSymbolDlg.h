#pragma once

#include <QByteArray>

#include <memory>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "text/commands/IInsertSymbolDlg.h"
#include "text/commands/InsertSymbol.h"
#include "ui/CharRangeSet.h"
#include "ui/SymbolCtrlBase.h"

class InsertSymbolDlgOwner;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SymbolHistoryCtrl;
class SymbolPickerCtrl;

// "Insert Symbol": any character of any installed or embedded font. As a
// text view's modeless tool window every pick is inserted at once and the
// window stays; as a modal chooser of other dialogs it answers one
// character and face.
class InsertSymbolDlg : public VCResourceDialog, public IInsertSymbolDlg, public SymbolCtrlParent
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20222,
        IDC_FONT_LABEL = 25010,
        IDC_FONT = 25001,
        IDC_SUBSET_LABEL = 26972,
        IDC_SUBSET = 26971,
        IDC_PICKER = 26095,
        IDC_HISTORY = 25133,
        IDC_NAME = 27233,
        IDC_LARGE = 24144,
        IDC_INDEX_LABEL = 25268,
        IDC_HEX = 27232,
        IDC_GO = 25070,
        IDC_INSERT = 25281,
        IDC_CLOSE = 2,
        IDS_BAD_CODE = 2325
    };
    static constexpr int kGap = 12;
    static constexpr int kMinWidth = 628;
    static constexpr int kMinHeight = 382;
    static constexpr int kSmallCell = 32;
    static constexpr int kLargeCell = 64;
    static constexpr int kNameLength = 256;

    // The modeless window of a text view.
    InsertSymbolDlg(InsertSymbolDlgOwner* owner, QWidget* parent);
    // The modal chooser.
    explicit InsertSymbolDlg(QWidget* parent = nullptr);
    ~InsertSymbolDlg() override;

    bool IsModal() const { return m_bModal; }
    // The character the modal chooser starts on.
    void SetPresetChar(char16_t character) { m_chPreset = character; }
    // The face the modal chooser starts on, over the last one picked.
    void SetPresetFace(const CString& faceName) { m_strPresetFace = faceName; }
    // After a modal OK: the character and face chosen.
    const InsertSymbol& GetChosenSymbol() const { return m_chosen; }

    // IInsertSymbolDlg
    void SelectFontByName(const CString& faceName) override;
    void ShowToolWindow(bool show) override;
    void OnViewActivated(bool active) override;
    void ShowIfWanted(bool show) override;
    void RedrawHistory() override;

    // SymbolCtrlParent
    void OnSymbolNotify(SymbolCtrlBase* control, int code, char16_t character, const FontListItem* font) override;
    void OnSymbolCtrlFocus(SymbolCtrlBase* control) override;
    bool IsActiveSymbolCtrl(const SymbolCtrlBase* control) const override;

    // Document hints 0, 3 and 16 may change whether text can take a symbol.
    void OnDocumentHint(long hint);
    void UpdateInsertButton();
    void FillFontBox();

    // The buttons and boxes.
    void OnGo();
    void OnInsertButton();
    void OnLargeCharacters();
    void OnFontChange();
    void OnSubsetChange();

    QComboBox* GetFontBox() const { return m_pFont; }
    QComboBox* GetSubsetBox() const { return m_pSubset; }
    SymbolPickerCtrl* GetPicker() const { return m_pPicker; }
    SymbolHistoryCtrl* GetHistory() const { return m_pHistory; }
    QLineEdit* GetHexEdit() const { return m_pHex; }
    QLabel* GetNameLabel() const { return m_pName; }
    QPushButton* GetInsertButton() const { return m_pInsert; }
    QCheckBox* GetLargeBox() const { return m_pLarge; }
    const CharRangeSet& GetCharSet() const { return m_charSet; }
    // The Unicode name of a character; empty when it has none.
    static CString GetUnicodeName(char16_t character);
    // What is kept between uses goes (tests start afresh).
    static void ResetSharedState();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Build();
    void LayoutControls();
    void OnSelectionChange(char16_t character);
    void OnInsertSymbol(SymbolCtrlBase* control, char16_t character, const FontListItem* font);
    const FontListItem* SelectedFontItem() const;
    void ApplyCellSize();

    QComboBox* m_pFont = nullptr;
    SymbolPickerCtrl* m_pPicker = nullptr;
    QComboBox* m_pSubset = nullptr;
    QLineEdit* m_pHex = nullptr;
    QPushButton* m_pInsert = nullptr;
    SymbolHistoryCtrl* m_pHistory = nullptr;
    QLabel* m_pName = nullptr;
    QCheckBox* m_pLarge = nullptr;
    QLabel* m_pFontLabel = nullptr;
    QLabel* m_pSubsetLabel = nullptr;
    QLabel* m_pIndexLabel = nullptr;
    QPushButton* m_pGo = nullptr;
    QPushButton* m_pClose = nullptr;
    SymbolCtrlBase* m_pActive = nullptr;
    bool m_bModal;
    bool m_bFilled = false;
    bool m_bViewActive = false;
    InsertSymbolDlgOwner* m_pOwner;
    CharRangeSet m_charSet;
    InsertSymbol m_chosen;
    char16_t m_chPreset = 0;
    CString m_strPresetFace;
};
