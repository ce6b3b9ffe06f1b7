/*
 * Edits a page number format held in m_Format. Each click on a style or check box passes through
 * UpdateControls, which reads the buttons into m_Format, sets what is enabled and rewrites the
 * first number in the chosen style. A typed first number is read when its field is finished, or in
 * OnOK if it is still unread, while the digit count is read only in OnOK. The text readers are
 * loose, and ReadFirstNumber decides whether a text is valid by formatting its number again.
 */
#include "dialogs/PageNumberFormatDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "platform/ui/services/DialogButtons.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/text/CNumberFormatter.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// The order of the table must match the switch in ReadFirstNumber: 0 is decimal, 1 and 2 are
// roman, 3 and 4 are letters.
struct StyleButton
{
    UINT id;
    const char* text;
};
// The button's place in the group is the style.
constexpr StyleButton kStyles[] = {
    {PageNumberFormatDlg::IDC_STYLE_DECIMAL, "&1, 2, 3"},
    {PageNumberFormatDlg::IDC_STYLE_UPPER_ROMAN, "I, II, &III"},
    {PageNumberFormatDlg::IDC_STYLE_LOWER_ROMAN, "i, ii, i&ii"},
    {PageNumberFormatDlg::IDC_STYLE_UPPER_LETTER, "&A, B, C"},
    {PageNumberFormatDlg::IDC_STYLE_LOWER_LETTER, "a, &b, c"},
};

int RomanValue(QChar letter)
{
    switch (letter.toUpper().unicode()) {
    case u'I': return 1;
    case u'V': return 5;
    case u'X': return 10;
    case u'L': return 50;
    case u'C': return 100;
    case u'D': return 500;
    case u'M': return 1000;
    default: return 0;
    }
}

// A roman numeral's value, or 0; whether it is written the usual way is
// left to the caller, which writes the number back and compares.
int ReadRoman(const QString& text)
{
    long long total = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int value = RomanValue(text[i]);
        if (value == 0)
            return 0;
        const int next = i + 1 < text.size() ? RomanValue(text[i + 1]) : 0;
        // A smaller numeral before a larger one is subtracted: XIV is 10 - 1 + 5 = 14. IIII also
        // reads as 4 here, and fails later because 4 is written IV.
        total += next > value ? -value : value;
        // The bound stops a very long text from overflowing the int result.
        if (total > 100000)
            return 0;
    }
    return total > 0 ? static_cast<int>(total) : 0;
}

// A, B, ... Z, AA, BB, ...: one letter repeated, once more each round.
int ReadLetters(const QString& text)
{
    if (text.isEmpty() || text.size() > 100)
        return 0;
    const QChar letter = text[0].toUpper();
    if (letter < u'A' || letter > u'Z')
        return 0;
    for (const QChar c : text)
        if (c.toUpper() != letter)
            return 0;
    // Z is 26, AA is 27 and BB is 1 * 26 + 1 + 1 = 28. The limit of 100 letters keeps the result
    // at 2600 or less.
    return static_cast<int>(text.size() - 1) * 26 + (letter.unicode() - u'A') + 1;
}

int ReadDecimal(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // Zero stands for failure, so a typed 0 is refused like unreadable text.
    return ok ? number : 0;
}

} // namespace

PageNumberFormatDlg::PageNumberFormatDlg(const PageNumberFormat& format, QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_Format(format),
      m_pStyles(new QButtonGroup(this)),
      m_pFirst(new QLineEdit(this)),
      m_pContinue(new QCheckBox(QStringLiteral("&Continue from previous chapter"), this)),
      m_pLeadingZeros(new QCheckBox(QStringLiteral("&Leading zeros"), this)),
      m_pDigits(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Page Number Format"));
    auto* layout = new QVBoxLayout(this);
    auto* styleBox = new QGroupBox(QStringLiteral("Style"), this);
    auto* styleLayout = new QVBoxLayout(styleBox);
    for (int style = 0; style < static_cast<int>(std::size(kStyles)); ++style) {
        auto* button = new QRadioButton(QString::fromLatin1(kStyles[style].text), styleBox);
        button->setObjectName(QString::number(kStyles[style].id));
        m_pStyles->addButton(button, style);
        styleLayout->addWidget(button);
    }
    layout->addWidget(styleBox);
    auto* fields = new QFormLayout;
    m_pFirst->setObjectName(QString::number(IDC_FIRST));
    fields->addRow(QStringLiteral("&First page number:"), m_pFirst);
    layout->addLayout(fields);
    m_pContinue->setObjectName(QString::number(IDC_CONTINUE));
    layout->addWidget(m_pContinue);
    m_pLeadingZeros->setObjectName(QString::number(IDC_LEADING_ZEROS));
    layout->addWidget(m_pLeadingZeros);
    auto* digits = new QFormLayout;
    m_pDigits->setObjectName(QString::number(IDC_DIGITS));
    digits->addRow(QStringLiteral("&Number of digits:"), m_pDigits);
    layout->addLayout(digits);
    auto* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);

    // These signals come from clicks and not from setChecked. OnInitDialog can therefore set the
    // controls one by one without TakeControls copying a half-filled dialog into m_Format.
    connect(m_pStyles, &QButtonGroup::idClicked, this, [this] { UpdateControls(); });
    connect(m_pContinue, &QCheckBox::clicked, this, [this] { UpdateControls(); });
    connect(m_pLeadingZeros, &QCheckBox::clicked, this, [this] { UpdateControls(); });
    connect(m_pFirst, &QLineEdit::editingFinished, this, [this] { OnFirstNumberEdited(); });
}

