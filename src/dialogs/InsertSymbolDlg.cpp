/*
 * Drives a window for picking a character of a font, either modeless beside a text view or as a
 * modal chooser. A face goes from the font box to the picker through OnFontChange, which rebuilds
 * the character set and subset box; the picker and the history report back through OnSymbolNotify,
 * which updates the name, code and Insert button or delivers the pick. A modeless pick goes to the
 * owner, while a modal one is stored and ends the dialog. One SharedState serves all instances,
 * and the tool window saves to it when its view is deactivated and restores from it when the view
 * is activated again.
 */
#include "dialogs/InsertSymbolDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <unicode/uchar.h>

#include <algorithm>
#include <vector>

#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/ui/services/MessageBoxService.h"
#include "text/commands/InsertSymbolDlgOwner.h"
#include "ui/FontList.h"
#include "ui/SymbolHistoryCtrl.h"
#include "ui/SymbolPickerCtrl.h"

namespace {

// What is kept between uses, for every window and the modal chooser.
struct SharedState
{
    // The user's wish to have the tool window open; hiding it with its view leaves this set,
    // closing it clears it.
    bool showWindow = false;
    // Set once a view's deactivation has stored the fields below; until then OnViewActivated
    // restores nothing.
    bool saved = false;
    QByteArray placement;
    int pickerSelection = -1;
    int historySelection = -1;
    // Object name of the focused control, which is its control ID in decimal.
    QString focusName;
    CString shownFont;
    QString hexText;
    bool largeCharacters = false;
    // The modal chooser's last pick, kept apart from the tool window's selections above.
    CString lastModalFace;
    int lastModalIndex = -1;
};

SharedState& Shared()
{
    static SharedState state;
    return state;
}

// The modeless windows, whose history a modal pick redraws.
std::vector<InsertSymbolDlg*>& ToolWindows()
{
    static std::vector<InsertSymbolDlg*> windows;
    return windows;
}

// A font box entry's data: an installed font's index, or an embedded one's
// as -(index + 1).
const FontListItem* ItemOf(const QVariant& data)
{
    // An unset QVariant would convert to 0 and pass for the first installed font.
    if (!data.isValid())
        return nullptr;
    const int code = data.toInt();
    const FontList& list = code >= 0 ? FontList::Installed() : FontList::Embedded();
    // Code 2 is installed font 2, while code -1 is embedded font 0 and code -3 embedded font 2.
    // The shift by one keeps embedded font 0 distinct from installed font 0.
    const int index = code >= 0 ? code : -code - 1;
    // The upper bound is checked because a code may outlast the list it was made from. The pointer
    // refers into the list itself.
    return index < list.GetCount() ? &list.GetAt(index) : nullptr;
}

// The name must stay unique and stable for each control, since OnViewActivated finds the control
// to focus by it.
QString ObjectName(UINT id)
{
    return QString::number(id);
}

} // namespace

