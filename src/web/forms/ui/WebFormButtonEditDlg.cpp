/*
 * Edits a form button or, in a second mode fixed at construction, the settings that make another
 * object act as one. Load or LoadImageButton first fills the members, OnInitDialog builds the
 * controls from them, and OnOK reads the fields back. BuildControl then puts the result into a
 * copy of the button, while BuildImageButtonCmd packs it into a command. The loaded object is held
 * by plain pointer until then, so it must outlive that last call.
 */
#include "web/forms/ui/WebFormButtonEditDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "model/forms/WebFormObjectInfo.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "web/forms/EditImageButtonSettingsCmd.h"

namespace {

// Turns a type into a slot of the three radio buttons; a number outside 0 to 2, say 7, becomes 0,
// so it can't reach past m_pTypes. Slot numbers are also cast back to types, so the enumerators
// must keep the order normal, submit, reset.
int Index(WebFormButtonType type)
{
    const int index = static_cast<int>(type);
    return index >= 0 && index < 3 ? index : 0;
}

CString OnClickCode(const DrawObject& object)
{
    // An object without this annotation and one whose code is empty both give an empty string, so
    // callers can't tell them apart.
    const CString* code = object.GetAnnotationPart().FindAnnotation(WebFormButtonEditDlg::kOnClickPlacement);
    return code ? *code : CString();
}

} // namespace

// The mode must match the calls that follow: Load and BuildControl for false, LoadImageButton and
// BuildImageButtonCmd for true.
WebFormButtonEditDlg::WebFormButtonEditDlg(bool imageButton, QWidget* parent)
    : WebFormControlEditDlg(imageButton ? IDD_IMAGE_BUTTON : IDD_CONTROL, true, parent),
      m_bImageButtonMode(imageButton)
{
    setObjectName(QStringLiteral("WebFormButtonEditDlg"));
    setWindowTitle(QStringLiteral("Form Button"));
}

WebFormButtonEditDlg::~WebFormButtonEditDlg() = default;

CString WebFormButtonEditDlg::GetDefaultLabel(WebFormButtonType type)
{
    switch (type) {
    case WebFormButtonType::Submit:
        return LoadResString(IDS_SUBMIT_LABEL);
    case WebFormButtonType::Reset:
        return LoadResString(IDS_RESET_LABEL);
    // Also catches numbers outside the enumeration, in line with Index, which sends them to the
    // normal slot.
    default:
        return LoadResString(IDS_NORMAL_LABEL);
    }
}

void WebFormButtonEditDlg::Load(const WebFormButtonObject& button)
{
    LoadCommon(button);
    m_pSource = &button;
    m_strLabel = button.GetButtonLabel();
    m_Type = button.GetButtonType();
    // Two copies are kept: the loaded one stays as it is for ShowOnClick, the other is replaced by
    // OnOK with the result.
    m_strLoadedOnClick = OnClickCode(button);
    m_strOnClick = m_strLoadedOnClick;
    // This mode has no "act as" box, and UpdateControls would grey out the type buttons if the
    // flag were false.
    m_bActAsButton = true;
}

void WebFormButtonEditDlg::LoadImageButton(const DrawObject& object)
{
    m_pSourceObject = &object;
    // Null means the object has no form settings; it then loads as not acting as a button, with
    // the normal type.
    const WebFormObjectInfo* info = const_cast<DrawObject&>(object).GetWebFormObjectInfo(false);
    m_bActAsButton = info && info->GetImageButton();
    m_Type = info ? static_cast<WebFormButtonType>(info->GetImageButtonAction()) : WebFormButtonType::Normal;
    // The stored action is a bare number, so it is brought into 0 to 2 before the switches and the
    // command use it.
    m_Type = static_cast<WebFormButtonType>(Index(m_Type));
    m_strLoadedOnClick = OnClickCode(object);
    m_strOnClick = m_strLoadedOnClick;
}

QRadioButton* WebFormButtonEditDlg::GetTypeButton(WebFormButtonType type) const
{
    return m_pTypes[Index(type)];
}

