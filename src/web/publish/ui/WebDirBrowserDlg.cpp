/*
 * Shows the site's folders in a tree and returns the chosen folder, with a file name in the second
 * form. Both constructors hand over to Build, which creates the controls; OnInitDialog then fills
 * them, and UpdateControls keeps the buttons in step with the selected row. OnOK stores the
 * folder, lets CheckName set the name, and gives AcceptChoice the last word. New folders are made
 * through a document command as soon as they are named, so they do not depend on OK.
 * ChooseOutputFile wraps the whole dialog and writes the result into an output setting.
 */
#include "web/publish/ui/WebDirBrowserDlg.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/WebFileTreeItem.h"
#include "web/publish/WebFileTreeItemDir.h"
#include "web/publish/ui/FileExtensionChecker.h"
#include "web/publish/ui/WebFileTreeCtrl.h"
#include "web/publish/ui/WebNewFolderDlg.h"

WebDirBrowserDlg::WebDirBrowserDlg(DornelDoc* document, const CString& title, const CString& prompt,
                                   WebSiteDirectory* folder, QWidget* parent)
    : VCResourceDialog(IDD_FOLDER, parent), m_pDocument(document), m_bWithName(false), m_strTitle(title),
      m_pFolder(folder)
{
    Build(prompt.IsEmpty() ? CString(u"Select a folder within your web site:") : prompt);
}

// A non-null defaultName selects the form with the two radio buttons. Its text is copied, so the
// pointer need only be valid during this call.
WebDirBrowserDlg::WebDirBrowserDlg(DornelDoc* document, const CString& title, const CString& prompt,
                                   const CString& name, bool canChangeExtension,
                                   const CString& allowedExtensions, const CString& defaultExtension,
                                   const CString* defaultName, WebSiteDirectory* folder, QWidget* parent)
    : VCResourceDialog(defaultName ? IDD_NAME_OR_DEFAULT : IDD_NAME, parent), m_pDocument(document),
      m_bWithName(true), m_strTitle(title), m_strName(name), m_bCanChangeExtension(canChangeExtension),
      m_strAllowed(allowedExtensions), m_strDefaultExtension(defaultExtension),
      m_bHasDefault(defaultName != nullptr), m_strDefaultName(defaultName ? *defaultName : CString()),
      m_pFolder(folder)
{
    Build(prompt.IsEmpty() ? CString(u"Choose the web site folder and name for this file:") : prompt);
}

WebDirBrowserDlg::~WebDirBrowserDlg()
{
    // The tree is a child widget and is destroyed by the base class, after this class's members
    // are gone. Clearing its rows may still send currentItemChanged, which would run
    // UpdateControls on a half-destroyed dialog.
    m_pTree->disconnect(this);
}

void WebDirBrowserDlg::Build(const CString& prompt)
{
    auto* layout = new QVBoxLayout(this);
    m_pPrompt = new QLabel(prompt.ToQString(), this);
    m_pPrompt->setWordWrap(true);
    layout->addWidget(m_pPrompt);
    if (m_bWithName) {
        auto* names = new QGridLayout;
        m_pNameEdit = new QLineEdit(this);
        m_pNameEdit->setObjectName(QString::number(IDC_NAME));
        if (m_bHasDefault) {
            m_pUseDefault = new QRadioButton(QStringLiteral("Use default name:"), this);
            m_pUseDefault->setObjectName(QString::number(IDC_USE_DEFAULT));
            m_pDefaultName = new QLineEdit(this);
            m_pDefaultName->setObjectName(QString::number(IDC_DEFAULT_NAME));
            m_pDefaultName->setReadOnly(true);
            m_pChooseName = new QRadioButton(QStringLiteral("Choose name:"), this);
            m_pChooseName->setObjectName(QString::number(IDC_CHOOSE_NAME));
            names->addWidget(m_pUseDefault, 0, 0);
            names->addWidget(m_pDefaultName, 0, 1);
            names->addWidget(m_pChooseName, 1, 0);
            connect(m_pUseDefault, &QRadioButton::clicked, this, [this] { UpdateControls(); });
            connect(m_pChooseName, &QRadioButton::clicked, this, [this] { UpdateControls(); });
        } else {
            names->addWidget(new QLabel(QStringLiteral("Name:"), this), 1, 0);
        }
        // Row 1 in either form: beside "Choose name:" if there is a default, else beside the plain
        // "Name:" label.
        names->addWidget(m_pNameEdit, 1, 1);
        layout->addLayout(names);
        layout->addWidget(new QLabel(QStringLiteral("Web site folder:"), this));
    }
    m_pTree = new WebFileTreeCtrl(m_pDocument, this);
    m_pTree->setObjectName(QString::number(IDC_TREE));
    // The tree serves only for choosing here, so rows must not be dragged about.
    m_pTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    layout->addWidget(m_pTree, 1);
    m_pNewFolder = new QPushButton(QStringLiteral("&New Folder"), this);
    m_pNewFolder->setObjectName(QString::number(IDC_NEW_FOLDER));
    m_pNewFolder->setAutoDefault(false);
    layout->addWidget(m_pNewFolder, 0, Qt::AlignLeft);
    // Also hands back the OK button, which UpdateControls enables and disables.
    layout->addWidget(MakeOkCancelButtons(*this, &m_pOK));
    connect(m_pNewFolder, &QPushButton::clicked, this, [this] { OnNewFolder(); });
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this] { UpdateControls(); });
    // A double click reaches OnOK even while the OK button is disabled, so OnOK tests the folder
    // itself.
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

