/*
 * Edits a text parameter in a single line, starting from the first object's text. Each user edit
 * is written at once to all objects of the parameter through one visitor, and then the owner is
 * told.
 */
#include "wizard/CLogoParamTextElementDlg.h"

#include <QLayout>
#include <QLineEdit>

#include "model/DrawObject.h"
#include "model/logo/ChangeTextVisitor.h"

CLogoParamTextElementDlg::CLogoParamTextElementDlg(const LogoParam& param, CLogoParamsChildInterface* owner,
                                                   QWidget* parent)
    : CLogoParamElementDlg(param, owner, parent)
{
    m_pEdit->setObjectName(QString::number(IDC_TEXT));
    layout()->addWidget(m_pEdit);
    if (DrawObject* first = param.GetFirstObject()) {
        QString text = first->GetText().ToQString();
        // The story's closing paragraph mark is not part of what the user edits.
        while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        m_pEdit->setText(text);
    }
    // textEdited is raised by user input and not by setText(), so filling the field from code
    // changes no object.
    connect(m_pEdit, &QLineEdit::textEdited, this, [this] { OnTextChanged(); });
}

void CLogoParamTextElementDlg::OnTextChanged()
{
    QString text = m_pEdit->text();
    if (text.isEmpty())
        text = QStringLiteral(" ");
    ChangeTextVisitor change{CString(text)};
    for (DrawObject* object : m_param.GetObjects())
        object->Accept(&change);
    TellOwner();
}
