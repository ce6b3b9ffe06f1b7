/*
 * Shows one checkbox for each kind of word to ignore and writes the choices to the spelling
 * checker on OK. A single index ties everything together: kRows, m_checks, m_values and the
 * setters in OnOK all follow the same order. Values go from the options to m_values in the
 * constructor, to the boxes in OnInitDialog, and back again in OnOK.
 */
#include "dialogs/proofing/SpellCheckerOptionsDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/text/SpellChecker.h"
#include "document/text/SpellCheckerOptions.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIHintCtrl.h"

namespace {

// One checkbox: the control id that becomes its object name, and its label, in which & marks the
// shortcut letter.
struct OptionRow
{
    UINT id;
    const char16_t* text;
};

// The position is the option's index, so a new or moved row needs the same change in the
// constructor's value list and in OnOK. Row 3, mixed capitals, is loaded from GetIgnoreMixedCaps
// and saved from m_values[3] by SetIgnoreMixedCaps.
constexpr OptionRow kRows[SpellCheckerOptionsDlg::kOptions] = {
    {SpellCheckerOptionsDlg::IDC_NUMBERS, u"Ignore words containing &numbers"},
    {SpellCheckerOptionsDlg::IDC_INITIAL_CAPITALS, u"Ignore words with &Initial Capitals"},
    {SpellCheckerOptionsDlg::IDC_ALL_CAPITALS, u"Ignore words in &ALL CAPITALS"},
    {SpellCheckerOptionsDlg::IDC_MIXED_CAPITALS, u"Ignore words in &miXeD CaPitAls"},
    {SpellCheckerOptionsDlg::IDC_DOMAIN_NAMES, u"Ignore &domain names"},
    {SpellCheckerOptionsDlg::IDC_LINKS, u"Ignore hyperlinked words"},
};

} // namespace

SpellCheckerOptionsDlg::SpellCheckerOptionsDlg(SpellChecker* checker, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pChecker(checker)
{
    setWindowTitle(QStringLiteral("Check Spelling Options"));
    // Without a checker or its options m_values stays all false, so the boxes open unticked.
    if (const SpellCheckerOptions* options = checker ? checker->GetOptions() : nullptr)
        m_values = {options->GetIgnoreNumbers(),    options->GetIgnoreInitialCaps(), options->GetIgnoreAllCaps(),
                    options->GetIgnoreMixedCaps(),  options->GetIgnoreDomainNames(), options->GetIgnoreLinks()};
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Options"), this);
    auto* inGroup = new QVBoxLayout(group);
    for (int i = 0; i < kOptions; ++i) {
        m_checks[size_t(i)] = new QCheckBox(QString::fromUtf16(kRows[i].text), group);
        m_checks[size_t(i)]->setObjectName(QString::number(kRows[i].id));
        inGroup->addWidget(m_checks[size_t(i)]);
    }
    layout->addWidget(group);
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(QStringLiteral("Hint\nThe options let you ignore words in certain categories."));
    layout->addWidget(hint);
    auto* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);
}

BOOL SpellCheckerOptionsDlg::OnInitDialog()
{
    for (int i = 0; i < kOptions; ++i)
        m_checks[size_t(i)]->setChecked(m_values[size_t(i)]);
    return TRUE;
}

void SpellCheckerOptionsDlg::OnOK()
{
    for (int i = 0; i < kOptions; ++i)
        m_values[size_t(i)] = m_checks[size_t(i)]->isChecked();
    // With nothing to write to, the dialog still closes with IDOK.
    if (m_pChecker && m_pChecker->GetOptions()) {
        // Changes a copy of the present options, so settings not shown here, such as the check
        // range, survive. SetOptions then hands over all six choices in one call.
        SpellCheckerOptions options = *m_pChecker->GetOptions();
        options.SetIgnoreNumbers(m_values[0]);
        options.SetIgnoreInitialCaps(m_values[1]);
        options.SetIgnoreAllCaps(m_values[2]);
        options.SetIgnoreMixedCaps(m_values[3]);
        options.SetIgnoreDomainNames(m_values[4]);
        options.SetIgnoreLinks(m_values[5]);
        m_pChecker->SetOptions(options);
    }
    EndDialog(IDOK);
}
