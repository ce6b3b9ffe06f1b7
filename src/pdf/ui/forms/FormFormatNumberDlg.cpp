/*
 * Translates between a number field's pair of scripts and five controls. OnInitDialog parses the
 * scripts from the host and shows the result, or the defaults when they are not number scripts;
 * OnOK builds a new pair from the controls. The currency list follows kCurrencies row by row, so a
 * list index is also a table index.
 */
#include "pdf/ui/forms/FormFormatNumberDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

#include "pdf/forms/FormFieldScripts.h"
#include "pdf/ui/forms/IFormFormatHost.h"

namespace {

// The texts go into the scripts as the viewer's escapes, as written here.
struct Currency
{
    const char* name;
    const char16_t* text;
    bool first;
};

const Currency kCurrencies[] = {
    {"None", u"", false},
    {"Dollar ($)", u"\\u0024", true},
    {"Deutsche Mark (DM)", u"\\u0020\\u0044\\u004d", false},
    {"Euro (\u20ac)", u"\\u20ac", true},
    {"Guilder (fl)", u"\\u0066\\u006c", true},
    {"Franc (F)", u"\\u0020\\u0046", false},
    {"Krona (kr)", u"\\u0020\\u006b\\u0072", false},
    {"Lira (L.)", u"\\u004c\\u002e\\u0020", true},
    {"Peseta (Pts)", u"\\u0020\\u0050\\u0074\\u0073", false},
    {"Pound (\u00a3)", u"\\u00a3", true},
    {"Yen (\u00a5)", u"\\u00a5", true},
};

} // namespace

FormFormatNumberDlg::FormFormatNumberDlg() : FormFormatDlg(IDD) {}

BOOL FormFormatNumberDlg::CreateChild(QWidget* page, IFormFormatHost* host)
{
    return AttachTo(page, host);
}

// Red is bit 0 and parentheses bit 1, so both together give 1 + 2 = 3. OnInitDialog takes the
// value apart with the same bits.
int FormFormatNumberDlg::NegativeStyle(bool red, bool parentheses)
{
    return (red ? 1 : 0) + (parentheses ? 2 : 0);
}

// An index outside the table, such as -1 for a list without a selection, gives an empty text.
CString FormFormatNumberDlg::CurrencyText(int index)
{
    return index >= 0 && index < int(std::size(kCurrencies)) ? CString(kCurrencies[index].text) : CString();
}

bool FormFormatNumberDlg::CurrencyFirst(int index)
{
    return index > 0 && index < int(std::size(kCurrencies)) && kCurrencies[index].first;
}

BOOL FormFormatNumberDlg::OnInitDialog()
{
    int decimals = 0, separator = 0, negative = 0, currencyStyle = -1;
    CString currency;
    bool first = false;
    const bool parsed = Host() && FormFieldScripts::ParseNumberScripts(Host()->GetFormatScript(),
                                                                       Host()->GetKeystrokeScript(), decimals,
                                                                       separator, negative, currencyStyle, currency,
                                                                       first);
    // A failed parse may have written some of the values already, so they are put back to the
    // defaults.
    if (!parsed)
        decimals = separator = negative = 0;
    AddDecimalsAndSeparator(m_pDecimals, m_pSeparator, decimals, separator);
    QStringList names;
    int currencyIndex = 0;
    for (int i = 0; i < int(std::size(kCurrencies)); ++i) {
        names << QString::fromUtf8(kCurrencies[i].name);
        // The comparison is between escaped texts, as the scripts hold them. A currency that
        // matches no row leaves the index at 0, "None".
        if (parsed && i > 0 && currency == CString(kCurrencies[i].text))
            currencyIndex = i;
    }
    m_pCurrency = AddList(IDC_CURRENCY, QStringLiteral("&Currency symbol:"), names);
    {
        // The list is already connected to MarkModified, so selecting the stored currency has to
        // be silent.
        const QSignalBlocker quiet(m_pCurrency);
        m_pCurrency->setCurrentIndex(currencyIndex);
    }
    m_pParentheses = new QCheckBox(QStringLiteral("Negative numbers in &parentheses"), this);
    m_pParentheses->setObjectName(QString::number(IDC_PARENTHESES));
    m_pRed = new QCheckBox(QStringLiteral("Negative numbers in &red"), this);
    m_pRed->setObjectName(QString::number(IDC_RED));
    // A style of 2 checks only the parentheses box; a value outside 0 to 3 leaves both boxes
    // clear.
    if (parsed && negative >= 0 && negative <= 3) {
        m_pRed->setChecked(negative & 1);
        m_pParentheses->setChecked(negative & 2);
    }
    for (QCheckBox* box : {m_pParentheses, m_pRed}) {
        Layout().addWidget(box);
        // The clicked signal comes from the user and not from setChecked, so setting the boxes
        // from code does not mark the page modified.
        connect(box, &QCheckBox::clicked, this, [this] { MarkModified(); });
    }
    Layout().addStretch();
    return TRUE;
}

void FormFormatNumberDlg::OnOK()
{
    if (!ShouldWrite())
        return;
    const int currency = m_pCurrency->currentIndex();
    CString format, keystroke;
    FormFieldScripts::BuildNumberScripts(format, keystroke, std::max(0, m_pDecimals->currentIndex()),
                                         std::max(0, m_pSeparator->currentIndex()),
                                         NegativeStyle(m_pRed->isChecked(), m_pParentheses->isChecked()), -1,
                                         CurrencyText(currency), CurrencyFirst(currency));
    Host()->SetFormatScript(format);
    Host()->SetKeystrokeScript(keystroke);
}
