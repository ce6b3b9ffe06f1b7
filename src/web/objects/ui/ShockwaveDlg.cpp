/*
 * Edits the settings of a Flash movie on a page and builds a VideoObject from them. The
 * constructor copies an existing object's values into members, OnInitDialog builds the controls
 * and fills them, and OnOK reads them back and checks them. CreateObject then works from the
 * members, so it belongs after a successful OK. While the dialog is open, the additional files are
 * held both in m_Files and in the list box, row for row, whereas parameters are held in the tree
 * alone until OnOK copies them to m_Params.
 */
#include "web/objects/ui/ShockwaveDlg.h"

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/objects/MediaObjectLink.h"
#include "web/objects/VideoObject.h"
#include "web/objects/VideoParamPair.h"
#include "web/objects/ui/CShockwaveParamDlg.h"
#include "web/objects/ui/MediaOutputFileChoice.h"

namespace {
const CString kHistorySection(u"Web");
const CString kHistoryName(u"SWFHistory%d");
const CString kImportSection(u"Import/Export Options");
const CString kImportDir(u"SWFImportDir");
const CString kResourceDir(u"SwfResDir");
constexpr UINT IDS_NAME_COLUMN = 5560;
constexpr UINT IDS_VALUE_COLUMN = 5562;
constexpr UINT IDS_FLASH_FILTER = 5099;
constexpr UINT IDS_SWF_EXTENSION = 2373;
// Display types as the object stores them. The constructor ticks the start box for kStartOnLoad,
// and CreateObject writes one of these two values back.
constexpr int kStartOnLoad = 5;
constexpr int kInline = 4;

// In these three tables the position is the stored value: the combo index goes straight into the
// object, so "AutoHigh" is kept as 2. Reordering or inserting entries would change the meaning of
// objects already saved; a new entry can only go at the end.
constexpr const char16_t* kQualities[] = {u"Low", u"AutoLow", u"AutoHigh", u"Medium", u"High", u"Best"};
constexpr const char16_t* kAlignments[] = {u"Center", u"Left", u"Right", u"Top", u"Bottom",
                                           u"TopLeft", u"TopRight", u"BottomLeft", u"BottomRight"};
constexpr const char16_t* kScaleModes[] = {u"ShowAll", u"NoBorder", u"ExactFit"};

// Uses the decimal id as the object name, which is what GetControl searches for. The widget comes
// back with its own type, so the call can be nested in an assignment or an addWidget.
template <typename Widget>
Widget* Named(Widget* widget, UINT id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

// Without a user registry the result is empty, the same as having no remembered folder, so callers
// need no separate check.
CString RegistryText(const CString& name)
{
    VCRegistry* registry = VCAppRegistry::User();
    return registry ? registry->GetString(kImportSection, name) : CString();
}

void SetRegistryText(const CString& name, const CString& value)
{
    if (VCRegistry* registry = VCAppRegistry::User())
        registry->Set(kImportSection, name, value);
}

// Puts the text in by plain replacement rather than by formatting, so a percent sign inside a path
// is not taken for a format code.
CString WithPath(UINT stringId, const CString& text)
{
    QString message = LoadResString(stringId).ToQString();
    message.replace(QStringLiteral("%s"), text.ToQString());
    return CString(message);
}

// The first comparison works on the absolute path text and needs no file on disk, which matters
// for embedded files whose source has gone. VCFileName is asked only when the texts differ.
bool IsSameFile(const CString& a, const CString& b)
{
    return QFileInfo(a.ToQString()).absoluteFilePath() == QFileInfo(b.ToQString()).absoluteFilePath() ||
           VCFileName::IsSameFile(a, b);
}

// An empty path or a folder counts as not existing.
bool FileExists(const CString& path)
{
    return !path.IsEmpty() && QFileInfo(path.ToQString()).isFile();
}

// The array size N bounds the index, so a stored value outside the table selects the first entry:
// with the three scale modes, 2 gives "ExactFit", while 3 or -1 gives "ShowAll".
template <std::size_t N>
QComboBox* OptionCombo(UINT id, const char16_t* const (&texts)[N], int index, QWidget* parent)
{
    auto* combo = Named(new QComboBox(parent), id);
    for (const char16_t* text : texts)
        combo->addItem(QString::fromUtf16(text));
    combo->setCurrentIndex(index >= 0 && index < int(N) ? index : 0);
    return combo;
}

// Null when there is no document or resource manager, when the path is empty, when the manager
// returns nothing, or when the resource it returns is not a FileResource. Callers test the result
// for null and report the path themselves.
Kernel::CPtr<FileResource> FindOrImport(DornelDoc* document, const CString& path, bool embed)
{
    ResourceManager* manager = document ? document->GetResourceManager() : nullptr;
    Kernel::CPtr<VorelGDI::DocResource> found =
        manager && !path.IsEmpty() ? manager->FindOrImportResource(path, embed, RUNTIME_CLASS(FileResource)) : nullptr;
    return Kernel::CPtr<FileResource>(dynamic_cast<FileResource*>(found.get()));
}
} // namespace

// With no object the members keep their initial values and the dialog describes a new movie.
// Otherwise everything the controls show is copied here, and m_pObject is read again later by
// UsesStoredMovie and CreateObject.
ShockwaveDlg::ShockwaveDlg(DornelDoc* document, VideoObject* object, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pObject(object),
      m_pOutputFile(std::make_unique<WebOutputFile>())
{
    setObjectName(QStringLiteral("ShockwaveDlg"));
    setWindowTitle(QStringLiteral("Flash"));
    if (!object)
        return;
    if (VorelGDI::DocResource* movie = MediaObjectLink::GetLinkedFile(*object)) {
        m_strMoviePath = movie->GetFileName();
        m_bEmbedMovie = movie->IsEmbedded();
    }
    // The output file is copied into the dialog's own instance, so changes made through the export
    // options reach an object only in CreateObject.
    if (const Hyperlink* link = object->GetHyperlink())
        *m_pOutputFile = link->GetOutputFile();
    const FileResourceList& files = object->GetVideoResources();
    // Null entries are skipped, so m_Files has no gaps. One check box stands for the whole list,
    // and the last file read sets it: an embedded file followed by a linked one leaves it
    // unticked.
    for (int i = 0; i < files.GetSize(); ++i) {
        if (!files[i])
            continue;
        m_Files.push_back(files[i]->GetFileName());
        m_bEmbedFiles = files[i]->IsEmbedded();
    }
    for (int i = 0; i < object->GetParamCount(); ++i)
        if (const VideoParamPair* pair = object->GetParam(i))
            m_Params.emplace_back(pair->GetName(), pair->GetValue());
    m_bParamsAsScript = object->GetNoParamTranslation();
    m_bStartOnLoad = object->GetDisplayType() == kStartOnLoad;
    m_bLoop = object->GetIsLoop();
    m_bTransparent = object->GetIsTransparentBackground();
    m_bLiveConnect = object->GetIsLiveConnect();
    m_nAlignment = object->GetShockAlignment();
    m_nQuality = object->GetShockQuality();
    m_nScaleMode = object->GetShockScaleMode();
}

ShockwaveDlg::~ShockwaveDlg() = default;

// Finds a control by the name that Named gave it, so it works only once Build has run. It returns
// null for an id that no control carries, and UpdateButtons uses the result without a check.
QWidget* ShockwaveDlg::GetControl(UINT id) const
{
    return findChild<QWidget*>(QString::number(id));
}

// Called once, from OnInitDialog. The three option combos receive their stored index here, while
// the other controls are filled afterwards by OnInitDialog. Signals are connected at the end, when
// every control exists, because UpdateButtons touches controls from several groups and would
// otherwise meet null pointers.
void ShockwaveDlg::Build()
{
    auto* layout = new QVBoxLayout(this);
    auto* movie = new QGroupBox(QStringLiteral("Flash file"), this);
    auto* movieGrid = new QGridLayout(movie);
    m_pFile = Named(new QComboBox(movie), IDC_FILE);
    m_pFile->setEditable(true);
    m_pFile->setMinimumContentsLength(32);
    auto* browse = Named(new QPushButton(QStringLiteral("&Browse..."), movie), IDC_BROWSE);
    m_pEmbedMovie = Named(new QCheckBox(QStringLiteral("&Embed Flash file in site"), movie), IDC_EMBED_MOVIE);
    m_pExportOptions = Named(new QPushButton(QStringLiteral("E&xport Options..."), movie), IDC_EXPORT_OPTIONS);
    movieGrid->addWidget(m_pFile, 0, 0);
    movieGrid->addWidget(browse, 0, 1);
    movieGrid->addWidget(m_pEmbedMovie, 1, 0);
    movieGrid->addWidget(m_pExportOptions, 1, 1);
    layout->addWidget(movie);

    auto* files = new QGroupBox(QStringLiteral("Additional files"), this);
    auto* filesRow = new QHBoxLayout(files);
    auto* filesColumn = new QVBoxLayout;
    m_pFiles = Named(new QListWidget(files), IDC_FILES);
    m_pEmbedFiles = Named(new QCheckBox(QStringLiteral("E&mbed files in site"), files), IDC_EMBED_FILES);
    filesColumn->addWidget(m_pFiles);
    filesColumn->addWidget(m_pEmbedFiles);
    filesRow->addLayout(filesColumn);
    auto* fileButtons = new QVBoxLayout;
    fileButtons->addWidget(Named(new QPushButton(QStringLiteral("&Add..."), files), IDC_ADD_FILES));
    fileButtons->addWidget(Named(new QPushButton(QStringLiteral("D&elete"), files), IDC_DELETE_FILE));
    fileButtons->addWidget(Named(new QPushButton(QStringLiteral("Up"), files), IDC_FILE_UP));
    fileButtons->addWidget(Named(new QPushButton(QStringLiteral("Down"), files), IDC_FILE_DOWN));
    fileButtons->addStretch();
    filesRow->addLayout(fileButtons);
    layout->addWidget(files);

    auto* params = new QGroupBox(QStringLiteral("Parameters"), this);
    auto* paramsRow = new QHBoxLayout(params);
    auto* paramsColumn = new QVBoxLayout;
    m_pParams = Named(new QTreeWidget(params), IDC_PARAMS);
    m_pParams->setColumnCount(2);
    m_pParams->setHeaderLabels({LoadResString(IDS_NAME_COLUMN).ToQString(), LoadResString(IDS_VALUE_COLUMN).ToQString()});
    m_pParams->header()->resizeSection(0, 100);
    m_pParams->header()->resizeSection(1, 150);
    m_pParams->setRootIsDecorated(false);
    m_pParams->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected so that they can be deleted together; moving needs exactly one,
    // which UpdateButtons and OnMoveParam both check.
    m_pParams->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pAsScript = Named(new QCheckBox(QStringLiteral("Treat parameter values as script (Do not translate to HTML)"),
                                      params),
                        IDC_AS_SCRIPT);
    paramsColumn->addWidget(m_pParams);
    paramsColumn->addWidget(m_pAsScript);
    paramsRow->addLayout(paramsColumn);
    auto* paramButtons = new QVBoxLayout;
    paramButtons->addWidget(Named(new QPushButton(QStringLiteral("A&dd..."), params), IDC_ADD_PARAM));
    paramButtons->addWidget(Named(new QPushButton(QStringLiteral("Ed&it"), params), IDC_EDIT_PARAM));
    paramButtons->addWidget(Named(new QPushButton(QStringLiteral("&Delete"), params), IDC_DELETE_PARAM));
    paramButtons->addWidget(Named(new QPushButton(QStringLiteral("&Up"), params), IDC_PARAM_UP));
    paramButtons->addWidget(Named(new QPushButton(QStringLiteral("D&own"), params), IDC_PARAM_DOWN));
    paramButtons->addStretch();
    paramsRow->addLayout(paramButtons);
    layout->addWidget(params);

    auto* display = new QGroupBox(QStringLiteral("Display"), this);
    auto* displayGrid = new QGridLayout(display);
    m_pQuality = OptionCombo(IDC_QUALITY, kQualities, m_nQuality, display);
    m_pAlignment = OptionCombo(IDC_ALIGNMENT, kAlignments, m_nAlignment, display);
    m_pScale = OptionCombo(IDC_SCALE, kScaleModes, m_nScaleMode, display);
    displayGrid->addWidget(new QLabel(QStringLiteral("&Quality:"), display), 0, 0);
    displayGrid->addWidget(m_pQuality, 0, 1);
    displayGrid->addWidget(new QLabel(QStringLiteral("&Alignment:"), display), 1, 0);
    displayGrid->addWidget(m_pAlignment, 1, 1);
    displayGrid->addWidget(new QLabel(QStringLiteral("&Scale Mode:"), display), 2, 0);
    displayGrid->addWidget(m_pScale, 2, 1);
    m_pStart = Named(new QCheckBox(QStringLiteral("S&tart on page load"), display), IDC_START);
    m_pLoop = Named(new QCheckBox(QStringLiteral("&Loop"), display), IDC_LOOP);
    m_pTransparent = Named(new QCheckBox(QStringLiteral("Transparent Background"), display), IDC_TRANSPARENT);
    m_pLiveConnect = Named(new QCheckBox(QStringLiteral("Enable LiveConnect"), display), IDC_LIVE_CONNECT);
    displayGrid->addWidget(m_pStart, 0, 2);
    displayGrid->addWidget(m_pLoop, 1, 2);
    displayGrid->addWidget(m_pTransparent, 2, 2);
    displayGrid->addWidget(m_pLiveConnect, 3, 2);
    layout->addWidget(display);
    layout->addWidget(MakeOkCancelButtons(*this));

    connect(browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
    // The cast is unchecked, so this helper may be given only ids that belong to a QPushButton.
    const auto onClick = [this](UINT id, auto slot) {
        connect(static_cast<QPushButton*>(GetControl(id)), &QPushButton::clicked, this, slot);
    };
    onClick(IDC_ADD_FILES, [this] { OnAddFiles(); });
    onClick(IDC_DELETE_FILE, [this] { OnDeleteFile(); });
    onClick(IDC_FILE_UP, [this] { OnMoveFile(-1); });
    onClick(IDC_FILE_DOWN, [this] { OnMoveFile(1); });
    onClick(IDC_ADD_PARAM, [this] { OnAddParam(); });
    onClick(IDC_EDIT_PARAM, [this] { OnEditParam(); });
    onClick(IDC_DELETE_PARAM, [this] { OnDeleteParams(); });
    onClick(IDC_PARAM_UP, [this] { OnMoveParam(-1); });
    onClick(IDC_PARAM_DOWN, [this] { OnMoveParam(1); });
    connect(m_pParams, &QTreeWidget::itemDoubleClicked, this, [this] { OnEditParam(); });
    connect(m_pParams, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_pFiles, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_pFile, &QComboBox::editTextChanged, this, [this] { UpdateButtons(); });
}

BOOL ShockwaveDlg::OnInitDialog()
{
    Build();
    setWindowIcon(QApplication::windowIcon());
    VUIDlgUtils::FillHistory(m_pFile, kHistorySection, kHistoryName);
    // Set after the history has been filled, so the edit field ends up with the movie's own path
    // whatever the list put there.
    m_pFile->setEditText(m_strMoviePath.ToQString());
    // The list box shows titles only. The full path is found through the row number in m_Files, so
    // each change to one must be made to the other at the same row.
    for (const CString& path : m_Files)
        m_pFiles->addItem(VCFileName::GetFileTitle(path).ToQString());
    for (const auto& [name, value] : m_Params)
        m_pParams->addTopLevelItem(new QTreeWidgetItem({name.ToQString(), value.ToQString()}));
    m_pEmbedMovie->setChecked(m_bEmbedMovie);
    m_pEmbedFiles->setChecked(m_bEmbedFiles);
    m_pAsScript->setChecked(m_bParamsAsScript);
    m_pStart->setChecked(m_bStartOnLoad);
    m_pLoop->setChecked(m_bLoop);
    m_pTransparent->setChecked(m_bTransparent);
    m_pLiveConnect->setChecked(m_bLiveConnect);
    UpdateButtons();
    return TRUE;
}

// Qt promises no order for the selected items, so the rows are sorted ascending. OnEditParam
// relies on this to get the topmost row and OnDeleteParams to walk from the bottom up.
std::vector<int> ShockwaveDlg::SelectedParamRows() const
{
    std::vector<int> rows;
    for (QTreeWidgetItem* item : m_pParams->selectedItems())
        rows.push_back(m_pParams->indexOfTopLevelItem(item));
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Must run after each change to the lists, their selection, the movie path or the output file, as
// both the button states and the tip depend on them.
void ShockwaveDlg::UpdateButtons()
{
    // A row can be current without being selected, and then counts as none (-1). With three files,
    // row 0 enables Delete and Down, row 1 all three buttons, and row 2 Delete and Up.
    const int file = m_pFiles->currentItem() && m_pFiles->currentItem()->isSelected() ? m_pFiles->currentRow() : -1;
    GetControl(IDC_DELETE_FILE)->setEnabled(file >= 0);
    GetControl(IDC_FILE_UP)->setEnabled(file > 0);
    GetControl(IDC_FILE_DOWN)->setEnabled(file >= 0 && file < m_pFiles->count() - 1);
    const std::vector<int> rows = SelectedParamRows();
    const bool one = rows.size() == 1;
    GetControl(IDC_EDIT_PARAM)->setEnabled(one);
    GetControl(IDC_DELETE_PARAM)->setEnabled(!rows.empty());
    GetControl(IDC_PARAM_UP)->setEnabled(one && rows[0] > 0);
    GetControl(IDC_PARAM_DOWN)->setEnabled(one && rows[0] < m_pParams->topLevelItemCount() - 1);
    // The tip says where the movie is published.
    const QString tip =
        MediaOutputFileChoice::GetPublishedPath(m_pDocument, *m_pOutputFile, m_pFile->currentText()).ToQString();
    m_pExportOptions->setToolTip(tip);
}

void ShockwaveDlg::OnBrowse()
{
    VCFileDialog dialog(true, CString(u"swf"), CString(m_pFile->currentText()), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    dialog.AddFilter(LoadResString(IDS_FLASH_FILTER), CString(u"*.") + LoadResString(IDS_SWF_EXTENSION));
    dialog.AddFilter(CString(u"All Files"), CString(u"*.*"));
    dialog.SetSelectedFilter(0);
    const QString current = m_pFile->currentText().trimmed();
    // The search starts in the folder of the path now in the field; the remembered import folder
    // serves when the field is empty or yields no folder.
    const CString folder = current.isEmpty() ? CString() : VCFileName::GetFolder(CString(current));
    dialog.SetInitialDir(folder.IsEmpty() ? RegistryText(kImportDir) : folder);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    m_strMoviePath = path;
    m_pFile->setEditText(path.ToQString());
    const CString chosenFolder = VCFileName::ToUNC(VCFileName::GetFolder(path));
    // Both folders are set, so that adding files next starts beside the movie when no file row is
    // current. OnAddFiles writes only the second one, which leaves the movie's own folder alone.
    SetRegistryText(kImportDir, chosenFolder);
    SetRegistryText(kResourceDir, chosenFolder);
    UpdateButtons();
}

void ShockwaveDlg::OnExportOptions()
{
    // Choose works directly on the dialog's output file, and a true result calls for a new tip,
    // since the published path is derived from it.
    if (MediaOutputFileChoice::Choose(m_pDocument, this, IDS_OUTPUT_PROMPT, m_pFile->currentText(), CString(u"swf"),
                                      *m_pOutputFile))
        UpdateButtons();
}

void ShockwaveDlg::OnAddFiles()
{
    VCFileDialog dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT);
    dialog.AddFilter(CString(u"All Files"), CString(u"*.*"));
    const int selected = m_pFiles->currentRow();
    // Starts in the folder of the current file, or in the remembered resource folder if the list
    // has no current row.
    dialog.SetInitialDir(selected >= 0 && selected < int(m_Files.size())
                             ? VCFileName::GetFolder(m_Files[std::size_t(selected)])
                             : RegistryText(kResourceDir));
    if (dialog.DoModal() != IDOK || dialog.GetResults().empty())
        return;
    // Path and title are appended together to keep the rows aligned. Paths are not compared with
    // those already listed, so a file can appear twice.
    for (const CString& path : dialog.GetResults()) {
        m_Files.push_back(path);
        m_pFiles->addItem(VCFileName::GetFileTitle(path).ToQString());
    }
    m_pFiles->setCurrentRow(m_pFiles->count() - 1);
    SetRegistryText(kResourceDir, VCFileName::ToUNC(VCFileName::GetFolder(dialog.GetResults().front())));
    UpdateButtons();
}

void ShockwaveDlg::OnDeleteFile()
{
    const int row = m_pFiles->currentRow();
    if (row < 0 || row >= int(m_Files.size()))
        return;
    // The same row leaves both lists. takeItem hands the item over to the caller, so it has to be
    // deleted here.
    m_Files.erase(m_Files.begin() + row);
    delete m_pFiles->takeItem(row);
    UpdateButtons();
}

// The step is -1 for up and 1 for down. A move past either end does nothing: row 0 moved up gives
// target -1, and row 2 of three moved down gives 3.
void ShockwaveDlg::OnMoveFile(int by)
{
    const int row = m_pFiles->currentRow();
    const int target = row + by;
    if (row < 0 || target < 0 || target >= int(m_Files.size()))
        return;
    // Swapping the paths matches taking out and reinserting the list item only because the step is
    // a single row; a longer step would put the two lists out of line.
    std::swap(m_Files[std::size_t(row)], m_Files[std::size_t(target)]);
    QListWidgetItem* item = m_pFiles->takeItem(row);
    m_pFiles->insertItem(target, item);
    // Taking the item out moved the current row elsewhere, so it is set again and the same file
    // can be moved repeatedly.
    m_pFiles->setCurrentRow(target);
    UpdateButtons();
}

void ShockwaveDlg::OnAddParam()
{
    CShockwaveParamDlg pair(this, nullptr, nullptr);
    if (pair.DoModal() != IDOK)
        return;
    auto* item = new QTreeWidgetItem({pair.GetName().ToQString(), pair.GetValue().ToQString()});
    // Only the tree receives the new pair; m_Params is rebuilt from it in OnOK.
    m_pParams->addTopLevelItem(item);
    UpdateButtons();
}

// Also reached by a double-click, whatever the Edit button's state, so it has to cope with any
// selection. With rows 1 and 3 selected it edits row 1, with none selected the current item, and
// with neither it does nothing.
void ShockwaveDlg::OnEditParam()
{
    const std::vector<int> rows = SelectedParamRows();
    QTreeWidgetItem* item = rows.empty() ? m_pParams->currentItem() : m_pParams->topLevelItem(rows.front());
    if (!item)
        return;
    const CString name(item->text(0));
    const CString value(item->text(1));
    CShockwaveParamDlg pair(this, &name, &value);
    if (pair.DoModal() != IDOK)
        return;
    item->setText(0, pair.GetName().ToQString());
    item->setText(1, pair.GetValue().ToQString());
}

void ShockwaveDlg::OnDeleteParams()
{
    const std::vector<int> rows = SelectedParamRows();
    // Runs from the last row to the first so that the remaining row numbers stay valid: with rows
    // 1 and 3 selected, removing row 1 first would turn row 3 into row 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        delete m_pParams->takeTopLevelItem(*row);
    UpdateButtons();
}

void ShockwaveDlg::OnMoveParam(int by)
{
    const std::vector<int> rows = SelectedParamRows();
    if (rows.size() != 1)
        return;
    const int target = rows[0] + by;
    if (target < 0 || target >= m_pParams->topLevelItemCount())
        return;
    // The target counts rows after the removal, so it needs no correction: with three rows, moving
    // row 1 down leaves two, and inserting at 2 puts it last.
    QTreeWidgetItem* item = m_pParams->takeTopLevelItem(rows[0]);
    m_pParams->insertTopLevelItem(target, item);
    // Leaves exactly the moved row selected, which UpdateButtons needs to keep the move buttons
    // enabled for another step.
    m_pParams->clearSelection();
    m_pParams->setCurrentItem(item);
    item->setSelected(true);
    UpdateButtons();
}

// True when the edited object's movie is embedded, is to stay embedded, and has the path the
// dialog holds. It reads the members and not the controls, so OnOK has to copy the controls first.
// CreateObject asks again to decide between reusing the resource and importing the file.
bool ShockwaveDlg::UsesStoredMovie() const
{
    VorelGDI::DocResource* stored = m_pObject ? MediaObjectLink::GetLinkedFile(*m_pObject) : nullptr;
    return stored && stored->IsEmbedded() && m_bEmbedMovie && IsSameFile(stored->GetFileName(), m_strMoviePath);
}

// Reads the controls into the members, then checks the movie path and the additional files. Each
// failed check shows a message and returns before the base class call, which keeps the dialog open
// for correction.
void ShockwaveDlg::OnOK()
{
    const CString previous = m_strMoviePath;
    m_strMoviePath = CString(m_pFile->currentText().trimmed());
    m_bEmbedMovie = m_pEmbedMovie->isChecked();
    m_bEmbedFiles = m_pEmbedFiles->isChecked();
    m_bParamsAsScript = m_pAsScript->isChecked();
    m_bStartOnLoad = m_pStart->isChecked();
    m_bLoop = m_pLoop->isChecked();
    m_bTransparent = m_pTransparent->isChecked();
    m_bLiveConnect = m_pLiveConnect->isChecked();
    m_nQuality = m_pQuality->currentIndex();
    m_nAlignment = m_pAlignment->currentIndex();
    m_nScaleMode = m_pScale->currentIndex();
    if (m_strMoviePath.IsEmpty()) {
        VUIDlgUtils::InvalidInput(m_pFile, IDS_NO_MOVIE);
        return;
    }
    // An embedded movie lives inside the document: its file may be gone.
    const bool storedMovie = m_pObject && m_strMoviePath == previous && UsesStoredMovie();
    if (!FileExists(m_strMoviePath) && !storedMovie) {
        MessageBoxService::Show(IDS_FILE_MISSING, MB_OK | MB_ICONWARNING, this);
        m_pFile->setFocus();
        return;
    }
    // Only a file that is really there has its path converted. A stored movie without its source
    // file keeps the path as it is, so UsesStoredMovie still matches it in CreateObject.
    if (FileExists(m_strMoviePath))
        m_strMoviePath = VCFileName::ToUNC(m_strMoviePath);
    VUIDlgUtils::SaveHistory(m_strMoviePath, kHistorySection, kHistoryName, VUIDlgUtils::kMaxHistory, m_pFile);
    // Linked files must exist, and the missing ones are gathered so that one message names them
    // all. Embedded files are not checked here, since CreateObject may still find their contents
    // in the edited object.
    if (!m_bEmbedFiles) {
        QString missing;
        for (const CString& path : m_Files)
            if (!FileExists(path))
                missing += path.ToQString() + QStringLiteral("\r\n");
        if (!missing.isEmpty()) {
            MessageBoxService::ShowText(IDS_FILES_MISSING, WithPath(IDS_FILES_MISSING, CString(missing)),
                                        MB_OK | MB_ICONWARNING, this);
            return;
        }
    }
    // Reached only when all checks have passed. Row order in the tree becomes the parameter order
    // of the object.
    m_Params.clear();
    for (int i = 0; i < m_pParams->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_pParams->topLevelItem(i);
        m_Params.emplace_back(CString(row->text(0)), CString(row->text(1)));
    }
    VCResourceDialog::OnOK();
}

// Works on a clone of the edited object, or on a new one, and gives ownership to the caller. If
// the movie cannot be loaded, it shows a message and returns null, and the unique_ptr frees the
// unfinished object.
VideoObject* ShockwaveDlg::CreateObject() const
{
    std::unique_ptr<VideoObject> object(m_pObject ? static_cast<VideoObject*>(m_pObject->Clone()) : new VideoObject);
    object->SetIconResource(GetSwfPlaceholderBitmap().get());
    // The output file is stored in the hyperlink, which is used below without a null check, so an
    // object lacking one gets it here.
    if (!object->GetHyperlink())
        object->SetHyperlink(new Hyperlink);
    Kernel::CPtr<VorelGDI::DocResource> movie;
    if (UsesStoredMovie())
        movie = MediaObjectLink::GetLinkedFile(*m_pObject);
    else
        movie = FindOrImport(m_pDocument, m_strMoviePath, m_bEmbedMovie);
    if (!movie) {
        MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, WithPath(IDS_FAILED_TO_LOAD, m_strMoviePath),
                                    MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    MediaObjectLink::LinkToFile(*object, movie.get());
    object->GetHyperlink()->SetOutputFile(*m_pOutputFile);

    // The edited movie's embedded files are kept for the same paths.
    std::vector<Kernel::CPtr<FileResource>> held;
    // With the embed box off nothing is held, so each path goes through FindOrImport as a linked
    // file. With it on, a file whose source has gone can still be kept from the old list.
    if (m_pObject && m_bEmbedFiles) {
        const FileResourceList& old = m_pObject->GetVideoResources();
        for (int i = 0; i < old.GetSize(); ++i)
            if (old[i] && old[i]->IsEmbedded())
                held.push_back(old[i]);
    }
    // A clone brings its old files along, and without this the dialog's files would be added
    // behind them. The second argument is the last index, so three files pass 0 and 2.
    object->RemoveVideoResources(0, object->GetVideoResources().GetSize() - 1);
    for (const CString& path : m_Files) {
        Kernel::CPtr<FileResource> file;
        for (const Kernel::CPtr<FileResource>& candidate : held)
            if (IsSameFile(candidate->GetFileName(), path))
                file = candidate;
        if (!file)
            file = FindOrImport(m_pDocument, path, m_bEmbedFiles);
        // Unlike the movie, an additional file that fails to load is reported and left out, and
        // the remaining files are still added.
        if (!file) {
            MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, WithPath(IDS_FAILED_TO_LOAD, path),
                                        MB_OK | MB_ICONWARNING);
            continue;
        }
        object->GetVideoResources().Add(file);
    }
    // Removes the parameters that came with the clone, which would otherwise appear twice beside
    // the dialog's list.
    object->ClearParams();
    for (const auto& [name, value] : m_Params)
        object->AddParam(new VideoParamPair(name, value));
    object->SetNoParamTranslation(m_bParamsAsScript);
    object->SetDisplayType(m_bStartOnLoad ? kStartOnLoad : kInline);
    object->SetIsLoop(m_bLoop);
    object->SetIsTransparentBackground(m_bTransparent);
    object->SetIsLiveConnect(m_bLiveConnect);
    object->SetShockQuality(m_nQuality);
    object->SetShockAlignment(m_nAlignment);
    object->SetShockScaleMode(m_nScaleMode);
    object->SetIsShockwaveFile(true);
    return object.release();
}
