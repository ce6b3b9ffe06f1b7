/*
 * Shows the resources a document uses as rows of a tree with selectable columns, and keeps rows,
 * preview, info links and buttons in step with the document. The visitor walks the document and
 * owns the ResourceLink records; Recollect repeats that walk, Refresh filters and redraws what was
 * collected, DescribeResource turns a link into texts and sort keys, and ShowRowsInOrder builds
 * the items. An item holds only a raw pointer to its link, so rows must be gone before links are
 * cleared or removed. Selections survive a rebuild as document objects, not as rows or links.
 * m_bFilling silences the selection and header-resize handlers; m_bBusy silences the preview and
 * document updates.
 */
#include "dialogs/resources/ResourceManPageMain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "dialogs/WebTreeComboEx.h"
#include "dialogs/resources/CFieldChooser.h"
#include "dialogs/resources/ResourceColumnType.h"
#include "document/DornelDoc.h"
#include "document/text/StoryNavigator.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/PropertyFunctions.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/PictureObject.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/ResourceTrimmer.h"
#include "model/visitors/ResourceVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/ui/CView.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/glyphs/CGlyphPlaceHolder.h"
#include "platform/ui/HyperlinkButton.h"
#include "platform/ui/services/DialogService.h"

namespace {

// String-table ids for LoadResString. Several name format strings, so the arguments passed with
// them must agree with the table text: IdsDpi gets one integer, IdsDpiPair gets two.
constexpr UINT IdsResourcesPage = 5090;
constexpr UINT IdsNone = 3973;
constexpr UINT IdsMasterPage = 3579;
constexpr UINT IdsPixels = 2676;
constexpr UINT IdsDpi = 2674;
constexpr UINT IdsDpiPair = 2675;
constexpr UINT IdsMetafile = 5086;
constexpr UINT IdsEnhMetafile = 5064;
constexpr UINT IdsAnimatedGif = 5057;
constexpr UINT IdsEps = 5065;
constexpr UINT IdsSound = 5093;
constexpr UINT IdsVideo = 5100;
constexpr UINT IdsJava = 5082;
constexpr UINT IdsFileOfKind = 5071;
constexpr UINT IdsKilobytes = 5092;
constexpr UINT IdsEmbedded = 5062;
constexpr UINT IdsLinked = 5084;
constexpr UINT IdsOK = 5097;
constexpr UINT IdsMissing = 5098;
constexpr UINT IdsModifiedExternally = 3823;
constexpr UINT IdsMissingSinceLoaded = 5096;
constexpr UINT IdsOriginalExists = 5095;
constexpr UINT IdsUsedIn = 5056;
constexpr UINT IdsResources = 5089;
constexpr UINT IdsNothingToShow = 5087;
constexpr UINT IdsMore = 3827;

// The kinds told apart by name, found once: the classes live in libraries
// above this one, and every row asks.
enum class Kind { Bitmap, Metafile, EnhMetafile, AnimatedGif, Eps, Sound, Video, Java, Count };

const CRuntimeClass* ClassOf(Kind kind)
{
    // The lambda runs once, at the first call, and its result is kept for the life of the process.
    // A class that is not registered by then stays null, and the tests below answer false for it
    // from then on.
    static const std::array<const CRuntimeClass*, size_t(Kind::Count)> classes = [] {
        // Position is the link between a name and its Kind: the names must stand in the order of
        // the enumerators, one for each value before Count. Swapping two entries would label
        // resources with the wrong type without any error.
        const char* names[] = {"BitmapResource", "MetafileResource", "EnhMetafileResource", "AnimatedGIFResource",
                               "EPSResource",    "SoundObject",      "VideoObject",         "JavaAppletObject"};
        std::array<const CRuntimeClass*, size_t(Kind::Count)> found{};
        for (size_t i = 0; i < found.size(); ++i)
            found[i] = CRuntimeClass::FromName(names[i]);
        return found;
    }();
    return classes[size_t(kind)];
}

// Accepts the named class and classes derived from it. A null object or an unregistered class
// gives false, so DescribeResource simply goes on to its next test.
bool IsKindNamed(const CObject* object, Kind kind)
{
    const CRuntimeClass* cls = ClassOf(kind);
    return object && cls && object->IsKindOf(cls);
}

// Compares the runtime class itself, so an object of a derived class does not match.
// DescribeResource relies on this to keep a subclass of the bitmap resource out of the bitmap
// branch.
bool IsExactly(const CObject* object, Kind kind)
{
    const CRuntimeClass* cls = ClassOf(kind);
    return object && cls && object->GetRuntimeClass() == cls;
}

int RoundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

CString PixelsText(int pixels)
{
    CString text;
    text.Format(LoadResString(IdsPixels), pixels);
    return text;
}

// Equal resolutions collapse to a single number: 300 and 300 use the one-value text, 300 and 150
// the two-value one.
CString ResolutionText(int x, int y)
{
    CString text;
    if (x == y)
        text.Format(LoadResString(IdsDpi), x);
    else
        text.Format(LoadResString(IdsDpiPair), x, y);
    return text;
}

// The date in the user's short form, a space, the time likewise.
CString FormatFileTime(qint64 time)
{
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(time);
    if (!when.isValid())
        return CString();
    const QLocale locale;
    const QString date = locale.toString(when.date(), QLocale::ShortFormat);
    const QString clock = locale.toString(when.time(), QLocale::ShortFormat);
    // With one half empty the two are joined without the space, so the cell has no stray blank at
    // either end.
    if (date.isEmpty() || clock.isEmpty())
        return CString(date + clock);
    return CString(date + u' ' + clock);
}

// The file's creation, last access and last write; false when it is not there.
bool GetFileTimes(const CString& path, qint64& created, qint64& accessed, qint64& written)
{
    // When the path is empty or no file is there, the three outputs are left untouched; the caller
    // has to set them itself, as DescribeResource does in its else branch.
    const QFileInfo file(path.ToQString());
    if (path.IsEmpty() || !file.exists())
        return false;
    // A time that Qt reports as invalid, such as the creation time on a file system that does not
    // record one, is returned as 0.
    const auto ms = [](const QDateTime& time) { return time.isValid() ? time.toMSecsSinceEpoch() : 0; };
    created = ms(file.birthTime());
    accessed = ms(file.lastRead());
    written = ms(file.lastModified());
    return true;
}

// Reads back the pointer that ShowRowsInOrder stored under Qt::UserRole in column 0. It went in as
// a void*, so the type asked for here must stay void* and the cast must stay ResourceLink*; Qt
// would return null for a mismatched pointer type.
ResourceLink* LinkOfItem(const QTreeWidgetItem* item)
{
    return item ? static_cast<ResourceLink*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

} // namespace

ResourceManPageMain::ResourceManPageMain(DornelDoc* document, CView* view)
    : ResourceManPage(IDD, IdsResourcesPage, document, view),
      m_Columns(ResourceColumn::DefaultList()), m_pVisitor(std::make_unique<ResourceVisitor>(true, false))
{
}

// Defaulted here, where ResourceVisitor is a complete type, because the unique_ptr that owns the
// visitor needs that to delete it.
ResourceManPageMain::~ResourceManPageMain() = default;

// Builds the controls, connects them and only then fills them through SetDocument. A document
// handed over earlier is kept by the base class and picked up at the end, since SetDocument stops
// early while m_pList is null.
BOOL ResourceManPageMain::OnInitDialog()
{
    auto* layout = new QGridLayout(this);
    QHBoxLayout* top = MakePageRow(QStringLiteral("Include &Master Page objects"));
    m_pListOnce = new QCheckBox(QStringLiteral("Li&st each resource once"), this);
    m_pListOnce->setObjectName(QString::number(IDC_LIST_ONCE));
    top->addWidget(m_pListOnce);
    layout->addLayout(top, 0, 0, 1, 3);
    m_pDescription = new QLabel(this);
    m_pDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_pDescription->setWordWrap(true);
    layout->addWidget(m_pDescription, 1, 0, 1, 3);

    m_pList = MakeList(true);
    // Qt's own sorting stays off because the order comes from ShowRowsInOrder, which compares
    // numeric keys as well as texts. The header must then be made clickable explicitly, or
    // sectionClicked would not be emitted.
    m_pList->setSortingEnabled(false);
    m_pList->header()->setSectionsClickable(true);
    m_pList->header()->setStretchLastSection(false);
    m_pList->header()->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_pList, 2, 0, 1, 3);
    layout->setRowStretch(2, 1);

