/*
 * Lists the typefaces used by a document or by one chosen page, and lets the user locate, link,
 * embed, substitute or export them. Rebuild gathers the whole document into m_Document and then
 * calls OnPageChanged, which gathers a chosen page into m_Page and refills the list, buttons and
 * description. Current picks the gathering on show, and the rows hold indexes into its records, so
 * the list must be refilled whenever that gathering changes. Font changes are made on a copy of
 * the font map and reach the document as a FontMapChangeCmd inside a CmdTransaction.
 */
#include "dialogs/resources/ResourceManPageFonts.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "commands/CmdTransaction.h"
#include "commands/pages/FontMapChangeCmd.h"
#include "dialogs/FontMapperDlg.h"
#include "dialogs/WebTreeComboEx.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/fonts/VCEmbeddedFont.h"
#include "platform/gdi/fonts/VCFontCollections.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/text/CLogPos.h"
#include "platform/ui/VUIBrowseForFolder.h"

namespace {

constexpr UINT IdsFontsPage = 5079;
constexpr UINT IdsName = 3846;
constexpr UINT IdsStatus = 5513;
constexpr UINT IdsPlacement = 4602;
constexpr UINT IdsSubstitutions = 5544;
constexpr UINT IdsMissing = 5098;
constexpr UINT IdsUnsupported = 5094;
constexpr UINT IdsOK = 5097;
constexpr UINT IdsTrueType = 5080;
constexpr UINT IdsDevice = 5074;
constexpr UINT IdsRaster = 5077;
constexpr UINT IdsEmbeddedFont = 5075;
constexpr UINT IdsNotInstalled = 5076;
constexpr UINT IdsMakeLinked = 3681;
constexpr UINT IdsEmbed = 2314;
constexpr UINT IdsExportFolder = 5417;
constexpr UINT IdsModifyFonts = 5544;

using UsedTypeface = TypefaceVisitor::UsedTypeface;

// The document's font map as a copy of its own.
VCFontMap* CopyMap(const DornelDoc& document)
{
    // A document without a font map gives a new, empty one; the callers hold the result in a CPtr.
    const VCFontMap* map = const_cast<DornelDoc&>(document).GetFontMap();
    return map ? map->Clone() : new VCFontMap;
}

} // namespace

ResourceManPageFonts::ResourceManPageFonts(DornelDoc* document, CView* view)
    : ResourceManPage(IDD, IdsFontsPage, document, view), m_Document(1, false), m_Page(false)
{
}

ResourceManPageFonts::~ResourceManPageFonts()
{
    // The registration happens at the end of OnInitDialog, so a page that was never shown has
    // nothing to remove.
    if (m_bRegistered)
        VCFontCollections::Instance().RemoveListener(this);
}

BOOL ResourceManPageFonts::OnInitDialog()
{
    auto* layout = new QGridLayout(this);
    layout->addLayout(MakePageRow(QStringLiteral("&Include Master Page objects")), 0, 0, 1, 2);
    m_pIncludeMaster->setEnabled(false);
    m_pList = MakeList(false);
    layout->addWidget(m_pList, 1, 0, 1, 2);
    layout->setRowStretch(1, 1);
    m_pDescription = new QLabel(this);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    layout->addWidget(m_pDescription, 2, 0);
    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setMinimumHeight(40);
    layout->addWidget(m_pPreview, 3, 0);
    auto* buttons = new QVBoxLayout;
    const auto button = [&](UINT id, const QString& text) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::number(id));
        // Keeps Enter in the dialog from pressing one of these buttons just because it has the
        // focus.
        made->setAutoDefault(false);
        buttons->addWidget(made);
        return made;
    };
    m_pLocate = button(IDC_LOCATE, QStringLiteral("&Locate"));
    m_pMakeLinked = button(IDC_MAKE_LINKED, QStringLiteral("Make Lin&ked"));
    m_pSubstitutions = button(IDC_SUBSTITUTIONS, QStringLiteral("&Substitutions"));
    m_pExport = button(IDC_EXPORT, QStringLiteral("&Export"));
    layout->addLayout(buttons, 2, 1, 2, 1);

    connect(m_pLocate, &QPushButton::clicked, this, [this] { OnLocate(); });
    connect(m_pMakeLinked, &QPushButton::clicked, this, [this] { OnMakeLinked(); });
    connect(m_pSubstitutions, &QPushButton::clicked, this, [this] { OnSubstitutions(); });
    connect(m_pExport, &QPushButton::clicked, this, [this] { OnExport(); });
    // activated comes from the user's choice only, so filling the combo in code does not start a
    // gathering; SetDocument and OnDocumentUpdate call Rebuild themselves.
    connect(m_pPageCombo, qOverload<int>(&QComboBox::activated), this, [this] { OnPageChanged(); });
    connect(m_pIncludeMaster, &QCheckBox::toggled, this, [this] { OnPageChanged(); });
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] {
        UpdateButtons();
        UpdateFontInfo();
    });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] {
        UpdateFontInfo();
        UpdateButtons();
        OnLocate();
    });

    // m_pList exists by now, so this call fills the page. A SetDocument made before this point
    // only binds the document and view.
    SetDocument(m_pDocument, m_pView);
    VCFontCollections::Instance().AddListener(this);
    m_bRegistered = true;
    return TRUE;
}

