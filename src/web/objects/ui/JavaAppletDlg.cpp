/*
 * Edits a description of an applet in the dialog's own fields and builds a separate applet from
 * them afterwards. The constructor fills the fields, OnInitDialog makes the widgets from them, and
 * the handlers carry the user's changes back. The other files live in m_OtherFiles with their
 * titles in a list widget, so both must keep the same order; the parameters live in the tree while
 * the dialog is open and return to m_Params in OnOK. CreateApplet reads the fields, not the
 * widgets, so it belongs after OK. Start folders and file filters are remembered in the registry,
 * the embed choice in the application attributes.
 */
#include "web/objects/ui/JavaAppletDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/JavaArchiveClassList.h"
#include "web/objects/ui/JavaAppletClassNameDlg.h"
#include "web/objects/ui/JavaAppletParamsDlg.h"

namespace {
const CString kEmbedAttribute(u"Java Applet Embed");
const CString kSection(u"Import/Export Options");
const CString kClassDir(u"JavaClassFileDir");
const CString kResDir(u"JavaResFileDir");
const CString kLastType(u"LastJavaType");
const CString kLastResType(u"LastJavaResType");

// Without a user registry the text is empty, which the callers pass on as an empty start folder
// or, through toInt, as filter index 0.
CString RegistryText(const CString& name)
{
    VCRegistry* registry = VCAppRegistry::User();
    return registry ? registry->GetString(kSection, name) : CString();
}

void SetRegistryText(const CString& name, const CString& value)
{
    if (VCRegistry* registry = VCAppRegistry::User())
        registry->Set(kSection, name, value);
}

CString Title(const CString& path)
{
    return VCFileName::GetFileTitle(path);
}

// Goes by the extension alone, in any letter case; whether the file really is an archive shows
// when ReadClasses reads it.
bool IsArchivePath(const CString& path)
{
    const QString extension = VCFileName::GetExtension(path).ToQString().toLower();
    return extension == u"jar" || extension == u"zip";
}

// The archive's classes; false when it cannot be read or holds none.
bool ReadClasses(const CString& path, QStringList& classes)
{
    QFile file(path.ToQString());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A file that does not open leaves the caller's list as it was; from here on the list is
    // replaced, even when the result is false.
    classes.clear();
    ReadJavaArchiveClassList(file.readAll(), classes);
    return !classes.isEmpty();
}

// The text a failure message shows, with the path in it.
CString WithPath(UINT stringId, const CString& path)
{
    QString text = LoadResString(stringId).ToQString();
    // A plain text replacement, not a format call, so percent signs within the path stay as they
    // are.
    text.replace(QStringLiteral("%s"), path.ToQString());
    return CString(text);
}
} // namespace