    auto* bottom = new QGridLayout;
    m_pPreview = new QLabel(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    // UpdatePreview scales images to this size, and the cached copies keep it, so the label must
    // not change size while the page lives.
    m_pPreview->setFixedSize(96, 96);
    m_pPreview->setAlignment(Qt::AlignCenter);
    m_pPreview->setFrameShape(QFrame::StyledPanel);
    bottom->addWidget(m_pPreview, 0, 0, 4, 1);
    // The order here fixes the indices of m_pLinks: UpdateInfoLinks writes path, format, colour
    // and size into 0 to 3, and the connections below use the same numbers.
    const std::pair<UINT, const char16_t*> links[4] = {{IDC_PATH_LINK, u"&Path: "},
                                                       {IDC_FORMAT_LINK, u"&Format:"},
                                                       {IDC_COLOR_LINK, u"C&olor:"},
                                                       {IDC_SIZE_LINK, u"Si&ze:"}};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf16(links[i].second), this);
        bottom->addWidget(label, i, 1);
        m_pLinks[i] = new HyperlinkButton(this);
        m_pLinks[i]->setObjectName(QString::number(links[i].first));
        label->setBuddy(m_pLinks[i]);
        bottom->addWidget(m_pLinks[i], i, 2);
    }
    bottom->setColumnStretch(2, 1);
    layout->addLayout(bottom, 3, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    // The order here fixes the indices of m_pButtons. The connections below and UpdateButtons
    // address the buttons by number, so an entry inserted in the middle shifts the commands of
    // those after it.
    const std::pair<UINT, const char16_t*> commands[7] = {
        {IDC_LOCATE, u"&Locate"}, {IDC_MAKE_LINKED, u"Make Lin&ked"}, {IDC_EMBED, u"&Embed"},
        {IDC_UPDATE, u"&Update"}, {IDC_RELINK, u"&Relink"},           {IDC_EXPORT, u"E&xport"},
        {IDC_REPLACE, u"Repl&ace"}};
    for (int i = 0; i < 7; ++i) {
        m_pButtons[i] = new QPushButton(QString::fromUtf16(commands[i].second), this);
        m_pButtons[i]->setObjectName(QString::number(commands[i].first));
        // Inside a QDialog push buttons are auto-default, and pressing Enter could then trigger
        // one of these commands.
        m_pButtons[i]->setAutoDefault(false);
        buttons->addWidget(m_pButtons[i]);
    }
    layout->addLayout(buttons, 3, 2);

    connect(m_pButtons[0], &QPushButton::clicked, this, [this] { OnLocate(); });
    connect(m_pButtons[1], &QPushButton::clicked, this, [this] { OnMakeLinked(); });
    connect(m_pButtons[2], &QPushButton::clicked, this, [this] { OnEmbed(); });
    connect(m_pButtons[3], &QPushButton::clicked, this, [this] { OnUpdate(); });
    connect(m_pButtons[4], &QPushButton::clicked, this, [this] { OnRelink(); });
    connect(m_pButtons[5], &QPushButton::clicked, this, [this] { OnExport(); });
    connect(m_pButtons[6], &QPushButton::clicked, this, [this] { OnReplace(); });
    connect(m_pLinks[0], &QPushButton::clicked, this, [this] { OnPathLink(); });
    connect(m_pLinks[1], &QPushButton::clicked, this, [this] { OnConvertLink(); });
    connect(m_pLinks[2], &QPushButton::clicked, this, [this] { OnConvertLink(); });
    connect(m_pLinks[3], &QPushButton::clicked, this, [this] { OnSizeLink(); });
    // Filling the list changes the selection many times over; those changes are skipped, and the
    // code that fills calls the three updates itself when the rows are complete.
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_bFilling)
            return;
        UpdateButtons();
        UpdateInfoLinks();
        UpdatePreview();
    });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] {
        UpdateButtons();
        UpdateInfoLinks();
        UpdatePreview();
        OnLocate();
    });
    connect(m_pList->header(), &QHeaderView::sectionClicked, this, [this](int cell) { OnColumnClick(cell); });
    // Widths set by the code while it fills the list must not be stored as if the user had dragged
    // a header edge.
    connect(m_pList->header(), &QHeaderView::sectionResized, this, [this] {
        if (!m_bFilling)
            OnHeaderWidthsChanged();
    });
    connect(m_pList->header(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        for (const MenuEntry& entry : BuildHeaderMenu()) {
            // BuildHeaderMenu marks a separator with command 0. The entry for more columns opens a
            // dialog and has no state, so it alone is not checkable.
            if (!entry.command) {
                menu.addSeparator();
                continue;
            }
            QAction* action = menu.addAction(entry.text.ToQString());
            action->setCheckable(entry.command != ID_MORE_COLUMNS);
            action->setChecked(entry.checked);
            action->setEnabled(entry.enabled);
            action->setData(int(entry.command));
        }
        // exec returns null when the menu is dismissed without a choice, and then nothing changes.
        if (QAction* chosen = menu.exec(m_pList->header()->mapToGlobal(at))) {
            const UINT command = UINT(chosen->data().toInt());
            if (command == ID_MORE_COLUMNS)
                OnMoreColumns();
            else
                OnColumnCommand(command);
        }
    });
    // activated is emitted only for a choice made by the user, so refilling the combo from
    // FillPages does not come back through OnPageChanged.
    connect(m_pPageCombo, qOverload<int>(&QComboBox::activated), this, [this] { OnPageChanged(); });
    connect(m_pIncludeMaster, &QCheckBox::toggled, this, [this] { Refresh(true); });
    connect(m_pListOnce, &QCheckBox::toggled, this, [this] { Refresh(true); });

    ApplyDefaultWidths();
    SetDocument(m_pDocument, m_pView);
    return TRUE;
}

