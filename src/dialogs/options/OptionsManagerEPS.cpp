#include "dialogs/options/OptionsManagerEPS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialogs/options/OptionsManagerEffects.h"
#include "document/DornelDoc.h"
#include "model/visitors/EPSVisitor.h"

namespace {

const char16_t* const kResolutions[] = {u"72", u"96", u"100", u"150", u"200", u"300"};

} // namespace

OptionsManagerEPS::OptionsManagerEPS(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_nStoredDpi(AppSettingInt(u"EPS Preview DPI", 96)),
      m_bStoredPreview(AppSettingBool(u"EPS Preview Enable", true)),
      m_pPreview(NewCheck(IDC_PREVIEW, QStringLiteral("Display Bitmap Preview"))),
      m_pResolution(new QComboBox(this))
{
    m_pResolution->setObjectName(QString::number(IDC_RESOLUTION));
    m_pResolution->setEditable(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPreview);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Preview Resolution:"), this));
    row->addWidget(m_pResolution);
    row->addWidget(new QLabel(QStringLiteral("dpi"), this));
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);
}

BOOL OptionsManagerEPS::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    for (const char16_t* dpi : kResolutions)
        m_pResolution->addItem(QString::fromUtf16(dpi));
    m_pResolution->setEditText(QString::number(m_nStoredDpi));
    m_pPreview->setChecked(m_bStoredPreview);
    return TRUE;
}

void OptionsManagerEPS::OnOK()
{
    // The same bounds as the raster effects' resolutions.
    const int dpi = OptionsManagerEffects::StoredResolution(m_pResolution->currentText());
    const bool preview = m_pPreview->isChecked();
    m_bApplied = (dpi != m_nStoredDpi || preview != m_bStoredPreview) && GetDocument();
    if (m_bApplied) {
        EPSVisitor visitor;
        visitor.Apply(GetDocument(), preview, dpi);
    }
    SetAppSetting(u"EPS Preview DPI", dpi);
    SetAppSetting(u"EPS Preview Enable", preview);
    OptionsManagerPage::OnOK();
}
