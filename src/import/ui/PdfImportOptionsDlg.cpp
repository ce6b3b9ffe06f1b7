/*
 * Shows the fonts and pages of an opened PDF and turns the user's choices into importer options,
 * settings and a page index. The constructor reads the saved options, OnInitDialog builds the
 * controls from them, and OnOK copies the controls back into the members, which AskForOptions
 * reads after the dialog has closed. Font substitutions take a separate path: OnSubstitutions
 * writes them straight to the caller's font map and has FillFontList rebuild the rows and the
 * summary.
 */
#include "import/ui/PdfImportOptionsDlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include <QApplication>

#include "dialogs/FontMapperDlg.h"
#include "document/DornelDoc.h"
#include "import/PdfImporter.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/ui/services/DialogButtons.h"

// A null rectangle until OnOK or OnCancel first stores a position.
QRect PdfImportOptionsDlg::s_remembered;

namespace {

const CString kSettings(u"Settings");
const CString kTextFidelity(u"Pdf Import Text Fidelity");
const CString kPageCrop(u"Pdf Import Page Crop");

// The row's three texts, in column order, as the sort compares them.
class FontRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // The key is the column, ascending, or the column plus 3, descending.
    static int s_key;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // Keys 1 and 4 both give column 1; 1 is below 3 and sorts ascending, 4 sorts descending.
        // The column handed to sortItems plays no part.
        const int column = s_key % 3;
        const int order = text(column).compare(other.text(column), Qt::CaseSensitive);
        return s_key < 3 ? order < 0 : order > 0;
    }
};
int FontRow::s_key = 0;

// Describes a PDF font in the form that the installed-font test and the font map lookup take, with
// the face name worked out by PdfImporter from the PDF's family name.
LOGFONT LogFontOf(const VorelPdfImport::CPdfDocument::CFont& font)
{
    LOGFONT log;
    log.lfFaceName = PdfImporter::GetFaceName(font.family);
    log.lfWeight = font.bold ? 700 : 400;
    log.lfItalic = font.italic ? 1 : 0;
    return log;
}

} // namespace

