/*
 * Designs a navigation bar type: its names, script files, option tree and style. The constructor
 * takes the values of an existing bar, if there is one, into members, which WriteControls and
 * ReadControls then exchange with the controls. The two designers work on the option tree and the
 * style asset directly, outside that exchange. OnOK checks the fields and turns the script file
 * names into resources, so CreateNavBar, which builds the resulting bar from the members alone,
 * belongs after a DoModal that ended with OK.
 */
#include "web/navbars/ui/ScriptNavBarWizardDlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/options/NavBarResources.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"
#include "commands/CmdTransaction.h"
#include "web/navbars/assets/NavBarStyleEditCmd.h"
#include "web/navbars/ui/NavBarStyleWizardDlg.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTreeWizardCDialog.h"

namespace {

// Drops the folder, so "bars/menu.js" shows as "menu.js". A null resource gives an empty string,
// which for the NOSCRIPT file means that there is none.
CString TitleOf(const VorelGDI::DocResource* resource)
{
    return resource ? CString(QFileInfo(resource->GetFileName().ToQString()).fileName()) : CString();
}

CString Trimmed(const CString& text)
{
    return CString(text.ToQString().trimmed());
}

// The leading digits as a number, 0 without any.
int LeadingNumber(const CString& text)
{
    const QString digits = text.ToQString();
    int length = 0;
    // Nine digits always fit an int, as 999999999 is below 2147483647, while ten may not. So
    // "12ab" gives 12 and "12345678901" gives 123456789.
    while (length < digits.size() && digits[length].isDigit() && length < 9)
        ++length;
    return length > 0 ? digits.left(length).toInt() : 0;
}

} // namespace

