/*
 * Lets the user pick and adjust a single-level bullet from a row of symbol cells, where slot 0
 * means no list. ReadParaAtts turns the paragraph's relative indents into absolute positions and
 * finds or makes a slot for its bullet; WriteParaAtts does the reverse for the selected slot. The
 * three positions belong to the page and are shared by all slots, while font, size and colour live
 * in each slot's own delta. Exchange moves the positions between the members and the edit fields.
 * Attributes can be read before the controls exist, so several methods test m_pSize first.
 */
#include "dialogs/text/TextStyleBulletDetails.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "dialogs/InsertSymbolDlg.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"
#include "ui/previews/StoryPreviewPara.h"

using namespace Story;

namespace {

struct InitialSymbol
{
    UINT cell;
    char16_t character;
    const char16_t* face;
};

// The order is the slot order. Entry 0 is the "none" cell, and its character is never drawn.
constexpr InitialSymbol kInitial[TextStyleBulletDetails::kSlots] = {
    {24236, 0, u"Arial"},         {24230, 0xF09F, u"Wingdings"}, {24231, 0xF0A7, u"Wingdings"},
    {24232, 0x25CB, u"Times New Roman"}, {24233, 0xF06E, u"Wingdings"}, {24234, 0xF076, u"Wingdings"},
    {24235, 0xF0AD, u"Wingdings"},
};
constexpr int kCellSide = 40;     // pixels
constexpr int kMinimumText = 36000;
constexpr int kNoneSize = 10;     // points
constexpr int kSymbolSize = 15;   // points

// Holds just the face and character set. FindOrInsert compares whole deltas, so a paragraph's
// bullet that also carries a size or colour of its own does not match an untouched preset.
Kernel::CPtr<CGlyphAttsDelta> FaceDelta(const char16_t* face)
{
    Kernel::CPtr<CGlyphAttsDelta> delta(new CGlyphAttsDelta);
    delta->Add(GlyphString::FontName, CString(face));
    const bool plain = std::u16string_view(face) == u"Times New Roman" || std::u16string_view(face) == u"Arial";
    delta->Add(GlyphInt::CharSet, int(plain ? DEFAULT_CHARSET : SYMBOL_CHARSET));
    return delta;
}

} // namespace

TextStyleBulletDetails::TextStyleBulletDetails(TextStylesOptionsManagerPage* host) : BulletOptionsPage(host, IDD)
{
    for (int i = 0; i < kSlots; ++i) {
        // Each slot gets a delta object of its own, because size and colour edits change it in
        // place.
        m_symbols[size_t(i)].delta = FaceDelta(kInitial[i].face);
        m_symbols[size_t(i)].character = kInitial[i].character;
        m_symbols[size_t(i)].cell = kInitial[i].cell;
    }
}

TextStyleBulletDetails::~TextStyleBulletDetails() = default;

