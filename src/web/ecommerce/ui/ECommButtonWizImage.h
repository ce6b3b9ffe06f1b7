#pragma once

#include <map>

#include "platform/ui/CPropertyPage.h"
#include "web/ecommerce/ECommButtonChoice.h"

class DrawObject;
class ECommButtonWizard;
class ECommObjectVisitor;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace VorelUiGdi {
class CGridCtrl;
}

// The wizard page on which the button of a cart form or link is chosen: a
// text push button, one of the standard pictures of the provider's set, or
// a picture file. The provider gives the set and the storage of the
// choice, and decides where Back and Next go.
class ECommButtonWizImage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20075,
        IDS_FILE_MISSING = 2469,
        IDS_FAILED_TO_LOAD = 2381,
        IDS_CHOOSE_IMAGE = 7660,
        IDS_CHOOSE_KIND = 7661,
        IDC_TEXT_RADIO = 24763,
        IDC_TEXT = 24761,
        IDC_STANDARD_RADIO = 24760,
        IDC_PICTURES = 24707,
        IDC_LOAD_RADIO = 24725,
        IDC_FILE = 24704,
        IDC_BROWSE = 24708,
        IDC_EMBED = 24709,
    };
    static constexpr int kGridRows = 3;
    static constexpr int kGridCols = 2;

    ECommButtonWizImage(ECommButtonWizard& sheet, ECommButtonChoice& choice, UINT templateId = IDD);
    ~ECommButtonWizImage() override;

    // The standard picture set of the chosen kind.
    virtual int GetImageSet() const { return 0; }
    // Marks the built button in its form info: the form's button for form
    // kinds, a stand-alone button (carrying its link) otherwise.
    virtual void ApplyFormInfo(DrawObject& object) const;

    // The page from an existing button or form.
    void LoadFromObject(const DrawObject* object);
    void LoadFromItem(const ECommObjectVisitor& items);
    // Reads the page into the choice and remembers it; false keeps the
    // page, its message shown.
    bool ValidateAndStore();
    // The button for the choice, taking over the old one's settings; null
    // (with the message shown) when its picture does not load.
    DrawObject* BuildButton(const DrawObject* old, bool& isFormButton);

    BOOL OnSetActive() override;

    int GetKind() const { return m_nKind; }
    QRadioButton* GetTextRadio() const { return m_pTextRadio; }
    QRadioButton* GetStandardRadio() const { return m_pStandardRadio; }
    QRadioButton* GetLoadRadio() const { return m_pLoadRadio; }
    QComboBox* GetTextCombo() const { return m_pTextCombo; }
    QComboBox* GetFileCombo() const { return m_pFileCombo; }
    QCheckBox* GetEmbedBox() const { return m_pEmbed; }
    VorelUiGdi::CGridCtrl* GetGrid() const { return m_pGrid; }
    int GetShownSet() const { return m_nShownSet; }

    // What the page keeps while the program runs.
    struct Remembered
    {
        int kind = ECommButtonChoice::StandardPicture;
        std::map<int, CString> textBySet;
        CString pictureName;
        CString fileName;
        bool embed = true;
    };
    static Remembered& GetRemembered();

protected:
    BOOL OnInitDialog() override;
    ECommButtonWizard& m_Sheet;

private:
    void ShowSet(int set);
    void SetKind(int kind);
    void UpdateEnabling();
    void OnBrowse();

    ECommButtonChoice& m_Choice;
    int m_nShownSet = -1;
    int m_nKind;
    QRadioButton* m_pTextRadio = nullptr;
    QLabel* m_pTextLabel = nullptr;
    QComboBox* m_pTextCombo = nullptr;
    QRadioButton* m_pStandardRadio = nullptr;
    VorelUiGdi::CGridCtrl* m_pGrid = nullptr;
    QRadioButton* m_pLoadRadio = nullptr;
    QComboBox* m_pFileCombo = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QGroupBox* m_pSettings = nullptr;
    QCheckBox* m_pEmbed = nullptr;
};
