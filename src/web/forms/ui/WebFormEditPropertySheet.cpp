/*
 * Edits the settings of a text box in a sheet with a general page and, for a control inside a
 * form, a validation page. Load copies the control's state, Run shows the pages, the pages store
 * what was entered in their own members, and BuildControl merges these into a fresh clone. Edit
 * and EditInText run this sequence for a control on its own and for one embedded in text. Neither
 * writes to the existing control directly: each hands the new one to a command inside a
 * transaction.
 */
#include "web/forms/ui/WebFormEditPropertySheet.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "commands/text/ReplaceGlyphObjectCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "web/export/text/HtmlTextHelpers.h"

namespace {

// The control ID as decimal text becomes the object name, by which the widget can be found. The
// parent owns the widget.
QCheckBox* Box(QWidget* parent, UINT id, const char* text)
{
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QString::number(id));
    return box;
}

QLineEdit* Edit(QWidget* parent, UINT id, const QString& text = QString())
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::number(id));
    return edit;
}

// Accepts whole numbers from 0 up to the largest int. The field can still be left empty, which
// toInt reads as 0.
QLineEdit* DigitsEdit(QWidget* parent, UINT id, const QString& text)
{
    QLineEdit* edit = Edit(parent, id, text);
    edit->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), edit));
    return edit;
}

} // namespace

// ---------------------------------------------------------------- general page

BOOL WebFormEditEditDlg::OnInitDialog()
{
    auto* layout = new QFormLayout(this);
    m_pName = Edit(this, IDC_NAME, m_Control.GetName().ToQString());
    m_pInitial = Edit(this, IDC_INITIAL, m_Control.GetInitialText().ToQString());
    m_pNoTranslation = Box(this, IDC_NO_TRANSLATION, "Treat initial value as script (Do not translate to HTML)");
    m_pNoTranslation->setChecked(m_Control.GetNoTranslation());
    // A length of 0 shows as an empty field, and ReadControls turns an empty field back into 0.
    m_pMaxLength = DigitsEdit(this, IDC_MAX_LENGTH,
                              m_Control.GetMaxLength() ? QString::number(m_Control.GetMaxLength()) : QString());
    m_pDisabled = Box(this, IDC_DISABLED, "&Disabled");
    m_pDisabled->setChecked(m_Control.GetDisabled());
    m_pAccessKey = Edit(this, IDC_ACCESS_KEY,
                        m_Control.GetAccessKey() ? QString(QChar(m_Control.GetAccessKey())) : QString());
    m_pAccessKey->setMaxLength(1);
    // Upper case, and the next key replaces the character.
    QObject::connect(m_pAccessKey, &QLineEdit::textEdited, m_pAccessKey, [this](const QString& text) {
        // textEdited is emitted for user input only, so calling setText here does not start the
        // handler again.
        m_pAccessKey->setText(text.toUpper());
        m_pAccessKey->selectAll();
    });
    m_pReadOnly = Box(this, IDC_READ_ONLY, "&Read only");
    m_pReadOnly->setChecked(m_Control.GetReadOnly());
    m_pPassword = Box(this, IDC_PASSWORD, "&Password");
    m_pPassword->setChecked(m_Control.GetPassword());
    m_pConfirmation = Box(this, IDC_CONFIRMATION, "VWR: Send confirmation email");
    m_pConfirmation->setChecked(m_Control.GetConfTargetEmail());
    layout->addRow(QStringLiteral("Name:"), m_pName);
    layout->addRow(QStringLiteral("Initial Value:"), m_pInitial);
    layout->addRow(m_pNoTranslation);
    layout->addRow(QStringLiteral("Maximum length:"), m_pMaxLength);
    layout->addRow(m_pDisabled);
    layout->addRow(QStringLiteral("Access key:"), m_pAccessKey);
    layout->addRow(m_pReadOnly);
    layout->addRow(m_pPassword);
    layout->addRow(m_pConfirmation);
    return TRUE;
}