BOOL WebFormButtonEditDlg::OnInitDialog()
{
    QBoxLayout* outer = nullptr;
    QFormLayout* fields = BeginLayout(outer);
    if (m_bImageButtonMode) {
        m_pActAsButton = new QCheckBox(QStringLiteral("This object should act as a form button"), this);
        m_pActAsButton->setObjectName(QString::number(IDC_ACT_AS_BUTTON));
        m_pActAsButton->setChecked(m_bActAsButton);
        // The clicked signal follows the user's click but not setChecked, so setting the box from
        // code doesn't run this handler.
        QObject::connect(m_pActAsButton, &QCheckBox::clicked, this, [this](bool on) {
            m_bActAsButton = on;
            UpdateControls();
        });
        fields->addRow(m_pActAsButton);
    } else {
        fields->addRow(QStringLiteral("Button Name:"), MakeNameEdit());
        m_pLabel = new QLineEdit(m_strLabel.ToQString(), this);
        m_pLabel->setObjectName(QString::number(IDC_LABEL));
        fields->addRow(QStringLiteral("Button Label:"), m_pLabel);
    }
    m_pTypeLabel = new QLabel(QStringLiteral("Button Type:"), this);
    m_pTypeLabel->setObjectName(QString::number(IDC_TYPE_LABEL));
    auto* types = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    const struct
    {
        UINT id;
        const char* text;
    } kTypes[] = {{IDC_NORMAL, "N&ormal"}, {IDC_SUBMIT, "&Submit"}, {IDC_RESET, "Reset"}};
    // The loop index serves as slot, group id and type at once, so the rows of kTypes must stay in
    // enumerator order.
    for (int i = 0; i < 3; ++i) {
        m_pTypes[i] = new QRadioButton(QString::fromUtf8(kTypes[i].text), this);
        m_pTypes[i]->setObjectName(QString::number(kTypes[i].id));
        group->addButton(m_pTypes[i], i);
        types->addWidget(m_pTypes[i]);
        QObject::connect(m_pTypes[i], &QRadioButton::clicked, this,
                         [this, i] { OnTypeChanged(static_cast<WebFormButtonType>(i)); });
    }
    fields->addRow(m_pTypeLabel, types);
    m_pActionLabel = new QLabel(QStringLiteral("Button Action:"), this);
    m_pActionLabel->setObjectName(QString::number(IDC_ACTION_LABEL));
    m_pOnClickOpen = new QLabel(QStringLiteral("onclick=\""), this);
    m_pOnClickOpen->setObjectName(QString::number(IDC_ONCLICK_OPEN));
    m_pOnClick = new QLineEdit(this);
    m_pOnClick->setObjectName(QString::number(IDC_ONCLICK));
    m_pOnClickClose = new QLabel(QStringLiteral("\""), this);
    m_pOnClickClose->setObjectName(QString::number(IDC_ONCLICK_CLOSE));
    auto* action = new QHBoxLayout;
    action->addWidget(m_pOnClickOpen);
    action->addWidget(m_pOnClick, 1);
    action->addWidget(m_pOnClickClose);
    fields->addRow(m_pActionLabel, action);
    if (!m_bImageButtonMode) {
        fields->addRow(MakeNoTranslationBox("Treat label as script (Do not translate to HTML)"));
        fields->addRow(MakeDisabledBox());
        fields->addRow(QStringLiteral("Access key:"), MakeAccessKeyEdit());
    }
    EndLayout(outer);
    // Checking a radio button from code emits no clicked signal, so OnTypeChanged is called by
    // hand to fill the onclick edit and set the enabled states. It uses the action controls, so it
    // has to come after they are created.
    m_pTypes[Index(m_Type)]->setChecked(true);
    OnTypeChanged(m_Type);
    return TRUE;
}

