/*
 * Shows the HTML exported for one object, table cell or object in text, and lets the user edit its
 * code sections and its attached files. Rebuild runs the export into a head and a body buffer,
 * joins them and hands the result to the editor. The owners' annotations are remembered when first
 * seen, because OnInsertRaw writes unfinished edits into them to export again. Both ways of
 * closing put the owners back if the code changed; accepted edits are left in m_ResultList and
 * m_bNewInsertRaw. File changes work on m_Resources, whose order matches the rows of the file
 * list.
 */
#include "web/export/ui/HtmlObjectEditDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/tables/TableCellProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/HTMLExport.h"
#include "web/export/HTMLExportBufferTarget.h"
#include "web/export/InstallOffersECommerce.h"
#include "web/export/ui/HTMLEditDlgCtrl.h"
#include "web/objects/HTMLFragmentObject.h"

namespace {

constexpr UINT IDS_MISC_SECTION = 34964;
constexpr UINT IDS_IMPORT_EXPORT_SECTION = 4886;
constexpr const char16_t* kShowDefaultText = u"ShowDefaultTextDlg";
constexpr const char16_t* kFragmentFolder = u"HtmlFragFileDir";
constexpr UINT IDS_COLUMN_EMBEDDED = 3166;
constexpr UINT IDS_COLUMN_SITE_FILE = 3167;
constexpr UINT IDS_COLUMN_ORIGINAL = 3168;
constexpr UINT IDS_YES = 6890;
constexpr UINT IDS_NO = 3961;
constexpr UINT IDS_MISSING = 3773;
constexpr UINT IDS_OPTIONS_TITLE = 3202;
constexpr UINT IDS_OPTIONS_PROMPT = 3201;

// Kept while the program runs.
QRect g_lastRect;
// Zero means no width has been saved yet, and OnInitDialog then leaves that column at its default.
int g_columnWidths[3] = {0, 0, 0};
HtmlObjectEditDlg::ExportOptionsEditor g_exportOptions;

// The class is looked up by its runtime name; if that name is not registered, the answer is false
// for every object.
bool IsPopupViewRollover(const DrawObject* object)
{
    const CRuntimeClass* cls = CRuntimeClass::FromName("PVRolloverObject");
    return object && cls && object->IsKindOf(cls);
}

// Null when there is no application registry; callers test for it and go on with their defaults.
VCRegistry* UserSettings()
{
    VCAppRegistry* app = VCAppRegistry::Instance();
    return app ? app->GetRegistry(0) : nullptr;
}

// An empty path gives an empty folder, which lets OnAddFiles fall back to the saved one.
QString FolderOf(const CString& path)
{
    return path.IsEmpty() ? QString() : QFileInfo(path.ToQString()).absolutePath();
}

// Gives the fragment only when the object itself is the target. A cell, an object in text or a
// popup view rollover gives null, which selects the IDD_ATTACH template and turns off the
// fragment's own functions.
HTMLFragmentObject* FragmentOf(const HtmlObjectEditDlg::Owner& owner)
{
    auto* fragment = dynamic_cast<HTMLFragmentObject*>(owner.object);
    return !owner.cell && !owner.placeholder && fragment && !IsPopupViewRollover(owner.object) ? fragment : nullptr;
}

} // namespace

// One editor serves all dialogs of the program. Until it is set, UpdateFileButtons keeps the
// Export Options button disabled.
void HtmlObjectEditDlg::SetExportOptionsEditor(ExportOptionsEditor editor)
{
    g_exportOptions = std::move(editor);
}