void ResourceManPageFonts::SetDocument(DornelDoc* document, CView* view)
{
    Bind(document, view, m_pList != nullptr);
    if (!m_pList)
        return;
    if (!document) {
        // The records carry object pointers and text positions of the old document, so both
        // gatherings are emptied together with the rows that index them.
        m_Document.Clear();
        m_Page.Clear();
        m_pPageCombo->clear();
        m_pList->clear();
        UpdateButtons();
        UpdateFontInfo();
        return;
    }
    FillPageCombo(document);
    Rebuild();
}

const TypefaceVisitor& ResourceManPageFonts::Current() const
{
    // Pointers and references taken from this gathering's records last only until it is cleared or
    // gathered again.
    return m_bPageChosen ? static_cast<const TypefaceVisitor&>(m_Page) : m_Document;
}

void ResourceManPageFonts::Rebuild()
{
    if (!m_pList)
        return;
    // The whole document is gathered even while a page is chosen, so switching back to all pages
    // only needs OnPageChanged.
    m_Document.Clear();
    if (m_pDocument)
        m_Document.VisitDocument(m_pDocument);
    // The page has no description line of its own to fill.
    OnPageChanged();
}

void ResourceManPageFonts::OnPageChanged()
{
    if (!m_pList)
        return;
    bool master = false;
    // -2 stands for no single page, and the list then shows m_Document. -1 leads to the special
    // spread and -4 to an empty list; with master set, the number picks a master spread, otherwise
    // a page.
    const int page = m_pDocument ? m_pPageCombo->GetSelectedPage(&master) : -2;
    bool hasMaster = false;
    m_bPageChosen = page != -2;
    if (m_bPageChosen && m_pDocument) {
        m_Page.Clear();
        // Drops the page set by an earlier choice, so that it does not carry over to the spreads
        // visited below.
        m_Page.SetPage(nullptr, -1);
        if (page == -4) {
            // An HTML page or a link of the site tree has no typefaces here.
        } else if (page == -1) {
            m_Page.VisitSpread(m_pDocument->GetSpecialSpread(0));
        } else if (master) {
            m_Page.VisitSpread(m_pDocument->GetMasterSpread(page));
        } else if (Spread* spread = m_pDocument->GetSpreadOfPage(page)) {
            DocModel* model = m_pDocument->GetDocModel();
            // Masters are asked for by position within the spread: page 5 on a spread that starts
            // at page 4 asks for index 1. The std::max below keeps the index from going negative.
            const int first = model ? model->GetFirstPageIndex(spread) : page;
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
                if (layer->GetInfo() && layer->GetInfo()->m_Visible)
                    if (Spread* masterSpread = layer->GetMasterSpread(unsigned(std::max(0, page - first)))) {
                        // The check box decides only whether the master is gathered. hasMaster is
                        // set either way; otherwise clearing the box would disable it and it could
                        // not be ticked again.
                        if (m_pIncludeMaster->isChecked())
                            m_Page.VisitSpread(masterSpread);
                        hasMaster = true;
                    }
            // Set only after the master spreads have been visited, so the page applies to the
            // visit of its own spread and not to theirs.
            m_Page.SetPage(m_pDocument, page);
            m_Page.VisitSpread(spread);
        }
    }
    FillList();
    UpdateButtons();
    UpdateFontInfo();
    // Enabling does not emit toggled, so this does not call the method again.
    m_pIncludeMaster->setEnabled(page >= 0 && !master && hasMaster);
}

