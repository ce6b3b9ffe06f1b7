/*
 * Lets the user edit the substitute lists inside the caller's font map, working on that map
 * directly. Build creates the controls in the constructor, and OnInitDialog fills them once the
 * form and starting font are known. Adding, deleting and resetting look up the entry through
 * GetCurrentMap, change it, then refill both lists, because the available list leaves out fonts
 * the entry already holds. The Bold and Italic boxes choose the style offered, so they must be set
 * before FillAvailable runs. Refills block list signals, so the handlers bring preview and buttons
 * up to date themselves.
 */
#include "dialogs/FontMapperDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCFontEnumerator.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/story/CFontPreview.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/FontMapFile.h"

namespace {

constexpr UINT kHelpContext = 1;

// The text of a substitute row: "?" when it is not installed, "!" for a
// font the document carries, then its face and style.
QString SubstituteText(const VCMappedFont& font)
{
    // The marks can combine: an embedded font that isn't installed starts with "?!".
    QString text;
    if (!VCFontMap::IsInstalled(font.GetLogFont()))
        text += u'?';
    if (font.GetKind() == VCMappedFont::KindEmbedded)
        text += u'!';
    return text + font.GetFullFace().ToQString();
}

QString FormatPath(UINT id, const CString& path)
{
    QString text = LoadResString(id).ToQString();
    return text.replace(QStringLiteral("%s"), path.ToQString());
}

// The installed families with the weight of their regular face: a family
// is listed by its first font file, which may be its bold one, and would
// then be offered in bold only.
std::vector<VCFont> OfferedFamilies()
{
    std::vector<VCFont> families;
    for (const VCFont& installed : VCInstalledFonts::GetAll()) {
        LOGFONT font = installed.GetLogFont();
        // Picks the non-bold face nearest to FW_NORMAL (400). For a family listed at 700 with
        // faces 300, 400 and 700, 300 replaces the bold start, 400 then wins with distance 0
        // against 100, and 700 is skipped. With no face under 700 the listed weight stays.
        LONG regular = font.lfWeight;
        for (const VCEnumeratedFont& face : VCFontEnumerator::EnumerateFamily(font.lfFaceName))
            if (face.logFont.lfWeight < FW_BOLD &&
                (regular >= FW_BOLD || std::abs(face.logFont.lfWeight - FW_NORMAL) < std::abs(regular - FW_NORMAL)))
                regular = face.logFont.lfWeight;
        font.lfWeight = regular;
        font.lfItalic = 0;
        families.emplace_back(font, installed.IsRaster(), installed.GetWebExportStrategy());
    }
    return families;
}

} // namespace

FontMapperDlg::FontMapperDlg(QWidget* parent, VCFontMap& map) : VCResourceDialog(IDD, parent), m_Map(map), m_bFixed(false)
{
    Build();
}

FontMapperDlg::FontMapperDlg(QWidget* parent, VCFontMap& map, const CString& names, bool several)
    : VCResourceDialog(IDD, parent), m_Map(map), m_bFixed(true)
{
    if (!names.IsEmpty())
        m_strLabel = CString(LoadResString(several ? IDS_FONTS_TO_SUBSTITUTE : IDS_FONT_TO_SUBSTITUTE).ToQString() +
                             names.ToQString());
    Build();
}

FontMapperDlg::~FontMapperDlg() = default;