HtmlObjectEditDlg::HtmlObjectEditDlg(DornelDoc* document, const Owner& owner, QWidget* parent)
    : VCResourceDialog(FragmentOf(owner) ? UINT(IDD_INSERT) : UINT(IDD_ATTACH), parent), m_pDocument(document),
      m_Target(owner), m_pFragment(FragmentOf(owner))
{
    setObjectName(QStringLiteral("HtmlObjectEditDlg"));
    setWindowTitle(LoadResString(GetTemplateId()).ToQString());
    setSizeGripEnabled(true);
    // The cell is tested before the placeholder and the object, so an owner with several fields
    // filled counts as its most specific part. Rebuild tests them in the same order.
    if (owner.cell) {
        m_pOwner = &owner.cell->GetAnnotationPart();
        m_bOwnerTable = true;
    } else if (owner.placeholder) {
        m_pOwner = DrawObjectAnnotations::Of(owner.placeholder->GetDrawObject());
    } else if (owner.object) {
        m_pOwner = &owner.object->GetAnnotationPart();
        m_bOwnerTable = dynamic_cast<TableObject*>(owner.object) != nullptr;
    }
    if (m_pOwner)
        m_Resources = m_pOwner->GetResources();
    // An object in text is always written where it stands in the text.
    m_bSavedInsertRaw = owner.placeholder ? true : (m_pFragment ? m_pFragment->GetInsertRaw() : false);
    // Starts equal to the saved value, so it differs later only if the user changes the check box.
    m_bNewInsertRaw = m_bSavedInsertRaw;
    // The callback holds this dialog's address, which is why the destructor clears it.
    m_HeadBuffer.SetNotify([this](UINT message, bool modified) { OnBufferMessage(message, modified); });
}

HtmlObjectEditDlg::~HtmlObjectEditDlg()
{
    // The editor shows the buffers' text: it goes before they do.
    delete m_pEditor;
    // Deleting a child widget also takes it off its parent's list, so Qt does not delete it a
    // second time.
    m_pEditor = nullptr;
    m_HeadBuffer.SetNotify({});
}

// Clear All belongs to one template and the two paste buttons to the other, so an id can name a
// button that this dialog did not build.
QPushButton* HtmlObjectEditDlg::GetButton(UINT id) const
{
    switch (id) {
    case IDC_CLEAR_ALL:
        return m_pClearAll;
    case IDC_PASTE_HEAD:
        return m_pPasteHead;
    case IDC_PASTE_BODY:
        return m_pPasteBody;
    case IDC_ADD:
        return m_pAdd;
    case IDC_DELETE:
        return m_pDelete;
    case IDC_EMBED:
        return m_pEmbed;
    case IDC_MAKE_LINKED:
        return m_pMakeLinked;
    case IDC_EXPORT_OPTIONS:
        return m_pExportOptions;
    default:
        return nullptr;
    }
}

bool HtmlObjectEditDlg::IsShowDefault() const
{
    return m_pShowDefault && m_pShowDefault->isChecked();
}

// Exports the target again and replaces the editor's whole text. Edits that have not been stored
// into the owners are lost, so OnInsertRaw stores them first.
void HtmlObjectEditDlg::Rebuild()
{
    // While this is set, OnBufferMessage ignores the modified messages that loading the buffers
    // may cause; otherwise opening the dialog could count as an edit.
    m_bRebuilding = true;
    m_HeadBuffer.Clear();
    m_BodyBuffer.Clear();
    const bool fill = IsShowDefault();
    CString head, body;
    // The explanatory texts come first in the head and body strings, and the export targets are
    // then built on those same strings.
    if (fill) {
        head = LoadResString(IDS_HEADER_CODE);
        body = LoadResString(IDS_BODY_CODE);
    }
    HTMLAnnotationList headItems, bodyItems;
    if (m_pDocument) {
        // Each target is given a string and an element list; the two must stay in step, because
        // sections find their elements by order.
        HTMLExportBufferTarget headTarget(head, headItems, true, fill);
        HTMLExportBufferTarget bodyTarget(body, bodyItems, true, fill);
        HTMLExport exporter(m_pDocument, false);
        if (m_Target.cell && m_Target.table)
            exporter.ExportTableCellToTargets(m_Target.table, m_Target.cell, &headTarget, &bodyTarget);
        else if (m_Target.placeholder && m_Target.textObject)
            exporter.ExportInlineObjectToTargets(m_Target.textObject, m_Target.placeholder, &headTarget, &bodyTarget);
        else if (m_Target.object)
            exporter.ExportObjectToTargets(m_Target.object, &headTarget, &bodyTarget);
    }
    m_HeadBuffer.SetContent(head, headItems);
    m_BodyBuffer.SetContent(body, bodyItems);
    // The editor shows one buffer only, so the body's text and elements go behind the head's. With
    // 2 head sections, the first body section gets index 2.
    m_HeadBuffer.AppendBuffer(m_BodyBuffer);
    // The loaded text is the starting point; StoreSections does nothing until the buffer is
    // modified after this.
    m_HeadBuffer.SetModified(false);
    // The owners the preview showed, as they were first seen.
    auto remember = [this](HTMLAnnotationListOwner* owner) {
        if (!owner)
            return;
        // The first copy wins. A later Rebuild sees owners that OnInsertRaw has already written
        // to, and saving those again would lose the state to return to.
        for (const auto& saved : m_Saved)
            if (saved.first == owner)
                return;
        m_Saved.emplace_back(owner, owner->GetAnnotations());
    };
    // The target's own owner is saved even if no section of the preview belongs to it.
    remember(m_pOwner);
    for (const HTMLAnnotationElement& element : m_HeadBuffer.GetElements())
        remember(element.GetOwner());
    if (m_pEditor) {
        m_pEditor->SetBuffer(&m_HeadBuffer);
        m_pEditor->UpdateView();
        PlaceCaret();
    }
    m_bRebuilding = false;
}