int PageNumberFormatDlg::ReadFirstNumber(int style, const QString& typed)
{
    const QString text = typed.trimmed();
    int inStyle = 0;
    // The chosen style is tried first because a text can mean two things: C is 100 as a roman
    // numeral but 3 as a letter.
    switch (style) {
    case 1:
    case 2:
        inStyle = ReadRoman(text);
        break;
    case 3:
    case 4:
        inStyle = ReadLetters(text);
        break;
    default:
        inStyle = ReadDecimal(text);
        break;
    }
    // A text counts only when writing its number back gives it again.
    if (inStyle > 0 && Story::CNumberFormatter::Get(style, inStyle).ToQString().compare(text, Qt::CaseInsensitive) == 0)
        return inStyle;
    // A plain decimal is accepted in the other styles too, so 12 works with roman numerals
    // selected. Text such as +5 is refused, since the number is written back as 5.
    const int decimal = ReadDecimal(text);
    if (decimal > 0 && Story::CNumberFormatter::Get(0, decimal).ToQString().compare(text, Qt::CaseInsensitive) == 0)
        return decimal;
    return 0;
}

BOOL PageNumberFormatDlg::OnInitDialog()
{
    // A style outside the table falls back to decimal, because button() would return null for it.
    const int style = m_Format.m_nFormat >= 0 && m_Format.m_nFormat < static_cast<int>(std::size(kStyles))
                          ? m_Format.m_nFormat
                          : 0;
    m_pStyles->button(style)->setChecked(true);
    m_pContinue->setChecked(m_Format.m_bContinue);
    m_pLeadingZeros->setChecked(m_Format.m_bPad);
    m_pDigits->setText(QString::number(m_Format.m_nPadDigits));
    // This must follow the lines above: it reads the controls back into m_Format, and would
    // overwrite the format with their blank state. It also fills in the first number.
    UpdateControls();
    return TRUE;
}

void PageNumberFormatDlg::TakeControls()
{
    // checkedId is -1 when no button is checked, which becomes decimal. The first number and the
    // digit count are not taken here, as both need checking.
    m_Format.m_nFormat = std::max(0, m_pStyles->checkedId());
    m_Format.m_bContinue = m_pContinue->isChecked();
    m_Format.m_bPad = m_pLeadingZeros->isChecked();
}

void PageNumberFormatDlg::UpdateControls()
{
    TakeControls();
    const bool digits = m_Format.m_nFormat == 0;
    m_pFirst->setEnabled(!m_Format.m_bContinue);
    m_pLeadingZeros->setEnabled(digits);
    m_pDigits->setEnabled(digits && m_Format.m_bPad);
    // The text is rewritten from m_nFirst and not converted from what the field shows, so a first
    // number of 4 turns into IV or D as the style changes.
    m_pFirst->setText(Story::CNumberFormatter::Get(m_Format.m_nFormat, m_Format.m_nFirst, 1).ToQString());
}

void PageNumberFormatDlg::OnFirstNumberEdited()
{
    TakeControls();
    const int number = ReadFirstNumber(m_Format.m_nFormat, m_pFirst->text());
    if (number > 0) {
        m_Format.m_nFirst = number;
    } else {
        MessageBoxService::Show(IDS_FIRST_INVALID, MB_OK | MB_ICONWARNING, this);
        m_Format.m_nFirst = 1;
    }
    // The accepted number is shown in the chosen style, so a typed 12 becomes XII under upper-case
    // roman. setText also clears the field's modified flag.
    m_pFirst->setText(Story::CNumberFormatter::Get(m_Format.m_nFormat, m_Format.m_nFirst, 1).ToQString());
}

void PageNumberFormatDlg::OnOK()
{
    TakeControls();
    // The flag is set only if the user has typed since the last setText, so a number that was
    // already read is not read again.
    if (m_pFirst->isModified()) {
        m_pFirst->setModified(false);
        OnFirstNumberEdited();
    }
    bool ok = false;
    const int digits = m_pDigits->text().trimmed().toInt(&ok);
    // On a bad count the dialog stays open with the text selected for retyping, and m_nPadDigits
    // keeps its old value.
    if (!ok || digits < 1 || digits > kMaxDigits) {
        MessageBoxService::ShowText(IDS_NUMBER_RANGE,
                                    CString(FormatChecked(LoadResString(IDS_NUMBER_RANGE), {1, kMaxDigits})),
                                    MB_OK | MB_ICONWARNING, this);
        m_pDigits->setFocus();
        m_pDigits->selectAll();
        return;
    }
    m_Format.m_nPadDigits = digits;
    EndDialog(IDOK);
}