BOOL WebDirBrowserDlg::OnInitDialog()
{
    m_pTree->InitImageList();
    if (m_pDocument && m_pDocument->GetWebRootDir())
        if (QTreeWidgetItem* root = m_pTree->InsertFolder(m_pDocument->GetWebRootDir(), nullptr)) {
            // Closed first so that opening is a real change of state; Qt sends itemExpanded only
            // then, not for a row that is already open.
            root->setExpanded(false);
            root->setExpanded(true);
            // Starts on the folder passed in, or on the root if the tree has no row for it.
            QTreeWidgetItem* first = m_pTree->FindFolderItem(m_pFolder);
            m_pTree->setCurrentItem(first ? first : root);
        }
    if (!m_strTitle.IsEmpty())
        setWindowTitle(m_strTitle.ToQString());
    else
        setWindowTitle(DialogText(GetTemplateId()));
    if (!m_bWithName) {
        m_pTree->setFocus();
    } else {
        m_pNameEdit->setText(m_strName.ToQString());
        m_pNameEdit->setFocus();
        if (m_bHasDefault) {
            m_pDefaultName->setText(m_strDefaultName.ToQString());
            // A name equal to the default counts as the default: with default "index.html", an
            // empty name or "index.html" checks the first button, and "home.html" checks the
            // second.
            const bool useDefault = m_strName.IsEmpty() || m_strName == m_strDefaultName;
            m_pUseDefault->setChecked(useDefault);
            m_pChooseName->setChecked(!useDefault);
            (useDefault ? static_cast<QWidget*>(m_pUseDefault) : m_pNameEdit)->setFocus();
        }
    }
    // Needed even though radio buttons are connected: setChecked does not send clicked, so nothing
    // else has yet matched the name field to the chosen button.
    UpdateControls();
    return TRUE;
}

WebSiteDirectory* WebDirBrowserDlg::SelectedFolder() const
{
    // The cast gives null for a row that stands for something other than a folder, so callers
    // treat such a row as no choice.
    const auto* folder =
        dynamic_cast<const WebFileTreeItemDir*>(WebFileTreeCtrl::ItemOf(m_pTree->currentItem()));
    return folder ? folder->GetFolder() : nullptr;
}

void WebDirBrowserDlg::UpdateControls()
{
    const bool selected = SelectedFolder() != nullptr;
    m_pOK->setEnabled(selected);
    m_pNewFolder->setEnabled(selected);
    // The radio buttons exist only in the form with a default name; elsewhere m_pChooseName is
    // null.
    if (m_bHasDefault)
        m_pNameEdit->setEnabled(m_pChooseName->isChecked());
}

// Leaves its result in m_strName: empty for the default name, else the checked name. Each failed
// test shows its message and returns false, with m_strName left empty and the typed text still in
// the field for correction.
bool WebDirBrowserDlg::CheckName()
{
    m_strName.Empty();
    if (m_bHasDefault && !m_pChooseName->isChecked())
        return true;
    CString name(m_pNameEdit->text());
    if (name.IsEmpty()) {
        MessageBoxService::Show(IDS_CHOOSE_A_NAME, MB_ICONWARNING | MB_OK, this);
        return false;
    }
    // The name becomes a part of the published path.
    if (!WebFileTreeItem::CheckPublishedName(name, [this](UINT id, const CString&) {
            MessageBoxService::Show(id, MB_ICONWARNING | MB_OK, this);
        }))
        return false;
    const FileExtensionChecker checker(m_strName.IsEmpty() ? name : m_strName, m_bCanChangeExtension,
                                       m_strAllowed, m_strDefaultExtension);
    if (!checker.Check(this, false, name))
        return false;
    // Set only after the last test, so a rejected name is never seen through GetName.
    m_strName = name;
    return true;
}

