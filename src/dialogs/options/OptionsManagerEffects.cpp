/*
 * Builds the raster effects page, fills it from the application's settings and writes them back on
 * OK. The constructor only creates and lays out the widgets; OnInitDialog supplies the lists and
 * values, so it has to run before OnOK reads the controls. Both resolutions are free text, and
 * StoredResolution turns whatever was typed into a usable number before it is stored or handed to
 * the document.
 */
#include "dialogs/options/OptionsManagerEffects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/visitors/EffectsVisitor.h"
#include "platform/ui/VUIHintCtrl.h"

namespace {

const char16_t* const kScreenResolutions[] = {u"72", u"96", u"100", u"150", u"200", u"300"};
const char16_t* const kPrintResolutions[] = {u"96", u"100", u"150", u"200", u"300"};

// Editable, so a resolution missing from the list can be typed. The object name is the control id
// in decimal.
QComboBox* ResolutionCombo(QWidget* parent, UINT id)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::number(id));
    combo->setEditable(true);
    return combo;
}

} // namespace

// Text that is not a whole number reads as 0 and so joins the zero and negative cases: "abc" gives
// 96. "1200" is cut to 600, while "10" stays 10.
int OptionsManagerEffects::StoredResolution(const QString& text)
{
    const int dpi = text.trimmed().toInt();
    return dpi <= 0 ? 96 : std::min(dpi, 600);
}

OptionsManagerEffects::OptionsManagerEffects(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_pScreen(ResolutionCombo(this, IDC_SCREEN_DPI)),
      m_pPrint(ResolutionCombo(this, IDC_PRINT_DPI)),
      m_pSmoothing(NewCheck(IDC_SMOOTHING, QStringLiteral("&Raster effect smoothing"))),
      m_pPersistence(
          NewCheck(IDC_PERSISTENCE, QStringLiteral("&Save adjusted bitmaps in document (speeds up loading)")))
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Screen resolution:"), m_pScreen);
    form->addRow(QStringLiteral("&Print resolution:"), m_pPrint);
    layout->addLayout(form);
    layout->addWidget(m_pSmoothing);
    layout->addWidget(m_pPersistence);
    auto* hint = new VUIHintCtrl(this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->SetHintText(
        QStringLiteral("Hint\nRaster effect settings apply to Filter Effects and Instant 3D objects."));
    layout->addWidget(hint);
    layout->addStretch(1);
}

BOOL OptionsManagerEffects::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    // The lists are filled before the edit text is set, because the first item added to an empty
    // combo box becomes current and would replace the text.
    for (const char16_t* dpi : kScreenResolutions)
        m_pScreen->addItem(QString::fromUtf16(dpi));
    for (const char16_t* dpi : kPrintResolutions)
        m_pPrint->addItem(QString::fromUtf16(dpi));
    m_pScreen->setEditText(QString::number(AppSettingInt(u"Effect Screen DPI", 96)));
    m_pPrint->setEditText(QString::number(AppSettingInt(u"Effect Print DPI", 150)));
    m_pSmoothing->setChecked(AppSettingBool(u"Effect Smoothing", false));
    m_pPersistence->setChecked(AppSettingBool(u"Adjustment Persistence", true));
    return TRUE;
}

void OptionsManagerEffects::OnOK()
{
    const int screen = StoredResolution(m_pScreen->currentText());
    const int print = StoredResolution(m_pPrint->currentText());
    // Only the screen value reaches the open document; the print value is just stored. With no
    // document the settings are still saved.
    if (DornelDoc* document = GetDocument())
        EffectsVisitor::ApplyResolution(document, screen);
    SetAppSetting(u"Effect Screen DPI", screen);
    SetAppSetting(u"Effect Print DPI", print);
    SetAppSetting(u"Effect Smoothing", m_pSmoothing->isChecked());
    SetAppSetting(u"Adjustment Persistence", m_pPersistence->isChecked());
}