void ResourceManPageMain::ApplyDefaultWidths()
{
    // Before the page is first laid out the list has no real size yet.
    const int width = m_pList ? std::max(m_pList->viewport()->width(), m_pList->sizeHint().width()) : 400;
    // Worked through for a list 300 wide: 200 / 4 = 50, v = 200, and a column gets 200 * 30 / 100
    // = 60. At 400 the quotient 75 is capped to 73, v is 292 and a column gets 87, which is also
    // the largest default. The name column takes a fixed 100.
    const int k = std::min((width - 100) / 4, 73);
    const int v = 4 * k;
    // Only a width of 0 counts as unset; widths loaded from the settings or dragged by the user
    // are kept.
    for (ResourceColumn& column : m_Columns)
        if (column.width == 0)
            column.width = column.type == RCT_Name ? 100 : v * 30 / 100;
}

// Binds the page to another document, or to none, and starts over: trim, fill the page list,
// collect the links, then choose the row of the object selected in the view. The base class is
// bound even before the controls exist, so that OnInitDialog finds the document.
void ResourceManPageMain::SetDocument(DornelDoc* document, CView* view)
{
    Bind(document, view, m_pList != nullptr);
    if (!m_pList)
        return;
    if (!document) {
        m_pVisitor->ClearLinks();
        m_pPageCombo->clear();
        m_pList->clear();
        m_pPreview->clear();
        UpdateButtons();
        UpdateInfoLinks();
        return;
    }
    {
        // Runs before Recollect, so the links are gathered from the document as the trimmer leaves
        // it. The block ends the trimmer's life before that second walk starts.
        ResourceTrimmer trimmer;
        trimmer.VisitDocument(document);
    }
    FillPages();
    Recollect();

    // The view's single object (or the picture inline at its caret) gets
    // its row chosen.
    DrawObject* shown = nullptr;
    // A null view, or one that is not an IDornelView, leaves shown null, and the selection
    // restored by Recollect stays as it is.
    if (auto* dornelView = dynamic_cast<IDornelView*>(view)) {
        if (Selection* selection = dornelView->GetSelection())
            shown = selection->GetSingleObject();
    }
    if (shown) {
        if (const int row = FindRowOfObject(shown); row >= 0) {
            m_pList->clearSelection();
            m_pList->topLevelItem(row)->setSelected(true);
            m_pList->scrollToItem(m_pList->topLevelItem(row));
        }
    }
    UpdateInfoLinks();
    UpdateButtons();
    UpdatePreview();
}

// Goes back to all pages, because a page number or master chosen before may not exist in the new
// page list.
void ResourceManPageMain::FillPages()
{
    m_nPage = kAllPages;
    m_bMaster = false;
    FillPageCombo(m_pDocument);
}

// Walks the document again and replaces all links. Needed when objects have come or gone; a change
// of filter or columns needs only Refresh, which works on the links already collected.
void ResourceManPageMain::Recollect()
{
    // The rows point at the links about to go: their objects are noted
    // first and the rows emptied before the walk.
    const Selection kept = CollectSelectedObjects();
    if (m_pList) {
        // Clearing a list with selected rows fires the selection handler. Its button and link
        // updates still find live links here, while m_bBusy holds back the preview and any
        // document update arriving meanwhile.
        m_bBusy = true;
        m_pList->clear();
        m_bBusy = false;
    }
    m_pVisitor->ClearLinks();
    if (m_pDocument)
        m_pVisitor->VisitDocument(m_pDocument);
    Refresh(false);
    SelectObjects(kept);
}

void ResourceManPageMain::OnPageChanged()
{
    m_bMaster = false;
    m_nPage = m_pPageCombo->GetSelectedPage(&m_bMaster);
    // An HTML page or a link of the site tree shows nothing.
    if (m_nPage < kAllPages)
        m_nPage = -4;
    Refresh(false);
}

// Notes document objects rather than links, since Recollect destroys the links but not the
// objects. A selected row whose link has no object cannot be restored afterwards.
Selection ResourceManPageMain::CollectSelectedObjects() const
{
    Selection selection(m_pDocument);
    for (ResourceLink* link : GetSelectedLinks())
        if (link->Object)
            selection.AddObject(link->Object);
    return selection;
}

// Redraws columns and rows from the links at hand. With keepSelection the selected objects are
// read first, because RebuildColumns deletes the rows; those that fail the new filter do not come
// back selected.
void ResourceManPageMain::Refresh(bool keepSelection)
{
    if (!m_pList)
        return;
    Selection kept = keepSelection ? CollectSelectedObjects() : Selection(m_pDocument);
    // Both boxes are copied into members before the rebuild, since the page filter, RebuildRows
    // and SelectObjects read the members and not the controls.
    m_bIncludeMaster = m_pIncludeMaster->isChecked();
    m_bListOnce = m_pListOnce->isChecked();
    // The rows come sorted by the current order.
    RebuildColumns();
    if (keepSelection)
        SelectObjects(kept);
    UpdateButtons();
    UpdateInfoLinks();
}