BOOL HtmlObjectEditDlg::OnInitDialog()
{
    // The template decides the upper controls: raw HTML and the paste buttons for a fragment,
    // Clear All for the rest.
    const bool insert = GetTemplateId() == IDD_INSERT;
    auto* layout = new QVBoxLayout(this);
    auto* code = new QGroupBox(QStringLiteral("&HTML Code"), this);
    code->setObjectName(QString::number(IDC_CODE_GROUP));
    auto* codeLayout = new QVBoxLayout(code);
    auto* options = new QHBoxLayout;
    m_pShowDefault = new QCheckBox(QStringLiteral("Show &Default Text"), code);
    m_pShowDefault->setObjectName(QString::number(IDC_SHOW_DEFAULT));
    VCRegistry* settings = UserSettings();
    // Show Default Text is on when the setting or the whole registry is absent.
    m_pShowDefault->setChecked(
        settings ? settings->GetInt(LoadResString(IDS_MISC_SECTION), CString(kShowDefaultText), 1) != 0 : true);
    options->addWidget(m_pShowDefault);
    if (insert) {
        m_pInsertRaw = new QCheckBox(QStringLiteral("&Ignore page position (raw HTML)"), code);
        m_pInsertRaw->setObjectName(QString::number(IDC_INSERT_RAW));
        m_pInsertRaw->setChecked(m_bSavedInsertRaw);
        options->addWidget(m_pInsertRaw);
        m_pPasteHead = new QPushButton(QStringLiteral("Paste to &Head"), code);
        m_pPasteHead->setObjectName(QString::number(IDC_PASTE_HEAD));
        m_pPasteBody = new QPushButton(QStringLiteral("Paste to &Body"), code);
        m_pPasteBody->setObjectName(QString::number(IDC_PASTE_BODY));
        options->addStretch();
        options->addWidget(m_pPasteHead);
        options->addWidget(m_pPasteBody);
        connect(m_pInsertRaw, &QCheckBox::clicked, this, [this] { OnInsertRaw(); });
        connect(m_pPasteHead, &QPushButton::clicked, this, [this] { OnPasteHead(); });
        connect(m_pPasteBody, &QPushButton::clicked, this, [this] { OnPasteBody(); });
        // The paste buttons follow the clipboard.
        connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdatePasteButtons(); });
    } else {
        m_pClearAll = new QPushButton(QStringLiteral("&Clear All Changes"), code);
        m_pClearAll->setObjectName(QString::number(IDC_CLEAR_ALL));
        options->addStretch();
        options->addWidget(m_pClearAll);
        connect(m_pClearAll, &QPushButton::clicked, this, [this] { OnClearAll(); });
    }
    codeLayout->addLayout(options);
    m_pEditor = new HTMLEditDlgCtrl(*this, code);
    m_pEditor->setProperty("controlId", HTMLEditCtrl::kControlId);
    m_pEditor->SetECommerceEnabled(InstallOffersECommerce());
    m_pEditor->setMinimumSize(480, 260);
    codeLayout->addWidget(m_pEditor, 1);
    layout->addWidget(code, 1);
    // The clicked signal comes from the user only; setChecked does not send it, so setting the
    // initial state starts no handler.
    connect(m_pShowDefault, &QCheckBox::clicked, this, [this] { OnShowDefault(); });

    auto* files = new QGroupBox(QStringLiteral("&Files"), this);
    files->setObjectName(QString::number(IDC_FILES_GROUP));
    auto* filesLayout = new QHBoxLayout(files);
    m_pFiles = new QTreeWidget(files);
    m_pFiles->setObjectName(QString::number(IDC_FILE_LIST));
    m_pFiles->setRootIsDecorated(false);
    m_pFiles->setColumnCount(3);
    m_pFiles->setHeaderLabels({LoadResString(IDS_COLUMN_ORIGINAL).ToQString(),
                               LoadResString(IDS_COLUMN_SITE_FILE).ToQString(),
                               LoadResString(IDS_COLUMN_EMBEDDED).ToQString()});
    for (int i = 0; i < 3; ++i)
        if (g_columnWidths[i] > 0)
            m_pFiles->setColumnWidth(i, g_columnWidths[i]);
    m_pFiles->setMaximumHeight(120);
    filesLayout->addWidget(m_pFiles, 1);
    auto* fileButtons = new QVBoxLayout;
    // Makes one button of the column; the order of the calls is the order from top to bottom.
    auto button = [&](UINT id, const char* text) {
        auto* made = new QPushButton(QString::fromUtf8(text), files);
        made->setObjectName(QString::number(id));
        fileButtons->addWidget(made);
        return made;
    };
    m_pAdd = button(IDC_ADD, "&Add...");
    m_pDelete = button(IDC_DELETE, "D&elete");
    m_pEmbed = button(IDC_EMBED, "&Embed");
    m_pMakeLinked = button(IDC_MAKE_LINKED, "Make &Linked");
    m_pExportOptions = button(IDC_EXPORT_OPTIONS, "E&xport Options...");
    fileButtons->addStretch();
    filesLayout->addLayout(fileButtons);
    layout->addWidget(files);
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAddFiles(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { OnDeleteFile(); });
    connect(m_pEmbed, &QPushButton::clicked, this, [this] { OnEmbed(); });
    connect(m_pMakeLinked, &QPushButton::clicked, this, [this] { OnMakeLinked(); });
    connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
    connect(m_pFiles, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateFileButtons(); });

    // The editor keeps Return for new lines; elsewhere it means OK.
    layout->addWidget(MakeOkCancelButtons(*this));
    // On the first opening no rectangle is saved, and the layout chooses the size.
    if (!g_lastRect.isNull())
        setGeometry(g_lastRect);
    // Runs last because Rebuild reads the check box and fills the editor, and FillFileList updates
    // the file buttons; all of them must exist by now.
    Rebuild();
    FillFileList();
    UpdatePasteButtons();
    m_pEditor->setFocus();
    return TRUE;
}