// Fills the fields only, as the widgets do not exist before OnInitDialog. Document and applet are
// kept as plain pointers and used again in CreateApplet, so both must outlive that call.
JavaAppletDlg::JavaAppletDlg(DornelDoc* document, const JavaAppletObject* applet, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pApplet(applet)
{
    setObjectName(QStringLiteral("JavaAppletDlg"));
    setWindowTitle(QStringLiteral("Java Applet"));
    if (!applet) {
        // Stands when there is no attributes manager to ask; otherwise a new applet starts with
        // the choice stored at the last OK.
        bool embed = true;
        if (AppAttributesMgr* attributes = GetAppAttributes())
            attributes->Get(kEmbedAttribute, embed);
        m_bEmbed = embed;
        return;
    }
    if (VorelGDI::DocResource* resource = applet->GetResource().get()) {
        m_strClassFile = resource->GetFileName();
        m_bEmbed = resource->IsEmbedded();
    }
    const FileResourceList& files = applet->GetJavaResources();
    for (int i = 0; i < files.GetSize(); ++i)
        if (files[i])
            m_OtherFiles.push_back(files[i]->GetFileName());
    // Two entries per parameter: the second parameter's name lands at index 2 and its value at
    // index 3.
    for (int i = 0; i < applet->GetParamCount(); ++i) {
        m_Params.push_back(applet->GetParam(i)->GetName());
        m_Params.push_back(applet->GetParam(i)->GetValue());
    }
    m_bArchive = applet->IsArchive();
    if (m_bArchive) {
        m_strClassName = applet->GetClassName();
        // If the archive reads but lacks the saved class, the first class takes its place. If it
        // does not read, as when the file is gone from the disk, the saved name stays. ReadClasses
        // is true only for a list that is not empty, so first() has an element to return.
        if (ReadClasses(m_strClassFile, m_ArchiveClasses) && !m_ArchiveClasses.contains(m_strClassName.ToQString()))
            m_strClassName = CString(m_ArchiveClasses.first());
    } else {
        m_strClassName = Title(m_strClassFile);
    }
}

JavaAppletDlg::~JavaAppletDlg() = default;

BOOL JavaAppletDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const auto readOnly = [this](const CString& text) {
        auto* edit = new QLineEdit(text.ToQString(), this);
        edit->setReadOnly(true);
        return edit;
    };
    m_pClassFile = readOnly(Title(m_strClassFile));
    m_pBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    grid->addWidget(new QLabel(QStringLiteral("Applet &Class file:"), this), 0, 0);
    grid->addWidget(m_pClassFile, 0, 1);
    grid->addWidget(m_pBrowse, 0, 2);
    m_pClass = readOnly(m_strClassName);
    m_pSelect = new QPushButton(QStringLiteral("&Select..."), this);
    grid->addWidget(new QLabel(QStringLiteral("Class:"), this), 1, 0);
    grid->addWidget(m_pClass, 1, 1);
    grid->addWidget(m_pSelect, 1, 2);
    m_pFolder = readOnly(CString());
    m_pSetFolder = new QPushButton(QStringLiteral("Set &Folder..."), this);
    // The site folder chooser is not built yet: the files go where the
    // site's naming puts them.
    m_pSetFolder->setEnabled(false);
    grid->addWidget(new QLabel(QStringLiteral("&Web site folder:"), this), 2, 0);
    grid->addWidget(m_pFolder, 2, 1);
    grid->addWidget(m_pSetFolder, 2, 2);
    layout->addLayout(grid);

    layout->addWidget(new QLabel(QStringLiteral("Other &required files:"), this));
    auto* files = new QHBoxLayout;
    m_pFiles = new QListWidget(this);
    // One row per path, in the same order: the handlers use the row number as the index into
    // m_OtherFiles.
    for (const CString& path : m_OtherFiles)
        m_pFiles->addItem(Title(path).ToQString());
    files->addWidget(m_pFiles);
    auto* fileButtons = new QVBoxLayout;
    m_pAddFiles = new QPushButton(QStringLiteral("&Add..."), this);
    m_pDeleteFile = new QPushButton(QStringLiteral("D&elete"), this);
    fileButtons->addWidget(m_pAddFiles);
    fileButtons->addWidget(m_pDeleteFile);
    fileButtons->addStretch();
    files->addLayout(fileButtons);
    layout->addLayout(files);
    m_pEmbed = new QCheckBox(QStringLiteral("E&mbed files in site"), this);
    m_pEmbed->setChecked(m_bEmbed);
    layout->addWidget(m_pEmbed);

    layout->addWidget(new QLabel(QStringLiteral("&Parameters"), this));
    auto* params = new QHBoxLayout;
    m_pParams = new QTreeWidget(this);
    m_pParams->setColumnCount(2);
    m_pParams->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    m_pParams->setRootIsDecorated(false);
    m_pParams->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pParams->header()->resizeSection(0, 120);
    // Steps by pairs: four entries give i = 0 and 2. Testing i + 1 rather than size() - 1 matters
    // for an empty vector, where the unsigned subtraction would wrap to a huge number.
    for (std::size_t i = 0; i + 1 < m_Params.size(); i += 2)
        m_pParams->addTopLevelItem(new QTreeWidgetItem({m_Params[i].ToQString(), m_Params[i + 1].ToQString()}));
    params->addWidget(m_pParams);
    auto* paramButtons = new QVBoxLayout;
    m_pAddParam = new QPushButton(QStringLiteral("A&dd..."), this);
    m_pDeleteParam = new QPushButton(QStringLiteral("De&lete"), this);
    m_pUp = new QPushButton(QStringLiteral("&Up"), this);
    m_pDown = new QPushButton(QStringLiteral("D&own"), this);
    for (QPushButton* button : {m_pAddParam, m_pDeleteParam, m_pUp, m_pDown})
        paramButtons->addWidget(button);
    paramButtons->addStretch();
    params->addLayout(paramButtons);
    layout->addLayout(params);
    auto* hint = new QLabel(QStringLiteral("Hint\nUse Browse... to locate the Applet Class file and Add... to locate any "
                                           "other files which are required by the applet. Then use Add... to enter any "
                                           "required parameters (see the documentation supplied with the Java applet)."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addWidget(MakeOkCancelButtons(*this, &m_pOk));

    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pSelect, &QPushButton::clicked, this, [this] { OnSelectClass(); });
    connect(m_pAddFiles, &QPushButton::clicked, this, [this] { OnAddFiles(); });
    connect(m_pDeleteFile, &QPushButton::clicked, this, [this] { OnDeleteFile(); });
    connect(m_pAddParam, &QPushButton::clicked, this, [this] { OnAddParams(); });
    connect(m_pDeleteParam, &QPushButton::clicked, this, [this] { OnDeleteParam(); });
    connect(m_pUp, &QPushButton::clicked, this, [this] { OnMoveParam(-1); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { OnMoveParam(1); });
    connect(m_pParams, &QTreeWidget::itemDoubleClicked, this, [this] { OnEditParam(); });
    // Comes after all widgets are made, since it uses them without a null check, the OK button
    // excepted.
    UpdateControls();
    return TRUE;
}

// Brings texts and enabled states in line with the fields and row counts. It has to run after a
// change to the class file, the class name or the number of rows. Up and Down depend on the count
// alone, not on the selected row; OnMoveParam itself ignores a move past either end.
void JavaAppletDlg::UpdateControls()
{
    m_pClassFile->setText(Title(m_strClassFile).ToQString());
    m_pClass->setText(m_strClassName.ToQString());
    // Outside an archive the class follows from the class file, so there is nothing to select.
    m_pClass->setEnabled(m_bArchive);
    m_pSelect->setEnabled(m_bArchive);
    m_pDeleteFile->setEnabled(m_pFiles->count() > 0);
    const int params = m_pParams->topLevelItemCount();
    m_pDeleteParam->setEnabled(params >= 1);
    m_pUp->setEnabled(params >= 2);
    m_pDown->setEnabled(params >= 2);
    // This asks only that a file is chosen; OnOK tests whether it exists.
    if (m_pOk)
        m_pOk->setEnabled(!m_strClassFile.IsEmpty());
}

void JavaAppletDlg::OnBrowse()
{
    VCFileDialog dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    dialog.AddFilter(CString(u"Java Class Files"), CString(u"*.class;*.jar;*.zip"));
    dialog.AddFilter(CString(u"Java Class Files"), CString(u"*.class"));
    dialog.AddFilter(CString(u"All Files"), CString(u"*.*"));
    dialog.SetSelectedFilter(RegistryText(kLastType).ToQString().toInt());
    // A chosen file's own folder comes before the remembered one.
    dialog.SetInitialDir(m_strClassFile.IsEmpty() ? RegistryText(kClassDir) : VCFileName::GetFolder(m_strClassFile));
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (IsArchivePath(path)) {
        // Read into a local list, so an archive that fails leaves the file and class chosen before
        // as they were.
        QStringList classes;
        if (!ReadClasses(path, classes)) {
            MessageBoxService::ShowText(IDS_NOT_AN_ARCHIVE, WithPath(IDS_NOT_AN_ARCHIVE, path), MB_OK | MB_ICONWARNING,
                                        this);
            return;
        }
        m_strClassFile = path;
        m_bArchive = true;
        m_ArchiveClasses = classes;
        m_strClassName = CString(classes.first());
        // The fields are set and shown before the picker opens: OnSelectClass returns at once
        // unless m_bArchive is set, and it offers m_ArchiveClasses. Cancelling the picker keeps
        // the new archive with its first class.
        UpdateControls();
        OnSelectClass();
    } else {
        m_strClassFile = path;
        m_bArchive = false;
        // Drops the classes of an archive chosen earlier, which do not belong to this file.
        m_ArchiveClasses.clear();
        m_strClassName = Title(path);
    }
    const CString folder = VCFileName::ToUNC(VCFileName::GetFolder(path));
    SetRegistryText(kClassDir, folder);
    // Moves the start folder of OnAddFiles along as well, until files are added from elsewhere.
    SetRegistryText(kResDir, folder);
    SetRegistryText(kLastType, CString(QString::number(dialog.GetSelectedFilterIndex())));
    UpdateControls();
    // With the class file chosen, OK is what comes next.
    if (m_pOk)
        m_pOk->setFocus();
}

void JavaAppletDlg::OnSelectClass()
{
    if (!m_bArchive)
        return;
    JavaAppletClassNameDlg picker(m_strClassFile, m_ArchiveClasses, m_strClassName, this);
    if (picker.DoModal() == IDOK)
        m_strClassName = picker.GetClassName();
    // Needed for the button, which calls this method directly; OnBrowse refreshes again on its
    // own.
    UpdateControls();
}

void JavaAppletDlg::OnAddFiles()
{
    VCFileDialog dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT);
    dialog.AddFilter(CString(u"Java Class Files"), CString(u"*.class"));
    dialog.AddFilter(CString(u"All Files"), CString(u"*.*"));
    const CString lastType = RegistryText(kLastResType);
    // An empty text would give 0 through toInt, so a first use without a stored type is caught and
    // gets 2.
    dialog.SetSelectedFilter(lastType.IsEmpty() ? 2 : lastType.ToQString().toInt());
    const int selected = m_pFiles->currentRow();
    // Starts beside the selected file if there is one. The row is -1 without a selection, so it is
    // tested before it is cast to an index.
    dialog.SetInitialDir(selected >= 0 && selected < static_cast<int>(m_OtherFiles.size())
                             ? VCFileName::GetFolder(m_OtherFiles[static_cast<std::size_t>(selected)])
                             : RegistryText(kResDir));
    if (dialog.DoModal() != IDOK || dialog.GetResults().empty())
        return;
    // The count before adding is the row of the first new file: with three files listed, it is 3,
    // and that row is selected afterwards.
    const int first = m_pFiles->count();
    for (const CString& path : dialog.GetResults()) {
        // Path and row are added together to keep list and vector in step. A path that is already
        // listed is added again.
        m_OtherFiles.push_back(path);
        m_pFiles->addItem(Title(path).ToQString());
    }
    m_pFiles->setCurrentRow(first);
    SetRegistryText(kResDir, VCFileName::ToUNC(VCFileName::GetFolder(dialog.GetResults().front())));
    SetRegistryText(kLastResType, CString(QString::number(dialog.GetSelectedFilterIndex())));
    UpdateControls();
}

void JavaAppletDlg::OnDeleteFile()
{
    const int row = m_pFiles->currentRow();
    if (row < 0 || row >= static_cast<int>(m_OtherFiles.size()))
        return;
    m_OtherFiles.erase(m_OtherFiles.begin() + row);
    // takeItem hands the row over to the caller, who must delete it.
    delete m_pFiles->takeItem(row);
    // Selects the row that moved up into the gap, or the new last one: deleting row 2 of three
    // leaves two rows, and min(2, 1) selects row 1.
    if (m_pFiles->count() > 0)
        m_pFiles->setCurrentRow(std::min(row, m_pFiles->count() - 1));
    UpdateControls();
}

void JavaAppletDlg::OnAddParams()
{
    // Each pass opens an empty dialog for one pair. OK adds the pair and ends the loop, the
    // add-another button adds it and asks again, and any other result ends the loop without
    // adding.
    for (;;) {
        JavaAppletParamsDlg pair(CString(), CString(), this);
        const INT_PTR result = pair.DoModal();
        if (result != IDOK && result != JavaAppletParamsDlg::IDC_ADD_ANOTHER)
            break;
        QTreeWidgetItem* selected = m_pParams->currentItem();
        // The pair goes in before the selected row, or at the end without a selection: with A and
        // B listed and B selected, X goes to index 1 and gives A, X, B.
        const int at = selected ? m_pParams->indexOfTopLevelItem(selected) : m_pParams->topLevelItemCount();
        auto* item = new QTreeWidgetItem({pair.GetName().ToQString(), pair.GetValue().ToQString()});
        m_pParams->insertTopLevelItem(at, item);
        // The new row becomes the current one and so sets the place for the next pass.
        m_pParams->setCurrentItem(item);
        if (result == IDOK)
            break;
    }
    UpdateControls();
}

// Changes the row in place, so the row count and the button states stay the same. Like the other
// parameter changes, this reaches m_Params only in OnOK.
void JavaAppletDlg::OnEditParam()
{
    QTreeWidgetItem* item = m_pParams->currentItem();
    if (!item)
        return;
    JavaAppletParamsDlg pair(CString(item->text(0)), CString(item->text(1)), this);
    if (pair.DoModal() == IDOK) {
        item->setText(0, pair.GetName().ToQString());
        item->setText(1, pair.GetValue().ToQString());
    }
}

void JavaAppletDlg::OnDeleteParam()
{
    QTreeWidgetItem* item = m_pParams->currentItem();
    if (!item)
        return;
    const int row = m_pParams->indexOfTopLevelItem(item);
    // Taken out of the tree, the item belongs to the caller; deleting it here frees it.
    delete m_pParams->takeTopLevelItem(row);
    const int count = m_pParams->topLevelItemCount();
    // The same rule as for files: the following row, or the last one when the end was deleted.
    if (count > 0)
        m_pParams->setCurrentItem(m_pParams->topLevelItem(std::min(row, count - 1)));
    UpdateControls();
}

// Moves the selected parameter by one row, -1 for up and 1 for down; at either end nothing
// happens.
void JavaAppletDlg::OnMoveParam(int by)
{
    QTreeWidgetItem* item = m_pParams->currentItem();
    if (!item)
        return;
    const int row = m_pParams->indexOfTopLevelItem(item);
    const int target = row + by;
    if (target < 0 || target >= m_pParams->topLevelItemCount())
        return;
    // The target counted before the removal still fits after it: moving A down in A, B, C takes
    // row 0, leaves B, C and inserts at 1, which gives B, A, C. The item is the same object
    // throughout, so its texts go with it.
    m_pParams->takeTopLevelItem(row);
    m_pParams->insertTopLevelItem(target, item);
    // Selects the moved row again, so that further clicks carry on with the same parameter.
    m_pParams->setCurrentItem(item);
}

// Tells whether the edited applet's embedded class file still serves: embedding must remain ticked
// and the path must be the one it came with. The disk is not looked at, so this can be true while
// the file exists too, and CreateApplet then reuses the stored resource instead of importing the
// file.
bool JavaAppletDlg::UsesStoredClassFile() const
{
    VorelGDI::DocResource* stored = m_pApplet ? m_pApplet->GetResource().get() : nullptr;
    return stored && stored->IsEmbedded() && m_bEmbed && stored->GetFileName() == m_strClassFile;
}

void JavaAppletDlg::OnOK()
{
    // Read first, because UsesStoredClassFile below depends on m_bEmbed: once the box is cleared,
    // a file missing from the disk is no longer accepted.
    m_bEmbed = m_pEmbed->isChecked();
    if (!QFileInfo(m_strClassFile.ToQString()).isFile() && !UsesStoredClassFile()) {
        MessageBoxService::Show(IDS_FILE_MISSING, MB_OK | MB_ICONWARNING, this);
        m_pBrowse->setFocus();
        // Returning without the base class's OnOK keeps the dialog open for another choice.
        return;
    }
    // Rebuilt from the tree in its present row order, which is how moves, edits and deletions take
    // effect.
    m_Params.clear();
    for (int i = 0; i < m_pParams->topLevelItemCount(); ++i) {
        m_Params.push_back(CString(m_pParams->topLevelItem(i)->text(0)));
        m_Params.push_back(CString(m_pParams->topLevelItem(i)->text(1)));
    }
    // Becomes the starting choice for the next new applet.
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Set(kEmbedAttribute, m_bEmbed);
    VCResourceDialog::OnOK();
}

JavaAppletObject* JavaAppletDlg::CreateApplet() const
{
    ResourceManager* manager = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    // Works on a clone, so the edited applet is left as it is. The unique_ptr frees the new object
    // if the class file fails below.
    auto applet = std::unique_ptr<JavaAppletObject>(
        m_pApplet ? static_cast<JavaAppletObject*>(m_pApplet->Clone()) : new JavaAppletObject);
    Kernel::CPtr<VorelGDI::DocResource> classFile;
    if (UsesStoredClassFile())
        classFile = m_pApplet->GetResource();
    else if (manager)
        classFile = manager->FindOrImportResource(m_strClassFile, m_bEmbed, RUNTIME_CLASS(FileResource));
    // One test for several failures: no document, nothing found or imported, and a resource of
    // another type all give a null cast.
    if (!dynamic_cast<FileResource*>(classFile.get())) {
        MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, WithPath(IDS_FAILED_TO_LOAD, m_strClassFile));
        return nullptr;
    }
    applet->SetClassResource(classFile);
    // A clone may bring files of its own; clearing them first makes the loop below set the whole
    // list instead of adding to it.
    applet->ClearResources(false);
    // Unlike the class file, a file that fails here is reported and left out, and the applet is
    // still made.
    for (const CString& path : m_OtherFiles) {
        Kernel::CPtr<VorelGDI::DocResource> file =
            manager ? manager->FindOrImportResource(path, m_bEmbed, RUNTIME_CLASS(FileResource)) : nullptr;
        if (auto* resource = dynamic_cast<FileResource*>(file.get()))
            applet->GetJavaResources().Add(Kernel::CPtr<FileResource>(resource));
        else
            MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, WithPath(IDS_FAILED_TO_LOAD, path));
    }
    // Cleared for the same reason as the files, then filled from the name and value pairs.
    applet->ClearParams(true);
    for (std::size_t i = 0; i + 1 < m_Params.size(); i += 2)
        applet->AddParam(m_Params[i], m_Params[i + 1]);
    applet->SetIsArchive(m_bArchive);
    applet->SetClassName(m_strClassName);
    // From here on the applet belongs to the caller.
    return applet.release();
}
