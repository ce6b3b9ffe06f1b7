#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"

class FootnotesSheet;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace Story {
class CNoteAtts;
}

// One kind of note on the "Footnotes/Endnotes" sheet: the custom mark,
// number format, first number, restart and position, with buttons for the
// separators and the two note text styles.
class FootnotesPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20098,
        IDS_FOOTNOTES = 2606,
        IDS_ENDNOTES = 2320,
        IDC_MARK = 24590,
        IDC_MARK_LABEL = 24591,
        IDC_SYMBOL = 27003,
        IDC_FORMAT = 25839,
        IDC_START = 26806,
        IDC_RESTART = 25855,
        IDC_POSITION = 25832,
        IDC_SEPARATORS = 26634,
        IDC_FIRST_STYLE = 26304,
        IDC_SECOND_STYLE = 24157,
        IDS_CUSTOM_FORMAT = 3981,
        IDS_BOTTOM_OF_COLUMN = 3982,
        IDS_END_OF_STORY = 3983,
        IDS_RESTART_COLUMN = 3984,
        IDS_RESTART_STORY = 3987,
        IDS_MODIFY_TEXT_STYLES = 1651,
    };
    // How many numbers name a format in the list.
    static constexpr int kFormatNameCount = 5;

    FootnotesPage(FootnotesSheet* sheet, int type);
    // Keeps the custom format for the next run of the program.
    ~FootnotesPage() override;

    int GetType() const { return m_nType; }
    // The set of the sheet this page edits.
    Story::CNoteAtts& GetNoteAtts() const;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // Controls to the set, or the set to the controls.
    void DoDataExchange(bool save);

    // The restart type of a list index and back (0 for an unknown type).
    static int RestartOfIndex(int index);
    static int IndexOfRestart(int restart);
    // The last custom number format while the program runs.
    static CString GetRememberedCustomFormat();
    // Forgets the remembered custom format, symbol face and code.
    static void ResetSharedState();

    QComboBox* GetFormatBox() const { return m_pFormat; }
    QLineEdit* GetMarkEdit() const { return m_pMark; }

protected:
    BOOL OnInitDialog() override;

private:
    void FillFormats();
    void OnSeparators();
    void OnNoteStyle(int index);
    void OnSymbol();

    FootnotesSheet* m_pSheet;
    int m_nType;
    QLabel* m_pMarkLabel = nullptr;
    QLineEdit* m_pMark = nullptr;
    QPushButton* m_pSymbol = nullptr;
    QComboBox* m_pFormat = nullptr;
    QSpinBox* m_pStart = nullptr;
    QComboBox* m_pRestart = nullptr;
    QComboBox* m_pPosition = nullptr;
};