BOOL TextStyleBulletDetails::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* cells = new QHBoxLayout;
    for (int i = 0; i < kSlots; ++i) {
        // Placeholders only: the page paints the cells and takes the clicks.
        auto* cell = new QWidget(this);
        cell->setObjectName(QString::number(m_symbols[size_t(i)].cell));
        cell->setFixedSize(kCellSide, kCellSide);
        // Lets clicks fall through to the page, whose mousePressEvent works out the slot.
        cell->setAttribute(Qt::WA_TransparentForMouseEvents);
        cells->addWidget(cell);
        m_cells[size_t(i)] = cell;
    }
    cells->addStretch(1);
    layout->addLayout(cells);

    auto* grid = new QGridLayout;
    m_pBulletIndent = MakeLengthPair(IDC_BULLET_INDENT, IDC_BULLET_INDENT_SPIN, m_pBulletIndentSpin);
    m_pTabStop = MakeLengthPair(IDC_TAB_STOP, IDC_TAB_STOP_SPIN, m_pTabStopSpin);
    m_pTextIndent = MakeLengthPair(IDC_TEXT_INDENT, IDC_TEXT_INDENT_SPIN, m_pTextIndentSpin);
    grid->addWidget(MakeLabel(QStringLiteral("Bullet &indent:"), m_pBulletIndent), 0, 0);
    grid->addLayout(MakePairRow(m_pBulletIndent, m_pBulletIndentSpin), 0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("Ta&bstop at:"), m_pTabStop), 1, 0);
    grid->addLayout(MakePairRow(m_pTabStop, m_pTabStopSpin), 1, 1);
    grid->addWidget(MakeLabel(QStringLiteral("&Text indent:"), m_pTextIndent), 2, 0);
    grid->addLayout(MakePairRow(m_pTextIndent, m_pTextIndentSpin), 2, 1);
    m_pSymbol = new QPushButton(QStringLiteral("&Symbol..."), this);
    m_pSymbol->setObjectName(QString::number(IDC_SYMBOL));
    grid->addWidget(m_pSymbol, 0, 2);
    m_pSize = MakeSizeCombo(IDC_SIZE);
    grid->addWidget(MakeLabel(QStringLiteral("Size:"), m_pSize), 1, 2);
    grid->addWidget(m_pSize, 1, 3);
    m_pColour = new VUIColourButton(this);
    m_pColour->setObjectName(QString::number(IDC_COLOUR));
    grid->addWidget(MakeLabel(QStringLiteral("Color:"), m_pColour), 2, 2);
    grid->addWidget(m_pColour, 2, 3);
    layout->addLayout(grid);
    layout->addWidget(MakePreviewArea());
    layout->addStretch(1);

    for (VUIUnitEdit* edit : {m_pBulletIndent, m_pTabStop, m_pTextIndent})
        connect(edit, &QLineEdit::editingFinished, this, [this] { Exchange(true); });
    for (VUIUnitSpin* spin : {m_pBulletIndentSpin, m_pTabStopSpin, m_pTextIndentSpin})
        connect(spin, &VUIUnitSpin::stepped, this, [this] { Exchange(true); });
    connect(m_pSize, &QComboBox::activated, this, [this] {
        // The size goes straight into the selected slot's delta. The cell is not repainted, as
        // PaintCell draws its symbols at a fixed size.
        ReadMarkerSize(m_pSize, *m_symbols[size_t(m_nSelected)].delta);
        UpdatePreview();
    });
    // A size typed into the combo does not come through activated, so the line edit is followed as
    // well.
    if (QLineEdit* edit = m_pSize->lineEdit())
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            ReadMarkerSize(m_pSize, *m_symbols[size_t(m_nSelected)].delta);
            UpdatePreview();
        });
    connect(m_pColour, &QAbstractButton::clicked, this, [this] {
        if (PickMarkerColour(m_pColour, *m_symbols[size_t(m_nSelected)].delta)) {
            update(GetCellRect(m_nSelected));
            UpdatePreview();
        }
    });
    connect(m_pSymbol, &QPushButton::clicked, this, [this] { OnSymbol(); });
    // A selection may already have been read before the controls were made, so the button starts
    // from it.
    m_pSymbol->setEnabled(m_nSelected != 0);
    return TRUE;
}

// Paragraphs without a list are accepted, since slot 0 stands for them. Otherwise the list must
// have one level and a bullet whose marker is exactly one UTF-16 unit, the most a slot's character
// can hold; a two-character marker is refused.
bool TextStyleBulletDetails::HandlesList(const CParaAttsFlat& atts) const
{
    const CListAtts* lists = ListsOf(atts);
    if (!lists || lists->IsNone())
        return true;
    if (lists->IsMultiLevel())
        return false;
    const CListAtt* first = lists->GetAt(0);
    return first && first->GetType() == ParaList::Bullet && first->GetMarkerText().ToQString().size() == 1;
}

// Answers the slot that stands for the list, 0 when there is none or it is not a bullet. A bullet
// counts as known only if both its character and its whole delta equal those of a slot; otherwise
// it is put into slot 1.
int TextStyleBulletDetails::FindOrInsert(const CListAtt* list)
{
    if (!list || list->GetType() != ParaList::Bullet)
        return 0;
    Symbol candidate;
    const CGlyphAttsDelta* own = list->GetGlyphAttsDelta();
    // Works on a copy, so that later edits of the slot do not reach into the paragraph's own list.
    candidate.delta = Kernel::CPtr<CGlyphAttsDelta>(own ? new CGlyphAttsDelta(*own) : new CGlyphAttsDelta);
    const QString text = list->GetMarkerText().ToQString();
    candidate.character = text.isEmpty() ? u'A' : char16_t(text[0].unicode());
    for (int slot = 1; slot < kSlots; ++slot) {
        const Symbol& symbol = m_symbols[size_t(slot)];
        if (symbol.character == candidate.character && *symbol.delta == *candidate.delta)
            return slot;
    }
    // The paragraph's own bullet comes first; the last symbol goes.
    for (int slot = kSlots - 1; slot > 1; --slot) {
        m_symbols[size_t(slot)].delta = m_symbols[size_t(slot - 1)].delta;
        m_symbols[size_t(slot)].character = m_symbols[size_t(slot - 1)].character;
    }
    m_symbols[1].delta = candidate.delta;
    m_symbols[1].character = candidate.character;
    update();
    return 1;
}

