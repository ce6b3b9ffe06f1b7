/*
 * Edits an anchor's name and navigation settings, or records that the anchor is to be removed; the
 * document itself is not changed here. SetAnchor must come before Run, as it collects the names in
 * use and fills the members that OnInitDialog loads into the controls. OnOK checks the input and
 * only then writes it back to those members, while OnRemove sets flags instead. After a successful
 * Run the caller reads the result, looking at IsRemoval first because both outcomes end with IDOK.
 */
#include "dialogs/AnchorDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/AnchorRemoveDlg.h"
#include "model/DrawObject.h"
#include "model/links/LinkNameRules.h"
#include "model/visitors/GlyphAnchorVisitor.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/webinfo/AnchorInfo.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"

// Creation through the run-time class needs a constructor without arguments, so the anchor's data
// arrives later through SetAnchor and the parent through Run.
IMPLEMENT_DYNCREATE(AnchorDlg, CObject)

AnchorDlg::AnchorDlg()
    : VCResourceDialog(IDD, nullptr),
      m_pName(new QLineEdit(this)),
      m_pInclude(new QCheckBox(QStringLiteral("Include Anchor In Navigation"), this)),
      m_pTitle(new QLineEdit(this)),
      m_pBefore(new QCheckBox(QStringLiteral("&Before"), this)),
      m_pAfter(new QCheckBox(QStringLiteral("&After"), this)),
      m_pDescription(new QPlainTextEdit(this)),
      m_pRemoveButton(new QPushButton(QStringLiteral("Remove"), this))
{
    setWindowTitle(QStringLiteral("Anchor"));
    m_pName->setObjectName(QStringLiteral("name"));
    m_pInclude->setObjectName(QStringLiteral("include"));
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pBefore->setObjectName(QStringLiteral("before"));
    m_pAfter->setObjectName(QStringLiteral("after"));
    m_pDescription->setObjectName(QStringLiteral("description"));
    m_pRemoveButton->setObjectName(QStringLiteral("remove"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name of the anchor:"), m_pName);
    layout->addLayout(form);
    layout->addWidget(m_pInclude);
    auto* navigation = new QFormLayout;
    navigation->addRow(QStringLiteral("Title of the anchor:"), m_pTitle);
    auto* separators = new QHBoxLayout;
    separators->addWidget(m_pBefore);
    separators->addWidget(m_pAfter);
    separators->addStretch(1);
    navigation->addRow(QStringLiteral("Separators:"), separators);
    navigation->addRow(QStringLiteral("Description:"), m_pDescription);
    layout->addLayout(navigation);
    auto* buttons = new QDialogButtonBox(this);
    // A button with the reset role triggers neither accepted nor rejected, so Remove has its own
    // connection below.
    buttons->addButton(m_pRemoveButton, QDialogButtonBox::ResetRole);
    // Must be created before any signal can reach UpdateEnabling, which uses this pointer
    // unchecked.
    m_pOk = buttons->addButton(QDialogButtonBox::Ok);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_pOk->setObjectName(QString::number(IDOK));
    cancel->setObjectName(QString::number(IDCANCEL));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(m_pRemoveButton, &QPushButton::clicked, this, [this] { OnRemove(); });
    connect(m_pName, &QLineEdit::textChanged, this, [this] { UpdateEnabling(); });
    connect(m_pInclude, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    layout->addWidget(buttons);
}

AnchorDlg::~AnchorDlg() = default;

// Rebuilds the list of names on each call. Without settings the anchor starts outside navigation,
// with an empty title and description and no separators.
void AnchorDlg::SetAnchor(const CString& name, const CString& baseName, const AnchorInfo* settings,
                          const ObjectAnchorVisitor& objectAnchors, const GlyphAnchorVisitor& textAnchors,
                          const DrawObject&)
{
    m_TakenNames.clear();
    // Null entries and objects without an anchor name are skipped, so an empty name is not
    // recorded as taken by an object.
    for (const DrawObject* object : objectAnchors.Anchors)
        if (object && !object->GetAnchorName().IsEmpty())
            m_TakenNames.push_back(object->GetAnchorName());
    for (const GlyphAnchorVisitor::Anchor& record : textAnchors.Anchors)
        if (record.Glyph)
            m_TakenNames.push_back(record.Glyph->GetAnchorName());
    m_bInclude = settings && settings->GetIncludeAnchorInNav();
    m_strTitle = settings ? settings->GetAnchorTitle() : CString();
    m_bBefore = settings && settings->GetSeparatorBefore();
    m_bAfter = settings && settings->GetSeparatorAfter();
    m_strDescription = settings ? settings->GetNavDescription() : CString();
    m_strName = name;
    // An empty name means a new anchor. With base "Anchor" and both "Anchor" and "Anchor_1" taken,
    // the loop tries number 1, finds it taken, and stops at "Anchor_2".
    if (m_strName.IsEmpty()) {
        const CString base = IsNonBlank(baseName) ? baseName : LoadResString(IDS_DEFAULT_NAME);
        m_strName = base;
        for (unsigned long number = 1; IsNameTaken(m_strName); ++number)
            m_strName = CString(QStringLiteral("%1_%2").arg(base.ToQString()).arg(number));
        m_bExists = false;
    } else {
        // A given name that is not among the collected ones counts as not existing, which also
        // hides the Remove button.
        m_bExists = IsNameTaken(m_strName);
    }
    // Kept apart from the edited name so that OnOK can tell whether the user changed it.
    m_strOpenedName = m_strName;
}

bool AnchorDlg::IsNameTaken(const CString& name) const
{
    return std::find(m_TakenNames.begin(), m_TakenNames.end(), name) != m_TakenNames.end();
}

bool AnchorDlg::Run(QWidget* parent)
{
    // Changing the parent without passing flags would clear the window flags and embed the dialog
    // in the parent as a plain child widget.
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    return DialogService::RunModal(*this) == IDOK;
}

// Null means the anchor stays out of navigation, and then the title, separators and description
// are not handed over. Otherwise each call makes a new object that the dialog keeps no pointer to,
// so the caller owns it.
AnchorInfo* AnchorDlg::TakeSettings()
{
    if (!m_bInclude)
        return nullptr;
    return new AnchorInfo(true, m_strTitle, m_bBefore, m_bAfter, m_strDescription);
}

BOOL AnchorDlg::OnInitDialog()
{
    m_pName->setText(m_strName.ToQString());
    m_pInclude->setChecked(m_bInclude);
    m_pTitle->setText(m_strTitle.ToQString());
    m_pBefore->setChecked(m_bBefore);
    m_pAfter->setChecked(m_bAfter);
    m_pDescription->setPlainText(m_strDescription.ToQString());
    m_pRemoveButton->setVisible(m_bExists && m_bShowRemove);
    m_pName->setFocus();
    m_pName->selectAll();
    // Qt sends no change signal when a control is given the value it already has, so the enabling
    // has to be worked out once here.
    UpdateEnabling();
    return TRUE;
}

void AnchorDlg::UpdateEnabling()
{
    const bool include = m_pInclude->isChecked();
    m_pTitle->setEnabled(include);
    m_pBefore->setEnabled(include);
    m_pAfter->setEnabled(include);
    m_pDescription->setEnabled(include);
    // The name is needed whether or not the anchor is in navigation, so OK depends on it alone.
    m_pOk->setEnabled(IsNonBlank(CString(m_pName->text())));
}

bool AnchorDlg::CheckName(const CString&)
{
    return true;
}

void AnchorDlg::OnOK()
{
    // Applies the blank-name rule even when OnOK is reached without a click on the button.
    if (!m_pOk->isEnabled())
        return;
    CString name(m_pName->text());
    CString message;
    UINT messageId = 0;
    if (!ValidateAnchorName(name, message, &messageId)) {
        MessageBoxService::ShowText(messageId, message, MB_OK | MB_ICONWARNING, this);
        m_pName->setFocus();
        return;
    }
    // Runs after the general name rules, so a derived check sees only names that passed them. It
    // gives no message here; a derived dialog that refuses must tell the user itself.
    if (!CheckName(name))
        return;
    const CString title(m_pTitle->text());
    const CString description(m_pDescription->toPlainText());
    const bool include = m_pInclude->isChecked();
    const bool before = m_pBefore->isChecked();
    const bool after = m_pAfter->isChecked();
    if (name == m_strOpenedName && title == m_strTitle && include == m_bInclude && before == m_bBefore &&
        after == m_bAfter && description == m_strDescription) {
        EndDialog(IDCANCEL);
        return;
    }
    // An existing anchor's own name is in the list, so the test applies only to a changed name.
    if (name != m_strOpenedName && IsNameTaken(name)) {
        VUIDlgUtils::InvalidInput(m_pName, IDS_NAME_EXISTS);
        return;
    }
    // A title is demanded only for an anchor shown in navigation.
    if (include && title.IsEmpty()) {
        VUIDlgUtils::InvalidInput(m_pTitle, IDS_NEED_TITLE);
        return;
    }
    // Written only after every check has passed, so a refused attempt leaves the opening values in
    // place for the next comparison.
    m_strName = name;
    m_strTitle = title;
    m_bInclude = include;
    m_bBefore = before;
    m_bAfter = after;
    m_strDescription = description;
    EndDialog(IDOK);
}

void AnchorDlg::OnRemove()
{
    AnchorRemoveDlg remove(this);
    // Declining the question returns to the anchor dialog with its fields untouched.
    if (DialogService::RunModal(remove) != IDOK)
        return;
    // Text typed into the fields is not stored on this path; the getters still give the values
    // from before.
    m_bRemove = true;
    // At most one of the two flags is set; both stay false when the links are to be left alone.
    m_bDeleteLinks = remove.GetChoice() == AnchorRemoveDlg::DeleteLinks;
    m_bRedirectLinks = remove.GetChoice() == AnchorRemoveDlg::RedirectLinks;
    EndDialog(IDOK);
}