PdfImportOptionsDlg::PdfImportOptionsDlg(PdfImporter& importer, VCFontMap& fonts, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_importer(importer), m_fontMap(fonts)
{
    setObjectName(QStringLiteral("PdfImportOptionsDlg"));
    setWindowTitle(QStringLiteral("PDF Import Options"));
    // With no registry the members keep their initial values, tight text and cropping on, which
    // are also the defaults passed here for settings not yet saved.
    if (const VCRegistry* registry = VCAppRegistry::User()) {
        m_bFlow = registry->GetBool(kSettings, kTextFidelity, false);
        m_bCrop = registry->GetBool(kSettings, kPageCrop, true);
    }
}

PdfImportOptionsDlg::~PdfImportOptionsDlg() = default;

bool PdfImportOptionsDlg::AskForOptions(PdfImporter& importer, DornelDoc& document, int& pageIndex)
{
    // Declared before the dialog, which holds only a reference to the map, so it outlives the
    // dialog. Substitutions made in it are gone when this function returns.
    VCFontMap own;
    VCFontMap* map = document.GetFontMap();
    PdfImportOptionsDlg dialog(importer, map ? *map : own, QApplication::activeWindow());
    if (dialog.DoModal() != IDOK)
        return false;
    // The dialog counts pages from 1 and the caller from 0: page 3 gives 2, and all pages gives
    // -1. After Cancel pageIndex is left as it was.
    pageIndex = dialog.IsOnlyPage() ? dialog.GetPageNumber() - 1 : -1;
    return true;
}

BOOL PdfImportOptionsDlg::OnInitDialog()
{
    const QString title = QFileInfo(m_importer.GetDocName()).completeBaseName();
    const int pages = m_importer.GetPageCount();
    auto* layout = new QVBoxLayout(this);

    m_pFontsGroup = new QGroupBox(QStringLiteral("\"%1\" contains the following &fonts:").arg(title), this);
    // Controls carry their numeric ID as object name, so they can be looked up by ID.
    m_pFontsGroup->setObjectName(QString::number(IDC_FONTS_GROUP));
    auto* fonts = new QVBoxLayout(m_pFontsGroup);
    m_pFonts = new QTreeWidget(m_pFontsGroup);
    m_pFonts->setObjectName(QString::number(IDC_FONT_LIST));
    m_pFonts->setRootIsDecorated(false);
    m_pFonts->setSelectionBehavior(QAbstractItemView::SelectRows);
    fonts->addWidget(m_pFonts);
    m_pSummary = new QLabel(m_pFontsGroup);
    m_pSummary->setObjectName(QString::number(IDC_SUMMARY));
    fonts->addWidget(m_pSummary);
    m_pSubstitutions = new QPushButton(QStringLiteral("&Substitutions"), m_pFontsGroup);
    m_pSubstitutions->setObjectName(QString::number(IDC_SUBSTITUTIONS));
    fonts->addWidget(m_pSubstitutions, 0, Qt::AlignRight);
    layout->addWidget(m_pFontsGroup, 1);

    auto* text = new QGroupBox(QStringLiteral("Text options"), this);
    text->setObjectName(QString::number(IDC_TEXT_GROUP));
    auto* textLayout = new QVBoxLayout(text);
    m_pTight = new QRadioButton(QStringLiteral("&Tight: position text to match the PDF more precisely"), text);
    m_pTight->setObjectName(QString::number(IDC_TIGHT));
    m_pFlow = new QRadioButton(QStringLiteral("&Flow: make the text easier to edit"), text);
    m_pFlow->setObjectName(QString::number(IDC_FLOW));
    textLayout->addWidget(m_pTight);
    textLayout->addWidget(m_pFlow);
    (m_bFlow ? m_pFlow : m_pTight)->setChecked(true);
    layout->addWidget(text);

    m_pPagesGroup = new QGroupBox(QStringLiteral("\"%1\" contains %2 pages").arg(title).arg(pages), this);
    m_pPagesGroup->setObjectName(QString::number(IDC_PAGES_GROUP));
    auto* pagesLayout = new QGridLayout(m_pPagesGroup);
    m_pAllPages = new QRadioButton(QStringLiteral("Import &all pages"), m_pPagesGroup);
    m_pAllPages->setObjectName(QString::number(IDC_ALL_PAGES));
    m_pOnlyPage = new QRadioButton(QStringLiteral("Import &only page:"), m_pPagesGroup);
    m_pOnlyPage->setObjectName(QString::number(IDC_ONLY_PAGE));
    m_pPage = new QSpinBox(m_pPagesGroup);
    m_pPage->setObjectName(QString::number(IDC_PAGE));
    // The upper limit is at least 1, so a page count of 0 still gives the valid range 1 to 1,
    // which std::clamp below also needs.
    m_pPage->setRange(1, std::max(1, pages));
    m_pPage->setValue(std::clamp(m_nPageNumber, 1, std::max(1, pages)));
    pagesLayout->addWidget(m_pAllPages, 0, 0, 1, 2);
    pagesLayout->addWidget(m_pOnlyPage, 1, 0);
    pagesLayout->addWidget(m_pPage, 1, 1);
    (m_bOnlyPage ? m_pOnlyPage : m_pAllPages)->setChecked(true);
    layout->addWidget(m_pPagesGroup);

    m_pCrop = new QCheckBox(QStringLiteral("&Crop contents to page area"), this);
    m_pCrop->setObjectName(QString::number(IDC_CROP));
    m_pCrop->setChecked(m_bCrop);
    layout->addWidget(m_pCrop);
    layout->addWidget(MakeOkCancelButtons(*this));

    // The columns must exist before the rows are filled in. UpdatePageControls is called directly
    // because the radios aren't connected yet and their initial check reached no handler.
    SetupColumns();
    FillFontList();
    UpdatePageControls();

    connect(m_pFonts->header(), &QHeaderView::sectionClicked, this, &PdfImportOptionsDlg::OnColumnClick);
    connect(m_pFonts, &QTreeWidget::itemDoubleClicked, this, [this] { OnSubstitutions(); });
    connect(m_pSubstitutions, &QPushButton::clicked, this, &PdfImportOptionsDlg::OnSubstitutions);
    for (QRadioButton* radio : {m_pAllPages, m_pOnlyPage})
        connect(radio, &QRadioButton::toggled, this, [this] {
            // Switching pages toggles both radios, so this runs for each; reading m_pOnlyPage
            // gives the right answer whichever one sent the signal.
            m_bOnlyPage = m_pOnlyPage->isChecked();
            UpdatePageControls();
        });

    RzAddControl(m_pFontsGroup, StretchWidth | StretchHeight);
    RzAddControl(m_pFonts, StretchWidth | StretchHeight);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pSummary, text, m_pTight, m_pFlow, m_pPagesGroup, m_pCrop})
        RzAddControl(control, StretchWidth | FollowBottom);
    RzAddControl(m_pSubstitutions, FollowRight | FollowBottom);
    for (QWidget* control : std::initializer_list<QWidget*>{m_pAllPages, m_pOnlyPage, m_pPage})
        RzAddControl(control, FollowBottom);
    RzLoadPosition(this, s_remembered);
    return TRUE;
}