void TextStyleBulletDetails::ReadParaAtts(const CParaAttsFlat& atts)
{
    m_nTextIndent = atts.Get(ParaInt::LeftIndent);
    // The first indent is relative to the left one: a left indent of 36000 with a first indent of
    // -18000 puts the bullet at 18000.
    m_nBulletIndent = atts.Get(ParaInt::LeftIndent) + atts.Get(ParaInt::FirstIndent);
    const CListAtt* list = FirstLevelOf(atts);
    if (!list || list->GetType() == ParaList::None) {
        // A paragraph without a list often has no indent to hang a bullet in, so the text starts
        // at least at the minimum should the user choose a symbol.
        m_nTextIndent = std::max(m_nTextIndent, kMinimumText);
        m_nBulletIndent = std::max(m_nBulletIndent, 0);
    }
    // The list keeps its tab relative to the text indent, while the page shows it as an absolute
    // position.
    m_nTabStop = m_nTextIndent + (list ? list->GetTabPosition() : 0);
    m_nSelected = FindOrInsert(list);
    if (m_pSize) {
        Exchange(false);
        SelectSlot(m_nSelected);
    }
}

// Turns the absolute positions back into relative ones: bullet 18000, tab 36000 and text 36000
// give a first indent of -18000, a tab position of 0 and a left indent of 36000. The indents are
// set on the paragraph as well as in the list, so that both agree.
void TextStyleBulletDetails::WriteParaAtts(CParaAttsFlat& atts)
{
    if (m_nSelected == 0) {
        WriteNoList(atts);
        atts.Set(ParaInt::ListLevel, 0);
        return;
    }
    const Symbol& symbol = m_symbols[size_t(m_nSelected)];
    CListAtt list(ParaList::Bullet);
    list.SetMarker({{CString(QString(QChar(symbol.character))), -1}});
    list.SetGlyphAttsDelta(symbol.delta.get());
    list.SetFirstIndent(m_nBulletIndent - m_nTextIndent);
    list.SetTabPosition(m_nTabStop - m_nTextIndent);
    list.SetLeftIndent(m_nTextIndent);
    auto* lists = new CListAtts;
    lists->SetAt(0, &list);
    atts.Set(ParaAtt::List, Kernel::CPtr<const CAtt>(lists));
    atts.Set(ParaInt::FirstIndent, list.GetFirstIndent());
    atts.Set(ParaInt::LeftIndent, list.GetLeftIndent());
    atts.Set(ParaInt::ListLevel, 0);
}

BOOL TextStyleBulletDetails::OnSetActive()
{
    m_pColour->SetFlat(true);
    ShowMarkerColour(m_pColour, *m_symbols[size_t(m_nSelected)].delta);
    Exchange(false);
    // Reads back what the fields now show, so the members match them; saving is also the branch
    // that refreshes the preview.
    Exchange(true);
    return TRUE;
}

void TextStyleBulletDetails::SelectSlot(int slot)
{
    slot = std::clamp(slot, 0, kSlots - 1);
    // The old cell has to be invalidated before m_nSelected changes, or its highlight would stay
    // on screen.
    if (m_pSize)
        update(GetCellRect(m_nSelected));
    m_nSelected = slot;
    if (!m_pSize)
        return;
    update(GetCellRect(slot));
    const bool bullet = slot != 0;
    // The size and colour controls are left out, so they stay usable for slot 0 too.
    for (QWidget* control : std::initializer_list<QWidget*>{m_pBulletIndent, m_pBulletIndentSpin, m_pTabStop,
                                                            m_pTabStopSpin, m_pTextIndent, m_pTextIndentSpin,
                                                            m_pSymbol})
        control->setEnabled(bullet);
    ShowMarkerSize(m_pSize, *m_symbols[size_t(slot)].delta);
    ShowMarkerColour(m_pColour, *m_symbols[size_t(slot)].delta);
    UpdatePreview();
}

void TextStyleBulletDetails::Exchange(bool save)
{
    if (!m_pSize)
        return;
    if (save) {
        ReadLength(m_pBulletIndent, m_nBulletIndent);
        ReadLength(m_pTabStop, m_nTabStop);
        ReadLength(m_pTextIndent, m_nTextIndent);
        UpdatePreview();
        return;
    }
    SetUnitValue(m_pBulletIndent, m_nBulletIndent, true);
    SetUnitValue(m_pTabStop, m_nTabStop, true);
    SetUnitValue(m_pTextIndent, m_nTextIndent, true);
}