// Empties the list, lays out the header for the shown columns, then has RebuildRows fill it again.
// Cells are numbered by shown columns only, here and wherever cell texts or widths are set, so
// hidden columns take up no number.
void ResourceManPageMain::RebuildColumns()
{
    m_bFilling = true;
    m_bBusy = true;
    m_pList->clear();
    m_bBusy = false;
    QStringList headers;
    for (const ResourceColumn& column : m_Columns)
        if (column.shown)
            headers << GetResourceColumnHeader(column.type).ToQString();
    m_pList->setColumnCount(int(headers.size()));
    m_pList->setHeaderLabels(headers);
    for (int i = 0; i < m_pList->columnCount(); ++i)
        m_pList->headerItem()->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
    int cell = 0;
    for (const ResourceColumn& column : m_Columns)
        if (column.shown) {
            if (column.width > 0)
                m_pList->setColumnWidth(cell, column.width);
            ++cell;
        }
    m_bFilling = false;
    RebuildRows();
    if (m_pDescription) {
        CString text;
        if (m_pList->topLevelItemCount() > 0)
            text.Format(LoadResStringWithPlaceholders(IdsUsedIn), LoadResString(IdsResources));
        else
            text.Format(LoadResStringWithPlaceholders(IdsNothingToShow), LoadResString(IdsResources));
        m_pDescription->setText(text.ToQString());
    }
}

// Chooses the links to show and passes them on for sorting. The pointers stay owned by the
// visitor.
void ResourceManPageMain::RebuildRows()
{
    std::vector<ResourceLink*> kept;
    std::vector<const VorelGDI::DocResource*> listed;
    for (const auto& owned : m_pVisitor->GetLinks()) {
        ResourceLink* link = owned.get();
        if (!link)
            continue;
        // In this mode the first link that passes the page filter stands for its resource. Entries
        // join listed only after that filter, so a use on another page does not keep the resource
        // off the chosen one. Two resources are the same only if their pointers are equal.
        if (m_bListOnce && std::find(listed.begin(), listed.end(), link->Resource) != listed.end())
            continue;
        if (!PassesPageFilter(*link))
            continue;
        kept.push_back(link);
        listed.push_back(link->Resource);
    }
    ShowRowsInOrder(std::move(kept));
    // Sizing to contents fires sectionResized for the columns it changes; the flag keeps those
    // automatic widths out of m_Columns.
    m_bFilling = true;
    for (int i = 0; i < m_pList->columnCount(); ++i)
        m_pList->resizeColumnToContents(i);
    m_bFilling = false;
    UpdatePreview();
}

// Replaces all items by new ones in the order of m_nSortOrder: its magnitude is the column type, a
// negative sign means descending. The selection is lost, so callers that want to keep it save and
// restore it around this call.
void ResourceManPageMain::ShowRowsInOrder(std::vector<ResourceLink*> links)
{
    // Each row is described once; the order is the one a fresh description
    // of both rows at every comparison gives.
    std::vector<std::pair<ResourceRowInfo, ResourceLink*>> rows;
    rows.reserve(links.size());
    for (ResourceLink* link : links)
        rows.emplace_back(DescribeResource(*link), link);
    const int key = std::abs(m_nSortOrder);
    const bool descending = m_nSortOrder < 0;
    // The sort is stable and the comparison strict in both directions, so rows with equal keys
    // keep the order they were passed in, even when the direction is reversed.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const int result = ResourceRowInfo::Compare(a.first, b.first, key);
        return descending ? result > 0 : result < 0;
    });
    m_bFilling = true;
    m_bBusy = true;
    m_pList->clear();
    m_bBusy = false;
    QList<QTreeWidgetItem*> items;
    for (const auto& [info, link] : rows) {
        auto* item = new QTreeWidgetItem;
        item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(link));
        int cell = 0;
        for (const ResourceColumn& column : m_Columns)
            if (column.shown)
                item->setText(cell++, info.GetText(column.type).ToQString());
        items << item;
    }
    m_pList->addTopLevelItems(items);
    m_bFilling = false;
}

// Rewrites the texts of one row in place. The row keeps its position even if its sort key has
// changed, and the page filter is not applied again.
void ResourceManPageMain::FillRow(int row)
{
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    const ResourceLink* link = LinkOfItem(item);
    if (!link)
        return;
    const ResourceRowInfo info = DescribeResource(*link);
    int cell = 0;
    for (const ResourceColumn& column : m_Columns)
        if (column.shown)
            item->setText(cell++, info.GetText(column.type).ToQString());
}

// Gives the page value under which a link counts for the current choice; PassesPageFilter compares
// it with m_nPage. The result depends on m_nPage, m_bMaster and m_bIncludeMaster, so it must not
// be stored across a page change. -3 is the answer for links that belong nowhere.
int ResourceManPageMain::PageValueOf(const ResourceLink& link) const
{
    DrawObject* object = link.Object;
    // An object standing inline in text is located through the frame that holds the text, when the
    // glyph can name one.
    if (auto* glyph = dynamic_cast<GlyphObject*>(link.PlaceHolder))
        if (TextObject* frame = glyph->GetFrameObject())
            object = frame;
    if (!object || !m_pDocument)
        return -3;
    auto* spread = dynamic_cast<Spread*>(object->GetSpread());
    if (spread && spread->IsMasterSpread()) {
        if (m_nPage == kPasteboard)
            return -3;
        if (m_bMaster)
            return m_pDocument->GetMasterIndex(spread);
        // An object on a master counts for an ordinary page if a visible layer of that page
        // applies the master. The layer is asked by position within the spread: for page index 5
        // in a spread starting at 4 the position is 1. Returning m_nPage itself makes the filter
        // match.
        if (m_nPage >= 0 && m_bIncludeMaster) {
            Spread* pageSpread = m_pDocument->GetSpreadOfPage(m_nPage);
            DocModel* model = m_pDocument->GetDocModel();
            const int position = pageSpread && model ? m_nPage - model->GetFirstPageIndex(pageSpread) : 0;
            for (Layer* layer = pageSpread ? pageSpread->GetNextLayer() : nullptr; layer;
                 layer = pageSpread->GetNextLayer(layer))
                if (layer->GetInfo() && layer->GetInfo()->m_Visible &&
                    layer->GetMasterSpread(unsigned(std::max(0, position))) == spread)
                    return m_nPage;
        }
        return -3;
    }
    // Masters and pages are both counted by index, so with master 2 chosen an object on ordinary
    // page 2 would match by accident. While a master is chosen, objects on ordinary spreads
    // therefore get kPasteboard instead of their index.
    if (spread == m_pDocument->GetSpecialSpread(0) || m_bMaster)
        return kPasteboard;
    return m_pDocument->GetPageIndexOfObject(object, nullptr);
}

