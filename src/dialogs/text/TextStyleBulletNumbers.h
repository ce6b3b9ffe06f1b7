#pragma once

#include "dialogs/text/BulletOptionsPage.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

class CFontPreviewCombo;
class QCheckBox;
class QComboBox;
class QLineEdit;
class VUIColourButton;
class VUIUnitCombo;
class VUIUnitEdit;
class VUIUnitSpin;

// The detail view of numbers: the format, the characters around the
// number, the start number (typed in the chosen format), the positions of
// the number, tab and text, the number's alignment, font, size and colour,
// and "Restart numbering". It writes a single-level numbered list.
class TextStyleBulletNumbers : public BulletOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20139,
        IDC_FORMAT = 25841,
        IDC_SEPARATOR = 25843,
        IDC_START = 25844,
        IDC_START_SPIN = 25845,
        IDC_NUMBER_AT = 25263,
        IDC_NUMBER_AT_SPIN = 25264,
        IDC_TAB_STOP = 27009,
        IDC_TAB_STOP_SPIN = 27010,
        IDC_TEXT_INDENT = 25266,
        IDC_TEXT_INDENT_SPIN = 25267,
        IDC_FONT = 25013,
        IDC_SIZE = 25015,
        IDC_COLOUR = 25000,
        IDC_RESTART = 25842,
        IDC_ALIGN = 24056,
        IDS_NONE = 3973,
    };
    static constexpr int kFormats = 8;
    static constexpr int kMaximumStart = 32767;

    explicit TextStyleBulletNumbers(TextStylesOptionsManagerPage* host);
    ~TextStyleBulletNumbers() override;

    bool HandlesList(const Story::CParaAttsFlat& atts) const override;
    void ReadParaAtts(const Story::CParaAttsFlat& atts) override;
    void WriteParaAtts(Story::CParaAttsFlat& atts) override;
    BOOL OnSetActive() override;

    int GetFormatIndex() const { return m_nFormat; }
    const CString& GetSeparator() const { return m_strSeparator; }
    int GetStart() const { return m_nStart; }
    int GetNumberAt() const { return m_nNumberAt; }
    int GetTabStop() const { return m_nTabStop; }
    int GetTextIndent() const { return m_nTextIndent; }
    int GetAlignment() const { return m_nAlignment; }
    bool GetRestart() const { return m_bRestart; }
    const Story::CGlyphAttsDelta& GetNumberDelta() const { return *m_numberDelta; }

    // The engine's number format of a format index (-1 for index 0), and
    // the index of a format (0 when the list has none for it).
    static int FormatOf(int index);
    static int IndexOf(int format);
    // The separator entries in list order, "None" first.
    static QStringList Separators();

protected:
    BOOL OnInitDialog() override;

private:
    void Exchange(bool save);
    void ShowStart();
    void OnStartTyped(const QString& text);
    void StepStart(int direction);
    void OnFormatChanged();
    void OnFontChosen();
    void EnableByFormat();

    int m_nFormat = 0;
    CString m_strSeparator;
    int m_nStart = 1;
    int m_nNumberAt = 0;
    int m_nTabStop = 36000;
    int m_nTextIndent = 36000;
    int m_nAlignment = 0;
    bool m_bRestart = false;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_numberDelta;
    bool m_bListsFilled = false;
    bool m_bShowingStart = false;

    QComboBox* m_pFormat = nullptr;
    QComboBox* m_pSeparator = nullptr;
    QLineEdit* m_pStart = nullptr;
    VUIUnitSpin* m_pStartSpin = nullptr;
    VUIUnitEdit* m_pNumberAt = nullptr;
    VUIUnitSpin* m_pNumberAtSpin = nullptr;
    VUIUnitEdit* m_pTabStop = nullptr;
    VUIUnitSpin* m_pTabStopSpin = nullptr;
    VUIUnitEdit* m_pTextIndent = nullptr;
    VUIUnitSpin* m_pTextIndentSpin = nullptr;
    CFontPreviewCombo* m_pFont = nullptr;
    VUIUnitCombo* m_pSize = nullptr;
    VUIColourButton* m_pColour = nullptr;
    QCheckBox* m_pRestart = nullptr;
    QComboBox* m_pAlign = nullptr;
};