// The name is checked before anything is stored, so a refused name leaves m_Control untouched.
bool WebFormEditEditDlg::ReadControls()
{
    CString name(m_pName->text());
    name.Trim();
    if (!IsValidHtmlName(name)) {
        InvalidInput(m_pName, IDS_INVALID_NAME);
        return false;
    }
    m_Control.SetName(name);
    m_Control.SetInitialText(CString(m_pInitial->text()));
    m_Control.SetNoTranslation(m_pNoTranslation->isChecked());
    m_Control.SetMaxLength(m_pMaxLength->text().toInt());
    m_Control.SetDisabled(m_pDisabled->isChecked());
    const QString key = m_pAccessKey->text();
    // Upper case is applied here too, because a key that was loaded and never edited did not pass
    // through the handler: a loaded "k" is stored as "K".
    m_Control.SetAccessKey(key.isEmpty() ? char16_t(0) : char16_t(key.at(0).toUpper().unicode()));
    m_Control.SetReadOnly(m_pReadOnly->isChecked());
    m_Control.SetPassword(m_pPassword->isChecked());
    m_Control.SetConfTargetEmail(m_pConfirmation->isChecked());
    return true;
}

// Follows the MFC page convention, where FALSE refuses to leave the page; an invalid name
// therefore keeps this page in front.
BOOL WebFormEditEditDlg::OnKillActive()
{
    return ReadControls() ? TRUE : FALSE;
}

// Copies the page's settings one by one, so the rest of the target's state stays. A setting added
// to the page needs a line here as well as in OnInitDialog and ReadControls.
void WebFormEditEditDlg::ApplyTo(WebFormEditObject& control) const
{
    control.SetName(m_Control.GetName());
    control.SetInitialText(m_Control.GetInitialText());
    control.SetMaxLength(m_Control.GetMaxLength());
    control.SetDisabled(m_Control.GetDisabled());
    control.SetAccessKey(m_Control.GetAccessKey());
    control.SetPassword(m_Control.GetPassword());
    control.SetReadOnly(m_Control.GetReadOnly());
    control.SetNoTranslation(m_Control.GetNoTranslation());
    control.SetConfTargetEmail(m_Control.GetConfTargetEmail());
}

// ---------------------------------------------------------------- validation page

void WebFormEditValidationDlg::Load(const WebFormEditObject& control)
{
    m_Rules = control.GetValidationInfo();
    // A control without this annotation gives null and starts with an empty script.
    const CString* code =
        control.GetAnnotationPart().FindAnnotation(WebFormBaseObject::kCustomValidationPlacement);
    m_strCode = code ? *code : CString();
}

