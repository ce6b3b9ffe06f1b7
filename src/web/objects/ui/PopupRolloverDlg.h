#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class IDornelView;
class PopupRolloverObject;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class Spread;
class VUIColourButton;

// Sets up a pop-up rollover: its link, its Normal and Over pictures, the
// caption shown with the Over picture, and (through the position dialog)
// where each goes on the page. It changes the rollover it is given as the
// user works; on OK the caller inserts it or puts it in the old one's place.
class PopupRolloverDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20672,
        IDS_FILE_MISSING = 2469,
        IDS_IMPORT_PICTURE = 3417,
        IDS_ENTER_CAPTION = 4620,
        IDS_SET_POSITION_FIRST = 4621,
        IDS_BAD_TEXT_SIZE = 2326,
        IDS_NORMAL = 4614,
        IDS_OVER = 4615,
        IDS_CAPTION = 4628,
        IDS_LARGE = 1149,
        IDS_MEDIUM = 1150,
        IDS_SMALL = 1151,
        IDS_VERY_LARGE = 1152,
    };
    static constexpr int kMinTextSize = 5;
    static constexpr int kMaxTextSize = 75;

    PopupRolloverDlg(DornelDoc* document, IDornelView* view, Spread* spread, PopupRolloverObject* rollover,
                     QWidget* parent = nullptr);
    ~PopupRolloverDlg() override;

    // The document's own rollover when a copy of it is edited: the
    // position preview hides it behind the copy.
    void SetOriginal(PopupRolloverObject* original) { m_pOriginal = original; }

    // Checks the pictures (and with captionChecks the caption) and puts them
    // into the rollover; false, after the message, when one is refused.
    bool CheckAndImport(bool normal, bool over, bool captionChecks);
    // "Normal l t w h  -  Over l t w h[  -  Caption l t w h]", in pixels.
    CString GetPositionSummary() const;
    // Runs the position dialog; its Cancel puts the places back.
    void OnSetPosition();
    // Hiding the dialog for the position dialog ends a modal loop: it
    // runs again until the dialog is really closed.
    int RunModalLoop() override;
    // Forgets the default places of this program run (for tests).
    static void ResetDefaultPositions();

    QLineEdit* GetLinkEdit() const { return m_pLink; }
    QPushButton* GetSetLinkButton() const { return m_pSetLink; }
    QComboBox* GetNormalCombo() const { return m_pNormal; }
    QComboBox* GetOverCombo() const { return m_pOver; }
    QPushButton* GetNormalBrowseButton() const { return m_pNormalBrowse; }
    QPushButton* GetOverBrowseButton() const { return m_pOverBrowse; }
    QPushButton* GetNormalExportButton() const { return m_pNormalExport; }
    QPushButton* GetOverExportButton() const { return m_pOverExport; }
    QCheckBox* GetEmbedCheck() const { return m_pEmbed; }
    QCheckBox* GetCaptionCheck() const { return m_pShowCaption; }
    QComboBox* GetCaptionCombo() const { return m_pCaption; }
    QComboBox* GetFontCombo() const { return m_pFont; }
    QComboBox* GetSizeCombo() const { return m_pSize; }
    QCheckBox* GetBoldCheck() const { return m_pBold; }
    QCheckBox* GetItalicCheck() const { return m_pItalic; }
    QCheckBox* GetBackgroundCheck() const { return m_pApplyBackground; }
    VUIColourButton* GetTextColourButton() const { return m_pTextColour; }
    VUIColourButton* GetBackgroundColourButton() const { return m_pBackgroundColour; }
    QPushButton* GetPositionButton() const { return m_pPosition; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadControls();
    void UpdateCaptionControls();
    void OnBrowse(bool normal);
    void OnExportOptions(bool normal);
    void OnSetHyperlink();
    void OnColour(VUIColourButton* button);
    void ShowLink();
    // The rollover already holds this file, embedded, with embedding on.
    bool HoldsEmbedded(bool normal, const CString& path) const;
    void PlaceAtDefaultPositions();
    void MeasureCaption();

    DornelDoc* m_pDocument;
    IDornelView* m_pView;
    Spread* m_pSpread;
    PopupRolloverObject* m_pRollover;
    PopupRolloverObject* m_pOriginal = nullptr;
    CString m_strNormalPath;
    CString m_strOverPath;
    CString m_strCaption;
    bool m_bEmbed = true;
    bool m_bHiddenForPosition = false;

    QLineEdit* m_pLink = nullptr;
    QPushButton* m_pSetLink = nullptr;
    QComboBox* m_pNormal = nullptr;
    QComboBox* m_pOver = nullptr;
    QPushButton* m_pNormalBrowse = nullptr;
    QPushButton* m_pOverBrowse = nullptr;
    QPushButton* m_pNormalExport = nullptr;
    QPushButton* m_pOverExport = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QCheckBox* m_pShowCaption = nullptr;
    QComboBox* m_pCaption = nullptr;
    QComboBox* m_pFont = nullptr;
    QComboBox* m_pSize = nullptr;
    QCheckBox* m_pBold = nullptr;
    QCheckBox* m_pItalic = nullptr;
    QCheckBox* m_pApplyBackground = nullptr;
    VUIColourButton* m_pTextColour = nullptr;
    VUIColourButton* m_pBackgroundColour = nullptr;
    QPushButton* m_pPosition = nullptr;
};