CString ResourceManPageFonts::FormatSubstitutions(const CString& displayName) const
{
    CString text;
    const VCFontMap* map = m_pDocument ? m_pDocument->GetFontMap() : nullptr;
    const VCMappedFonts* entry = map ? map->GetMap(displayName) : nullptr;
    // A substitute that is not installed gets "?" and a raster one "!", so one that is both reads
    // "?!" before its face name. A missing map or entry skips the loop and gives empty text.
    for (int i = 0; entry && i < entry->GetCount(); ++i) {
        const VCMappedFont& substitute = entry->Get(i);
        if (!text.IsEmpty())
            text += CString(u", ");
        if (!VCFontMap::IsInstalled(substitute.GetFaceName()))
            text += CString(u"?");
        if (substitute.GetKind() == VCEmbeddedFont::KindRaster)
            text += CString(u"!");
        text += substitute.GetFullFace();
    }
    return text;
}

void ResourceManPageFonts::FillList()
{
    const int width = std::max(m_pList->viewport()->width(), m_pList->sizeHint().width());
    // At a width of 400, n is 50 and the columns start at 150, 50, 50 and 150; from 480 upwards n
    // stays at 60. The first three are fitted to their text once the rows are in.
    const int n = std::min(width / 8, 60);
    m_pList->clear();
    m_pList->setColumnCount(4);
    m_pList->setHeaderLabels({LoadResString(IdsName).ToQString(), LoadResString(IdsStatus).ToQString(),
                              LoadResString(IdsPlacement).ToQString(), LoadResString(IdsSubstitutions).ToQString()});
    m_pList->setColumnWidth(0, width / 2 - n);
    m_pList->setColumnWidth(1, n);
    m_pList->setColumnWidth(2, n);
    m_pList->setColumnWidth(3, width - width / 2 - n);
    const std::vector<UsedTypeface>& records = Current().GetTypefaces();
    // Sorts indexes and leaves the records in place, since each row stores its record's index, not
    // its sorted position.
    std::vector<int> order(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        order[i] = int(i);
    // Code-point order of the display names, case counting.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return records[size_t(a)].GetStyleText().ToQString() < records[size_t(b)].GetStyleText().ToQString();
    });
    for (int index : order) {
        const UsedTypeface& record = records[size_t(index)];
        auto* item = new QTreeWidgetItem;
        const CString name = record.GetStyleText();
        item->setText(0, name.ToQString());
        // A missing font is reported as missing even when it also lacks characters.
        const UINT status = !record.IsAvailable() ? IdsMissing : record.hasMissingChar ? IdsUnsupported : IdsOK;
        item->setText(1, LoadResString(status).ToQString());
        item->setText(2, record.GetStatusText().ToQString());
        item->setText(3, FormatSubstitutions(name).ToQString());
        item->setData(0, Qt::UserRole, index);
        m_pList->addTopLevelItem(item);
    }
    for (int i = 0; i < 3; ++i)
        m_pList->resizeColumnToContents(i);
}

int ResourceManPageFonts::GetRowCount() const
{
    return m_pList ? m_pList->topLevelItemCount() : 0;
}