InsertSymbolDlg::InsertSymbolDlg(InsertSymbolDlgOwner* owner, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_bModal(false), m_pOwner(owner)
{
    setWindowFlag(Qt::Tool);
    setModal(false);
    Build();
    // Registered for as long as the object lives; the destructor takes the pointer out again, so
    // modal picks do not reach a deleted window.
    ToolWindows().push_back(this);
}

InsertSymbolDlg::InsertSymbolDlg(QWidget* parent) : VCResourceDialog(IDD, parent), m_bModal(true), m_pOwner(nullptr)
{
    Build();
}

InsertSymbolDlg::~InsertSymbolDlg()
{
    auto& windows = ToolWindows();
    // For a modal chooser, which was never registered, this erases nothing.
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void InsertSymbolDlg::ResetSharedState()
{
    Shared() = SharedState();
}

void InsertSymbolDlg::Build()
{
    setWindowTitle(QStringLiteral("Insert Symbol"));
    setSizeGripEnabled(true);
    setMinimumSize(kMinWidth, kMinHeight);
    auto named = [](QWidget* widget, UINT id) {
        widget->setObjectName(ObjectName(id));
        return widget;
    };
    m_pFontLabel = new QLabel(QStringLiteral("&Font:"), this);
    named(m_pFontLabel, IDC_FONT_LABEL);
    m_pFont = new QComboBox(this);
    named(m_pFont, IDC_FONT);
    m_pFont->setMinimumWidth(220);
    m_pFontLabel->setBuddy(m_pFont);
    m_pSubsetLabel = new QLabel(QStringLiteral("&Subset:"), this);
    named(m_pSubsetLabel, IDC_SUBSET_LABEL);
    m_pSubset = new QComboBox(this);
    named(m_pSubset, IDC_SUBSET);
    m_pSubset->setMinimumWidth(220);
    m_pSubsetLabel->setBuddy(m_pSubset);
    // The picker has to exist before the history, whose constructor takes it.
    m_pPicker = new SymbolPickerCtrl(this, this);
    named(m_pPicker, IDC_PICKER);
    m_pHistory = new SymbolHistoryCtrl(this, this, m_pPicker);
    named(m_pHistory, IDC_HISTORY);
    m_pName = new QLabel(QStringLiteral("(Unicode Name)"), this);
    named(m_pName, IDC_NAME);
    m_pLarge = new QCheckBox(QStringLiteral("Show &Large Characters"), this);
    named(m_pLarge, IDC_LARGE);
    m_pIndexLabel = new QLabel(QStringLiteral("&Unicode Index:\n(Hexadecimal)"), this);
    named(m_pIndexLabel, IDC_INDEX_LABEL);
    m_pHex = new QLineEdit(this);
    named(m_pHex, IDC_HEX);
    m_pHex->setFixedWidth(70);
    m_pIndexLabel->setBuddy(m_pHex);
    m_pGo = new QPushButton(QStringLiteral("&Go"), this);
    named(m_pGo, IDC_GO);
    // With autoDefault on, a push button in a dialog takes over Return while it has focus; Go and
    // Close give that up so that Insert remains the default.
    m_pGo->setAutoDefault(false);
    m_pInsert = new QPushButton(QStringLiteral("&Insert"), this);
    named(m_pInsert, IDC_INSERT);
    m_pInsert->setDefault(true);
    m_pClose = new QPushButton(QStringLiteral("Close"), this);
    named(m_pClose, IDC_CLOSE);
    m_pClose->setAutoDefault(false);
    // Tab order as the controls read.
    setTabOrder(m_pFont, m_pSubset);
    setTabOrder(m_pSubset, m_pPicker);
    setTabOrder(m_pPicker, m_pHistory);
    setTabOrder(m_pHistory, m_pLarge);
    setTabOrder(m_pLarge, m_pHex);
    setTabOrder(m_pHex, m_pGo);
    setTabOrder(m_pGo, m_pInsert);
    setTabOrder(m_pInsert, m_pClose);

    // QComboBox emits activated for a user's choice only, not for setCurrentIndex. Code that
    // changes a box itself must therefore call OnFontChange or OnSubsetChange where it wants the
    // effect.
    connect(m_pFont, qOverload<int>(&QComboBox::activated), this, [this](int) { OnFontChange(); });
    connect(m_pSubset, qOverload<int>(&QComboBox::activated), this, [this](int) { OnSubsetChange(); });
    connect(m_pGo, &QPushButton::clicked, this, [this] { OnGo(); });
    connect(m_pInsert, &QPushButton::clicked, this, [this] { OnInsertButton(); });
    connect(m_pClose, &QPushButton::clicked, this, [this] { OnCancel(); });
    // The clicked signal is not emitted by setChecked, so ApplyCellSize can set the box without
    // coming back here.
    connect(m_pLarge, &QCheckBox::clicked, this, [this] { OnLargeCharacters(); });
    resize(kMinWidth, kMinHeight + 60);
}

BOOL InsertSymbolDlg::OnInitDialog()
{
    setWindowIcon(QApplication::windowIcon());
    m_pPicker->Initialise();
    m_pHistory->SetCellSize(kSmallCell, kSmallCell);
    ApplyCellSize();
    // The picker counts as active from the start, so Insert has a control to ask before either one
    // has had the focus.
    m_pActive = m_pPicker;
    LayoutControls();
    if (m_bModal) {
        SharedState& shared = Shared();
        // A preset face wins, then the face of the last modal pick, then the one last shown in any
        // window.
        CString face = !m_strPresetFace.IsEmpty()         ? m_strPresetFace
                       : !shared.lastModalFace.IsEmpty() ? shared.lastModalFace
                                                         : shared.shownFont;
        // The first use anywhere starts on the face the program's own texts use.
        if (face.IsEmpty())
            face = GetDefaultGuiFont().lfFaceName;
        SelectFontByName(face);
        // The face has to be selected first, because the character and the index below are looked
        // up in its set. A preset character goes before the remembered index.
        if (m_chPreset)
            m_pPicker->SelectChar(m_chPreset, false);
        else if (shared.lastModalIndex >= 0 && m_charSet.GetCount() > 0)
            m_pPicker->SetCurSel(std::min(shared.lastModalIndex, m_charSet.GetCount() - 1));
        m_pLarge->setChecked(shared.largeCharacters);
        ApplyCellSize();
    }
    m_pPicker->setFocus();
    return TRUE;
}

void InsertSymbolDlg::ApplyCellSize()
{
    // The size comes from the shared state and not from this window's check box, so a change made
    // in another window is taken over whenever this runs. The history keeps its small cells and is
    // only redrawn.
    const int cell = Shared().largeCharacters ? kLargeCell : kSmallCell;
    m_pLarge->setChecked(Shared().largeCharacters);
    m_pPicker->SetCellSize(cell, cell);
    m_pHistory->update();
}

CString InsertSymbolDlg::GetUnicodeName(char16_t character)
{
    char buffer[kNameLength] = {};
    UErrorCode status = U_ZERO_ERROR;
    // ICU reports a character without a standard name, such as a control character, with length 0.
    // The second try then yields a bracketed extended name, for example <control-000A> for U+000A.
    int32_t length = u_charName(UChar32(character), U_UNICODE_CHAR_NAME, buffer, kNameLength, &status);
    if (U_FAILURE(status) || length <= 0) {
        // ICU functions return at once when handed a failed status, so it must be reset before the
        // second call.
        status = U_ZERO_ERROR;
        length = u_charName(UChar32(character), U_EXTENDED_CHAR_NAME, buffer, kNameLength, &status);
    }
    if (U_FAILURE(status) || length <= 0)
        return CString();
    // The length excludes the terminating zero, hence at most kNameLength - 1 characters are read.
    return CString(QString::fromLatin1(buffer, std::min<int32_t>(length, kNameLength - 1)));
}

// ---- The font box ----

void InsertSymbolDlg::FillFontBox()
{
    FontList& installed = FontList::Installed();
    if (installed.IsEmpty())
        installed.Enumerate();
    // This runs before the early return below because the embedded fonts depend on the owner's
    // document and can differ at each call. The entries hold list indexes, so a changed list means
    // the box must be rebuilt.
    const bool changed = FontList::Embedded().SetEmbeddedFonts(m_pOwner ? m_pOwner->GetFontMap() : nullptr);
    if (!changed && m_pFont->count() > 0)
        return;
    // Indexes may shift in the rebuild, so the selection is carried over by name.
    const QString remembered = m_pFont->currentText();
    struct Entry
    {
        QString name;
        int code;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < installed.GetCount(); ++i)
        entries.push_back({installed.GetAt(i).GetFaceName().ToQString(), i});
    const FontList& embedded = FontList::Embedded();
    // Index 0 is stored as -1 and index 1 as -2, the form ItemOf decodes.
    for (int i = 0; i < embedded.GetCount(); ++i)
        entries.push_back({embedded.GetAt(i).GetFaceName().ToQString(), -i - 1});
    // The box sorts its entries, ignoring case.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    {
        const QSignalBlocker block(m_pFont);
        m_pFont->clear();
        for (const Entry& entry : entries)
            m_pFont->addItem(entry.name, entry.code);
        // If the remembered face is gone, findText gives -1 and the box ends up with no selection;
        // OnFontChange then empties the picker.
        m_pFont->setCurrentIndex(m_pFont->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    OnFontChange();
}

void InsertSymbolDlg::SelectFontByName(const CString& faceName)
{
    // Recorded as asked for, even if a substitute gets selected below.
    Shared().shownFont = faceName;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_pFont->count() == 0)
        FillFontBox();
    // Tells ShowToolWindow that no default face is needed, and OnViewActivated that there is a
    // state worth saving.
    m_bFilled = true;
    int index = m_pFont->findText(faceName.ToQString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A face that is not in the box is replaced by the closest installed one. Without an owner's
    // font map, as in the modal chooser, a default-constructed map makes that choice.
    if (index < 0 && !faceName.IsEmpty()) {
        LOGFONT font;
        font.lfFaceName = faceName;
        font.lfWeight = FW_NORMAL;
        const VCFontMap* map = m_pOwner ? m_pOwner->GetFontMap() : nullptr;
        const CString closest = map ? map->GetClosestInstalled(font) : VCFontMap().GetClosestInstalled(font);
        index = m_pFont->findText(closest.ToQString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    {
        const QSignalBlocker block(m_pFont);
        // An index of -1 is allowed here and leaves the box without a selection.
        m_pFont->setCurrentIndex(index);
    }
    OnFontChange();
    QApplication::restoreOverrideCursor();
}

const FontListItem* InsertSymbolDlg::SelectedFontItem() const
{
    return m_pFont->currentIndex() < 0 ? nullptr : ItemOf(m_pFont->currentData());
}

void InsertSymbolDlg::OnFontChange()
{
    const FontListItem* item = SelectedFontItem();
    const FontListItem* current = m_pPicker->GetFontItem();
    // The same face again leaves the picker, its selection and the subset box as they are, which
    // makes repeated calls from FillFontBox cheap.
    if (item && current && item->GetFaceName() == current->GetFaceName())
        return;
    // Nothing was shown and nothing is selected, as on the first fill of the box.
    if (!item && !current && m_pSubset->count() == 0)
        return;
    if (!item) {
        m_charSet.Clear();
        m_pPicker->SetFont(nullptr, nullptr);
        m_pSubset->clear();
        // Zero stands for no character: it blanks the name and the code and re-evaluates the
        // Insert button.
        OnSelectionChange(0);
        return;
    }
    m_charSet = CharRangeSet::FromFont(*item);
    // The picker is given the address of the member, so m_charSet must be filled before this call
    // and live as long as the picker uses it.
    m_pPicker->SetFont(item, &m_charSet);
    {
        const QSignalBlocker block(m_pSubset);
        m_pSubset->clear();
        // Only subsets with characters in this font are listed, so box positions and table rows
        // differ. If rows 0 and 2 have characters, positions 0 and 1 carry the data 0 and 2.
        for (int row = 0; row < CharRangeSet::kSubsetCount; ++row)
            if (m_charSet.GetSubsetCount(row) > 0)
                m_pSubset->addItem(QString::fromUtf16(CharRangeSet::GetSubset(row).name), row);
        m_pSubset->setCurrentIndex(m_pSubset->count() > 0 ? 0 : -1);
    }
    // Sends the picker to the first character of the subset just selected; with an empty box it
    // does nothing.
    OnSubsetChange();
}

void InsertSymbolDlg::OnSubsetChange()
{
    if (m_pSubset->currentIndex() < 0)
        return;
    const int row = m_pSubset->currentData().toInt();
    m_pPicker->SelectChar(CharRangeSet::GetSubset(row).first, true);
}

// ---- What the symbol controls report ----

void InsertSymbolDlg::OnSymbolNotify(SymbolCtrlBase* control, int code, char16_t character, const FontListItem* font)
{
    // Any other code is ignored.
    if (code == kSelectionChanged)
        OnSelectionChange(character);
    else if (code == kInsertSymbol)
        OnInsertSymbol(control, character, font);
}

void InsertSymbolDlg::OnSymbolCtrlFocus(SymbolCtrlBase* control)
{
    SymbolCtrlBase* previous = m_pActive;
    // The active control changes before the old one redraws its selected cell, so
    // IsActiveSymbolCtrl already answers false for it during that redraw.
    m_pActive = control;
    if (previous && previous != control)
        previous->RedrawCell(previous->GetCurSel());
}

bool InsertSymbolDlg::IsActiveSymbolCtrl(const SymbolCtrlBase* control) const
{
    return control == m_pActive;
}

void InsertSymbolDlg::OnSelectionChange(char16_t character)
{
    m_pName->setText(character ? GetUnicodeName(character).ToQString() : QString());
    UpdateInsertButton();
    // The subset box only follows the selection here; it must not send the picker elsewhere.
    const QSignalBlocker block(m_pSubset);
    if (!character) {
        m_pHex->clear();
        return;
    }
    // Four digits padded with zeros: U+00E9 becomes 00E9.
    m_pHex->setText(QStringLiteral("%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper());
    const int row = CharRangeSet::FindSubset(character);
    // A character outside the known subsets, or in one the box does not list, leaves the box
    // without a selection.
    m_pSubset->setCurrentIndex(row < 0 ? -1 : m_pSubset->findData(row));
}

void InsertSymbolDlg::OnInsertSymbol(SymbolCtrlBase* control, char16_t character, const FontListItem* font)
{
    if (!character || !font)
        return;
    const InsertSymbol symbol{char32_t(character), font->GetFaceName()};
    if (m_bModal) {
        SharedState& shared = Shared();
        shared.lastModalIndex = m_pPicker->GetCurSel();
        m_chosen = symbol;
        // AddSymbol gets a copy, so its argument does not depend on the storage the font pointer
        // refers to while the history changes.
        const FontListItem copy = *font;
        m_pHistory->AddSymbol(copy, character);
        // The history has to hold the new symbol before the tool windows redraw theirs.
        for (InsertSymbolDlg* window : ToolWindows())
            window->RedrawHistory();
        shared.lastModalFace = symbol.m_strFaceName;
        // Comes last, once the choice and the shared state that the caller and the next use rely
        // on are stored.
        EndDialog(IDOK);
        return;
    }
    // The symbol enters the history only if the owner accepted it, and a pick made in the history
    // itself is not added again.
    if (m_pOwner && m_pOwner->InsertSymbol(symbol) && control != m_pHistory) {
        const FontListItem copy = *font;
        m_pHistory->AddSymbol(copy, character);
    }
}

// ---- Buttons ----

void InsertSymbolDlg::OnGo()
{
    bool ok = false;
    const uint value = m_pHex->text().trimmed().toUInt(&ok, 16);
    // An empty or non-hexadecimal text fails the conversion. Values above FFFF do not fit one
    // char16_t: 1F600 would be cut to F600, so it is refused with the message.
    if (!ok || value > 0xFFFF) {
        MessageBoxService::Show(IDS_BAD_CODE, MB_OK, this);
        return;
    }
    m_pPicker->SelectChar(char16_t(value), false);
    m_pPicker->setFocus();
}

void InsertSymbolDlg::OnInsertButton()
{
    // Return arrives here through OnOK as well. In the code box it looks the code up instead of
    // inserting; a valid code moves the focus to the picker, so a second Return inserts.
    if (m_pHex->hasFocus()) {
        OnGo();
        return;
    }
    if (m_pActive)
        m_pActive->InsertSelected();
}

void InsertSymbolDlg::OnLargeCharacters()
{
    // Must be stored first, as ApplyCellSize reads the shared value and sets the check box from
    // it.
    Shared().largeCharacters = m_pLarge->isChecked();
    ApplyCellSize();
    m_pPicker->setFocus();
}

void InsertSymbolDlg::OnOK()
{
    // Return is the Insert button's.
    OnInsertButton();
}

void InsertSymbolDlg::OnCancel()
{
    if (m_bModal) {
        VCResourceDialog::OnCancel();
        return;
    }
    // Clearing the wish keeps the window closed when its view is activated again. The object
    // itself is only hidden and can be shown later.
    Shared().showWindow = false;
    hide();
}

void InsertSymbolDlg::UpdateInsertButton()
{
    char16_t character = 0;
    const FontListItem* font = nullptr;
    const bool selected = m_pActive && m_pActive->GetSelectedSymbol(character, font);
    // A modal chooser has no text to insert into, so a selected symbol is enough; with an owner,
    // the owner must also be able to take one.
    const bool canInsert = m_bModal || !m_pOwner || m_pOwner->CanInsertSymbol();
    m_pInsert->setEnabled(selected && canInsert);
}

void InsertSymbolDlg::OnDocumentHint(long hint)
{
    if (hint == 0 || hint == 3 || hint == 16)
        UpdateInsertButton();
}

void InsertSymbolDlg::RedrawHistory()
{
    m_pHistory->update();
}

// ---- The tool window and its view ----

void InsertSymbolDlg::ShowToolWindow(bool show)
{
    // The controls need their OnInitDialog set-up before a face is selected or the window is
    // shown.
    InitDialog();
    Shared().showWindow = show;
    // Shown before any face was asked for (mixed faces at the caret).
    if (show && !m_bFilled)
        SelectFontByName(!Shared().shownFont.IsEmpty() ? Shared().shownFont : GetDefaultGuiFont().lfFaceName);
    setVisible(show);
    if (show) {
        raise();
        activateWindow();
        m_pPicker->setFocus();
    }
}

void InsertSymbolDlg::ShowIfWanted(bool show)
{
    // Leaves showWindow untouched, so a temporary hide can be undone by a later call with true.
    if (m_bViewActive && Shared().showWindow)
        setVisible(show);
}

void InsertSymbolDlg::OnViewActivated(bool active)
{
    m_bViewActive = active;
    SharedState& shared = Shared();
    if (!active) {
        // A window that never had a face selected would overwrite the shared state with blanks.
        if (m_bFilled) {
            shared.placement = saveGeometry();
            shared.pickerSelection = m_pPicker->GetCurSel();
            shared.historySelection = m_pHistory->GetCurSel();
            QWidget* focus = focusWidget();
            // Only a control inside this window is remembered, since the name is later looked up
            // among its children.
            shared.focusName = focus && isAncestorOf(focus) ? focus->objectName() : QString();
            shared.shownFont = CString(m_pFont->currentText());
            shared.hexText = m_pHex->text();
            shared.saved = true;
        }
        // Only hides; showWindow still says whether the window returns with the next activated
        // view.
        hide();
        return;
    }
    if (!shared.saved)
        return;
    InitDialog();
    restoreGeometry(shared.placement);
    setVisible(shared.showWindow);
    // A copy is needed because restoring changes the shared state on the way: SelectFontByName
    // writes shownFont.
    const SharedState kept = shared;
    SelectFontByName(kept.shownFont);
    // The index is checked against the set now loaded, because the face may have been replaced by
    // a substitute with fewer characters.
    if (kept.pickerSelection >= 0 && kept.pickerSelection < m_charSet.GetCount())
        m_pPicker->SetCurSel(kept.pickerSelection);
    if (kept.historySelection >= 0)
        m_pHistory->SetCurSel(kept.historySelection);
    if (!kept.focusName.isEmpty())
        if (QWidget* focus = findChild<QWidget*>(kept.focusName))
            focus->setFocus();
    ApplyCellSize();
    // Set after the selections, which can rewrite the code box through OnSelectionChange and would
    // discard text the user had typed but not looked up.
    m_pHex->setText(kept.hexText);
    UpdateInsertButton();
    LayoutControls();
}

bool InsertSymbolDlg::event(QEvent* event)
{
    const bool handled = VCResourceDialog::event(event);
    // Embedded fonts may have changed while the window was inactive, so each activation refreshes
    // the box; FillFontBox returns early if nothing did.
    if (event->type() == QEvent::WindowActivate && !m_bModal && Shared().showWindow) {
        FillFontBox();
        UpdateInsertButton();
    }
    return handled;
}

// ---- Layout ----

void InsertSymbolDlg::resizeEvent(QResizeEvent* event)
{
    VCResourceDialog::resizeEvent(event);
    LayoutControls();
}

void InsertSymbolDlg::LayoutControls()
{
    const int width = this->width();
    const int height = this->height();
    auto place = [](QWidget* widget, int x, int y) {
        widget->setGeometry(x, y, widget->width(), widget->height());
    };
    auto sized = [](QWidget* widget) {
        const QSize hint = widget->sizeHint();
        // A control gets its preferred size but no less than its minimum width, such as the 220 of
        // the two boxes.
        widget->resize(std::max(widget->minimumWidth(), hint.width()), hint.height());
    };
    // Sizes come before positions, as the placing below reads each control's width and height.
    for (QWidget* widget : {static_cast<QWidget*>(m_pFontLabel), static_cast<QWidget*>(m_pFont),
                            static_cast<QWidget*>(m_pSubsetLabel), static_cast<QWidget*>(m_pSubset),
                            static_cast<QWidget*>(m_pLarge), static_cast<QWidget*>(m_pIndexLabel),
                            static_cast<QWidget*>(m_pHex), static_cast<QWidget*>(m_pGo),
                            static_cast<QWidget*>(m_pInsert), static_cast<QWidget*>(m_pClose)})
        sized(widget);
    place(m_pFontLabel, kGap, kGap + (m_pFont->height() - m_pFontLabel->height()) / 2);
    // QRect's right() is x + width - 1, hence the + 1. A label at 12 with width 40 has right() 51,
    // so the box starts at 52 + 12 = 64.
    place(m_pFont, m_pFontLabel->geometry().right() + 1 + kGap, kGap);
    place(m_pSubset, width - kGap - m_pSubset->width(), kGap);
    place(m_pSubsetLabel, m_pSubset->x() - kGap - m_pSubsetLabel->width(),
          kGap + (m_pSubset->height() - m_pSubsetLabel->height()) / 2);
    // From here the rows are stacked upwards from the bottom edge: buttons, name and check box,
    // then the history. Each row uses the position of the one below it, so the order matters.
    const int bottom = height - kGap;
    place(m_pIndexLabel, kGap, bottom - m_pIndexLabel->height());
    place(m_pHex, m_pIndexLabel->geometry().right() + 1 + kGap, bottom - m_pHex->height());
    place(m_pGo, m_pHex->geometry().right() + 1 + kGap, bottom - m_pGo->height());
    place(m_pClose, width - kGap - m_pClose->width(), bottom - m_pClose->height());
    place(m_pInsert, m_pClose->x() - kGap - m_pInsert->width(), bottom - m_pInsert->height());
    const int aboveIndex = m_pIndexLabel->y() - kGap;
    place(m_pLarge, m_pInsert->x(), aboveIndex - m_pLarge->height());
    const int nameHeight = m_pName->sizeHint().height();
    m_pName->setGeometry(kGap, aboveIndex - nameHeight, std::max(0, m_pInsert->x() - kGap - kGap), nameHeight);
    const int historyHeight = m_pHistory->GetCellHeight() + 1;
    m_pHistory->setGeometry(kGap, m_pName->y() - kGap - historyHeight, std::max(0, width - 2 * kGap), historyHeight);
    const int pickerTop = m_pFont->geometry().bottom() + 1 + kGap;
    // The picker takes whatever height is left between the font row and the history. At the
    // minimum width of 628 it is 628 - 24 = 604 wide; negative sizes are cut to 0.
    m_pPicker->setGeometry(kGap, pickerTop, std::max(0, width - 2 * kGap),
                           std::max(0, m_pHistory->y() - kGap - pickerTop));
}