bool ResourceManPageMain::PassesPageFilter(const ResourceLink& link) const
{
    // Decided before PageValueOf is asked, so that links for which it would answer -3, such as
    // those without an object, still appear when all pages are shown.
    if (m_nPage == kAllPages)
        return true;
    return PageValueOf(link) == m_nPage;
}

// Including master objects makes sense only for an ordinary page, that is an index of 0 or more
// without m_bMaster, and only if one of its layers has a master. UpdateButtons enables the check
// box accordingly.
bool ResourceManPageMain::MasterCheckApplies() const
{
    if (!m_pDocument || m_nPage < 0 || m_bMaster)
        return false;
    Spread* spread = m_pDocument->GetSpreadOfPage(m_nPage);
    for (Layer* layer = spread ? spread->GetNextLayer() : nullptr; layer; layer = spread->GetNextLayer(layer))
        if (layer->GetMasterSpread(0))
            return true;
    return false;
}

// Builds the texts and the numeric sort keys of one row from the current state of the link. It
// looks at the file on disk each time, so it costs more than a plain getter. Without a resource it
// returns the empty record.
ResourceRowInfo ResourceManPageMain::DescribeResource(const ResourceLink& link) const
{
    ResourceRowInfo info;
    VorelGDI::DocResource* resource = link.Resource;
    if (!resource)
        return info;
    const CString fileName = resource->GetFileName();
    info.Name = VCFileName::GetFileTitle(fileName);

    DrawObject* object = link.Object;
    if (m_pDocument && object) {
        // An object without a parent is no longer placed in the document and gets -1 as its page
        // key, below the index of any real page.
        if (!object->GetParentDrawObject()) {
            info.Page = LoadResString(IdsNone);
            info.nPage = -1;
        } else {
            bool master = false;
            const int index = m_pDocument->GetPageIndexOfObject(object, &master);
            if (master) {
                // Masters are lettered: index 0 passes the code of A, index 2 that of C. Their key
                // gets 10000 added, so master C has 10002 and stays clear of page indices below
                // 10000. An ordinary index 4 shows as 5 and keeps 4 as its key.
                info.Page.Format(LoadResString(IdsMasterPage), int(u'A' + index));
                info.nPage = index + 10000;
            } else {
                info.Page.Format(u"%d", index + 1);
                info.nPage = index;
            }
        }
    }
    info.Format = resource->DescribeExtended();
    info.Path = VCFileName::GetFolder(fileName);
    info.Color = resource->DescribeColour();
    if (GetFileTimes(fileName, info.nCreated, info.nAccessed, info.nModified)) {
        info.Created = FormatFileTime(info.nCreated);
        info.Accessed = FormatFileTime(info.nAccessed);
        info.Modified = FormatFileTime(info.nModified);
    } else {
        info.nCreated = info.nAccessed = info.nModified = 0;
    }

    // The tests run from top to bottom and the first match wins. The first five look at the
    // resource, the next three at the object, and whatever is left is named by its file extension.
    if (IsExactly(resource, Kind::Bitmap)) {
        info.Type = resource->DescribeType();
        Kernel::CPtr<VorelGDI::CBitmap> bitmap =
            static_cast<VorelGDI::BitmapResource*>(resource)->GetBitmap(true);
        if (bitmap) {
            info.nNativeWidth = bitmap->GetWidth();
            info.nNativeHeight = bitmap->GetHeight();
            // Only a CLtBitmap reports a resolution; for other bitmaps the native resolution
            // fields keep the values they had.
            if (auto* lt = dynamic_cast<const VorelGDI::CLtBitmap*>(bitmap.get())) {
                info.nNativeXRes = lt->GetXResolution();
                info.nNativeYRes = lt->GetYResolution();
            }
            info.NativeWidth = PixelsText(info.nNativeWidth);
            info.NativeHeight = PixelsText(info.nNativeHeight);
            info.NativeRes = ResolutionText(info.nNativeXRes, info.nNativeYRes);
            if (dynamic_cast<PictureObject*>(object)) {
                const CSize natural = object->GetDefaultSize();
                const CSize size = object->GetSize();
                const VCRect box = object->GetPathBBox();
                constexpr double kUnitsPerPixel = 750.0;
                // Takes the size from the bounding box of the placed object: a width of 72375
                // units is 96.5 pixels and is rounded to 97.
                info.nPlacedWidth = RoundHalfUp(box.Width() / kUnitsPerPixel);
                info.nPlacedHeight = RoundHalfUp(box.Height() / kUnitsPerPixel);
                const int quotientX = size.cx ? natural.cx / size.cx : 0;
                const int quotientY = size.cy ? natural.cy / size.cy : 0;
                const double scaleX = quotientX ? object->GetScale().GetX() / quotientX : 0;
                const double scaleY = quotientY ? object->GetScale().GetY() / quotientY : 0;
                // The zero tests keep the divisions defined, and 0 stands for a resolution that
                // cannot be worked out. Otherwise a smaller scale means denser pixels: 300 native
                // at a scale of 0.5 gives 600.
                info.nPlacedXRes = scaleX ? RoundHalfUp(info.nNativeXRes / scaleX) : 0;
                info.nPlacedYRes = scaleY ? RoundHalfUp(info.nNativeYRes / scaleY) : 0;
                info.PlacedWidth = PixelsText(info.nPlacedWidth);
                info.PlacedHeight = PixelsText(info.nPlacedHeight);
                info.PlacedRes = ResolutionText(info.nPlacedXRes, info.nPlacedYRes);
            }
        }
    } else if (IsExactly(resource, Kind::Metafile)) {
        info.Type = LoadResString(IdsMetafile);
    } else if (IsExactly(resource, Kind::EnhMetafile)) {
        info.Type = LoadResString(IdsEnhMetafile);
    } else if (IsExactly(resource, Kind::AnimatedGif)) {
        info.Type = LoadResString(IdsAnimatedGif);
    } else if (IsExactly(resource, Kind::Eps)) {
        info.Type = LoadResString(IdsEps);
    } else if (IsKindNamed(object, Kind::Sound)) {
        info.Type = LoadResString(IdsSound);
    } else if (IsKindNamed(object, Kind::Video)) {
        info.Type = LoadResString(IdsVideo);
    } else if (IsKindNamed(object, Kind::Java)) {
        info.Type = LoadResString(IdsJava);
    } else {
        CString extension = VCFileName::GetExtension(fileName);
        extension.MakeLower();
        info.Type.Format(LoadResString(IdsFileOfKind), extension);
    }

    info.nDataSize = resource->GetDataSize();
    // Rounded to the nearest whole kilobyte: 511 bytes show as 0, 512 as 1, 1536 as 2. Sorting can
    // still use the exact byte count in nDataSize.
    info.Size.Format(LoadResString(IdsKilobytes), RoundHalfUp(double(info.nDataSize) / 1024.0));
    info.nInstances = link.UseCount;
    info.Instances.Format(u"%d", link.UseCount);

    if (resource->IsEmbedded()) {
        info.Placement = LoadResString(IdsEmbedded);
        if (info.nDataSize > 0) {
            info.Status = LoadResString(IdsOK);
        } else {
            info.Status = LoadResString(IdsMissing);
            // A size of zero would look like a fact about the resource, so the cell stays blank
            // when the embedded data is absent.
            info.Size.Empty();
        }
    } else if (!fileName.IsEmpty()) {
        info.Placement = LoadResString(IdsLinked);
        if (VCFileName::Exists(fileName)) {
            qint64 stamp = 0;
            VCFileName::GetModificationTime(fileName, stamp);
            // Any difference from the remembered time stamp counts as a change, so a file replaced
            // by an older one is reported too.
            info.Status = LoadResString(stamp != resource->GetTimeStamp() ? IdsModifiedExternally : IdsOK);
        } else {
            info.Status = LoadResString(IdsMissingSinceLoaded);
        }
    } else {
        info.Status = LoadResString(VCFileName::Exists(fileName) ? IdsOriginalExists : IdsMissing);
        info.Size.Empty();
    }
    return info;
}

