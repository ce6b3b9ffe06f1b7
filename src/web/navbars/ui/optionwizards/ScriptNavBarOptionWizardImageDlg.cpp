/*
 * Edits an image option's definition: the CSS property it sets, extra CSS, whether its size is
 * editable, and the picture controls that come from the shared image template. UpdateEnabling
 * follows the export settings and the chosen property. OnOK validates, warns about a picture that
 * is not embedded, and then builds a fresh option through its setters and assigns it.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardImageDlg.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/options/ScriptNavBarOptionImage.h"

namespace {
// The two properties whose shorthand takes the additional CSS.
bool TakesAdditionalCss(int property)
{
    // The argument is an index in the property box, so the order of names in AddOwnControls has to
    // match these enumerators.
    return property == ScriptNavBarOptionImage::Background || property == ScriptNavBarOptionImage::ListStyle;
}
} // namespace

ScriptNavBarOptionWizardImageDlg::ScriptNavBarOptionWizardImageDlg(ScriptNavBarOptionImage& option,
                                                                   DornelDoc* document, QWidget* parent)
    : ScriptNavBarOptionImageDlg<ScriptNavBarOptionWizardBaseDlg>(
          document, option.GetImage().get(), &option.GetExportInfo(), option.IsSizeEditable(),
          option.UsesOriginalSize(), option.GetExportWidth(), option.GetExportHeight(), IDD, option, parent),
      m_nProperty(option.GetExportProperty()), m_strCss(option.GetAdditionalCss())
{
}

void ScriptNavBarOptionWizardImageDlg::AddOwnControls(QFormLayout& form)
{
    m_pProperty = NamedControl(new QComboBox(this), IDC_EXPORT_PROPERTY);
    for (const char* name : {"background", "background-image", "list-style", "list-style-image"})
        m_pProperty->addItem(QString::fromLatin1(name));
    // A stored number outside 0 to 3 falls back to 1, "background-image"; 7 and -1 both end there.
    m_pProperty->setCurrentIndex(m_nProperty >= 0 && m_nProperty < 4 ? m_nProperty : 1);
    form.addRow(QStringLiteral("Export property:"), m_pProperty);
    m_pCss = NamedControl(new QLineEdit(m_strCss.ToQString(), this), IDC_ADDITIONAL_CSS);
    form.addRow(QStringLiteral("Additional CSS:"), m_pCss);
    m_pSizeEditable = NamedControl(new QCheckBox(QStringLiteral("Size Editable:"), this), IDC_SIZE_EDITABLE);
    m_pSizeEditable->setChecked(IsSizeEditable());
    form.addRow(QString(), m_pSizeEditable);
    AddImageControls(form, true);
    form.addRow(new QLabel(QStringLiteral("The default image and export size can be set in the NavBar property pages"),
                           this));
    // Connected after the first selection is set, so filling the box does not call UpdateEnabling
    // while later controls are still missing.
    connect(m_pProperty, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
}

void ScriptNavBarOptionWizardImageDlg::UpdateEnabling()
{
    const bool exported = GetExportedCheck()->isChecked();
    EnableMethodWithExported();
    // The property box and the CSS field exist only after AddOwnControls; the base controls are
    // handled before this test.
    if (!m_pProperty)
        return;
    // Any method but Normal counts here, provided the option is exported.
    const bool css = exported && GetChosenMethod() != static_cast<int>(ScriptNavBarExportMethod::Normal);
    m_pProperty->setEnabled(css);
    m_pCss->setEnabled(css && TakesAdditionalCss(m_pProperty->currentIndex()));
}

void ScriptNavBarOptionWizardImageDlg::OnOK()
{
    // The picture is checked only when the common fields are valid.
    if (!ValidateBase() || !ValidatePicture())
        return;
    const VorelGDI::DocResource* picture = GetResult();
    // Having no picture is allowed and skips the question. Any answer but OK returns before the
    // option is touched.
    if (picture && !picture->IsEmbedded() &&
        MessageBoxService::ShowText(0,
                                    CString(u"Image resources in navbar templates should be embedded.\r\n"
                                            u"Are you sure you want to continue?"),
                                    MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
        return;
    m_nProperty = m_pProperty->currentIndex();
    // Text left in the field is dropped for the two properties that do not take it: with
    // "list-style-image" chosen, an empty string is stored even if something was typed earlier.
    m_strCss = TakesAdditionalCss(m_nProperty) ? CString(m_pCss->text()) : CString();
    ScriptNavBarOptionImage fresh;
    fresh.SetName(m_strName);
    fresh.SetDescription(m_strDescription);
    fresh.SetHidden(m_bHidden);
    fresh.SetExported(m_bExported);
    fresh.SetExportMethod(static_cast<ScriptNavBarExportMethod>(m_nExportMethod));
    fresh.SetExportProperty(m_nProperty);
    fresh.SetImage(GetResult(), GetExportInfo(), UsesOriginalSize(), GetWidth(), GetHeight());
    fresh.SetExportSize(GetWidth(), GetHeight());
    fresh.SetSizeEditable(m_pSizeEditable->isChecked());
    fresh.SetAdditionalCss(m_strCss);
    // One Assign at the end, so the edited option never holds a half-filled definition while the
    // setters run.
    static_cast<ScriptNavBarOptionImage&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