void WebDirBrowserDlg::OnOK()
{
    WebSiteDirectory* folder = SelectedFolder();
    if (!folder)
        return;
    // Folder and name are both set before AcceptChoice runs, so a subclass can test them with
    // GetFolder and GetName.
    m_pFolder = folder;
    if (m_bWithName && !CheckName())
        return;
    if (!AcceptChoice())
        return;
    VCResourceDialog::OnOK();
}

void WebDirBrowserDlg::OnNewFolder()
{
    QTreeWidgetItem* row = m_pTree->currentItem();
    WebSiteDirectory* parent = SelectedFolder();
    if (!parent || !m_pDocument)
        return;
    // The loop starts with the tree's suggestion. After a rejected name it asks again with what
    // the user last typed, until a name passes or the user cancels, which creates nothing.
    CString name = m_pTree->MakeNewFolderName(row);
    for (;;) {
        WebNewFolderDlg ask(name, this);
        if (ask.DoModal() != IDOK)
            return;
        name = ask.GetName();
        // Trimmed before the tests, so a name of spaces counts as empty and " images " is compared
        // with its neighbours as "images".
        name.Trim();
        if (name.IsEmpty()) {
            MessageBoxService::Show(IDS_ENTER_FOLDER_NAME, MB_ICONWARNING | MB_OK, this);
            continue;
        }
        if (!m_pTree->IsNameFree(row, name)) {
            MessageBoxService::Show(IDS_NAME_EXISTS, MB_ICONWARNING | MB_OK, this);
            continue;
        }
        if (!WebFileTreeItem::CheckPublishedName(name, [this](UINT id, const CString&) {
                MessageBoxService::Show(id, MB_ICONWARNING | MB_OK, this);
            }))
            continue;
        break;
    }
    auto command = Kernel::CPtr<EditWebSiteDirectoryCmd>(new EditWebSiteDirectoryCmd(*m_pDocument));
    // The command is only run if it accepts the parent and name; otherwise document and tree stay
    // unchanged.
    if (!command->SetAdd(parent, name))
        return;
    {
        // The inner block ends the transaction before the tree is brought up to date below.
        CmdTransaction transaction(m_pDocument, CString());
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        transaction.FastUpdate();
    }
    m_pTree->SyncFolder(row, true, true);
    row->setExpanded(true);
}

bool WebDirBrowserDlg::ChooseOutputFile(DornelDoc* document, WebOutputFile& output, const CString& proposed,
                                        const CString& title, const CString& prompt, QWidget* parent,
                                        const CString& allowedExtensions)
{
    if (!document)
        return false;
    WebSiteDirectory* root = document->GetWebRootDir();
    WebSiteDirectory* folder = root ? output.GetDirectory(root) : nullptr;
    // The part after the last dot, without the dot: "logo.png" gives "png". With no allowed list,
    // "png" becomes the only allowed extension and may not be changed. With the list "png;gif" the
    // user may switch, and "png" is the default.
    const CString extension(QFileInfo(proposed.ToQString()).suffix());
    const bool listed = !allowedExtensions.IsEmpty();
    // The proposed name is passed both as the name and as the default, so the dialog opens with
    // "Use default name:" checked. An output without a folder starts at the root.
    WebDirBrowserDlg dialog(document, title, prompt, proposed, listed, listed ? allowedExtensions : extension,
                            extension, &proposed, folder ? folder : root, parent);
    if (DialogService::RunModal(dialog) != IDOK)
        return false;
    const WebSiteDirectory* chosen = dialog.GetFolder();
    // An empty name means that the user kept the default.
    const CString name = dialog.GetName().IsEmpty() ? proposed : dialog.GetName();
    // Folder path and name are joined with nothing between them, so the path has to bring its own
    // separator: "images/" and "logo.png" give "images/logo.png".
    output.SetPathName(root, proposed, (chosen ? chosen->GetWebPath() : CString()) + name);
    return true;
}