// Sorts the rows on show without collecting or filtering again. Asking for the current type flips
// the direction: from -1, type 1 gives 1, and once more gives -1. Type 0 keeps the order and only
// sorts afresh.
void ResourceManPageMain::SortBy(int type)
{
    if (type != 0)
        m_nSortOrder = m_nSortOrder == type ? -type : type;
    if (!m_pList)
        return;
    // The links are read from the rows first, because ShowRowsInOrder deletes the items that hold
    // them.
    std::vector<ResourceLink*> links;
    for (int row = 0; row < GetRowCount(); ++row)
        if (ResourceLink* link = GetRowLink(row))
            links.push_back(link);
    ShowRowsInOrder(std::move(links));
}

// Leaves the list on screen alone. A Refresh has to follow, since row texts and header clicks are
// matched to cells by counting through m_Columns.
void ResourceManPageMain::SetColumns(std::vector<ResourceColumn> columns)
{
    m_Columns = std::move(columns);
}

void ResourceManPageMain::OnColumnClick(int cell)
{
    // Counts shown columns until the clicked cell is reached. With types 1 shown, 4 hidden and 6
    // shown, cell 1 yields type 6. A cell beyond the last one leaves type at 0, and SortBy then
    // keeps the order.
    int type = 0, shown = 0;
    for (const ResourceColumn& column : m_Columns)
        if (column.shown && shown++ == cell)
            type = column.type;
    const Selection kept = CollectSelectedObjects();
    SortBy(type);
    SelectObjects(kept);
}

void ResourceManPageMain::OnHeaderWidthsChanged()
{
    int cell = 0;
    for (ResourceColumn& column : m_Columns)
        if (column.shown)
            column.width = m_pList->columnWidth(cell++);
}

// Lists the current columns in their own order, then the remaining types unchecked, at most 20 in
// all, followed by a separator and the entry for more. A command is 1024 plus the column type. The
// name column is disabled, as it cannot be hidden.
std::vector<ResourceManPageMain::MenuEntry> ResourceManPageMain::BuildHeaderMenu() const
{
    std::vector<MenuEntry> menu;
    for (const ResourceColumn& column : m_Columns)
        if (menu.size() < 20)
            menu.push_back({UINT(1024 + column.type), GetResourceColumnHeader(column.type), column.shown,
                            column.type != RCT_Name});
    for (int type = RCT_Name; type <= RCT_Last && menu.size() < 20; ++type)
        if (std::none_of(m_Columns.begin(), m_Columns.end(),
                         [type](const ResourceColumn& column) { return column.type == type; }))
            menu.push_back({UINT(1024 + type), GetResourceColumnHeader(type), false, type != RCT_Name});
    menu.push_back({0, CString(), false, true});
    menu.push_back({ID_MORE_COLUMNS, LoadResString(IdsMore), false, true});
    return menu;
}

bool ResourceManPageMain::IsColumnCommandEnabled(UINT command) const
{
    return command != ID_FIRST_COLUMN;
}

void ResourceManPageMain::OnColumnCommand(UINT command)
{
    // The range test comes first because the subtraction below is only meaningful for column
    // commands; 1030, for instance, stands for type 6.
    if (command < ID_FIRST_COLUMN || command > ID_LAST_COLUMN || !IsColumnCommandEnabled(command))
        return;
    const int type = int(command) - 1024;
    auto found = std::find_if(m_Columns.begin(), m_Columns.end(),
                              [type](const ResourceColumn& column) { return column.type == type; });
    if (found != m_Columns.end()) {
        // Toggling sets the width to 100 either way, so a column shown again does not return with
        // its former width. A type not yet in the list is appended and becomes the last column.
        found->shown = !found->shown;
        found->width = 100;
    } else {
        m_Columns.push_back({type, true, 100});
    }
    Refresh(true);
}