// The bar may be null, for a new type. Otherwise it must outlive the dialog, since OnOK and
// CreateNavBar read it again. Its option tree is cloned but its style asset is shared, so edits of
// options stay in the dialog while edits of the style reach the asset the bar uses.
ScriptNavBarWizardDlg::ScriptNavBarWizardDlg(DornelDoc* document, ScriptNavBarObject* bar, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pBar(bar)
{
    setObjectName(QStringLiteral("ScriptNavBarWizardDlg"));
    setWindowTitle(QStringLiteral("Script NavBar (Wizard Mode)"));
    if (bar) {
        m_strTypeName = bar->GetScriptName();
        m_strDescription = bar->GetNavBarDescription();
        m_strCategoryId = CString(QString::number(bar->GetCategoryId()));
        m_strCategoryPriority = bar->GetCategoryPriority();
        m_pScript = bar->GetScript();
        m_pNoScriptScript = bar->GetNoScriptScript();
        m_strScriptFile = TitleOf(bar->GetScript());
        m_strEntryPoint = bar->GetEntryPoint();
        m_strNoScriptFile = TitleOf(bar->GetNoScriptScript());
        m_strNoScriptEntryPoint = bar->GetNoScriptEntryPoint();
        m_bUsesOptions = bar->GetOptionTree() != nullptr;
        if (bar->GetOptionTree())
            m_pOptionTree.reset(static_cast<ScriptNavBarOptionTreeRoot*>(bar->GetOptionTree()->Clone()));
        m_bUsesStyle = bar->GetNavBarStyle() != nullptr;
        if (m_bUsesStyle)
            m_pStyleAsset = bar->GetNavBarStyleDocAsset();
    }
    // A tree and a style exist even when the bar uses neither, so the designers have something to
    // open once a box is ticked. Whether the bar gets them is decided by the two flags in
    // CreateNavBar.
    if (!m_pOptionTree)
        m_pOptionTree = std::make_unique<ScriptNavBarOptionTreeRoot>();
    if (!m_pStyleAsset) {
        // A style of this type of its own, in no document's list.
        m_pStyleAsset = Kernel::CPtr<NavBarStyleDocAsset>(new NavBarStyleDocAsset);
        auto* style = new NavBarStyle;
        // The type is the name as known at this point. OnOK brings it into line when the user has
        // entered another name.
        style->SetType(m_strTypeName);
        m_pStyleAsset->SetStyle(style, true);
    }
}

ScriptNavBarWizardDlg::~ScriptNavBarWizardDlg() = default;

// Letters and digits go by Unicode, not just ASCII. "Menu_2" passes, while "2Menu", "my-bar" and
// an empty name fail.
bool ScriptNavBarWizardDlg::IsScriptIdentifier(const CString& name)
{
    const QString text = name.ToQString();
    if (text.isEmpty() || text[0].isDigit())
        return false;
    for (const QChar c : text)
        if (!c.isLetterOrNumber() && c != u'_')
            return false;
    return true;
}

// The controls are made in OnInitDialog, so this is of use only after it has run. An id that
// belongs to no edit gives null.
QLineEdit* ScriptNavBarWizardDlg::GetEdit(UINT id) const
{
    switch (id) {
    case IDC_TYPE_NAME: return m_pTypeName;
    case IDC_DESCRIPTION: return m_pDescription;
    case IDC_CATEGORY_ID: return m_pCategoryId;
    case IDC_CATEGORY_PRIORITY: return m_pCategoryPriority;
    case IDC_SCRIPT_FILE: return m_pScriptFile;
    case IDC_ENTRY_POINT: return m_pEntryPoint;
    case IDC_NOSCRIPT_FILE: return m_pNoScriptFile;
    case IDC_NOSCRIPT_ENTRY_POINT: return m_pNoScriptEntryPoint;
    case IDC_OTHER_EDIT: return m_pOtherEdit;
    default: return nullptr;
    }
}

QPushButton* ScriptNavBarWizardDlg::GetButton(UINT id) const
{
    switch (id) {
    case IDC_EDIT_OPTIONS: return m_pEditOptions;
    case IDC_EDIT_STYLE: return m_pEditStyle;
    case IDC_OTHER_ADD: return m_pOtherAdd;
    case IDC_OTHER_DELETE: return m_pOtherDelete;
    default: return nullptr;
    }
}

BOOL ScriptNavBarWizardDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto addEdit = [&](UINT id, const char* label) {
        auto* edit = new QLineEdit(this);
        // The object name is the control's id as text, which lets a control be looked up by its
        // number.
        edit->setObjectName(QString::number(id));
        form->addRow(QString::fromLatin1(label), edit);
        return edit;
    };
    m_pTypeName = addEdit(IDC_TYPE_NAME, "Type Name (internal):");
    m_pDescription = addEdit(IDC_DESCRIPTION, "Description:");
    m_pCategoryId = addEdit(IDC_CATEGORY_ID, "Category Id:");
    // The validator restrains typing only: no minus sign can be entered, but text set by
    // WriteControls is not filtered. OnOK therefore tests the number again.
    m_pCategoryId->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    m_pCategoryPriority = addEdit(IDC_CATEGORY_PRIORITY, "Category Priority:");
    m_pScriptFile = addEdit(IDC_SCRIPT_FILE, "Script File:");
    m_pEntryPoint = addEdit(IDC_ENTRY_POINT, "Script entry point:");
    m_pNoScriptFile = addEdit(IDC_NOSCRIPT_FILE, "NOSCRIPT Script File:");
    m_pNoScriptEntryPoint = addEdit(IDC_NOSCRIPT_ENTRY_POINT, "NOSCRIPT entry point:");
    layout->addLayout(form);

    // The type's other files are not edited here.
    auto* other = new QLabel(QStringLiteral("Other resources:"), this);
    other->setObjectName(QString::number(IDC_OTHER_LABEL));
    layout->addWidget(other);
    m_pOtherList = new QListWidget(this);
    m_pOtherList->setObjectName(QString::number(IDC_OTHER_LIST));
    m_pOtherEdit = new QLineEdit(this);
    m_pOtherEdit->setObjectName(QString::number(IDC_OTHER_EDIT));
    m_pOtherAdd = new QPushButton(QStringLiteral("&Add"), this);
    m_pOtherAdd->setObjectName(QString::number(IDC_OTHER_ADD));
    m_pOtherDelete = new QPushButton(QStringLiteral("&Delete"), this);
    m_pOtherDelete->setObjectName(QString::number(IDC_OTHER_DELETE));
    auto* otherRow = new QHBoxLayout;
    otherRow->addWidget(m_pOtherEdit);
    otherRow->addWidget(m_pOtherAdd);
    otherRow->addWidget(m_pOtherDelete);
    layout->addWidget(m_pOtherList);
    layout->addLayout(otherRow);
    for (QWidget* control : std::initializer_list<QWidget*>{other, m_pOtherList, m_pOtherEdit, m_pOtherAdd,
                                                            m_pOtherDelete})
        control->setEnabled(false);

    // A check box and the designer it enables, in a group.
    const auto addGroup = [&](const char* title, UINT checkId, const char* check, UINT buttonId,
                              const char* button, QCheckBox*& checkBox, QPushButton*& pushButton) {
        auto* group = new QGroupBox(QString::fromLatin1(title), this);
        auto* row = new QHBoxLayout(group);
        checkBox = new QCheckBox(QString::fromLatin1(check), group);
        checkBox->setObjectName(QString::number(checkId));
        pushButton = new QPushButton(QString::fromLatin1(button), group);
        pushButton->setObjectName(QString::number(buttonId));
        row->addWidget(checkBox);
        row->addWidget(pushButton);
        layout->addWidget(group);
    };
    // The last two arguments are references to the members, which addGroup fills. WriteControls
    // and the connects below need them set.
    addGroup("Options", IDC_USES_OPTIONS, "Add options to this NavBar", IDC_EDIT_OPTIONS, "&Edit Options",
             m_pUsesOptions, m_pEditOptions);
    addGroup("Style", IDC_USES_STYLE, "This NavBar uses a Style", IDC_EDIT_STYLE, "&Edit Style", m_pUsesStyle,
             m_pEditStyle);
    layout->addWidget(MakeOkCancelButtons(*this));

    WriteControls();
    // The clicked signal comes from the user's click and not from setChecked, so WriteControls
    // never sets off these handlers, not even when OnOK calls it again. ReadControls has to come
    // first, because UpdateControls goes by the flags and not by the boxes.
    connect(m_pUsesOptions, &QCheckBox::clicked, this, [this] {
        ReadControls();
        UpdateControls();
    });
    connect(m_pUsesStyle, &QCheckBox::clicked, this, [this] {
        ReadControls();
        UpdateControls();
    });
    connect(m_pEditOptions, &QPushButton::clicked, this, [this] { OnEditOptions(); });
    connect(m_pEditStyle, &QPushButton::clicked, this, [this] { OnEditStyle(); });
    UpdateControls();
    return TRUE;
}