BOOL WebFormEditValidationDlg::OnInitDialog()
{
    auto* layout = new QGridLayout(this);
    int row = 0;
    m_pRequired = Box(this, IDC_REQUIRED, "Required: Edit box must not be empty");
    m_pRequired->setChecked(m_Rules.GetNonEmpty());
    m_pRequiredMsg = Edit(this, IDC_REQUIRED_MSG, m_Rules.GetNonEmptyMsg().ToQString());
    // The row counter advances with the last widget of each grid row, so a label and the field
    // beside it use the same value.
    layout->addWidget(m_pRequired, row++, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("Message:"), this), row, 0);
    layout->addWidget(m_pRequiredMsg, row++, 1, 1, 3);
    m_pNumber = Box(this, IDC_NUMBER, "Edit box must contain a number");
    m_pNumber->setChecked(m_Rules.GetNumeric());
    m_pRange = Box(this, IDC_RANGE, "In the range");
    m_pRange->setChecked(m_Rules.GetNumericRange());
    m_pFrom = DigitsEdit(this, IDC_FROM, QString::number(m_Rules.GetNumericRangeFrom()));
    m_pTo = DigitsEdit(this, IDC_TO, QString::number(m_Rules.GetNumericRangeTo()));
    m_pNumberMsg = Edit(this, IDC_NUMBER_MSG, m_Rules.GetNumericMsg().ToQString());
    layout->addWidget(m_pNumber, row++, 0, 1, 4);
    layout->addWidget(m_pRange, row, 0);
    layout->addWidget(m_pFrom, row, 1);
    layout->addWidget(new QLabel(QStringLiteral("to"), this), row, 2);
    layout->addWidget(m_pTo, row++, 3);
    layout->addWidget(new QLabel(QStringLiteral("Message:"), this), row, 0);
    layout->addWidget(m_pNumberMsg, row++, 1, 1, 3);
    m_pEmail = Box(this, IDC_EMAIL, "Edit box must contain an email address");
    m_pEmail->setChecked(m_Rules.GetEmail());
    m_pEmailMsg = Edit(this, IDC_EMAIL_MSG, m_Rules.GetEmailMsg().ToQString());
    layout->addWidget(m_pEmail, row++, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("Message:"), this), row, 0);
    layout->addWidget(m_pEmailMsg, row++, 1, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Custom validation script:"), this), row++, 0, 1, 4);
    // This label and the one below the field only show the frame of the function; the field holds
    // just the lines between them.
    layout->addWidget(new QLabel(QStringLiteral("function checkform( form )\n{"), this), row++, 0, 1, 4);
    m_pCode = new QPlainTextEdit(m_strCode.ToQString(), this);
    m_pCode->setObjectName(QString::number(IDC_CODE));
    layout->addWidget(m_pCode, row++, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("\treturn true;\n}"), this), row++, 0, 1, 4);
    for (QCheckBox* box : {m_pRequired, m_pNumber, m_pRange, m_pEmail})
        QObject::connect(box, &QCheckBox::clicked, this, [this] { UpdateControls(); });
    // The handlers above react to clicks only, so the state that matches the loaded rules is set
    // once here.
    UpdateControls();
    return TRUE;
}

// Checking the number or the email box disables the other until it is cleared again. The limits
// need both the number and the range box: with only the number box checked, the range box can be
// used but its two fields cannot.
void WebFormEditValidationDlg::UpdateControls()
{
    const bool number = m_pNumber->isChecked();
    const bool email = m_pEmail->isChecked();
    m_pRequiredMsg->setEnabled(m_pRequired->isChecked());
    m_pNumberMsg->setEnabled(number);
    m_pEmailMsg->setEnabled(email);
    // A value is a number or an address, not both.
    m_pNumber->setEnabled(!email);
    m_pEmail->setEnabled(!number);
    m_pRange->setEnabled(number);
    m_pFrom->setEnabled(number && m_pRange->isChecked());
    m_pTo->setEnabled(number && m_pRange->isChecked());
}

// Stores the page's values in m_Rules and m_strCode; the control gets them later, in BuildControl.
void WebFormEditValidationDlg::OnOK()
{
    const bool required = m_pRequired->isChecked();
    const bool number = m_pNumber->isChecked();
    const bool range = m_pRange->isChecked();
    const bool email = m_pEmail->isChecked();
    int from = m_pFrom->text().toInt();
    int to = m_pTo->text().toInt();
    // Limits entered in reverse are exchanged rather than refused, so 10 to 5 becomes 5 to 10. If
    // the range rule is not in force they stay as typed.
    if (number && range && to < from)
        std::swap(from, to);
    // A rule turned off keeps no message.
    m_Rules.SetNonEmpty(required, required ? CString(m_pRequiredMsg->text()) : CString());
    m_Rules.SetNumeric(number, range, from, to, number ? CString(m_pNumberMsg->text()) : CString());
    m_Rules.SetEmail(email, email ? CString(m_pEmailMsg->text()) : CString());
    m_strCode = CString(m_pCode->toPlainText());
}

// ---------------------------------------------------------------- sheet

WebFormEditPropertySheet::WebFormEditPropertySheet(QWidget* parent) : VUIPropSheet(IDS_CAPTION, parent)
{
    setObjectName(QStringLiteral("WebFormEditPropertySheet"));
}