void TextStyleBulletDetails::OnSymbol()
{
    if (m_nSelected <= 0)
        return;
    Symbol& symbol = m_symbols[size_t(m_nSelected)];
    CAttValue value;
    // A delta without a face falls back to the font named by a string resource, the same one
    // PaintCell uses.
    const CString face = symbol.delta->Get(CAttKey(GlyphString::FontName), value) ? value.GetString()
                                                                                  : CString(DialogText(6857));
    InsertSymbolDlg chooser(this);
    chooser.SetPresetFace(face);
    chooser.SetPresetChar(symbol.character);
    // Cancelling, or accepting without a character, leaves the slot as it was.
    if (chooser.DoModal() != IDOK || !chooser.GetChosenSymbol().m_character)
        return;
    const InsertSymbol& chosen = chooser.GetChosenSymbol();
    // The slot's own delta, so that a paragraph's list read before keeps its.
    Kernel::CPtr<CGlyphAttsDelta> delta(new CGlyphAttsDelta(*symbol.delta));
    delta->Add(GlyphString::FontName, chosen.m_strFaceName);
    LOGFONT installed;
    // The character set has to follow the new face, or the old symbol set could linger on a text
    // font. The copied delta keeps any size and colour the slot had.
    delta->Add(GlyphInt::CharSet,
               int(VCInstalledFonts::GetLogFont(chosen.m_strFaceName, installed) ? installed.lfCharSet
                                                                                   : DEFAULT_CHARSET));
    symbol.delta = delta;
    symbol.character = char16_t(chosen.m_character);
    ShowMarkerColour(m_pColour, *symbol.delta);
    update(GetCellRect(m_nSelected));
    UpdatePreview();
}

// The cells are direct children of the page, so their geometry is in the same coordinates as its
// mouse events and its painter. Before OnInitDialog, or for a slot out of range, the rectangle is
// empty; it then contains no point and PaintCell skips it.
QRect TextStyleBulletDetails::GetCellRect(int slot) const
{
    const QWidget* cell = slot >= 0 && slot < kSlots ? m_cells[size_t(slot)] : nullptr;
    return cell ? cell->geometry() : QRect();
}

void TextStyleBulletDetails::mousePressEvent(QMouseEvent* event)
{
    for (int slot = 0; slot < kSlots; ++slot)
        if (GetCellRect(slot).contains(event->position().toPoint())) {
            SelectSlot(slot);
            break;
        }
    BulletOptionsPage::mousePressEvent(event);
}

void TextStyleBulletDetails::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the cells end up on top of whatever it draws.
    BulletOptionsPage::paintEvent(event);
    QPainter painter(this);
    for (int slot = 0; slot < kSlots; ++slot)
        PaintCell(painter, slot);
}

void TextStyleBulletDetails::PaintCell(QPainter& painter, int slot) const
{
    const QRect cell = GetCellRect(slot);
    if (cell.isEmpty())
        return;
    const QPalette& colours = palette();
    const QRect edge = cell.adjusted(0, 0, -1, -1);
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    const QRect inside = cell.adjusted(2, 2, -2, -2);
    painter.fillRect(inside, colours.color(QPalette::Base));

    const Symbol& symbol = m_symbols[size_t(slot)];
    CAttValue value;
    QColor ink = colours.color(QPalette::Text);
    // The symbol is drawn in its own colour if the delta has one that resolves to RGB, otherwise
    // in the palette's text colour.
    if (symbol.delta->Get(CAttKey(GlyphAtt::Colour), value))
        if (std::unique_ptr<VorelGDI::CColour> colour{GetAttRGBColour(value.GetAtt())}) {
            const DWORD rgb = colour->GetRGB();
            // Red is the lowest byte, so 0x0080FF becomes red 255, green 128 and blue 0.
            ink = QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
        }
    painter.setPen(ink);
    if (slot == 0) {
        QFont font = this->font();
        font.setPointSize(kNoneSize);
        painter.setFont(font);
        painter.drawText(inside, Qt::AlignCenter, DialogText(IDS_NONE));
    } else {
        const QString face = symbol.delta->Get(CAttKey(GlyphString::FontName), value) ? value.GetString().ToQString()
                                                                                       : DialogText(6857);
        QFont font(face);
        font.setPointSize(kSymbolSize);
        painter.setFont(font);
        painter.drawText(inside, Qt::AlignCenter, QString(QChar(symbol.character)));
    }
    if (slot == m_nSelected) {
        painter.setPen(colours.color(QPalette::Highlight));
        painter.setBrush(Qt::NoBrush);
        // Two nested one-pixel outlines make the selection frame. In a 40-pixel cell the inside is
        // 36 wide; the outer outline covers pixels 1 to 34 of it and the inner one 2 to 33,
        // leaving a pixel of background all round.
        painter.drawRect(inside.adjusted(1, 1, -2, -2));
        painter.drawRect(inside.adjusted(2, 2, -3, -3));
    }
}