void PdfImportOptionsDlg::SetupColumns()
{
    m_pFonts->clear();
    m_pFonts->setColumnCount(3);
    m_pFonts->setHeaderLabels({LoadResString(IDS_NAME).ToQString(), LoadResString(IDS_STATUS).ToQString(),
                               LoadResString(IDS_SUBSTITUTIONS).ToQString()});
    // Starting widths, until FillFontList fits the columns to their contents. The last column
    // takes the rounding remainder: a width of 301 gives 120, 60 and 121.
    const int width = m_pFonts->viewport()->width();
    m_pFonts->setColumnWidth(0, (width - 60) / 2);
    m_pFonts->setColumnWidth(1, 60);
    m_pFonts->setColumnWidth(2, width - (width - 60) / 2 - 60);
    // All flags at 0 make the first click on any column sort ascending.
    std::fill(std::begin(m_sortFlags), std::end(m_sortFlags), 0);
}

void PdfImportOptionsDlg::FillFontList()
{
    // Removes the rows but keeps the headers, so the list can be refilled after the substitutions
    // change.
    m_pFonts->clear();
    int missing = 0, embedded = 0;
    for (const VorelPdfImport::CPdfDocument::CFont& font : m_importer.GetFonts()) {
        const LOGFONT log = LogFontOf(font);
        const QString name = VCMappedFont(log).GetFullFace().ToQString();
        QString status, substitutions;
        // Tested before embedding, so a font that is both installed and embedded shows as
        // installed and enters neither count.
        if (VCFontMap::IsInstalled(log)) {
            status = QString::fromUtf16(Installed);
        } else if (font.embedded) {
            status = QString::fromUtf16(Embed);
            ++embedded;
        } else {
            status = QString::fromUtf16(Substitute);
            // Starts with the font itself, gives way to the stored substitutions when the map has
            // an entry, and falls back to the default when the result is empty. The lookup uses
            // the face name alone, so bold and italic don't affect which entry is found.
            VCMappedFonts map{VCMappedFont(log)};
            if (const VCMappedFonts* found = m_fontMap.GetMap(log.lfFaceName))
                map = *found;
            if (map.IsEmpty())
                map.AddDefault();
            QStringList faces;
            for (int i = 0; i < map.GetCount(); ++i)
                faces << map.Get(i).GetFullFace().ToQString();
            substitutions = faces.join(QStringLiteral(", "));
            ++missing;
        }
        // The tree owns the row and deletes it on clear. The order of the texts has to match the
        // columns that FontRow compares.
        new FontRow(m_pFonts, QStringList{name, status, substitutions});
    }
    for (int column = 0; column < 3; ++column)
        m_pFonts->resizeColumnToContents(column);
    const auto counted = [](UINT id, int count) {
        QString text = LoadResString(id).ToQString();
        return text.replace(QLatin1String("%d"), QString::number(count));
    };
    // With 2 fonts missing and 1 embedded, the summary is the unavailable text with 2 in place of
    // %d, a space, then the embedded text with 1. Embedded fonts don't count as missing, so the
    // all-available text can be followed by the embedded one.
    QString summary = missing == 0 ? LoadResString(IDS_ALL_AVAILABLE).ToQString() : counted(IDS_UNAVAILABLE, missing);
    if (embedded > 0)
        summary += QLatin1Char(' ') + counted(IDS_EMBEDDED, embedded);
    m_pSummary->setText(summary);
}