WebFormEditPropertySheet::~WebFormEditPropertySheet() = default;

void WebFormEditPropertySheet::Load(const WebFormEditObject& control)
{
    // The sheet keeps its own clone, so BuildControl starts from the state at loading and does not
    // need the original again.
    m_pLoaded.reset(static_cast<WebFormEditObject*>(control.Clone()));
    m_General.Load(control);
    m_Validation.Load(control);
}

// Call it after Load and once per sheet, since each call adds the pages again. The sheet gets
// pointers to member pages, which live as long as the sheet object. The flag is kept because
// BuildControl has to know whether the validation page took part.
INT_PTR WebFormEditPropertySheet::Run(bool showValidation)
{
    AddPage(&m_General);
    m_bValidationShown = showValidation;
    if (showValidation)
        AddPage(&m_Validation);
    return DoModal();
}

// Each call clones the loaded control again, so m_pLoaded stays unchanged and settings that no
// page shows are carried over. Without a Load the result starts from a default control.
std::unique_ptr<WebFormEditObject> WebFormEditPropertySheet::BuildControl() const
{
    std::unique_ptr<WebFormEditObject> control(
        m_pLoaded ? static_cast<WebFormEditObject*>(m_pLoaded->Clone()) : new WebFormEditObject);
    m_General.ApplyTo(*control);
    // If the page was not part of the sheet, the clone keeps the rules and the script it was
    // loaded with.
    if (m_bValidationShown) {
        control->SetValidationInfo(m_Validation.GetRules());
        // Until the page reports itself initialised, the script in the clone is left as loaded.
        if (m_Validation.IsInitialised())
            if (CString* code = control->GetAnnotationPart().FindAnnotation(
                    WebFormBaseObject::kCustomValidationPlacement))
                *code = m_Validation.GetCustomCode();
    }
    return control;
}

// Returns true only after OK, once the command has been handed over. A control without a
// DornelDoc, or a cancelled sheet, gives false and changes nothing.
bool WebFormEditPropertySheet::Edit(WebFormEditObject& control, QWidget* parent)
{
    auto* document = dynamic_cast<DornelDoc*>(control.GetDocument());
    if (!document)
        return false;
    WebFormEditPropertySheet sheet(parent);
    sheet.Load(control);
    // The validation page is offered only if the control belongs to a form.
    if (sheet.Run(control.GetWebFormObject() != nullptr) != IDOK)
        return false;
    // release() gives up this function's ownership, leaving the new control to the command, which
    // also gets the existing one it applies to.
    Kernel::CPtr<SelectionCmd> command(new EditObjectCmd(sheet.BuildControl().release(), &control, IDS_EDIT));
    Selection selection(document, &control);
    CmdTransaction transaction(document, LoadResString(IDS_EDIT));
    transaction.DoSelectionCmd(command, &selection);
    return true;
}

// The control sits in a glyph of the text, so the document and the form are looked up through the
// text object instead of the control. A glyph whose draw object is missing or of another kind
// fails the cast and gives false.
bool WebFormEditPropertySheet::EditInText(DrawObject& textObject, GlyphObject& glyph, QWidget* parent)
{
    auto* control = dynamic_cast<WebFormEditObject*>(glyph.GetDrawObject());
    auto* document = dynamic_cast<DornelDoc*>(textObject.GetDocument());
    if (!control || !document)
        return false;
    WebFormEditPropertySheet sheet(parent);
    sheet.Load(*control);
    if (sheet.Run(textObject.GetWebFormObject() != nullptr) != IDOK)
        return false;
    CmdTransaction transaction(document, CString());
    // The embedded control is exchanged through its glyph: the command gets the text object, the
    // story, the existing glyph and the new control, where Edit passes just the old and the new
    // control.
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new ReplaceGlyphObjectCmd(
        &textObject, glyph.GetLogPos().GetStory(), &glyph, sheet.BuildControl().release(), IDS_EDIT)));
    return true;
}