// Offers the current columns in their order, then the types not among them, hidden and 100 wide.
// After OK the new list is read from the same entries vector; any other answer leaves m_Columns
// untouched.
void ResourceManPageMain::OnMoreColumns()
{
    std::vector<FieldChooserEntry> entries;
    for (const ResourceColumn& column : m_Columns) {
        // The name column gets false in the first two flags where the others get true, in line
        // with the header menu, where it cannot be switched off either.
        const bool fixed = column.type == RCT_Name;
        entries.push_back({!fixed, !fixed, true, GetResourceColumnHeader(column.type), column.type, column.shown,
                           column.width});
    }
    for (int type = RCT_Name; type <= RCT_Last; ++type)
        if (std::none_of(m_Columns.begin(), m_Columns.end(),
                         [type](const ResourceColumn& column) { return column.type == type; }))
            entries.push_back({true, true, true, GetResourceColumnHeader(type), type, false, 100});
    CFieldChooser chooser(entries, this);
    if (chooser.DoModal() != IDOK)
        return;
    m_Columns.clear();
    for (const FieldChooserEntry& entry : entries)
        m_Columns.push_back({entry.type, entry.shown, entry.width});
    Refresh(true);
}

// May be called before or after the controls exist. It changes only the members, so a list already
// on screen needs a Refresh to show the result.
void ResourceManPageMain::LoadSettings(IClassProperty* node)
{
    if (!node)
        return;
    std::vector<ResourceColumn> columns;
    if (IClassProperty* fields = node->FindChild(u"FieldInfo")) {
        QVector<IClassProperty*> items;
        fields->GetChildren(u"_item", items);
        for (IClassProperty* item : items) {
            ResourceColumn column;
            ReadIntProperty(item, u"field", column.type, 1);
            ReadBoolProperty(item, u"shown", column.shown, true);
            ReadIntProperty(item, u"width", column.width, 0);
            columns.push_back(column);
        }
    }
    // Without stored fields the default columns are used, so the list does not end up with no
    // column at all. Widths of 0 are filled in below, or by OnInitDialog if there is no list yet.
    m_Columns = columns.empty() ? ResourceColumn::DefaultList() : columns;
    if (m_pList)
        ApplyDefaultWidths();
    ReadIntProperty(node, u"SortOrder", m_nSortOrder, -1);
}

// Hidden columns are written too, with their widths, and the order of the items is the order of
// the columns. The sign of SortOrder carries the direction, so it must be stored as it stands.
void ResourceManPageMain::SaveSettings(IClassProperty* node) const
{
    if (!node)
        return;
    IClassProperty* fields = node->AddChild(u"FieldInfo");
    for (const ResourceColumn& column : m_Columns) {
        IClassProperty* item = fields->AddChild(u"_item");
        WriteIntProperty(item, u"field", column.type);
        item->SetValue(u"shown", CVariant(column.shown));
        WriteIntProperty(item, u"width", column.width);
    }
    WriteIntProperty(node, u"SortOrder", m_nSortOrder);
}

// Makes the row selection match the given objects: rows not among them are deselected. The handler
// is silenced during the loop and the three updates run once at the end.
void ResourceManPageMain::SelectObjects(const Selection& selection)
{
    if (!m_pList)
        return;
    m_bFilling = true;
    for (int row = 0; row < GetRowCount(); ++row) {
        QTreeWidgetItem* item = m_pList->topLevelItem(row);
        const ResourceLink* link = LinkOfItem(item);
        bool chosen = false;
        // In this mode a row stands for every use of its resource, so comparing its single object
        // would miss the others. A row is chosen if any selected picture uses the same resource.
        if (link && m_bListOnce) {
            for (int i = 0; i < selection.GetCount() && !chosen; ++i)
                if (auto* picture = dynamic_cast<PictureObject*>(selection.GetAt(i)))
                    chosen = picture->GetResource() == link->Resource;
        } else if (link) {
            chosen = selection.IndexOf(link->Object) != -1;
        }
        item->setSelected(chosen);
        if (chosen)
            m_pList->scrollToItem(item);
    }
    m_bFilling = false;
    UpdateButtons();
    UpdateInfoLinks();
    UpdatePreview();
}

// Gives 0 before the list exists, which lets the loops over rows run without a null test of their
// own.
int ResourceManPageMain::GetRowCount() const
{
    return m_pList ? m_pList->topLevelItemCount() : 0;
}

ResourceLink* ResourceManPageMain::GetRowLink(int row) const
{
    return m_pList && row >= 0 && row < GetRowCount() ? LinkOfItem(m_pList->topLevelItem(row)) : nullptr;
}

CString ResourceManPageMain::GetCellText(int row, int cell) const
{
    return m_pList && row >= 0 && row < GetRowCount() ? CString(m_pList->topLevelItem(row)->text(cell))
                                                       : CString();
}

std::vector<ResourceLink*> ResourceManPageMain::GetSelectedLinks() const
{
    std::vector<ResourceLink*> links;
    for (int row = 0; row < GetRowCount(); ++row)
        if (m_pList->topLevelItem(row)->isSelected())
            if (ResourceLink* link = GetRowLink(row))
                links.push_back(link);
    return links;
}

// Needs the list to exist. Row numbers out of range are ignored. Unlike in SelectObjects the
// handler stays active, so preview and buttons follow as the selection changes.
void ResourceManPageMain::SelectRows(const std::vector<int>& rows)
{
    m_pList->clearSelection();
    for (int row : rows)
        if (row >= 0 && row < GetRowCount())
            m_pList->topLevelItem(row)->setSelected(true);
}

int ResourceManPageMain::FindRow(const ResourceLink* link) const
{
    for (int row = 0; row < GetRowCount(); ++row)
        if (GetRowLink(row) == link)
            return row;
    return -1;
}

// Returns the first matching row, or -1. An object can be in the document and still have no row,
// because the page filter or the once-only mode leaves it out.
int ResourceManPageMain::FindRowOfObject(const DrawObject* object) const
{
    for (int row = 0; row < GetRowCount(); ++row)
        if (const ResourceLink* link = GetRowLink(row); link && link->Object == object)
            return row;
    return -1;
}