void WebFormButtonEditDlg::OnTypeChanged(WebFormButtonType type)
{
    // A label still at its type's default follows the new type.
    if (!m_bImageButtonMode && m_pLabel) {
        // m_Type still holds the old type here and must not be updated before this test. Going
        // from submit to reset, a label equal to the submit default becomes the reset default,
        // while a label such as "Send" stays. An empty label gets the new default too.
        const CString label(m_pLabel->text());
        if (label.IsEmpty() || label == GetDefaultLabel(m_Type))
            m_pLabel->setText(GetDefaultLabel(type).ToQString());
    }
    m_Type = type;
    // After a click the button is already checked; this serves calls made from code.
    if (m_pTypes[Index(type)] && !m_pTypes[Index(type)]->isChecked())
        m_pTypes[Index(type)]->setChecked(true);
    UpdateControls();
    ShowOnClick();
}

// The texts for submit and reset are for display: OnOK doesn't read the edit for these types, so
// they never end up in the object.
void WebFormButtonEditDlg::ShowOnClick()
{
    if (!m_pOnClick)
        return;
    switch (m_Type) {
    case WebFormButtonType::Submit:
        m_pOnClick->setText(QStringLiteral("%form%.submit()"));
        break;
    case WebFormButtonType::Reset:
        m_pOnClick->setText(QStringLiteral("%form%.reset()"));
        break;
    default:
        m_pOnClick->setText(m_strLoadedOnClick.ToQString());
        break;
    }
}

void WebFormButtonEditDlg::UpdateControls()
{
    m_pTypeLabel->setEnabled(m_bActAsButton);
    for (QRadioButton* button : m_pTypes)
        button->setEnabled(m_bActAsButton);
    // The code can be edited for a normal button that is switched on; submit and reset show their
    // fixed text greyed.
    const bool code = m_bActAsButton && m_Type == WebFormButtonType::Normal;
    for (QWidget* control : {static_cast<QWidget*>(m_pActionLabel), static_cast<QWidget*>(m_pOnClickOpen),
                             static_cast<QWidget*>(m_pOnClick), static_cast<QWidget*>(m_pOnClickClose)})
        control->setEnabled(code);
}

void WebFormButtonEditDlg::OnOK()
{
    if (!m_bImageButtonMode) {
        // When the name is refused the dialog stays open and the label and code members keep their
        // values. The image-button mode has no name edit, so it skips this.
        if (!ReadCommon(GetNameEdit()->text(), GetNameEdit()))
            return;
        m_strLabel = CString(m_pLabel->text());
    }
    // Submit and reset give empty code. The image-button command receives that empty string,
    // whereas BuildControl leaves the annotation alone for these types.
    m_strOnClick = m_Type == WebFormButtonType::Normal ? CString(m_pOnClick->text()) : CString();
    WebFormControlEditDlg::OnOK();
}

std::unique_ptr<WebFormButtonObject> WebFormButtonEditDlg::BuildControl() const
{
    auto button = CopyOf(m_pSource);
    ApplyCommon(*button);
    button->SetButtonLabel(m_strLabel);
    button->SetButtonType(m_Type);
    // A submit or reset button keeps the code item it had.
    if (m_Type == WebFormButtonType::Normal) {
        // With no annotation and no code nothing is added, so an untouched button gains no empty
        // item. With no annotation and "go()" one is added and looked up again to be filled. An
        // existing annotation is overwritten even by empty text, not removed.
        CString* code = button->GetAnnotationPart().FindAnnotation(kOnClickPlacement);
        if (!code && !m_strOnClick.IsEmpty()) {
            button->GetAnnotationPart().AddAnnotation(kOnClickPlacement);
            code = button->GetAnnotationPart().FindAnnotation(kOnClickPlacement);
        }
        if (code)
            *code = m_strOnClick;
    }
    return button;
}

EditImageButtonSettingsCmd* WebFormButtonEditDlg::BuildImageButtonCmd() const
{
    auto* command = new EditImageButtonSettingsCmd;
    // The dialog itself changes nothing in the object; the const is cast away because the command
    // takes a mutable pointer. The type goes in as a number, the form in which LoadImageButton
    // gets it.
    command->Set(const_cast<DrawObject*>(m_pSourceObject), m_bActAsButton, static_cast<int>(m_Type), m_strOnClick);
    return command;
}
