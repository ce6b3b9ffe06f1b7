/*
 * Edits an object's TITLE and ALT texts as one page of a property sheet. The constructor copies
 * the settings into members, OnInitDialog builds the controls from them, and Apply compares the
 * controls with those copies to write back only a real change. The default ALT text is worked out
 * once, at construction, and is shown whenever the default is in use.
 */
#include "web/publish/ui/WebExportAltTitleDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/DrawObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/publish/ui/WebObjectPropSheet.h"

WebExportAltTitleDlg::WebExportAltTitleDlg(WebObjectPropSheet* sheet, DornelDoc* document, DrawObject* object,
                                           const WebExportInfo* settings)
    : WebObjectBasePage(IDD, sheet, document, object, WebObjectPropSheet::AltTitleKind)
{
    m_strDefaultAlt = HTMLExportVisitor::GetAltText(document, object, false);
    // Without settings the page starts with an empty title and the default ALT text switched on.
    if (settings) {
        m_strTitle = settings->GetTitleText();
        m_bUseDefault = settings->GetUseDefaultAltText();
        m_strAlt = settings->GetAltText();
    }
}

WebExportAltTitleDlg::~WebExportAltTitleDlg() = default;

BOOL WebExportAltTitleDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pTitleLabel = new QLabel(QStringLiteral("Enter the TITLE text (shows as tooltips in most new browsers):"), this);
    m_pTitleLabel->setWordWrap(true);
    m_pTitle = new QLineEdit(m_strTitle.ToQString(), this);
    m_pTitle->setObjectName(QString::number(IDC_TITLE));
    m_pAltLabel = new QLabel(QStringLiteral("&Enter the ALT text (shows while this picture is downloading and is used "
                                            "by screen readers and search engine robots):"),
                             this);
    m_pAltLabel->setWordWrap(true);
    m_pUseDefault = new QCheckBox(QStringLiteral("Use default ALT text"), this);
    m_pUseDefault->setObjectName(QString::number(IDC_USE_DEFAULT));
    m_pUseDefault->setChecked(m_bUseDefault);
    m_pAlt = new QLineEdit(this);
    m_pAlt->setObjectName(QString::number(IDC_ALT));
    m_pAlt->setText((m_bUseDefault ? m_strDefaultAlt : m_strAlt).ToQString());
    m_pAltLabel->setBuddy(m_pAlt);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_pTitleLabel, m_pTitle, m_pAltLabel, m_pUseDefault, m_pAlt})
        layout->addWidget(widget);
    layout->addStretch(1);
    // Connected to clicked, not toggled, so only the user's own action replaces the ALT field's
    // text.
    connect(m_pUseDefault, &QCheckBox::clicked, this, [this] { OnUseDefault(); });
    UpdateControls();
    return TRUE;
}

void WebExportAltTitleDlg::OnUseDefault()
{
    // Switching the default off leaves its text in the field as a starting point for editing.
    if (m_pUseDefault->isChecked())
        m_pAlt->setText(m_strDefaultAlt.ToQString());
    UpdateControls();
}

void WebExportAltTitleDlg::OnPageEnabled()
{
    UpdateControls();
}

void WebExportAltTitleDlg::UpdateControls()
{
    // The page may be enabled or disabled before OnInitDialog has made the controls.
    if (!m_pTitle)
        return;
    const bool enabled = IsPageEnabled();
    const DrawObject* object = GetObject();
    // HTML text objects get no ALT text, so those controls stay disabled while the title remains
    // editable.
    const bool alt = enabled && !(object && object->IsHtmlText());
    m_pTitleLabel->setEnabled(enabled);
    m_pTitle->setEnabled(enabled);
    m_pAltLabel->setEnabled(alt);
    m_pUseDefault->setEnabled(alt);
    m_pAlt->setEnabled(alt && !m_pUseDefault->isChecked());
}

void WebExportAltTitleDlg::Apply(WebExportInfo& settings, bool& changed)
{
    // A page that was not initialised has no controls to read and nothing to change.
    if (!IsInitialised())
        return;
    const CString title(m_pTitle->text());
    const bool useDefault = m_pUseDefault->isChecked();
    const CString alt(m_pAlt->text());
    // While the default is on, the ALT field shows the default text, so its difference from
    // m_strAlt is no change.
    if (title == m_strTitle && useDefault == m_bUseDefault && (useDefault || alt == m_strAlt))
        return;
    settings.SetTitleText(title);
    settings.SetUseDefaultAltText(useDefault);
    // The default text itself is not stored, only the choice to use it.
    settings.SetAltText(useDefault ? CString() : alt);
    changed = true;
}