void HtmlObjectEditDlg::PlaceCaret()
{
    // Typing starts in the fragment's own code, else in the first section.
    std::vector<HTMLEditTextBuffer::Section> sections = m_HeadBuffer.GetSections();
    // Without a fragment the test fails for every section, so tables, cells and objects in text
    // start in their first section.
    auto it =
        std::find_if(sections.begin(), sections.end(), [this](const HTMLEditTextBuffer::Section& section) {
            return m_pFragment && section.element &&
                   section.element->GetOwner() == &m_pFragment->GetAnnotationPart() &&
                   section.element->GetPlacementId() == HTMLFragmentObject::kBodyPlacement;
        });
    if (it == sections.end())
        it = sections.begin();
    // No section at all: the selection stays as it is.
    if (it == sections.end())
        return;
    // A section still at its default text is chosen: typing replaces it.
    const bool fallback = it->element && it->end > it->start &&
                          m_HeadBuffer.GetText(it->start, it->end) == it->element->GetDefaultText();
    // A section from 100 to 140 that holds its default text is selected whole; with other text the
    // caret goes to 140. An empty section gets a plain caret.
    m_pEditor->SetSelection(fallback ? it->start : it->end, it->end);
}

// The flag is only ever raised here. A message that the buffer is unmodified again, as after
// storing, must not hide earlier edits.
void HtmlObjectEditDlg::OnBufferMessage(UINT message, bool modified)
{
    if (message == HTMLEditTextBuffer::WM_BUFFER_MODIFIED && modified && !m_bRebuilding)
        m_bCodeChanged = true;
}

