/*
 * Fills the menu page's controls from a working copy of the properties, previews each edit that is
 * wired to the picture, and on OK writes back what was changed. OnInitDialog builds the controls
 * and then runs ReadControls once to record in m_Shown how the starting values read back.
 * UpdatePreview runs ReadControls on a throwaway copy, and OnOK runs it again and compares the
 * result with m_Shown row by row. SetType and SetMenusAvailable may come before the controls
 * exist: they store their flags, and UpdateEnabling applies them later.
 */
#include "web/navbars/ui/WebNavMenuPropDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CRect.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/navbars/ui/MenuPreviewWnd.h"

namespace {

// These are suggestions only: the size box is editable, so a size outside the list can be typed as
// well.
constexpr const char* kSizes[] = {"8", "8.5", "9", "9.5", "10", "10.5", "11", "12", "13", "14", "18", "24", "30", "36"};

// The number as the list shows it: "8.5", "10".
QString PointsText(double points)
{
    // Rounds to tenths, then 'g' drops a trailing zero: 8.46 becomes 84.6, 85 and "8.5", while
    // 9.96 becomes "10".
    return QString::number(std::round(points * 10.0) / 10.0, 'g', 6);
}

// A null colour shows as none. Any other shows as its tinted RGB, the same value ReadControls
// compares to see whether the colour was touched.
void ShowColour(VUIColourButton* button, const VorelGDI::CColour* colour)
{
    if (colour)
        button->SetColour(colour->GetTintedRGB());
    else
        button->SetColourNone();
}

} // namespace

WebNavMenuPropDlg::WebNavMenuPropDlg(DornelDoc* document, const WebNavMenuProperties& properties, bool textOnly)
    : CPropertyPage(IDD), m_pDocument(document), m_Properties(properties), m_bTextOnly(textOnly)
{
    // A property sheet takes pszTitle for the tab only when this flag is set.
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Popup Menu Properties");
}

WebNavMenuPropDlg::~WebNavMenuPropDlg() = default;

// Matches the whole name, case included: "Sans Serif" gives "Tahoma", but "sans serif" comes back
// unchanged, as does an ordinary font name.
CString WebNavMenuPropDlg::MapGenericFont(const CString& name)
{
    static const std::pair<const char16_t*, const char16_t*> kGeneric[] = {
        {u"Cursive", u"Verdana"},   {u"Fantasy", u"Arial"},        {u"Monospace", u"Courier New"},
        {u"Sans Serif", u"Tahoma"}, {u"Serif", u"Times New Roman"},
    };
    for (const auto& [generic, font] : kGeneric)
        if (name.ToQString() == QString::fromUtf16(generic))
            return CString(font);
    return name;
}

// Turns the typed text round into an opacity: "30%" gives 70, "150" is capped at 100 and gives 0.
// Empty text, text that is no number and anything that rounds below 1 count as no transparency and
// give 100.
int WebNavMenuPropDlg::OpacityOfTransparency(const QString& typed)
{
    bool number = false;
    const double value = typed.trimmed().remove(QLatin1Char('%')).toDouble(&number);
    int percent = number ? int(std::lround(value)) : 0;
    if (percent < 1)
        percent = 0;
    return 100 - std::min(percent, 100);
}

// Callable before the page is created, since UpdateEnabling does nothing until there are controls.
// OnInitDialog then applies the stored flag.
void WebNavMenuPropDlg::SetMenusAvailable(bool available)
{
    m_bMenusAvailable = available;
    UpdateEnabling();
}

// Only the enabling follows the type. The menus box keeps its tick even when the new type greys
// it.
void WebNavMenuPropDlg::SetType(int type, bool typeHasMenus)
{
    m_nType = type;
    m_bTypeHasMenus = typeHasMenus;
    UpdateEnabling();
}

// Anything but Bold or Italic gives the underline button. The result is null until OnInitDialog
// has run.
QToolButton* WebNavMenuPropDlg::GetStyleButton(Style style) const
{
    return style == Bold ? m_pBold : style == Italic ? m_pItalic : m_pUnderline;
}