void PdfImportOptionsDlg::UpdatePageControls()
{
    const int pages = m_importer.GetPageCount();
    // A single page leaves nothing to choose, so both controls are disabled; with more, the page
    // box also waits for the only-page radio.
    m_pOnlyPage->setEnabled(pages > 1);
    m_pPage->setEnabled(pages >= 2 && m_bOnlyPage);
}

void PdfImportOptionsDlg::OnColumnClick(int column)
{
    // Keeps the index within m_sortFlags and the sort key within 0 to 5.
    if (column < 0 || column > 2)
        return;
    // Each column has its own flag: the first click on column 2 sets it to 1 and gives key 2, the
    // next sets it to 0 and gives key 5.
    m_sortFlags[column] = m_sortFlags[column] ? 0 : 1;
    FontRow::s_key = m_sortFlags[column] == 1 ? column : column + 3;
    // The order stays ascending because FontRow's comparison already reverses itself for
    // descending keys.
    m_pFonts->sortItems(0, Qt::AscendingOrder);
}

void PdfImportOptionsDlg::OnSubstitutions()
{
    // The dialog edits a copy; Cancel drops it.
    VCFontMap copy(m_fontMap);
    FontMapperDlg mapper(this, copy);
    if (QTreeWidgetItem* selected = m_pFonts->currentItem())
        mapper.SelectFont(CString(selected->text(0)));
    if (mapper.DoModal() != IDOK)
        return;
    // m_fontMap is a reference, so the caller's map changes here, and cancelling the options
    // dialog later doesn't undo it.
    m_fontMap = copy;
    FillFontList();
}

void PdfImportOptionsDlg::OnOK()
{
    // The choices go into members so that the getters still answer once DoModal has returned.
    m_bOnlyPage = m_pOnlyPage->isChecked();
    m_nPageNumber = m_pPage->value();
    m_bFlow = m_pFlow->isChecked();
    m_bCrop = m_pCrop->isChecked();
    // Taken before the base class ends the dialog, while the window still has its place and size.
    s_remembered = RzSavePosition(this);
    VCResourceDialog::OnOK();
    m_importer.SetTextFidelity(m_bFlow);
    m_importer.SetPageClipArea(m_bCrop ? VorelPdfImport::CPdfDocument::ClipToPage : 0);
    // Both options are stored as 0 or 1 for the constructor to read next time; without a registry
    // they reach only the importer.
    if (VCRegistry* registry = VCAppRegistry::User()) {
        registry->Set(kSettings, kTextFidelity, int(m_bFlow));
        registry->Set(kSettings, kPageCrop, int(m_bCrop));
    }
}

void PdfImportOptionsDlg::OnCancel()
{
    // The position is remembered even on Cancel, while the importer's options and the saved
    // settings stay untouched.
    s_remembered = RzSavePosition(this);
    VCResourceDialog::OnCancel();
}