// The mirror of ReadControls. A field added to one must be added to the other, or its edits are
// lost or overwritten.
void ScriptNavBarWizardDlg::WriteControls()
{
    m_pTypeName->setText(m_strTypeName.ToQString());
    m_pDescription->setText(m_strDescription.ToQString());
    m_pCategoryId->setText(m_strCategoryId.ToQString());
    m_pCategoryPriority->setText(m_strCategoryPriority.ToQString());
    m_pScriptFile->setText(m_strScriptFile.ToQString());
    m_pEntryPoint->setText(m_strEntryPoint.ToQString());
    m_pNoScriptFile->setText(m_strNoScriptFile.ToQString());
    m_pNoScriptEntryPoint->setText(m_strNoScriptEntryPoint.ToQString());
    m_pUsesOptions->setChecked(m_bUsesOptions);
    m_pUsesStyle->setChecked(m_bUsesStyle);
}

// Takes the text as typed; trimming is left to OnOK. The script resources, the option tree and the
// style asset are not touched here, so after a change of file name the resource is stale until
// OnOK loads it.
void ScriptNavBarWizardDlg::ReadControls()
{
    m_strTypeName = CString(m_pTypeName->text());
    m_strDescription = CString(m_pDescription->text());
    m_strCategoryId = CString(m_pCategoryId->text());
    m_strCategoryPriority = CString(m_pCategoryPriority->text());
    m_strScriptFile = CString(m_pScriptFile->text());
    m_strEntryPoint = CString(m_pEntryPoint->text());
    m_strNoScriptFile = CString(m_pNoScriptFile->text());
    m_strNoScriptEntryPoint = CString(m_pNoScriptEntryPoint->text());
    m_bUsesOptions = m_pUsesOptions->isChecked();
    m_bUsesStyle = m_pUsesStyle->isChecked();
}

void ScriptNavBarWizardDlg::UpdateControls()
{
    m_pEditOptions->setEnabled(m_bUsesOptions);
    m_pEditStyle->setEnabled(m_bUsesStyle);
}

