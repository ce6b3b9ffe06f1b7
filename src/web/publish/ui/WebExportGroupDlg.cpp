/*
 * Offers four treatments above the picture options inherited from WebExportImageDlg, and lets the
 * choice switch those options on or off. HasNamingOptions, which the base class consults
 * throughout, answers from m_nTreatment, so the treatment has to be known before the picture
 * settings are read. A click updates m_nTreatment, then the inherited controls, then the ALT and
 * TITLE page. On leaving, ValidateMore runs after the base checks, and Apply writes the treatment
 * after the base values.
 */
#include "web/publish/ui/WebExportGroupDlg.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/shapes/GroupObject.h"
#include "model/visitors/HTMLExportGroupCheckVisitor.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/WebObjectPropSheet.h"

// The base gets null settings because HasNamingOptions still resolves to the base version, which
// returns true, while the base is being constructed. The record is read in this body instead.
WebExportGroupDlg::WebExportGroupDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* group,
                                     const WebExportInfo* settings)
    : WebExportImageDlg(IDD_GROUP, sheet, document, group, WebObjectPropSheet::GroupKind, nullptr)
{
    if (auto* groupObject = dynamic_cast<GroupObject*>(group)) {
        HTMLExportGroupCheckVisitor check(true, false);
        m_bSuitable = check.Check(groupObject);
    }
    // Clamped because the value indexes m_pTreatments later: a stored 7 becomes 3.
    m_nTreatment = settings ? std::clamp(settings->GetTreeOutputType(), 0, 3) : WebExportInfo::TreeDefault;
    m_nReadTreatment = m_nTreatment;
    // The naming options depend on the treatment just read.
    ReadSettings(settings);
}

WebExportGroupDlg::~WebExportGroupDlg() = default;

bool WebExportGroupDlg::HasNamingOptions() const
{
    return m_nTreatment == WebExportInfo::TreeSingleGraphic;
}

void WebExportGroupDlg::AddTopControls(QVBoxLayout* layout)
{
    // The position in texts and ids is the treatment number, so both lists must keep the same
    // order.
    const QString texts[4] = {QStringLiteral("&Save each object as a separate graphic"),
                              QStringLiteral("&Optimize - combine objects into single graphics as appropriate"),
                              LoadResString(m_bSuitable ? IDS_WHOLE : IDS_WHOLE_UNSUITABLE).ToQString(),
                              QStringLiteral("Default (Optimize when appropriate if site has optimization enabled)")};
    const UINT ids[4] = {IDC_SEPARATE, IDC_OPTIMISE, IDC_WHOLE, IDC_DEFAULT};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        m_pTreatments[i] = new QRadioButton(texts[i], this);
        m_pTreatments[i]->setObjectName(QString::number(ids[i]));
        group->addButton(m_pTreatments[i]);
        layout->addWidget(m_pTreatments[i]);
        connect(m_pTreatments[i], &QRadioButton::clicked, this, [this] { OnTreatment(); });
    }
    // setChecked does not emit clicked, so OnTreatment does not run while the page is still being
    // built.
    m_pTreatments[m_nTreatment]->setChecked(true);
}

QRadioButton* WebExportGroupDlg::GetTreatmentRadio(int treatment) const
{
    return treatment >= 0 && treatment < 4 ? m_pTreatments[treatment] : nullptr;
}

void WebExportGroupDlg::OnTreatment()
{
    for (int i = 0; i < 4; ++i)
        if (m_pTreatments[i]->isChecked())
            m_nTreatment = i;
    UpdateControls();
    UpdateAltPage();
}

void WebExportGroupDlg::UpdateAltPage()
{
    if (WebObjectPropSheet* sheet = GetObjectSheet())
        if (WebObjectBasePage* alt = sheet->FindPage(WebObjectPropSheet::AltTitleKind))
            alt->SetPageEnabled(HasNamingOptions());
}

void WebExportGroupDlg::BeforeShow()
{
    UpdateAltPage();
}

bool WebExportGroupDlg::ValidateMore()
{
    if (m_nTreatment != WebExportInfo::TreeSingleGraphic || m_bSuitable)
        return true;
    // Any answer but Yes keeps the user on the page.
    return MessageBoxService::Show(IDS_CONFIRM_WHOLE, MB_YESNO | MB_ICONWARNING, this) == IDYES;
}

void WebExportGroupDlg::Apply(WebExportInfo& settings, bool& changed)
{
    if (!IsInitialised())
        return;
    WebExportImageDlg::Apply(settings, changed);
    // changed may come in true or be set by the base call; either way the treatment is written as
    // well.
    if (m_nTreatment != m_nReadTreatment || changed) {
        settings.SetTreeOutputType(m_nTreatment);
        changed = true;
    }
}