void HtmlObjectEditDlg::OnShowDefault()
{
    const bool show = IsShowDefault();
    // Filling in or removing default texts is not an edit by the user, so the flag gets back the
    // value it had before the switch.
    const bool changed = m_bCodeChanged;
    m_pEditor->ShowDefaultTexts(show);
    m_bCodeChanged = changed;
    if (VCRegistry* settings = UserSettings())
        settings->Set(LoadResString(IDS_MISC_SECTION), CString(kShowDefaultText), show ? 1 : 0);
}

void HtmlObjectEditDlg::OnClearAll()
{
    if (MessageBoxService::Show(IDS_CLEAR_ALL, MB_YESNO | MB_ICONWARNING, this) != IDYES)
        return;
    // This changes the editor's text only; the owners keep their annotations.
    m_pEditor->ResetSections(IsShowDefault());
}

// Raw mode changes what the export writes, so the text has to be made again. The order matters:
// section texts go into the elements, the elements into the owners, and only then can Rebuild
// bring the edits back.
void HtmlObjectEditDlg::OnInsertRaw()
{
    if (!m_pFragment || !m_pInsertRaw)
        return;
    m_bNewInsertRaw = m_pInsertRaw->isChecked();
    // The exporter works on the real object, so the flag is set there for the preview;
    // PutBackSaved resets it when the dialog closes.
    m_pFragment->SetInsertRaw(m_bNewInsertRaw);
    m_HeadBuffer.StoreSections();
    m_HeadBuffer.GetElements().StoreIntoOwners();
    Rebuild();
    // Set after Rebuild even if nothing was typed: the owners and the fragment have been written
    // to, and this flag is what makes closing put them back.
    m_bCodeChanged = true;
}

// Replaces the fragment's head or body section with the clipboard text. Nothing happens without a
// fragment, without text on the clipboard, or when the buffer has no such element.
void HtmlObjectEditDlg::PasteInto(int placementId)
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!m_pFragment || !data || !data->hasText())
        return;
    const HTMLAnnotationElement* element =
        m_HeadBuffer.GetElements().FindEntry(&m_pFragment->GetAnnotationPart(), placementId);
    if (element && m_pEditor->PasteIntoSection(*element, CString(data->text())))
        m_bCodeChanged = true;
}

void HtmlObjectEditDlg::OnPasteHead()
{
    PasteInto(HTMLFragmentObject::kHeadPlacement);
}

void HtmlObjectEditDlg::OnPasteBody()
{
    PasteInto(HTMLFragmentObject::kBodyPlacement);
}

// Also called for the template without paste buttons, hence the tests of the pointers.
void HtmlObjectEditDlg::UpdatePasteButtons()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    const bool text = data && data->hasText();
    if (m_pPasteHead)
        m_pPasteHead->setEnabled(text);
    if (m_pPasteBody)
        m_pPasteBody->setEnabled(text);
}

// --- attached files

void HtmlObjectEditDlg::FillFileList()
{
    m_pFiles->clear();
    // Row i stands for m_Resources[i]. The other file methods use the row number as the index, so
    // sorting the list would break them.
    for (int i = 0; i < int(m_Resources.GetSize()); ++i) {
        new QTreeWidgetItem(m_pFiles);
        UpdateFileRow(i);
    }
    UpdateFileButtons();
}

