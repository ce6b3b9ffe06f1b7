/*
 * Lets the user give one named text parameter a value on the graphic itself, or none. The
 * constructor takes the present value from the dialog's object parameters, OnInitDialog shows it,
 * and ApplyToParams writes it to the object's text map or erases it there. m_bOwn decides between
 * the two, and also whether the edit box can be used.
 */
#include "themegraphics/ui/ThemeGraphicUserParamsPageText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/themegraphics/ThemeGraphicParams.h"
#include "themegraphics/ui/ThemeGraphicUserParamsDlg.h"

ThemeGraphicUserParamsPageText::ThemeGraphicUserParamsPageText(ThemeGraphicUserParamsDlg* dialog, const CString& name)
    : ThemeGraphicUserParamsPage(IDD, dialog, name)
{
    m_bOwn = dialog->GetObjectParams().GetTextMap().Lookup(name, m_strText, false);
}

ThemeGraphicUserParamsPageText::~ThemeGraphicUserParamsPageText() = default;

BOOL ThemeGraphicUserParamsPageText::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pSpecify = new QCheckBox(tr("Specify text for this Theme Graphic"), this);
    m_pSpecify->setObjectName(QString::number(IDC_SPECIFY));
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_TEXT));
    layout->addWidget(m_pSpecify);
    layout->addWidget(m_pEdit);
    layout->addStretch();
    m_pSpecify->setChecked(m_bOwn);
    m_pEdit->setText(m_strText.ToQString());
    Refresh();
    // Qt does not emit clicked for setChecked, nor textEdited for setText or clear, so filling the
    // page does not mark it modified.
    connect(m_pSpecify, &QCheckBox::clicked, this, [this] {
        m_bOwn = m_pSpecify->isChecked();
        Refresh();
        SetModified();
    });
    connect(m_pEdit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    return TRUE;
}

void ThemeGraphicUserParamsPageText::Refresh()
{
    // Unticking discards the typed text, so ticking again starts from an empty box.
    if (!m_bOwn)
        m_pEdit->clear();
    m_pEdit->setEnabled(m_bOwn);
}

void ThemeGraphicUserParamsPageText::ApplyToParams(ThemeGraphicParams& object, ThemeGraphicParams&,
                                                   ThemeGraphicParams&)
{
    // The controls exist only after OnInitDialog; before that, the values read by the constructor
    // are used.
    if (m_pEdit) {
        m_bOwn = m_pSpecify->isChecked();
        m_strText = CString(m_pEdit->text());
    }
    if (m_bOwn)
        object.GetTextMap()[GetParamName()] = m_strText;
    else
        object.GetTextMap().GetEntries().erase(GetParamName());
}
