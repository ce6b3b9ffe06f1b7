/*
 * Keeps the options page's state in two layers: plain members with starting values, and pointers
 * to the Qt widgets that present them. The site's property sheet builds the page with its
 * document, shows it, and calls Apply once OK has closed the sheet. Apply receives the open
 * transaction as well as the command shared by the pages, because not everything on this page
 * travels in that command. Leaving the page passes through OnKillActive, whose BOOL result lets
 * the page hold the user back.
 */
#pragma once

#include "model/resources/ResourceOutputPair.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

// Forward declarations are enough here because the header names these types only through pointers
// and references.
class CmdTransaction;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class WebSitePropertiesCmd;

// "Options": page alignment and size for new pages, the favourites icon,
// the page file extension and the rules for resource file names.
class WebSiteOptionsDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20695,
        IDC_ALIGNMENT = 27546,
        IDC_WIDTH = 27592,
        IDC_HEIGHT = 25113,
        IDC_SHOW_ICON = 27334,
        IDC_BROWSE = 27333,
        IDC_ICON_PICTURE = 27332,
        IDC_ICON_FILE = 27337,
        IDC_EMBED = 27335,
        IDC_EXPORT_OPTIONS = 27336,
        IDC_EXTENSION = 27547,
        IDC_WARN_UPPER_CASE = 27363,
        IDC_REMOVE_SYMBOLS = 27396,
        IDC_REMOVE_SPACES = 27395,
        IDC_LOWER_CASE = 27362,
        IDS_CUSTOM = 4387,
        IDS_PAGE_EXTENSIONS = 4339,
        IDS_ICON_FILES = 3357,
        IDS_ICON_PATTERN = 3358,
        IDS_ICON_LOAD_FAILED = 6208,
        IDS_ICON_NEEDED = 6209,
        IDS_ICON_EXPORT_PROMPT = 6210,
        IDS_FAILED_TO_LOAD = 2381,
    };
    // Pixels of the default page size.
    static constexpr int kMinPixels = 10;
    // Inclusive bounds would admit 72000 itself, so code that multiplies two sizes must allow for
    // products beyond 32 bits.
    static constexpr int kMaxPixels = 72000;

    explicit WebSiteOptionsDlg(DornelDoc* document);

    BOOL OnKillActive() override;
    void OnOK() override;
    // The command's part; the page size goes straight to the page model.
    void Apply(CmdTransaction& transaction, WebSitePropertiesCmd& command);

    // The getters hand out the stored widget pointers, which start as null, so a caller that runs
    // before the widgets are created must be ready for null.
    QComboBox* GetAlignmentCombo() const { return m_pAlignment; }
    QSpinBox* GetWidthEdit() const { return m_pWidth; }
    QSpinBox* GetHeightEdit() const { return m_pHeight; }
    QCheckBox* GetShowIconBox() const { return m_pShowIcon; }
    QLineEdit* GetIconFileEdit() const { return m_pIconFile; }
    QCheckBox* GetEmbedBox() const { return m_pEmbed; }
    QLabel* GetIconPicture() const { return m_pIconPicture; }
    QComboBox* GetExtensionCombo() const { return m_pExtension; }
    QCheckBox* GetWarnUpperCaseBox() const { return m_pWarnUpperCase; }
    QCheckBox* GetRemoveSymbolsBox() const { return m_pRemoveSymbols; }
    QCheckBox* GetRemoveSpacesBox() const { return m_pRemoveSpaces; }
    QCheckBox* GetLowerCaseBox() const { return m_pLowerCase; }

protected:
    BOOL OnInitDialog() override;

private:
    void OnShowIcon();
    void OnBrowse();
    void OnExportOptions();
    void UpdateEnabling();
    // The preview from the file (or the embedded bytes); false when it
    // cannot be read as an icon.
    bool LoadPreview();

    // Borrowed from the sheet, which can itself be constructed with a null document.
    DornelDoc* m_pDocument;
    CString m_strExtension;
    bool m_bCentre = true;
    bool m_bWarnUpperCase = true;
    bool m_bRemoveSymbols = false;
    bool m_bRemoveSpaces = false;
    bool m_bLowerCase = false;
    // The starting size of 100 by 100 lies between kMinPixels and kMaxPixels.
    int m_nWidth = 100;
    int m_nHeight = 100;
    bool m_bShowIcon = false;
    bool m_bEmbed = true;
    CString m_strIconPath;
    // Held by value, so its header has to be included in full, unlike those of the widgets.
    ResourceOutputPair m_Icon;

    QComboBox* m_pAlignment = nullptr;
    QSpinBox* m_pWidth = nullptr;
    QSpinBox* m_pHeight = nullptr;
    QCheckBox* m_pShowIcon = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QLabel* m_pIconPicture = nullptr;
    QLineEdit* m_pIconFile = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QPushButton* m_pExportOptions = nullptr;
    QComboBox* m_pExtension = nullptr;
    QCheckBox* m_pWarnUpperCase = nullptr;
    QCheckBox* m_pRemoveSymbols = nullptr;
    QCheckBox* m_pRemoveSpaces = nullptr;
    QCheckBox* m_pLowerCase = nullptr;
};