void HtmlObjectEditDlg::UpdateFileRow(int row)
{
    QTreeWidgetItem* item = m_pFiles->topLevelItem(row);
    ResourceOutputPair* pair = row < int(m_Resources.GetSize()) ? m_Resources[row] : nullptr;
    if (!item || !pair)
        return;
    const Kernel::CPtr<VorelGDI::DocResource> resource = pair->GetResource();
    const CString file = resource ? resource->GetFileName() : CString();
    item->setText(0, QFileInfo(file.ToQString()).fileName());
    item->setText(1, pair->GetOutputPath().ToQString());
    // Embedded is tested first: an embedded file shows Yes even if its original is gone. A linked
    // one shows missing when its path is empty or not found, and No otherwise.
    UINT state = IDS_NO;
    if (resource && resource->IsEmbedded())
        state = IDS_YES;
    else if (file.IsEmpty() || !QFileInfo::exists(file.ToQString()))
        state = IDS_MISSING;
    item->setText(2, LoadResString(state).ToQString());
}

int HtmlObjectEditDlg::GetSelectedFile() const
{
    const QTreeWidgetItem* item = m_pFiles ? m_pFiles->currentItem() : nullptr;
    // In Qt the current item can be unselected; that counts as no selection and gives -1.
    if (!item || !item->isSelected())
        return -1;
    return m_pFiles->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
}

// Embed and Make Linked exclude each other. A pair without a resource can still be deleted, but
// neither embedded nor linked.
void HtmlObjectEditDlg::UpdateFileButtons()
{
    const int row = GetSelectedFile();
    ResourceOutputPair* pair = row >= 0 ? m_Resources[row] : nullptr;
    const Kernel::CPtr<VorelGDI::DocResource> resource = pair ? pair->GetResource() : nullptr;
    m_pDelete->setEnabled(pair != nullptr);
    m_pExportOptions->setEnabled(pair != nullptr && bool(g_exportOptions));
    m_pEmbed->setEnabled(resource && !resource->IsEmbedded());
    m_pMakeLinked->setEnabled(resource && resource->IsEmbedded());
}