void FontMapperDlg::Build()
{
    setWindowTitle(QStringLiteral("Substitute Missing Fonts"));
    m_pEntryLabel = new QLabel(QStringLiteral("&Font to substitute:"), this);
    m_pEntries = new QComboBox(this);
    m_pEntries->setObjectName(QString::number(IDC_ENTRY));
    m_pEntryLabel->setBuddy(m_pEntries);
    m_pFixedLabel = new QLabel(this);
    m_pFixedLabel->setObjectName(QString::number(IDC_FIXED_LABEL));
    m_pFixedLabel->setWordWrap(true);
    m_pSubstitutes = new QListWidget(this);
    m_pSubstitutes->setObjectName(QString::number(IDC_SUBSTITUTES));
    m_pAvailable = new QListWidget(this);
    m_pAvailable->setObjectName(QString::number(IDC_AVAILABLE));
    m_pPreview = new VorelUiGdi::CFontPreview(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pBold = new QCheckBox(QStringLiteral("&Bold"), this);
    m_pBold->setObjectName(QString::number(IDC_BOLD));
    m_pItalic = new QCheckBox(QStringLiteral("&Italic"), this);
    m_pItalic->setObjectName(QString::number(IDC_ITALIC));
    // Buttons made here are registered for GetButton, which searches by the id in the object name.
    // Auto-default is off so that Enter in the dialog doesn't press one of them instead of OK.
    const auto button = [this](UINT id, const QString& text) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QString::number(id));
        made->setAutoDefault(false);
        m_Buttons.push_back(made);
        return made;
    };
    QPushButton* add = button(IDC_ADD, QStringLiteral("&Add <<"));
    QPushButton* remove = button(IDC_DELETE, QStringLiteral("&Delete >>"));
    QPushButton* up = button(IDC_MOVE_UP, QStringLiteral("Move &up"));
    QPushButton* down = button(IDC_MOVE_DOWN, QStringLiteral("Move &down"));
    QPushButton* reset = button(IDC_DEFAULT, QStringLiteral("D&efault"));
    QPushButton* import = button(IDC_IMPORT, QStringLiteral("I&mport"));
    QPushButton* exportButton = button(IDC_EXPORT, QStringLiteral("E&xport"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pEntryLabel);
    top->addWidget(m_pEntries, 1);
    top->addWidget(m_pFixedLabel, 1);
    layout->addLayout(top);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("&Substitute with:"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("A&vailable fonts:"), this), 0, 2);
    lists->addWidget(m_pSubstitutes, 1, 0);
    auto* middle = new QVBoxLayout;
    for (QPushButton* each : {add, remove, up, down, reset})
        middle->addWidget(each);
    middle->addStretch(1);
    lists->addLayout(middle, 1, 1);
    lists->addWidget(m_pAvailable, 1, 2);
    auto* styles = new QHBoxLayout;
    styles->addWidget(m_pBold);
    styles->addWidget(m_pItalic);
    styles->addStretch(1);
    lists->addLayout(styles, 2, 2);
    layout->addLayout(lists, 1);
    layout->addWidget(new QLabel(QStringLiteral("Preview:"), this));
    layout->addWidget(m_pPreview);
    auto* bottom = new QDialogButtonBox(this);
    bottom->addButton(import, QDialogButtonBox::ActionRole);
    bottom->addButton(exportButton, QDialogButtonBox::ActionRole);
    QPushButton* help = bottom->addButton(QDialogButtonBox::Help);
    QPushButton* ok = bottom->addButton(QDialogButtonBox::Ok);
    QPushButton* cancel = bottom->addButton(QDialogButtonBox::Cancel);
    ok->setObjectName(QString::number(IDOK));
    cancel->setObjectName(QString::number(IDCANCEL));
    layout->addWidget(bottom);

    connect(bottom, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(bottom, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(kHelpTopic, kHelpContext);
    });
    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(up, &QPushButton::clicked, this, [this] { OnMove(-1); });
    connect(down, &QPushButton::clicked, this, [this] { OnMove(1); });
    connect(reset, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(import, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { OnExport(); });
    // Filling the combo box moves its index too; the flag keeps those changes from refreshing the
    // dialog half way.
    connect(m_pEntries, &QComboBox::currentIndexChanged, this, [this] {
        if (m_bInitialised)
            OnEntryChanged();
    });
    // The row is -1 when the selection goes away, and the preview then gets an empty font.
    connect(m_pSubstitutes, &QListWidget::currentRowChanged, this, [this](int row) {
        if (VCMappedFonts* entry = GetCurrentMap(); entry && row >= 0 && row < entry->GetCount())
            PreviewFont(entry->Get(row).GetLogFont());
        else
            PreviewFont(LOGFONT());
        UpdateButtons();
    });
    connect(m_pAvailable, &QListWidget::currentRowChanged, this, [this] {
        PreviewFont(GetSelectedAvailable());
        UpdateButtons();
    });
    // The clicked signal fires for the user's clicks but not for setChecked, so OnEntryChanged and
    // OnDelete can set the boxes without starting a refill here.
    for (QCheckBox* box : {m_pBold, m_pItalic})
        connect(box, &QCheckBox::clicked, this, [this] {
            FillAvailable();
            PreviewFont(GetSelectedAvailable());
            UpdateButtons();
        });
}

QPushButton* FontMapperDlg::GetButton(UINT id) const
{
    // Covers the buttons made by the helper in Build; Help, OK and Cancel aren't in this list and
    // give null.
    for (QPushButton* button : m_Buttons)
        if (button->objectName() == QString::number(id))
            return button;
    return nullptr;
}