const TypefaceVisitor::UsedTypeface* ResourceManPageFonts::GetRowTypeface(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    // The row number cannot index the records because the rows are sorted. The range check below
    // covers an index that no longer fits the current gathering.
    const int index = m_pList->topLevelItem(row)->data(0, Qt::UserRole).toInt();
    const std::vector<UsedTypeface>& records = Current().GetTypefaces();
    return index >= 0 && index < int(records.size()) ? &records[size_t(index)] : nullptr;
}

CString ResourceManPageFonts::GetCellText(int row, int column) const
{
    return row >= 0 && row < GetRowCount() ? CString(m_pList->topLevelItem(row)->text(column)) : CString();
}

void ResourceManPageFonts::SelectRow(int row)
{
    // A row outside the list therefore leaves nothing selected.
    m_pList->clearSelection();
    if (row >= 0 && row < GetRowCount())
        m_pList->topLevelItem(row)->setSelected(true);
}

CString ResourceManPageFonts::GetDescription() const
{
    return m_pDescription ? CString(m_pDescription->text()) : CString();
}

QPushButton* ResourceManPageFonts::GetButton(UINT id) const
{
    // Finds the button by the object name that OnInitDialog made from its id, and gives null
    // before the buttons exist.
    return findChild<QPushButton*>(QString::number(id));
}

std::vector<const TypefaceVisitor::UsedTypeface*> ResourceManPageFonts::Selected() const
{
    // Collected from the top row down, so front() is the topmost chosen row. The list is made for
    // single selection, yet the callers handle several entries. The pointers go stale at the next
    // gathering.
    std::vector<const UsedTypeface*> chosen;
    for (int row = 0; row < GetRowCount(); ++row)
        if (m_pList->topLevelItem(row)->isSelected())
            if (const UsedTypeface* record = GetRowTypeface(row))
                chosen.push_back(record);
    return chosen;
}

void ResourceManPageFonts::UpdateButtons()
{
    if (!m_pList)
        return;
    const std::vector<const UsedTypeface*> chosen = Selected();
    const bool any = !chosen.empty();
    // std::all_of is true for an empty range, so any is tested first; without it an empty
    // selection would count as embedded.
    const auto all = [&](auto test) { return any && std::all_of(chosen.begin(), chosen.end(), test); };
    const bool allEmbedded = all([](const UsedTypeface* t) { return t->embedded; });
    const bool noneEmbedded = any && std::none_of(chosen.begin(), chosen.end(), [](const UsedTypeface* t) { return t->embedded; });
    const bool noneProtected =
        any && std::none_of(chosen.begin(), chosen.end(), [](const UsedTypeface* t) { return t->restricted; });
    m_pLocate->setEnabled(any);
    m_pExport->setEnabled(allEmbedded && noneProtected);
    // The button works in one direction at a time, so a mix of embedded and other fonts disables
    // it, as does a single restricted font.
    m_pMakeLinked->setEnabled(noneProtected && (allEmbedded || noneEmbedded));
    // A mixed choice keeps the caption it had.
    if (allEmbedded)
        m_pMakeLinked->setText(LoadResString(IdsMakeLinked).ToQString());
    else if (noneEmbedded)
        m_pMakeLinked->setText(LoadResString(IdsEmbed).ToQString());
    m_pSubstitutions->setEnabled(m_pDocument != nullptr);
}

void ResourceManPageFonts::UpdateFontInfo()
{
    if (!m_pList)
        return;
    const std::vector<const UsedTypeface*> chosen = Selected();
    if (chosen.empty()) {
        m_pDescription->clear();
        m_pPreview->clear();
        return;
    }
    // Only the topmost chosen row is described and previewed.
    const UsedTypeface& record = *chosen.front();
    UINT id = IdsNotInstalled;
    switch (record.kind) {
    case VCEmbeddedFont::KindTrueType:
        id = IdsTrueType;
        break;
    case VCEmbeddedFont::KindOutline:
        id = IdsDevice;
        break;
    case VCEmbeddedFont::KindRaster:
        id = IdsRaster;
        break;
    default:
        // For a kind not handled above, the embedded flag alone decides the text.
        id = record.embedded ? IdsEmbeddedFont : IdsNotInstalled;
        break;
    }
    CString text;
    text.Format(LoadResString(id), record.name);
    m_pDescription->setText(text.ToQString());
    if (record.IsAvailable()) {
        // While this is set, OnDocumentUpdate ignores hints; a Rebuild started from one would
        // clear the gathering that record refers to.
        m_bUpdatingPreview = true;
        QFont face(record.name.ToQString());
        face.setBold(record.bold);
        face.setItalic(record.italic);
        face.setUnderline(record.underline);
        face.setPointSize(18);
        m_pPreview->setFont(face);
        m_pPreview->setText(QString::fromUtf16(kSampleText));
        m_bUpdatingPreview = false;
    } else {
        m_pPreview->clear();
    }
}

