#pragma once

#include <array>
#include <memory>

#include "model/webinfo/WebExportInfo.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class DornelDoc;
class Hyperlink;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RolloverObject;
class Spread;

// Defines a rollover: a picture for each mouse state (the normal one
// always), whether the pictures are kept inside the site, a hyperlink,
// whether it behaves as one button of a radio group, and whether it starts
// in the normal or the down state. The dialog changes no document data;
// after OK, CreateRollover builds the rollover it describes.
class RolloverDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20682,
        IDS_FILE_MISSING = 2469,
        IDS_FAILED_TO_LOAD = 2381,
        IDS_IMPORT_PICTURE = 3417,
    };
    static constexpr int kStates = 4;

    RolloverDlg(DornelDoc* document, Spread* linkContext, QWidget* parent = nullptr);
    ~RolloverDlg() override;

    // For editing, before DoModal: the rollover's pictures, settings and
    // link; the rollover stays the caller's.
    void SetFromRollover(const RolloverObject* rollover);

    // A new rollover, or a copy of the edited one, with the dialog's
    // pictures (a picture the dialog left as it was is shared, any other
    // imported), settings and link. Null (after the message) when a
    // picture cannot be loaded.
    RolloverObject* CreateRollover() const;

    bool GetStateOn(int state) const { return m_StateOn[static_cast<std::size_t>(state)]; }
    const CString& GetStatePath(int state) const { return m_Paths[static_cast<std::size_t>(state)]; }
    WebExportInfo& GetStateExportInfo(int state) { return m_ExportInfo[static_cast<std::size_t>(state)]; }
    bool GetEmbed() const { return m_bEmbed; }
    // 0 normal, 1 down.
    int GetInitialState() const { return m_nInitialState; }
    bool GetRadioButton() const { return m_bRadioButton; }
    const Hyperlink* GetHyperlink() const { return m_pHyperlink.get(); }

    QCheckBox* GetStateCheck(int state) const { return m_Checks[static_cast<std::size_t>(state)]; }
    QComboBox* GetPathCombo(int state) const { return m_Combos[static_cast<std::size_t>(state)]; }
    QPushButton* GetBrowseButton(int state) const { return m_Browse[static_cast<std::size_t>(state)]; }
    QPushButton* GetExportOptionsButton(int state) const { return m_Options[static_cast<std::size_t>(state)]; }
    QCheckBox* GetEmbedCheck() const { return m_pEmbed; }
    QRadioButton* GetNormalRadio() const { return m_pNormal; }
    QRadioButton* GetDownRadio() const { return m_pDown; }
    QGroupBox* GetInitialStateGroup() const { return m_pInitialGroup; }
    QCheckBox* GetRadioButtonCheck() const { return m_pRadioButton; }
    QLineEdit* GetLinkEdit() const { return m_pLink; }
    QPushButton* GetSetLinkButton() const { return m_pSetLink; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ReadControls();
    void UpdateControls();
    void OnBrowse(int state);
    // The state picture's web export options, kept with the dialog.
    void OnExportOptions(int state);
    void OnSetHyperlink();
    void ShowLink();
    // The edited rollover's own picture of the state still serves: same
    // file, same kind of resource.
    bool KeepsStatePicture(int state, bool embed) const;

    DornelDoc* m_pDocument;
    Spread* m_pLinkContext;
    const RolloverObject* m_pRollover = nullptr;
    bool m_bEmbed = true;
    int m_nInitialState = 0;
    bool m_bRadioButton = false;
    std::array<CString, kStates> m_Paths;
    std::array<bool, kStates> m_StateOn{};
    std::array<WebExportInfo, kStates> m_ExportInfo;
    std::unique_ptr<Hyperlink> m_pHyperlink;

    std::array<QCheckBox*, kStates> m_Checks{};
    std::array<QComboBox*, kStates> m_Combos{};
    std::array<QPushButton*, kStates> m_Browse{};
    std::array<QPushButton*, kStates> m_Options{};
    QCheckBox* m_pEmbed = nullptr;
    QGroupBox* m_pInitialGroup = nullptr;
    QRadioButton* m_pNormal = nullptr;
    QRadioButton* m_pDown = nullptr;
    QCheckBox* m_pRadioButton = nullptr;
    QLineEdit* m_pLink = nullptr;
    QPushButton* m_pSetLink = nullptr;
};