void FontMapperDlg::SelectFont(const CString& fullFace)
{
    m_strSelect = fullFace;
    if (!m_bFixed)
        return;
    m_nFixedEntry = -1;
    for (int index = 0; index < m_Map.GetCount(); ++index)
        if (m_Map.Get(index).GetFont().GetFullFace() == fullFace) {
            m_nFixedEntry = index;
            break;
        }
}

VCMappedFonts* FontMapperDlg::GetCurrentMap() const
{
    if (m_bFixed)
        return m_Map.GetEntry(m_nFixedEntry);
    // Each combo item carries its map index as data; an empty combo box has none, which gives
    // null.
    const QVariant data = m_pEntries->currentData();
    return data.isValid() ? m_Map.GetEntry(data.toInt()) : nullptr;
}

BOOL FontMapperDlg::OnInitDialog()
{
    setWindowIcon(QApplication::windowIcon());
    m_pEntries->setVisible(!m_bFixed);
    m_pEntryLabel->setVisible(!m_bFixed);
    m_pFixedLabel->setVisible(m_bFixed && !m_strLabel.IsEmpty());
    m_pFixedLabel->setText(m_strLabel.ToQString());
    FillEntries();
    // Called by hand because the combo box handler is still switched off; the flag is raised only
    // after this first fill.
    OnEntryChanged();
    m_bInitialised = true;
    return TRUE;
}

void FontMapperDlg::FillEntries()
{
    if (m_bFixed)
        return;
    // The old value is put back at the end, so the first fill leaves the flag false and a refill
    // after import leaves it true.
    const bool initialised = m_bInitialised;
    m_bInitialised = false;
    m_pEntries->clear();
    int selected = 0;
    for (int index = 0; index < m_Map.GetCount(); ++index) {
        const QString face = m_Map.Get(index).GetFont().GetFullFace().ToQString();
        m_pEntries->addItem(face, index);
        if (face == m_strSelect.ToQString())
            selected = index;
    }
    // Falls back to the first entry when no face matches m_strSelect, and to -1 for an empty map.
    m_pEntries->setCurrentIndex(m_pEntries->count() > 0 ? selected : -1);
    m_bInitialised = initialised;
}

void FontMapperDlg::OnEntryChanged()
{
    FillSubstitutes();
    if (m_pSubstitutes->count() > 0)
        m_pSubstitutes->setCurrentRow(0);
    UpdateButtons();
    VCMappedFonts* entry = GetCurrentMap();
    // FillSubstitutes may have restored row 0 with signals blocked; setCurrentRow(0) then changes
    // nothing and no handler runs, so the preview is set here.
    if (entry && m_pSubstitutes->currentRow() >= 0)
        PreviewFont(entry->Get(m_pSubstitutes->currentRow()).GetLogFont());
    else
        PreviewFont(LOGFONT());
    const LOGFONT own = entry ? entry->GetFont().GetLogFont() : LOGFONT();
    // The boxes start from the style of the font being replaced, so a bold italic entry is first
    // offered bold italic fonts. FillAvailable reads them, hence the order.
    m_pBold->setChecked(entry && own.lfWeight >= FW_BOLD);
    m_pItalic->setChecked(entry && own.lfItalic != 0);
    FillAvailable();
}

void FontMapperDlg::FillSubstitutes()
{
    const int selected = m_pSubstitutes->currentRow();
    const QSignalBlocker quiet(m_pSubstitutes);
    m_pSubstitutes->clear();
    if (VCMappedFonts* entry = GetCurrentMap())
        for (int index = 0; index < entry->GetCount(); ++index)
            m_pSubstitutes->addItem(SubstituteText(entry->Get(index)));
    // Keeps the selection near its old place: deleting the last of three rows gives min(2, 1), so
    // row 1 is selected.
    if (selected >= 0 && m_pSubstitutes->count() > 0)
        m_pSubstitutes->setCurrentRow(std::min(selected, m_pSubstitutes->count() - 1));
    UpdateButtons();
}