void ResourceManPageFonts::OnLocate()
{
    const std::vector<const UsedTypeface*> chosen = Selected();
    if (chosen.empty() || !m_pNavigator)
        return;
    const UsedTypeface& record = *chosen.front();
    m_pNavigator->SetZoomToText(true);
    // The most exact target wins: the object if the record has one, then the first recorded
    // missing character, then the whole range. A missing character at glyph 7 is selected as 7 to
    // 8.
    if (record.object)
        m_pNavigator->ShowObject(record.object);
    else if (record.IsAvailable() && record.hasMissingChar)
        m_pNavigator->SelectRange(record.missingCharAt,
                                  Story::CLogPos(record.missingCharAt.GetStory(), record.missingCharAt.GetIPara(),
                                                 record.missingCharAt.GetIGlyph() + 1));
    else
        m_pNavigator->SelectRange(record.start, record.end);
}

void ResourceManPageFonts::OnMakeLinked()
{
    const std::vector<const UsedTypeface*> chosen = Selected();
    if (!m_pDocument || chosen.empty() ||
        std::any_of(chosen.begin(), chosen.end(), [](const UsedTypeface* t) { return t->restricted; }))
        return;
    // The first chosen font sets the direction for the whole run: embedded means link, otherwise
    // embed. Fonts in the other state are skipped in the loop.
    const bool linking = chosen.front()->embedded;
    // Two separate copies: before stays untouched while after takes the changes, and the command
    // receives both.
    Kernel::CPtr<VCFontMap> before(CopyMap(*m_pDocument));
    Kernel::CPtr<VCFontMap> after(CopyMap(*m_pDocument));
    bool changed = false;
    for (const UsedTypeface* record : chosen) {
        if (record->embedded != linking)
            continue;
        if (linking) {
            // The font stays usable: it goes into the user's own fonts
            // first, and stays embedded when that fails.
            if (!VCFontMap::IsInstalled(record->name)) {
                VCEmbeddedFont* font = after->GetEmbeddedFont(record->name);
                if (!font || !font->InstallFontToSystem())
                    continue;
            }
            // The |= calls RemoveEmbeddedFont even when changed is already true; a
            // short-circuiting || would skip the later fonts.
            changed |= after->RemoveEmbeddedFont(record->name);
            continue;
        }
        const std::vector<VCEnumeratedFont> files = VCFontEnumerator::EnumerateFamily(record->name);
        if (files.empty())
            continue;
        // A weight of 600 or more counts as bold, so a bold record matches a file of weight 700
        // but not one of 400. Without a match on both bold and italic, the family's first file is
        // used.
        auto match = std::find_if(files.begin(), files.end(), [&](const VCEnumeratedFont& file) {
            return (file.logFont.lfWeight >= 600) == record->bold && (file.logFont.lfItalic != 0) == record->italic;
        });
        const VCEnumeratedFont& file = match != files.end() ? *match : files.front();
        auto font = std::make_shared<VCEmbeddedFont>();
        // A file that does not load, or whose font is restricted, is passed over and the loop goes
        // on with the next font.
        if (!font->Load(VCFontEnumerator::ReadFontFile(file.filePath)) || font->IsRestricted())
            continue;
        LOGFONT logFont = file.logFont;
        // The log font takes the record's name, the name by which this page later asks the map for
        // its embedded font.
        logFont.lfFaceName = record->name;
        font->SetLogFont(logFont);
        font->Install();
        after->Embed(font);
        changed = true;
    }
    // No command is issued when every font was skipped. chosen must not be used from here on,
    // since Rebuild clears the records it points to.
    if (changed) {
        CmdTransaction transaction(m_pDocument, LoadResString(linking ? IdsMakeLinked : IdsEmbed));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new FontMapChangeCmd(
            *m_pDocument, before.get(), after.get(), LoadResString(linking ? IdsMakeLinked : IdsEmbed))));
    }
    Rebuild();
    UpdateButtons();
}

