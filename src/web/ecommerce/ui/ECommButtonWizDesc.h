#pragma once

#include <QTimer>

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUITooltipHelper.h"

class ECommButtonWizard;
class ECommFormLayoutMgr;
class ECommItemDescInfo;
class ECommObjectVisitor;
class NameValueList;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class VUIVCFFPreviewWnd;
struct ECommVisitorItem;

// The wizard page on which a product item gets an optional picture and a
// short and a long description. The provider keeps the record of each
// item and decides where Back and Next go.
class ECommButtonWizDesc : public CPropertyPage, public VUITooltipHelper
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20074,
        IDS_FILE_MISSING = 2469,
        IDS_FAILED_TO_LOAD = 2381,
        IDS_IMPORT_PICTURE = 3417,
        IDC_ADD_IMAGE = 24712,
        IDC_BROWSE = 24711,
        IDC_PREVIEW = 24716,
        IDC_FILE = 24715,
        IDC_EMBED = 24713,
        IDC_EXPORT_OPTIONS = 24714,
        IDC_SHORT_CHECK = 24719,
        IDC_SHORT = 24720,
        IDC_LONG_CHECK = 24717,
        IDC_LONG = 24718,
    };
    static constexpr int kRefreshMs = 5000;

    explicit ECommButtonWizDesc(ECommButtonWizard& sheet, UINT templateId = IDD);
    ~ECommButtonWizDesc() override;

    // The record of the item.
    virtual ECommItemDescInfo& GetDescInfo(int item) = 0;

    // The current item's record from and into a product record's columns.
    void LoadFromNameValueList(const NameValueList& record);
    void SaveToNameValueList(NameValueList& record);
    // The record from the collected parts of an existing form.
    void LoadFromItem(int item, const ECommObjectVisitor& items);
    // Reads the page into the current item's record; false keeps the page,
    // its message shown.
    bool ValidateAndStore();
    // The item's picture and descriptions into the form, in the layout
    // manager's operation; a picture that does not load is reported.
    void ApplyToForm(int item, ECommVisitorItem& parts, ECommFormLayoutMgr& layout);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    bool IsShortEditable() const { return m_bShortEditable; }
    bool IsLongEditable() const { return m_bLongEditable; }
    bool IsAnimatedPreview() const { return m_bAnimated; }
    const CString& GetPreviewedFile() const { return m_strPreviewed; }
    QCheckBox* GetImageBox() const { return m_pAddImage; }
    QComboBox* GetFileCombo() const { return m_pFileCombo; }
    QCheckBox* GetEmbedBox() const { return m_pEmbed; }
    QPushButton* GetExportOptionsButton() const { return m_pExportOptions; }
    QCheckBox* GetShortBox() const { return m_pShortCheck; }
    QPlainTextEdit* GetShortEdit() const { return m_pShort; }
    QCheckBox* GetLongBox() const { return m_pLongCheck; }
    QPlainTextEdit* GetLongEdit() const { return m_pLong; }
    VUIVCFFPreviewWnd* GetPreview() const { return m_pPreview; }
    bool IsRefreshing() const { return m_Timer.isActive(); }

    // What the page keeps while the program runs.
    struct Remembered
    {
        CString shortText;
        CString longText;
        CString imageFile;
    };
    static Remembered& GetRemembered();

    // Refreshes the preview from the file box's text.
    void UpdatePreview();

protected:
    BOOL OnInitDialog() override;
    ECommButtonWizard& m_Sheet;

private:
    ECommItemDescInfo& Current();
    void UpdateEnabling();
    void OnBrowse();
    void OnExportOptions();
    CString OnGetTooltipText(UINT controlId, QWidget* control) override;

    QComboBox* m_pFileCombo = nullptr;
    CString m_strPreviewed;
    VUIVCFFPreviewWnd* m_pPreview = nullptr;
    bool m_bShortEditable = true;
    bool m_bLongEditable = true;
    bool m_bAnimated = false;
    QTimer m_Timer;
    QCheckBox* m_pAddImage = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QWidget* m_pPreviewFrame = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QPushButton* m_pExportOptions = nullptr;
    QCheckBox* m_pShortCheck = nullptr;
    QPlainTextEdit* m_pShort = nullptr;
    QCheckBox* m_pLongCheck = nullptr;
    QPlainTextEdit* m_pLong = nullptr;
};
