/*
 * Edits a sliding doors option, which has two names, a left and a right picture and a text height.
 * The base class manages the pictures and height, and this class adds the span name. OnOK
 * validates the fields and pictures, applies a name rule that depends on the export method, asks
 * about linked pictures, and only then replaces the option's contents.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardSlidingDoorsDlg.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include "model/links/ScriptText.h"
#include "web/navbars/options/ScriptNavBarOptionSlidingDoors.h"

ScriptNavBarOptionWizardSlidingDoorsDlg::ScriptNavBarOptionWizardSlidingDoorsDlg(
    ScriptNavBarOptionSlidingDoors& option, DornelDoc* document, QWidget* parent)
    : ScriptNavBarOptionSlidingDoorsDlg<ScriptNavBarOptionWizardBaseDlg>(
          document, option.GetImageLeft().get(), &option.GetExportInfoLeft(), option.GetImageRight().get(),
          &option.GetExportInfoRight(), option.GetTextHeight(), IDD, option, parent),
      m_strNameSpan(option.GetNameSpan())
{
}

void ScriptNavBarOptionWizardSlidingDoorsDlg::AddOwnControls(QFormLayout& form)
{
    // Shows the copy made in the constructor, not the option itself.
    m_pSpan = NamedControl(new QPlainTextEdit(m_strNameSpan.ToQString(), this), IDC_NAME_SPAN);
    m_pSpan->setTabChangesFocus(true);
    m_pSpan->setFixedHeight(m_pSpan->fontMetrics().height() * 3);
    form.addRow(QStringLiteral("Name (Span/Left Image):"), m_pSpan);
    auto* group = new QGroupBox(QStringLiteral("Default value"), this);
    auto* inner = new QFormLayout(group);
    // The picture controls go into the group's own layout, so they appear framed as the default
    // value below the span name.
    AddDoorControls(*inner, true);
    form.addRow(group);
}

void ScriptNavBarOptionWizardSlidingDoorsDlg::OnOK()
{
    if (!ValidateBase() || !ValidatePictures())
        return;
    // Updates only the dialog's copy; the option keeps its old span name if a later step refuses.
    m_strNameSpan = CString(m_pSpan->toPlainText()).Trim();
    CString refusal;
    // The name serves as a CSS selector with this method, so it only has to be non-empty: "#nav
    // span" is accepted here. With other methods it must be a script identifier, and the same text
    // is refused.
    if (m_nExportMethod == static_cast<int>(ScriptNavBarExportMethod::CSSFile)) {
        if (m_strNameSpan.IsEmpty())
            refusal = CString(u"Enter a CSS selector as the SPAN variable name");
    } else if (!IsValidScriptIdentifier(m_strNameSpan)) {
        refusal = CString(u"The SPAN name must be a valid JavaScript identifier");
    }
    if (!refusal.IsEmpty()) {
        ShowNavBarWarning(refusal, m_pSpan, this);
        return;
    }
    // A side without a picture has a null result and does not count as linked. Either side is
    // enough for the question, and two linked pictures still bring it up just once.
    const bool linked = (GetResult(Left) && !GetResult(Left)->IsEmbedded()) ||
                        (GetResult(Right) && !GetResult(Right)->IsEmbedded());
    if (linked && MessageBoxService::ShowText(0,
                                              CString(u"Image resources in navbar templates should be embedded.\r\n"
                                                      u"Are you sure you want to continue?"),
                                              MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
        return;
    // Built with setters from an empty option, so a property added to the class later must also be
    // set here, or Assign would receive its default value.
    ScriptNavBarOptionSlidingDoors fresh;
    fresh.SetName(m_strName);
    fresh.SetNameSpan(m_strNameSpan);
    fresh.SetDescription(m_strDescription);
    fresh.SetHidden(m_bHidden);
    fresh.SetExported(m_bExported);
    fresh.SetExportMethod(static_cast<ScriptNavBarExportMethod>(m_nExportMethod));
    // Each picture is passed together with the export info of its own side.
    fresh.SetImageLeft(GetResult(Left), GetExportInfo(Left));
    fresh.SetImageRight(GetResult(Right), GetExportInfo(Right));
    fresh.SetTextHeight(GetTextHeight());
    static_cast<ScriptNavBarOptionSlidingDoors&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