// The new style goes into the asset by a document command as soon as the designer closes with OK,
// without waiting for this dialog's own OK. Cancelling the wizard afterwards does not take it
// back.
void ScriptNavBarWizardDlg::OnEditStyle()
{
    ReadControls();
    if (!m_pStyleAsset || !m_pDocument)
        return;
    NavBarStyleWizardDlg designer(m_pDocument, m_pStyleAsset->GetStyle(), this);
    if (designer.DoModal() != IDOK)
        return;
    // A step of its own, whatever becomes of the designer.
    CmdTransaction transaction(m_pDocument, CString());
    // The command gets a clone because the designer is a local and ends with this function.
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new NavBarStyleEditCmd(m_pStyleAsset.get(), designer.GetStyle()->Clone())));
}

// Swaps the dialog's own tree for a clone of the designer's. Unlike a style edit this leaves the
// bar alone, so cancelling the wizard drops the change.
void ScriptNavBarWizardDlg::OnEditOptions()
{
    ScriptNavBarOptionTreeWizardCDialog designer(m_pDocument, m_pOptionTree.get(), this);
    if (designer.DoModal() != IDOK || !designer.GetTree())
        return;
    m_pOptionTree.reset(static_cast<ScriptNavBarOptionTreeRoot*>(designer.GetTree()->Clone()));
}

// Only Yes counts as consent; any other way of closing the box is a no.
bool ScriptNavBarWizardDlg::Ask(const CString& question)
{
    return MessageBoxService::ShowText(0, question, MB_YESNO | MB_ICONWARNING, this) == IDYES;
}