// Gives null for an id that is not one of the five colour buttons, and for all of them before
// OnInitDialog.
VUIColourButton* WebNavMenuPropDlg::GetColourButton(UINT id) const
{
    switch (id) {
    case IDC_TEXT_COLOUR: return m_pTextColour;
    case IDC_TEXT_HIGHLIGHT: return m_pTextHighlight;
    case IDC_MENU_COLOUR: return m_pMenuColour;
    case IDC_MENU_HIGHLIGHT: return m_pMenuHighlight;
    case IDC_BORDER_COLOUR: return m_pBorderColour;
    default: return nullptr;
    }
}

// Works in a fixed order: create the controls and set their values, connect the signals, apply the
// enabling, draw the preview, and last record the baseline for OnOK.
BOOL WebNavMenuPropDlg::OnInitDialog()
{
    const WebNavMenuProperties& p = m_Properties;
    auto* layout = new QVBoxLayout(this);
    m_pHasMenus = new QCheckBox(QStringLiteral("This navigation object has &menus"), this);
    m_pHasMenus->setObjectName(QString::number(IDC_HAS_MENUS));
    m_pHasMenus->setChecked(p.m_bEnabled);
    // Text-only hides the box but still creates it, because UpdateEnabling and OnOK read its tick
    // and take a null box to mean that the page was never built.
    m_pHasMenus->setVisible(!m_bTextOnly);
    layout->addWidget(m_pHasMenus);

    auto* top = new QHBoxLayout;
    m_pPreview = new MenuPreviewWnd(this);
    top->addWidget(m_pPreview, 1);

    auto* text = new QGroupBox(QStringLiteral("Text"), this);
    auto* textGrid = new QGridLayout(text);
    // Puts a caption and its control in one row and adds both to m_MenuControls, so that
    // UpdateEnabling greys them together. The buddy link sends the caption's mnemonic key to the
    // control.
    auto addRow = [this](QGridLayout* grid, int row, const QString& label, QWidget* control, QList<QWidget*>* also) {
        auto* caption = new QLabel(label, grid->parentWidget());
        caption->setBuddy(control);
        grid->addWidget(caption, row, 0);
        grid->addWidget(control, row, 1);
        m_MenuControls << caption << control;
        if (also)
            *also << caption << control;
    };
    m_pFont = new QComboBox(text);
    m_pFont->setObjectName(QString::number(IDC_FONT));
    for (const VCFont& font : VCInstalledFonts::GetAll())
        m_pFont->addItem(font.GetFaceName().ToQString());
    // The list shows the mapped font, while m_Properties keeps the generic name unless the user
    // picks another font.
    const QString face = MapGenericFont(p.GetFontName()).ToQString();
    int faceIndex = m_pFont->findText(face, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A font this computer lacks stays the bar's font rather than becoming
    // the list's first.
    if (faceIndex < 0 && !face.isEmpty()) {
        m_pFont->insertItem(0, face);
        faceIndex = 0;
    }
    // An empty face name that is not in the list leaves the index at -1, and the first font is
    // shown instead. The baseline reads that same font, so the bar's empty name is kept.
    m_pFont->setCurrentIndex(std::max(0, faceIndex));
    addRow(textGrid, 0, QStringLiteral("&Font:"), m_pFont, nullptr);
    m_pSize = new QComboBox(text);
    m_pSize->setObjectName(QString::number(IDC_SIZE));
    m_pSize->setEditable(true);
    for (const char* size : kSizes)
        m_pSize->addItem(QString::fromLatin1(size));
    m_pSize->setEditText(PointsText(p.GetFontSize(VCUnit::Points)));
    addRow(textGrid, 1, QStringLiteral("&Size:"), m_pSize, nullptr);
    m_pTextColour = new VUIColourButton(text);
    m_pTextColour->setObjectName(QString::number(IDC_TEXT_COLOUR));
    addRow(textGrid, 2, QStringLiteral("&Color:"), m_pTextColour, nullptr);
    m_pTextHighlight = new VUIColourButton(text);
    m_pTextHighlight->setObjectName(QString::number(IDC_TEXT_HIGHLIGHT));
    addRow(textGrid, 3, QStringLiteral("&Highlight color:"), m_pTextHighlight, nullptr);
    m_pAlignment = new QComboBox(text);
    m_pAlignment->setObjectName(QString::number(IDC_ALIGNMENT));
    m_pAlignment->addItems({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    // An alignment out of range still needs a valid entry: 7 shows as "Right", index 2.
    m_pAlignment->setCurrentIndex(std::clamp(p.m_nTextAlignment, 0, 2));
    addRow(textGrid, 4, QStringLiteral("Alignment:"), m_pAlignment, nullptr);
    auto* styles = new QHBoxLayout;
    // Creates one checkable button, ticked when its flag is set in the stored style bits, and adds
    // it to the controls that follow the menus box.
    auto makeToggle = [&](const QString& label, UINT id, DWORD flag) {
        auto* button = new QToolButton(text);
        button->setText(label);
        button->setObjectName(QString::number(id));
        button->setCheckable(true);
        button->setChecked((p.m_nTextStyle & flag) != 0);
        styles->addWidget(button);
        m_MenuControls << button;
        return button;
    };
    m_pBold = makeToggle(QStringLiteral("Bold"), IDC_BOLD, Bold);
    m_pItalic = makeToggle(QStringLiteral("Italic"), IDC_ITALIC, Italic);
    m_pUnderline = makeToggle(QStringLiteral("Underline"), IDC_UNDERLINE, Underline);
    textGrid->addLayout(styles, 5, 1);
    top->addWidget(text);
    layout->addLayout(top);

    auto* menu = new QGroupBox(QStringLiteral("Menu"), this);
    auto* menuGrid = new QGridLayout(menu);
    m_pMenuColour = new VUIColourButton(menu);
    m_pMenuColour->setObjectName(QString::number(IDC_MENU_COLOUR));
    addRow(menuGrid, 0, QStringLiteral("C&olor:"), m_pMenuColour, nullptr);
    m_pMenuHighlight = new VUIColourButton(menu);
    m_pMenuHighlight->setObjectName(QString::number(IDC_MENU_HIGHLIGHT));
    addRow(menuGrid, 1, QStringLiteral("H&ighlight color:"), m_pMenuHighlight, nullptr);
    m_pBorderColour = new VUIColourButton(menu);
    m_pBorderColour->setObjectName(QString::number(IDC_BORDER_COLOUR));
    addRow(menuGrid, 2, QStringLiteral("Bo&rder color:"), m_pBorderColour, nullptr);
    m_pBorderSize = new QSpinBox(menu);
    m_pBorderSize->setObjectName(QString::number(IDC_BORDER_SIZE));
    m_pBorderSize->setRange(0, 20);
    // The clamp repeats the range of the spin box, so a stored size of 25 shows as 20.
    m_pBorderSize->setValue(std::clamp(p.m_nBorderSize, 0, 20));
    addRow(menuGrid, 3, QStringLiteral("&Border size:"), m_pBorderSize, nullptr);
    m_pLines = new QCheckBox(QStringLiteral("Add Lines Between Items"), menu);
    m_pLines->setObjectName(QString::number(IDC_LINES));
    m_pLines->setChecked(p.m_bLinesBetweenItems);
    menuGrid->addWidget(m_pLines, 4, 0, 1, 2);
    m_MenuControls << m_pLines;
    // The two radio buttons exclude each other because they share the group box as parent. Moving
    // one to another parent would let both be ticked.
    m_pAutoWidth = new QRadioButton(QStringLiteral("Automatically Resize Width"), menu);
    m_pAutoWidth->setObjectName(QString::number(IDC_AUTO_WIDTH));
    m_pFixedWidth = new QRadioButton(QStringLiteral("Fixed Width:"), menu);
    m_pFixedWidth->setObjectName(QString::number(IDC_FIXED_WIDTH));
    m_pWidth = new QSpinBox(menu);
    m_pWidth->setObjectName(QString::number(IDC_WIDTH));
    m_pWidth->setRange(1, 2000);
    // A stored width of 0 or less means automatic. The box then shows 120 as a starting value,
    // which ReadControls ignores until "Fixed Width" is chosen. A stored 3000 shows as 2000.
    m_pWidth->setValue(p.m_nWidth > 0 ? std::min(p.m_nWidth, 2000) : 120);
    (p.m_nWidth > 0 ? m_pFixedWidth : m_pAutoWidth)->setChecked(true);
    menuGrid->addWidget(m_pAutoWidth, 5, 0, 1, 2);
    menuGrid->addWidget(m_pFixedWidth, 6, 0);
    menuGrid->addWidget(m_pWidth, 6, 1);
    m_MenuControls << m_pAutoWidth << m_pFixedWidth << m_pWidth;
    m_pTransparency = new QComboBox(menu);
    m_pTransparency->setObjectName(QString::number(IDC_TRANSPARENCY));
    m_pTransparency->setEditable(true);
    for (int percent = 0; percent <= 100; percent += 10)
        m_pTransparency->addItem(QString::number(percent));
    // The properties hold opacity but the page shows transparency, so 70 appears as "30".
    // OpacityOfTransparency turns it back.
    m_pTransparency->setEditText(QString::number(100 - std::clamp(p.m_nOpacity, 0, 100)));
    addRow(menuGrid, 7, QStringLiteral("Transparency:"), m_pTransparency, nullptr);
    layout->addWidget(menu);

    auto* popup = new QGroupBox(QStringLiteral("Popup Position"), this);
    auto* popupGrid = new QGridLayout(popup);
    auto* positions = new QHBoxLayout;
    m_pPopupVertical = new QComboBox(popup);
    m_pPopupVertical->setObjectName(QString::number(IDC_POPUP_VERTICAL));
    m_pPopupVertical->addItems({QStringLiteral("Top"), QStringLiteral("Bottom")});
    m_pPopupVertical->setCurrentIndex(p.m_bIsShowBottom ? 1 : 0);
    m_pPopupHorizontal = new QComboBox(popup);
    m_pPopupHorizontal->setObjectName(QString::number(IDC_POPUP_HORIZONTAL));
    m_pPopupHorizontal->addItems({QStringLiteral("Left"), QStringLiteral("Right")});
    m_pPopupHorizontal->setCurrentIndex(p.m_bIsShowRight ? 1 : 0);
    auto* positionLabel = new QLabel(QStringLiteral("Popup Position:"), popup);
    positionLabel->setBuddy(m_pPopupVertical);
    positions->addWidget(m_pPopupVertical);
    positions->addWidget(m_pPopupHorizontal);
    popupGrid->addWidget(positionLabel, 0, 0);
    popupGrid->addLayout(positions, 0, 1);
    m_MenuControls << positionLabel << m_pPopupVertical << m_pPopupHorizontal;
    m_PopupOnly << popup;
    m_pGap = new QComboBox(popup);
    m_pGap->setObjectName(QString::number(IDC_GAP));
    m_pGap->setEditable(true);
    // Only the usual gaps are listed; a larger one can be typed.
    for (int gap = 0; gap <= 5; ++gap)
        m_pGap->addItem(QString::number(gap));
    m_pGap->setEditText(QString::number(p.m_nGap));
    addRow(popupGrid, 1, QStringLiteral("Gap From Bar:"), m_pGap, nullptr);
    m_pFirstPopup = new QComboBox(popup);
    m_pFirstPopup->setObjectName(QString::number(IDC_FIRST_POPUP));
    m_pFirstPopup->addItems({QStringLiteral("Nearside"), QStringLiteral("Centre"), QStringLiteral("Offside"),
                             QStringLiteral("Parent's Width")});
    m_pFirstPopup->setCurrentIndex(std::clamp(p.m_nFirstPopup, 0, 3));
    addRow(popupGrid, 2, QStringLiteral("First Popup Menu From Bar:"), m_pFirstPopup, nullptr);
    // The hidden group's controls still exist in text-only mode, and ReadControls goes on reading
    // them.
    popup->setVisible(!m_bTextOnly);
    layout->addWidget(popup);
    layout->addStretch(1);

    ShowColour(m_pTextColour, p.GetColour(WebNavMenuProperties::FontColour));
    ShowColour(m_pTextHighlight, p.GetColour(WebNavMenuProperties::FontHiColour));
    ShowColour(m_pMenuColour, p.GetColour(WebNavMenuProperties::MenuColour));
    ShowColour(m_pMenuHighlight, p.GetColour(WebNavMenuProperties::MenuHiColour));
    ShowColour(m_pBorderColour, p.GetColour(WebNavMenuProperties::BorderColour));

    // Connected only after every control exists and has its value. An earlier connection would let
    // a setter above start UpdatePreview, and ReadControls would then use controls that are still
    // null.
    connect(m_pHasMenus, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(m_pFixedWidth, &QRadioButton::toggled, this, [this] { UpdateEnabling(); });
    // The border size also decides whether the lines box is enabled, so a change updates both the
    // enabling and the picture.
    connect(m_pBorderSize, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
        UpdateEnabling();
        UpdatePreview();
    });
    for (QComboBox* combo : {m_pFont, m_pAlignment})
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { UpdatePreview(); });
    // These two are editable, and the edit text changes both on typing and on picking from the
    // list. An index signal would miss typed values.
    for (QComboBox* combo : {m_pSize, m_pTransparency})
        connect(combo, &QComboBox::editTextChanged, this, [this] { UpdatePreview(); });
    for (QToolButton* button : {m_pBold, m_pItalic, m_pUnderline})
        connect(button, &QToolButton::toggled, this, [this] { UpdatePreview(); });
    connect(m_pLines, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    // The flag says whether the button may be set to no colour, which holds only for the two menu
    // backgrounds.
    const std::pair<VUIColourButton*, bool> colourButtons[] = {{m_pTextColour, false},   {m_pTextHighlight, false},
                                                               {m_pMenuColour, true},    {m_pMenuHighlight, true},
                                                               {m_pBorderColour, false}};
    // The lambda copies the pair's parts into captures of its own, since C++17 does not let it
    // capture structured bindings directly.
    for (const auto& [button, noneAllowed] : colourButtons)
        connect(button, &VUIColourButton::clicked, this,
                [this, button = button, noneAllowed = noneAllowed] { OnColourButton(button, noneAllowed); });
    UpdateEnabling();
    UpdatePreview();
    // The copy must come first: ReadControls leaves a field alone when its text is no number, and
    // compares the colours with those already in its target.
    m_Shown = m_Properties;
    ReadControls(m_Shown);
    return TRUE;
}

void WebNavMenuPropDlg::UpdateEnabling()
{
    // The setters may run before OnInitDialog has created anything.
    if (!m_pHasMenus)
        return;
    // Only the box itself is greyed here. The other controls depend on its tick, not on whether it
    // is enabled.
    m_pHasMenus->setEnabled(!m_bTextOnly && m_bTypeHasMenus && m_nType != kCustomType);
    const bool on = m_bMenusAvailable && m_pHasMenus->isChecked();
    for (QWidget* control : m_MenuControls)
        control->setEnabled(on);
    // Both of these are in m_MenuControls too, so their stricter conditions must come after the
    // loop, which would otherwise enable them again.
    m_pLines->setEnabled(on && m_pBorderSize->value() > 0);
    m_pWidth->setEnabled(on && m_pFixedWidth->isChecked());
    m_pPreview->setEnabled(on);
}

// Expects a target already filled from m_Properties or a copy of it, because input that cannot be
// read leaves the target's value standing. The flag m_bEnabled is not touched; OnOK stores it.
void WebNavMenuPropDlg::ReadControls(WebNavMenuProperties& into) const
{
    bool number = false;
    const double points = m_pSize->currentText().trimmed().toDouble(&number);
    // A size that is empty, not a number or not above zero keeps the old one, so half-typed text
    // does no harm to the preview.
    if (number && points > 0)
        into.m_nFontSize = int(std::lround(VCUnit(points, VCUnit::Points).GetValue(VCUnit::DocumentUnits)));
    into.SetFontName(CString(m_pFont->currentText()));
    into.m_nBorderSize = m_pBorderSize->value();
    into.m_bLinesBetweenItems = m_pLines->isChecked();
    // Writes 0 for automatic width, the value OnInitDialog reads as such.
    into.m_nWidth = m_pFixedWidth->isChecked() ? m_pWidth->value() : 0;
    into.m_bIsShowBottom = m_pPopupVertical->currentIndex() == 1;
    into.m_bIsShowRight = m_pPopupHorizontal->currentIndex() == 1;
    into.m_nTextAlignment = m_pAlignment->currentIndex();
    into.m_nFirstPopup = m_pFirstPopup->currentIndex();
    // Builds the style bits afresh from the buttons: bold and underlined give 1 | 4 = 5.
    into.m_nTextStyle = (m_pBold->isChecked() ? Bold : 0) | (m_pItalic->isChecked() ? Italic : 0) |
                        (m_pUnderline->isChecked() ? Underline : 0);
    // Whole numbers only: "2.5" or empty text keeps the old gap, and "-3" becomes 0.
    const int gap = m_pGap->currentText().trimmed().toInt(&number);
    if (number)
        into.m_nGap = std::max(0, gap);
    into.m_nOpacity = OpacityOfTransparency(m_pTransparency->currentText());
    const std::pair<VUIColourButton*, WebNavMenuProperties::Colour> colours[] = {
        {m_pTextColour, WebNavMenuProperties::FontColour},
        {m_pTextHighlight, WebNavMenuProperties::FontHiColour},
        {m_pMenuColour, WebNavMenuProperties::MenuColour},
        {m_pMenuHighlight, WebNavMenuProperties::MenuHiColour},
        {m_pBorderColour, WebNavMenuProperties::BorderColour},
    };
    for (const auto& [button, which] : colours) {
        // This is the target's own colour, not yet overwritten. An RGB colour replaces it only
        // when the button shows a different value.
        const VorelGDI::CColour* current = into.GetColour(which);
        if (button->IsColourNone()) {
            into.SetColour(which, nullptr);
        } else if (!current || current->GetTintedRGB() != button->GetColour()) {
            // A colour the user kept stays as it was (a scheme colour too).
            const VorelGDI::CRGBColour chosen(button->GetColour());
            into.SetColour(which, &chosen);
        }
    }
}

void WebNavMenuPropDlg::UpdatePreview()
{
    if (!m_pPreview)
        return;
    // A copy keeps the preview from changing m_Properties, which only OnOK may write.
    WebNavMenuProperties shown(m_Properties);
    ReadControls(shown);
    m_pPreview->SetProperties(shown);
}

void WebNavMenuPropDlg::OnColourButton(VUIColourButton* button, bool noneAllowed)
{
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 0, noneAllowed ? 1 : 0, 0);
    std::unique_ptr<VorelGDI::CRGBColour> current;
    if (!button->IsColourNone())
        current = std::make_unique<VorelGDI::CRGBColour>(button->GetColour());
    flyout.Init(1, CRect(0, 0, 136, 136), this, current.get());
    // The button's lower left corner in screen coordinates, so that the flyout opens just below
    // it.
    const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
    flyout.TrackFlyout(corner.x(), corner.y(), this);
    if (const VorelGDI::CColour* chosen = flyout.GetChosenColour())
        button->SetColour(chosen->GetRGB());
    else if (noneAllowed)
        button->SetColourNone();
    // The colour buttons are connected through clicked alone, so a new colour reaches the picture
    // by this call.
    UpdatePreview();
}

void WebNavMenuPropDlg::OnOK()
{
    // A page that was never shown has no controls to read, so its properties stay as they were
    // given.
    if (!m_pHasMenus)
        return;
    if (!m_bTextOnly)
        m_Properties.m_bEnabled = m_pHasMenus->isChecked();
    // With menus switched off only the flag above is stored; edits to the look are dropped.
    if (!m_pHasMenus->isChecked())
        return;
    // Only what the user changed is stored: the controls show some values
    // rounded or mapped (a generic font, a size in points), and reading
    // them back unchanged must not change the bar.
    WebNavMenuProperties read(m_Properties);
    ReadControls(read);
    // With a bar font of "Monospace", read and m_Shown both hold "Courier New" if the user left it
    // alone. The row is then equal and the generic name survives. Rows without Attr::Copied are
    // passed over even if they differ.
    for (const auto& row : WebNavMenuProperties::GetAttributeTable().Rows())
        if (row->Has(Attr::Copied) && !row->Equal(read, m_Shown))
            row->Copy(m_Properties, read);
}
