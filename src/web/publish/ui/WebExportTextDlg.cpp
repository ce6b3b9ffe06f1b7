/*
 * Puts a choice between text and picture above the shared image options. The constructor reads the
 * choice and tests whether the object can be text at all, AddTopControls shows both, and Apply
 * writes the choice back if it differs from the one read. The test result only picks the line of
 * explanation; it does not limit the choice.
 */
#include "web/publish/ui/WebExportTextDlg.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "web/export/text/TextExportDecision.h"
#include "web/publish/ui/WebObjectPropSheet.h"

WebExportTextDlg::WebExportTextDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object,
                                   const WebExportInfo* settings)
    : WebExportImageDlg(IDD_TEXT, sheet, document, object, WebObjectPropSheet::TextKind, settings)
{
    // The object as it stands, whatever its settings ask for.
    m_bCanBeText = document && object && CanExportTextAsHtml(document, object, false, true, nullptr, nullptr, false);
    // The value indexes the two radio buttons, so a stored number outside 0 to 1 is brought into
    // range.
    m_nTreatment = settings ? std::clamp(settings->GetTextExportOption(), 0, 1) : WebExportInfo::TextOptimise;
    // Kept to compare against in Apply. If the stored value was out of range, this is the clamped
    // one, so opening the page alone changes nothing.
    m_nReadTreatment = m_nTreatment;
}

WebExportTextDlg::~WebExportTextDlg() = default;

void WebExportTextDlg::AddTopControls(QVBoxLayout* layout)
{
    m_pTreatments[0] = new QRadioButton(
        QStringLiteral("Save the object as text if possible, but convert it to a picture if necessary"), this);
    m_pTreatments[0]->setObjectName(QString::number(IDC_AS_TEXT));
    m_pTreatments[1] = new QRadioButton(QStringLiteral("Always save the object as a picture"), this);
    m_pTreatments[1]->setObjectName(QString::number(IDC_AS_PICTURE));
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        group->addButton(m_pTreatments[i]);
        layout->addWidget(m_pTreatments[i]);
        connect(m_pTreatments[i], &QRadioButton::clicked, this, [this, i] { m_nTreatment = i; });
    }
    // setChecked does not emit clicked, so m_nTreatment changes only through the user's click.
    m_pTreatments[m_nTreatment]->setChecked(true);
    m_pState = new QLabel(LoadResString(m_bCanBeText ? IDS_CAN_BE_TEXT : IDS_CANNOT_BE_TEXT).ToQString(), this);
    m_pState->setObjectName(QString::number(IDC_STATE));
    layout->addWidget(m_pState);
}

QRadioButton* WebExportTextDlg::GetTreatmentRadio(int treatment) const
{
    return treatment >= 0 && treatment < 2 ? m_pTreatments[treatment] : nullptr;
}

void WebExportTextDlg::Apply(WebExportInfo& settings, bool& changed)
{
    if (!IsInitialised())
        return;
    WebExportImageDlg::Apply(settings, changed);
    // Compared separately from the base page's values. The flag is only raised here, so a change
    // the base has reported is kept.
    if (m_nTreatment != m_nReadTreatment) {
        settings.SetTextExportOption(m_nTreatment);
        changed = true;
    }
}