// The checks run in a fixed order, and the first that fails returns before the base class's OnOK,
// which keeps the dialog open. Broken rules are refused outright, while doubtful but workable
// input only raises a question. Members read or loaded before a failure keep their new values, and
// the next OK reads and loads them again.
void ScriptNavBarWizardDlg::OnOK()
{
    ReadControls();
    // The list of other files is neither shown nor kept: the designed bar
    // has none.
    m_strScriptFile = Trimmed(m_strScriptFile);
    m_strNoScriptFile = Trimmed(m_strNoScriptFile);
    m_strEntryPoint = Trimmed(m_strEntryPoint);
    m_strNoScriptEntryPoint = Trimmed(m_strNoScriptEntryPoint);
    // Puts the trimmed text back, so that the fields show exactly what is being checked.
    WriteControls();
    // Returns nothing, which lets the checks below report and leave OnOK in a single return
    // statement.
    const auto refuse = [this](const char16_t* text, QLineEdit* control) {
        MessageBoxService::ShowText(0, CString(text), MB_OK | MB_ICONWARNING, this);
        control->setFocus();
        control->selectAll();
    };
    if (m_strTypeName.IsEmpty())
        return refuse(u"Enter a name for the type of NavBar", m_pTypeName);
    // The field may hold a bare file name from TitleOf, so the bar's present script is handed over
    // along with it.
    m_pScript = LoadNavBarResource(m_pDocument, m_strScriptFile, m_pBar ? m_pBar->GetScript() : nullptr, true);
    if (!m_pScript) {
        VUIDlgUtils::InvalidInput(m_pScriptFile, IDS_FILE_MISSING);
        return;
    }
    // The NOSCRIPT file is optional: clearing the field drops the resource the bar came with. A
    // name that is given must load, though.
    if (m_strNoScriptFile.IsEmpty()) {
        m_pNoScriptScript = nullptr;
    } else {
        m_pNoScriptScript = LoadNavBarResource(m_pDocument, m_strNoScriptFile,
                                               m_pBar ? m_pBar->GetNoScriptScript() : nullptr, true);
        if (!m_pNoScriptScript) {
            VUIDlgUtils::InvalidInput(m_pNoScriptFile, IDS_FILE_MISSING);
            return;
        }
    }
    // The type name is not among the trimmed fields, so "Menu " with a trailing space is refused
    // here. An empty name was caught earlier with a message of its own.
    if (!IsScriptIdentifier(m_strTypeName))
        return refuse(u"The type of NavBar must contain only letters, digits and underscores (and not start with a "
                      u"digit)",
                      m_pTypeName);
    if (m_strDescription.IsEmpty())
        return refuse(u"Enter a description of the NavBar", m_pDescription);
    // The sign is tested because a negative id taken from the bar gets past the validator: "-1"
    // stands in the field until the user changes it.
    if (m_strCategoryId.IsEmpty() || m_strCategoryId.ToQString().toLongLong() < 0)
        return refuse(u"NavBar's categoryId must be a number", m_pCategoryId);
    // The two questions exclude each other: the one about the NOSCRIPT entry point comes up only
    // when both main script fields are filled.
    if (m_strScriptFile.IsEmpty() || m_strEntryPoint.IsEmpty()) {
        if (!Ask(CString(u"You haven't specified a script file\r\nAre you sure you want to continue?")))
            return;
    } else if (!m_strNoScriptFile.IsEmpty() && m_strNoScriptEntryPoint.IsEmpty()) {
        if (!Ask(CString(u"You have specified a NOSCRIPT script file but haven't specified the entry point "
                         u"function\r\nAre you sure you want to continue?")))
            return;
    }
    if (!m_strNoScriptFile.IsEmpty()) {
        ScriptNavBarOption* exportNoScript =
            m_bUsesOptions ? m_pOptionTree->FindOption(CString(u"ExportNoScript")) : nullptr;
        // The cast gives null for a missing option as well as for one that is not a bool, so both
        // lead to the question. With options switched off the tree will not reach the bar, and the
        // lookup is skipped as if the option were missing.
        if (!dynamic_cast<ScriptNavBarOptionBool*>(exportNoScript) &&
            !Ask(CString(u"You have specified a NOSCRIPT script file but haven't added a bool option called "
                         u"'ExportNoScript'.\r\nAre you sure you want to continue?")))
            return;
    }
    // This comes after all the other checks, since it may change a style that the bar shares. A
    // refusal further up thus leaves the style's type alone.
    NavBarStyle* style = m_pStyleAsset ? m_pStyleAsset->GetStyle() : nullptr;
    if (style && style->GetType() != m_strTypeName) {
        // Without a bar the style is the dialog's own and is renamed without asking. With one,
        // take a style of type "Menu" and the new name "Tabs": Yes leaves the original at "Menu"
        // and makes a copy of type "Tabs", No turns the shared style itself into "Tabs", and
        // Cancel goes back to the dialog with nothing renamed.
        if (m_pBar) {
            const int answer = MessageBoxService::ShowText(
                0,
                CString(u"The typename of the Style Set does not match the navbar type.\r\nClick 'Yes' to clone to "
                        u"new Style Set or 'No' to change the Style Set type to match"),
                MB_YESNOCANCEL, this);
            if (answer == IDCANCEL)
                return;
            if (answer == IDYES) {
                auto* copy = static_cast<NavBarStyleDocAsset*>(m_pStyleAsset->Clone());
                m_pStyleAsset = Kernel::CPtr<NavBarStyleDocAsset>(copy);
                // The pointer has to move to the copy, or the SetType below would rename the
                // original.
                style = copy->GetStyle();
            }
        }
        // With No this renames the shared style's type in place.
        if (style)
            style->SetType(m_strTypeName);
    }
    VCResourceDialog::OnOK();
}

// Returns a new bar that the caller owns; the bar given to the constructor is not modified.
// Starting from a copy of it keeps whatever this dialog does not edit, and the setters then
// overwrite the rest.
ScriptNavBarObject* ScriptNavBarWizardDlg::CreateNavBar() const
{
    auto* bar = m_pBar ? new ScriptNavBarObject(*m_pBar) : new ScriptNavBarObject;
    bar->SetScriptName(m_strTypeName);
    bar->SetNavBarDescription(m_strDescription);
    bar->SetCategoryId(LeadingNumber(m_strCategoryId));
    bar->SetCategoryPriority(m_strCategoryPriority);
    bar->SetScript(m_pScript.get());
    bar->SetNoScriptScript(m_pNoScriptScript.get());
    bar->SetEntryPoint(m_strEntryPoint);
    bar->SetNoScriptEntryPoint(m_strNoScriptEntryPoint);
    // Replaces the list that the copy took over from the existing bar.
    bar->SetOtherResources(m_OtherResources);
    // An unticked box passes null, so a tree or style that came with the copied bar is taken off
    // again, even though the dialog still holds its own.
    bar->SetOptionTree(m_bUsesOptions ? m_pOptionTree.get() : nullptr);
    bar->SetNavBarStyleDocAsset(m_bUsesStyle ? m_pStyleAsset.get() : nullptr);
    return bar;
}