void ResourceManPageFonts::OnExport()
{
    const std::vector<const UsedTypeface*> chosen = Selected();
    const VCFontMap* map = m_pDocument ? m_pDocument->GetFontMap() : nullptr;
    if (!map || GetRowCount() == 0)
        return;
    CString folder;
    if (!VUIBrowseForFolder::Browse(LoadResString(IdsExportFolder), 0, CString(), folder, this) || folder.IsEmpty())
        return;
    const QDir target(folder.ToQString());
    // Empty when the folder does not exist, in which case the loop skips every font.
    const QString root = QFileInfo(target.absolutePath()).canonicalFilePath();
    for (const UsedTypeface* record : chosen) {
        VCEmbeddedFont* font = map->GetEmbeddedFont(record->name);
        // A font is written only if it is embedded, installed, present in the map and permits
        // extraction; the others are passed over without a message.
        if (!record->embedded || !VCFontMap::IsInstalled(record->name) || !font || !font->PermitsExtraction())
            continue;
        // The document's face name is one name in the chosen folder, never
        // a way out of it.
        const CString name = VCFileName::MakeSafeComponent(record->GetStyleText());
        if (name.IsEmpty() || root.isEmpty())
            continue;
        const QString path = target.absoluteFilePath(name.ToQString() + u".ttf"_qs);
        // Compares resolved folders, links included, so a path whose parent is not the chosen
        // folder is skipped.
        if (QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() != root)
            continue;
        font->Save(CString(path));
    }
}

void ResourceManPageFonts::OnSubstitutions()
{
    if (!m_pDocument)
        return;
    Kernel::CPtr<VCFontMap> before(CopyMap(*m_pDocument));
    // The dialog edits this copy, so leaving it with anything but OK drops the edits and the
    // document keeps its map.
    Kernel::CPtr<VCFontMap> copy(CopyMap(*m_pDocument));
    FontMapperDlg dialog(this, *copy);
    const std::vector<const UsedTypeface*> chosen = Selected();
    if (!chosen.empty())
        dialog.SelectFont(chosen.front()->GetStyleText());
    if (dialog.DoModal() != IDOK)
        return;
    {
        // The inner block ends the transaction before the list is refilled.
        CmdTransaction transaction(m_pDocument, LoadResString(IdsModifyFonts));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new FontMapChangeCmd(*m_pDocument, before.get(), copy.get(), LoadResString(IdsModifyFonts))));
    }
    // The typefaces in use are taken as unchanged, so m_Document is not gathered again; refilling
    // the list reads the substitutions anew from the document's map.
    OnPageChanged();
}

void ResourceManPageFonts::OnDocumentUpdate(CView*, LONG hint, CObject*)
{
    if (!m_pList || m_bUpdatingPreview)
        return;
    switch (hint) {
    case 11:
    case 12:
        // FillPageCombo goes back to the first entry, so these two hints also drop the chosen
        // page, while the group below keeps it. The combo must be filled before Rebuild, which
        // reads the page from it.
        FillPageCombo(m_pDocument);
        Rebuild();
        break;
    case 4:
    case 7:
    case 15:
    case 16:
    case 21:
        Rebuild();
        break;
    default:
        break;
    }
}

void ResourceManPageFonts::OnFontsUpdated()
{
    // The "?" marks depend on which fonts are installed, so the rows are made again. Without a
    // document there is nothing to gather.
    if (m_pList && m_pDocument)
        Rebuild();
}