void FontMapperDlg::FillAvailable()
{
    const QString kept = m_pAvailable->currentItem() ? m_pAvailable->currentItem()->text() : QString();
    const QSignalBlocker quiet(m_pAvailable);
    m_pAvailable->clear();
    m_Offered.clear();
    const bool bold = m_pBold->isChecked();
    const bool italic = m_pItalic->isChecked();
    VCMappedFonts* entry = GetCurrentMap();
    // Enumerating fonts is put off until the first fill and the result reused for later ones.
    if (m_Installed.empty())
        m_Installed = OfferedFamilies();
    for (const VCFont& installed : m_Installed) {
        const LOGFONT& font = installed.GetLogFont();
        if (installed.IsRaster() || font.lfCharSet == OEM_CHARSET)
            continue;
        // Its own weight upright and slanted, and bold when it is lighter.
        std::vector<std::pair<LONG, bool>> variants = {{font.lfWeight, false}, {font.lfWeight, true}};
        // A family at 400 yields four variants, 400 and 700 each upright and slanted; one at 900
        // yields two, both bold. The style test below lets at most one through per family, so with
        // Bold off the 900 family isn't listed.
        if (font.lfWeight < FW_BOLD) {
            variants.emplace_back(FW_BOLD, false);
            variants.emplace_back(FW_BOLD, true);
        }
        for (const auto& [weight, slanted] : variants) {
            if ((weight >= FW_BOLD) != bold || slanted != italic)
                continue;
            LOGFONT offered = font;
            offered.lfWeight = weight;
            offered.lfItalic = slanted ? 1 : 0;
            if (entry && entry->Find(offered) >= 0)
                continue;
            // List rows and m_Offered grow together, so a row number indexes both. The unstyled
            // font is stored, and GetSelectedAvailable applies the boxes again.
            m_pAvailable->addItem(font.lfFaceName.ToQString());
            m_Offered.push_back(font);
        }
    }
    const QList<QListWidgetItem*> again = m_pAvailable->findItems(kept, Qt::MatchExactly);
    if (!kept.isEmpty() && !again.isEmpty())
        m_pAvailable->setCurrentItem(again.first());
}

LOGFONT FontMapperDlg::GetSelectedAvailable() const
{
    const int row = m_pAvailable->currentRow();
    if (row < 0 || row >= int(m_Offered.size()))
        return LOGFONT{0, 0, 0, 0, 0, 0, 0, 0, CString()};
    LOGFONT font = m_Offered[size_t(row)];
    // Only raises the weight: 400 becomes 700, while 900 stays 900. This mirrors the variant
    // FillAvailable checked against the entry, so both look up the same font.
    if (m_pBold->isChecked() && font.lfWeight < FW_BOLD)
        font.lfWeight = FW_BOLD;
    font.lfItalic = m_pItalic->isChecked() ? 1 : 0;
    return font;
}

void FontMapperDlg::UpdateButtons()
{
    VCMappedFonts* entry = GetCurrentMap();
    const LOGFONT available = GetSelectedAvailable();
    const int row = m_pSubstitutes->currentRow();
    const int count = m_pSubstitutes->count();
    GetButton(IDC_ADD)->setEnabled(entry && !available.lfFaceName.IsEmpty() && entry->Find(available) < 0);
    GetButton(IDC_DELETE)->setEnabled(row >= 0 && row < count);
    // Of three rows, row 0 can only move down and row 2 only up, since 2 + 1 < 3 fails.
    GetButton(IDC_MOVE_UP)->setEnabled(entry && row >= 0 && row - 1 >= 0 && row - 1 < count);
    GetButton(IDC_MOVE_DOWN)->setEnabled(entry && row >= 0 && row + 1 < count);
    GetButton(IDC_DEFAULT)->setEnabled(entry != nullptr);
}

void FontMapperDlg::PreviewFont(const LOGFONT& font)
{
    // An empty face leaves the earlier preview font in place and changes just the text. Only the
    // face name goes to the preview; weight and slant show in the full face used as text.
    if (!font.lfFaceName.IsEmpty())
        m_pPreview->SetPreviewFont(font.lfFaceName);
    m_pPreview->SetPreviewText(VCMappedFont(font).GetFullFace());
}

void FontMapperDlg::SelectAvailableFace(const CString& face)
{
    // Signals are live here, so a new selection also runs the preview handler. A face not offered
    // in the current style leaves the selection alone.
    const QList<QListWidgetItem*> found = m_pAvailable->findItems(face.ToQString(), Qt::MatchExactly);
    if (!found.isEmpty())
        m_pAvailable->setCurrentItem(found.first());
}

