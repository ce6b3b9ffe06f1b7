#pragma once

#include <array>

#include "platform/common/VCUnit.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// "Convert to Picture": picks the format Convert to Picture renders the
// selection as. It converts nothing itself: it makes the chosen format the
// filter manager's current export filter, hands it the export size and
// keeps the choice in the application settings.
class ConvertToPictureDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20053,
        IDC_SETTINGS = 24562,
        IDC_METAFILE = 24561,
        IDC_BITMAP = 24560,
        IDC_FORMAT_LIST = 24564,
        IDC_SHIFT_ONLY = 25888,
        IDS_NO_CONVERSION_FILTERS = 3956,
    };

    // One row of the bitmap formats: the export filter's id, the label's
    // string and whether the list offers it.
    struct BitmapFormat
    {
        const char* guid;
        UINT labelId;
        bool offered;
    };
    static const std::array<BitmapFormat, 6>& BitmapFormats();
    // The mixed format's filter (the program's metafile).
    static const char* MetafileGuid();

    explicit ConvertToPictureDlg(QWidget* parent = nullptr);

    // Without a program conversion filter says so and answers IDCANCEL
    // unshown; after OK the choice is current and stored.
    INT_PTR DoModal() override;

    void SetExportSize(const VCUnit& width, const VCUnit& height);
    const VCUnit& GetExportWidth() const { return m_width; }
    const VCUnit& GetExportHeight() const { return m_height; }
    // 0 mixed format (metafile), 1 bitmap.
    int GetFormatChoice() const { return m_nFormatChoice; }
    void SetFormatChoice(int choice);
    // The chosen format's place among the offered rows.
    int GetBitmapFormat() const { return m_nBitmapFormat; }
    bool GetShiftOnly() const { return m_bShiftOnly; }

    // The stored format made current without asking: what Convert to
    // Picture uses when it skips the dialog.
    static void ApplyStoredChoice();

    QComboBox* GetFormatList() const { return m_pFormats; }
    QPushButton* GetSettingsButton() const { return m_pSettings; }
    QCheckBox* GetShiftOnlyBox() const { return m_pShiftOnly; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The filter id the choice means; empty when its filter is missing.
    static const char* ChosenGuid(int formatChoice, int offeredRow);
    // Makes the choice the filter manager's current export filter.
    void SetActiveConverter();
    static void Activate(int formatChoice, int offeredRow);
    void OnSettings();
    void UpdateEnabling();

    int m_nFormatChoice = 1;
    int m_nBitmapFormat = 0;
    bool m_bShiftOnly = false;
    int m_nMetafileAsWmf = 0;
    VCUnit m_width{640, VCUnit::Pixels};
    VCUnit m_height{480, VCUnit::Pixels};
    QComboBox* m_pFormats = nullptr;
    QPushButton* m_pSettings = nullptr;
    QRadioButton* m_pMetafile = nullptr;
    QRadioButton* m_pBitmap = nullptr;
    QCheckBox* m_pShiftOnly = nullptr;
};