void HtmlObjectEditDlg::OnAddFiles()
{
    VCRegistry* settings = UserSettings();
    const CString section = LoadResString(IDS_IMPORT_EXPORT_SECTION);
    QString folder;
    const int selected = GetSelectedFile();
    // The dialog opens in the folder of the selected file, else of the last one in the list. With
    // an empty list this is -1 and the saved folder is used.
    const int from = selected >= 0 ? selected : int(m_Resources.GetSize()) - 1;
    if (from >= 0 && m_Resources[from]->GetResource())
        folder = FolderOf(m_Resources[from]->GetResource()->GetFileName());
    if (folder.isEmpty() && settings)
        folder = settings->GetString(section, CString(kFragmentFolder)).ToQString();
    VCFileDialog dialog(true, CString(), CString(), OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    dialog.AddFilter(CString(u"All Files (*.*)"), CString(u"*.*"));
    dialog.SetInitialDir(CString(folder));
    if (dialog.DoModal() != IDOK)
        return;
    ResourceManager* manager = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    QString lastFolder;
    for (const CString& path : dialog.GetResults()) {
        Kernel::CPtr<FileResource> made(new FileResource(manager));
        // A file that cannot be loaded is passed over without a message, and the rest are still
        // added.
        if (!made->Create(path, false, nullptr))
            continue;
        Kernel::CPtr<VorelGDI::DocResource> resource(made.get());
        // The manager may hand back another object than the one just made, so the pair must use
        // its answer.
        if (manager)
            resource = manager->FindEqualOrAdd(made.get());
        m_Resources.Add(new ResourceOutputPair(resource, nullptr));
        new QTreeWidgetItem(m_pFiles);
        // The new pair and the new row are both last: with 2 files before, each has index 2.
        UpdateFileRow(int(m_Resources.GetSize()) - 1);
        lastFolder = FolderOf(path);
        m_bFilesChanged = true;
    }
    // Saved only if at least one file was added; the folder is that of the last one added.
    if (settings && !lastFolder.isEmpty())
        settings->Set(section, CString(kFragmentFolder), CString(QDir::toNativeSeparators(lastFolder)));
    UpdateFileButtons();
}

void HtmlObjectEditDlg::OnDeleteFile()
{
    const int row = GetSelectedFile();
    if (row < 0)
        return;
    // The list holds plain pointers, so the pair is freed here. Later entries then move up by one
    // in both the list and the tree.
    delete m_Resources[row];
    m_Resources.RemoveAt(row);
    delete m_pFiles->takeTopLevelItem(row);
    m_bFilesChanged = true;
    UpdateFileButtons();
}

void HtmlObjectEditDlg::SetEmbedding(bool embed)
{
    const int row = GetSelectedFile();
    ResourceOutputPair* pair = row >= 0 ? m_Resources[row] : nullptr;
    const Kernel::CPtr<VorelGDI::DocResource> resource = pair ? pair->GetResource() : nullptr;
    if (!resource)
        return;
    // Only embedding needs the original file to be there; making a file linked goes ahead without
    // it.
    if (embed && !QFileInfo::exists(resource->GetFileName().ToQString())) {
        const CString format = LoadResString(IDS_CANNOT_EMBED);
        MessageBoxService::ShowText(IDS_CANNOT_EMBED,
                                    CString(FormatChecked(format.GetString(), {resource->GetFileName()})),
                                    MB_OK | MB_ICONWARNING, this);
        return;
    }
    // The pair takes a copy: the resource may be shared with other owners.
    Kernel::CPtr<VorelGDI::DocResource> copy(resource->Clone());
    // If no copy can be made, the pair keeps its resource and nothing counts as changed.
    if (!copy)
        return;
    copy->SetEmbedding(embed);
    pair->SetResource(copy);
    UpdateFileRow(row);
    m_bFilesChanged = true;
    UpdateFileButtons();
}

void HtmlObjectEditDlg::OnEmbed()
{
    SetEmbedding(true);
}

void HtmlObjectEditDlg::OnMakeLinked()
{
    SetEmbedding(false);
}

void HtmlObjectEditDlg::OnExportOptions()
{
    const int row = GetSelectedFile();
    if (row < 0 || !g_exportOptions)
        return;
    g_exportOptions(m_pDocument, *m_Resources[row], IDS_OPTIONS_TITLE, IDS_OPTIONS_PROMPT, this);
    UpdateFileRow(row);
    // The editor's result is not looked at, so opening the options already counts as a change, and
    // Cancel will ask.
    m_bFilesChanged = true;
}

// --- closing

void HtmlObjectEditDlg::PutBackSaved()
{
    for (auto& [owner, items] : m_Saved)
        owner->SetAnnotations(items);
    if (m_pFragment)
        m_pFragment->SetInsertRaw(m_bSavedInsertRaw);
}

void HtmlObjectEditDlg::OnOK()
{
    // Without code changes the owners were not written to, and m_ResultList is not filled.
    if (m_bCodeChanged) {
        m_HeadBuffer.StoreSections();
        // A default text left in a section is stored empty.
        m_ResultList.CopyFrom(m_HeadBuffer.GetElements());
        for (HTMLAnnotationElement& element : m_ResultList)
            if (element.GetText() == element.GetDefaultText())
                element.SetText(CString());
        if (m_pInsertRaw)
            m_bNewInsertRaw = m_pInsertRaw->isChecked();
        // Needed on OK too: the edits are in m_ResultList by now, and the document itself is left
        // as it was found.
        PutBackSaved();
    }
    // Column widths are kept only on OK, the window's place on both ways out.
    for (int i = 0; i < 3; ++i)
        g_columnWidths[i] = m_pFiles->columnWidth(i);
    g_lastRect = geometry();
    VCResourceDialog::OnOK();
}

void HtmlObjectEditDlg::OnCancel()
{
    // File changes alone also bring up the question; any answer but Yes keeps the dialog open with
    // all edits.
    if ((m_bCodeChanged || m_bFilesChanged) &&
        MessageBoxService::Show(IDS_CANCEL_CHANGES, MB_YESNO | MB_ICONWARNING, this) != IDYES)
        return;
    // OnInsertRaw sets this flag whenever it writes to the owners, so file changes alone need
    // nothing put back.
    if (m_bCodeChanged)
        PutBackSaved();
    g_lastRect = geometry();
    VCResourceDialog::OnCancel();
}