void FontMapperDlg::OnAdd()
{
    VCMappedFonts* entry = GetCurrentMap();
    const LOGFONT font = GetSelectedAvailable();
    // Repeats the button's conditions, since this method is public and can be called directly.
    if (!entry || font.lfFaceName.IsEmpty() || entry->Find(font) >= 0)
        return;
    entry->Add(VCMappedFont(font));
    FillSubstitutes();
    FillAvailable();
    // FillSubstitutes may have restored the earlier row; moving to the last one runs the row
    // handler, which previews that font.
    m_pSubstitutes->setCurrentRow(m_pSubstitutes->count() - 1);
    UpdateButtons();
}

void FontMapperDlg::OnDelete()
{
    VCMappedFonts* entry = GetCurrentMap();
    const int row = m_pSubstitutes->currentRow();
    if (!entry || row < 0 || row >= entry->GetCount())
        return;
    // Copied before Delete, after which the row no longer stands for this font.
    const LOGFONT removed = entry->Get(row).GetLogFont();
    entry->Delete(row);
    FillSubstitutes();
    // The removed font is offered again, in its own style.
    m_pBold->setChecked(removed.lfWeight >= FW_BOLD);
    m_pItalic->setChecked(removed.lfItalic != 0);
    // Must follow the box changes, which decide the style listed, and precede the search for the
    // removed face.
    FillAvailable();
    SelectAvailableFace(removed.lfFaceName);
    UpdateButtons();
}

void FontMapperDlg::OnMove(int distance)
{
    VCMappedFonts* entry = GetCurrentMap();
    const int row = m_pSubstitutes->currentRow();
    // A move past either end is ignored: with three entries, row 2 and distance 1 give 3, which is
    // out of range.
    if (!entry || row < 0 || row + distance < 0 || row + distance >= entry->GetCount())
        return;
    entry->MoveBy(row, distance);
    FillSubstitutes();
    // FillSubstitutes kept the row number, which now holds another font; this follows the moved
    // one.
    m_pSubstitutes->setCurrentRow(row + distance);
    UpdateButtons();
}

void FontMapperDlg::OnDefault()
{
    VCMappedFonts* entry = GetCurrentMap();
    if (!entry)
        return;
    entry->RemoveAll();
    if (!VCFontMap::IsInstalled(entry->GetFont().GetLogFont()))
        entry->AddDefault();
    FillSubstitutes();
    if (m_pSubstitutes->count() > 0)
        m_pSubstitutes->setCurrentRow(0);
    FillAvailable();
    UpdateButtons();
    // Set directly, since row 0 may already be current and an empty list selects nothing.
    PreviewFont(entry->GetCount() > 0 ? entry->Get(0).GetLogFont() : LOGFONT());
}

void FontMapperDlg::OnImport()
{
    const CString extension = LoadResString(IDS_EXTENSION);
    VCFileDialog dialog(true, extension, CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    dialog.AddFilter(LoadResString(IDS_FILTER), CString(QStringLiteral("*.") + extension.ToQString()));
    dialog.AddFilter(CString(u"All Files"), CString(u"*.*"));
    if (dialog.DoModal() != IDOK || dialog.GetPathName().IsEmpty())
        return;
    const CString path = dialog.GetPathName();
    if (!LoadFontMapFile(path, m_Map)) {
        MessageBoxService::ShowText(IDS_LOAD_FAILED, CString(FormatPath(IDS_LOAD_FAILED, path)),
                                    MB_OK | MB_ICONWARNING, this);
        return;
    }
    // The loaded map may place the font at another index or lack it, so the fixed entry is looked
    // up again by face.
    if (m_bFixed)
        SelectFont(m_strSelect);
    // Does nothing in the fixed form. In the free form the selection returns to the font given to
    // SelectFont, or to the first entry.
    FillEntries();
    OnEntryChanged();
}

void FontMapperDlg::OnExport()
{
    const CString extension = LoadResString(IDS_EXTENSION);
    VCFileDialog dialog(false, extension, CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    dialog.AddFilter(LoadResString(IDS_FILTER), CString(QStringLiteral("*.") + extension.ToQString()));
    dialog.AddFilter(CString(u"All Files"), CString(u"*.*"));
    if (dialog.DoModal() != IDOK || dialog.GetPathName().IsEmpty())
        return;
    const CString path = dialog.GetPathName();
    // Writes the map as edited so far, without waiting for OK.
    if (!SaveFontMapFile(path, m_Map))
        MessageBoxService::ShowText(IDS_SAVE_FAILED, CString(FormatPath(IDS_SAVE_FAILED, path)),
                                    MB_OK | MB_ICONWARNING, this);
}
