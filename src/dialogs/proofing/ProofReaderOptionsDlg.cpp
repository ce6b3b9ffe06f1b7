/*
 * Edits whether spelling is checked along with grammar and which of three levels of formality
 * applies. The constructor copies the reader's options into members, OnInitDialog puts them into
 * the controls, and Apply takes them back and writes them to the reader. OK and Customize both go
 * through Apply, and Customize then opens the rule dialog on the same reader.
 */
#include "dialogs/proofing/ProofReaderOptionsDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/proofing/ProofReaderOptionsCustomiseDlg.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/VUIHintCtrl.h"
#include "text/proofing/ProofReader.h"

ProofReaderOptionsDlg::ProofReaderOptionsDlg(ProofReader* reader, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pReader(reader)
{
    setWindowTitle(QStringLiteral("Proof Reader Options"));
    // Without a reader the member defaults stand: spelling on and level 0, Formal.
    if (reader) {
        m_bCheckSpelling = reader->GetOptions().GetCheckSpelling();
        m_nFormality = reader->GetOptions().GetFormality();
    }
    auto* layout = new QVBoxLayout(this);
    auto* spelling = new QGroupBox(QStringLiteral("Check Spelling"), this);
    auto* inSpelling = new QVBoxLayout(spelling);
    m_pCheckSpelling = new QCheckBox(QStringLiteral("Include &spelling check with grammar check"), spelling);
    m_pCheckSpelling->setObjectName(QString::number(IDC_CHECK_SPELLING));
    inSpelling->addWidget(m_pCheckSpelling);
    layout->addWidget(spelling);
    auto* formality = new QGroupBox(QStringLiteral("Level of Formality"), this);
    auto* inFormality = new QVBoxLayout(formality);
    auto* group = new QButtonGroup(this);
    const struct
    {
        UINT id;
        const char* text;
    } levels[] = {{IDC_FORMAL, "&Formal"}, {IDC_STANDARD, "&Standard"}, {IDC_INFORMAL, "&Informal"}};
    for (int i = 0; i < 3; ++i) {
        m_levels[i] = new QRadioButton(QString::fromLatin1(levels[i].text), formality);
        m_levels[i]->setObjectName(QString::number(levels[i].id));
        // The loop index is the formality value itself: 0 Formal, 1 Standard, 2 Informal.
        // Reordering the levels table would change what the stored numbers mean.
        group->addButton(m_levels[i], i);
        inFormality->addWidget(m_levels[i]);
    }
    m_pCustomize = new QPushButton(QStringLiteral("&Customize..."), formality);
    m_pCustomize->setObjectName(QString::number(IDC_CUSTOMIZE));
    inFormality->addWidget(m_pCustomize);
    layout->addWidget(formality);
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(QStringLiteral("Hint\nFormal, Standard and Informal check the publication with differing "
                                     "levels of strictness. The category you choose can be customized."));
    layout->addWidget(hint);
    auto* buttons = MakeOkCancelButtons(*this);
    connect(m_pCustomize, &QPushButton::clicked, this, [this] {
        // What Customize saved stays saved when this dialog is cancelled.
        Apply();
        // Must follow Apply, because the rule dialog asks the reader for its level. Picking
        // Informal and then Customize first stores 2, so that the rules open for that level.
        RunRuleDialog();
    });
    layout->addWidget(buttons);
}

BOOL ProofReaderOptionsDlg::OnInitDialog()
{
    m_pCheckSpelling->setChecked(m_bCheckSpelling);
    // A value outside 0 to 2 leaves every radio unchecked. Apply then finds none checked and
    // writes the same value back unless the user picks one.
    if (m_nFormality >= 0 && m_nFormality < 3)
        m_levels[m_nFormality]->setChecked(true);
    return TRUE;
}

void ProofReaderOptionsDlg::Apply()
{
    m_bCheckSpelling = m_pCheckSpelling->isChecked();
    for (int i = 0; i < 3; ++i)
        if (m_levels[i]->isChecked())
            m_nFormality = i;
    if (!m_pReader)
        return;
    // Starts from the reader's present options so that whatever else they hold is kept when the
    // two values are set.
    ProofReaderOptions options = m_pReader->GetOptions();
    options.SetCheckSpelling(m_bCheckSpelling);
    options.SetFormality(m_nFormality);
    m_pReader->SetOptions(options);
}

void ProofReaderOptionsDlg::RunRuleDialog()
{
    // The result of DoModal is not needed, since the rule dialog's own OnOK writes to the reader.
    ProofReaderOptionsCustomiseDlg rules(m_pReader, this);
    rules.DoModal();
}

void ProofReaderOptionsDlg::OnOK()
{
    Apply();
    EndDialog(IDOK);
}