void ResourceManPageMain::UpdateButtons()
{
    if (!m_pList)
        return;
    const std::vector<ResourceLink*> links = GetSelectedLinks();
    const bool any = !links.empty();
    // all_of is true for an empty range, so any is tested as well; otherwise these buttons would
    // be enabled with nothing selected.
    const auto all = [&](auto test) { return any && std::all_of(links.begin(), links.end(), test); };
    const bool allLinked = all([](ResourceLink* l) { return l->Resource && !l->Resource->IsEmbedded(); });
    const bool allEmbedded = all([](ResourceLink* l) { return l->Resource && l->Resource->IsEmbedded(); });
    const bool allHaveData = all([this](ResourceLink* l) { return DescribeResource(*l).nDataSize != 0; });
    // Locating needs one definite place, which a row standing for several uses of a resource
    // cannot give.
    m_pButtons[0]->setEnabled(links.size() == 1 && !m_bListOnce);
    m_pButtons[1]->setEnabled(allEmbedded);
    m_pButtons[2]->setEnabled(allLinked);
    m_pButtons[3]->setEnabled(allLinked);
    m_pButtons[4]->setEnabled(any);
    m_pButtons[5]->setEnabled(allHaveData);
    m_pButtons[6]->setEnabled(any);
    m_pIncludeMaster->setEnabled(MasterCheckApplies());
}

void ResourceManPageMain::UpdateInfoLinks()
{
    if (!m_pList)
        return;
    const std::vector<ResourceLink*> links = GetSelectedLinks();
    VorelGDI::DocResource* resource = links.size() == 1 ? links[0]->Resource : nullptr;
    // The last 140 characters are kept, so a long path loses its beginning and the file name stays
    // readable. With no row or several rows selected all four links are blank.
    m_pLinks[0]->setText(resource ? resource->GetFileName().ToQString().right(140) : QString());
    m_pLinks[1]->setText(resource ? resource->DescribeExtended().ToQString() : QString());
    m_pLinks[2]->setText(resource ? resource->DescribeColour().ToQString() : QString());
    m_pLinks[3]->setText(resource ? resource->DescribeSize().ToQString() : QString());
}

// Shows the first selected row, even when several are selected. The scaled image is kept per
// resource pointer, so moving back and forth between rows does not render it again.
void ResourceManPageMain::UpdatePreview()
{
    if (m_bBusy || !m_pPreview)
        return;
    const std::vector<ResourceLink*> links = GetSelectedLinks();
    VorelGDI::DocResource* resource = links.empty() ? nullptr : links[0]->Resource;
    if (!resource) {
        m_pPreview->clear();
        return;
    }
    auto found = m_Previews.find(resource);
    if (found == m_Previews.end()) {
        Kernel::CPtr<VorelGDI::CBitmap> preview = resource->GetPreview();
        const auto* bitmap = dynamic_cast<const VorelGDI::CLtBitmap*>(preview.get());
        // A failed preview is not remembered, so the resource is asked again the next time its row
        // is selected.
        if (!bitmap || bitmap->GetImage().isNull()) {
            m_pPreview->clear();
            return;
        }
        found = m_Previews.emplace(resource, bitmap->GetImage().scaled(m_pPreview->size(), Qt::KeepAspectRatio,
                                                                       Qt::SmoothTransformation))
                    .first;
    }
    m_pPreview->setPixmap(QPixmap::fromImage(found->second));
}

void ResourceManPageMain::RefillSelectedCells()
{
    for (int row = 0; row < GetRowCount(); ++row)
        if (m_pList->topLevelItem(row)->isSelected())
            FillRow(row);
    UpdateInfoLinks();
    UpdateButtons();
}

// Brings the list up to date with the least work the hint allows: reselect, drop or rewrite single
// rows, or collect everything anew. Updates arriving while m_bBusy is set are ignored, since the
// rows are being taken apart at that moment.
void ResourceManPageMain::OnDocumentUpdate(CView*, LONG hint, CObject* hintObject)
{
    if (!m_pList || m_bBusy)
        return;
    auto* objects = dynamic_cast<Selection*>(hintObject);
    switch (hint) {
    case 3:
        if (objects)
            SelectObjects(*objects);
        break;
    case 5:
        if (!objects)
            break;
        for (int i = 0; i < objects->GetCount(); ++i) {
            DrawObject* object = objects->GetAt(i);
            if (const int row = FindRowOfObject(object); row >= 0) {
                ResourceLink* link = GetRowLink(row);
                m_bBusy = true;
                // The item goes first and its link after it. Taking a selected row out fires the
                // selection handler, which reads the links of the remaining selected rows, and no
                // item may be left pointing at a removed link.
                delete m_pList->takeTopLevelItem(row);
                m_bBusy = false;
                m_pVisitor->RemoveLink(link);
            } else if (std::none_of(m_pVisitor->GetLinks().begin(), m_pVisitor->GetLinks().end(),
                                    [object](const auto& l) { return l && l->Object == object; })) {
                // An object without any link is unknown to the visitor, so single rows can no
                // longer be mended. The walk replaces all links, hence the immediate return.
                Recollect();
                return;
            }
        }
        break;
    case 7:
        if (objects) {
            for (int i = 0; i < objects->GetCount(); ++i) {
                DrawObject* object = objects->GetAt(i);
                // This check covers all objects before any row is rewritten, as one unknown object
                // makes a new walk necessary and the rewriting pointless.
                if (std::none_of(m_pVisitor->GetLinks().begin(), m_pVisitor->GetLinks().end(),
                                 [object](const auto& l) { return l && l->Object == object; })) {
                    Recollect();
                    return;
                }
            }
            bool selectedChanged = false;
            for (int i = 0; i < objects->GetCount(); ++i)
                for (int row = 0; row < GetRowCount(); ++row)
                    if (const ResourceLink* link = GetRowLink(row); link && link->Object == objects->GetAt(i)) {
                        FillRow(row);
                        selectedChanged |= m_pList->topLevelItem(row)->isSelected();
                    }
            if (selectedChanged) {
                UpdateInfoLinks();
                UpdatePreview();
            }
        } else {
            // Without a list of objects, a row whose object has lost its parent is the sign that
            // something was taken out of the document. One such row is enough to start the walk
            // again.
            for (int row = 0; row < GetRowCount(); ++row)
                if (const ResourceLink* link = GetRowLink(row); link && link->Object && !link->Object->GetParentDrawObject()) {
                    Recollect();
                    return;
                }
        }
        break;
    case 11:
    case 12:
        // The page list is refilled before the links, which also returns the choice to all pages,
        // so Recollect does not filter by a page number that may have shifted.
        FillPages();
        Recollect();
        break;
    case 4:
    case 15:
        Recollect();
        break;
    default:
        break;
    }
}
