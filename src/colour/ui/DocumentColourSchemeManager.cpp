/*
 * Edits the document's schemes through a grid whose cells are filled from the document at the
 * start. Selecting a cell loads its scheme into the buttons, the name edit and m_pBackground;
 * OnUpdateOrNew writes these back to a scheme. The cells refer to the document's own scheme
 * objects, so updates and renames act on them directly, while additions, removals and the order
 * reach the document only in OnOK, which rebuilds its list from the cells.
 */
#include "colour/ui/DocumentColourSchemeManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

#include "colour/ui/ColourSchemeGridCategoryCtrl.h"
#include "dialogs/WebBackgroundEditor.h"
#include "document/DornelDoc.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/mfc/CRect.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "settings/AppColourSchemeTable.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "ui/controls/SchemeCombo.h"
#include "ui/previews/ColourSchemeCell.h"

namespace {

// Buttons 24271 to 24281 show these slots, under these labels.
constexpr UINT kButtonSlots[] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 10, 9};
// Must stay in step with kButtonSlots. Buttons 7 and 8 show slots 8 and 7, and buttons 9 and 10
// show slots 10 and 9, so a button's index can't be used as its slot.
constexpr const char* kButtonLabels[] = {
    "Scheme Color 1:", "Scheme Color 2:",   "Scheme Color 3:",   "Scheme Color 4:",    "Scheme Color 5:",
    "Hyperlink:",      "Followed Hyperlink:", "Active Hyperlink:", "Background Color:", "On-page Color:",
    "Rollover Hyperlink:",
};

} // namespace

// The background exists from the start, so a new scheme can be made before one has been selected.
DocumentColourSchemeManager::DocumentColourSchemeManager(DornelDoc* document, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pBackground(std::make_unique<WebBackgroundInfo>())
{
    setObjectName(QStringLiteral("DocumentColourSchemeManager"));
    setWindowTitle(QStringLiteral("Wizard Template Color Schemes"));
}

DocumentColourSchemeManager::~DocumentColourSchemeManager() = default;

UINT DocumentColourSchemeManager::SlotOfButton(int button)
{
    // An index out of range gives 0, which is also the slot of button 0, so the result doesn't
    // tell a bad index.
    return button >= 0 && button < kButtonCount ? kButtonSlots[button] : 0;
}

bool DocumentColourSchemeManager::MayShowNoColour(UINT slot)
{
    // These are the two slots whose colour the background info can switch off, through its two use
    // flags.
    return slot == ColourScheme::Background || slot == ColourScheme::PageBackground;
}

BOOL DocumentColourSchemeManager::OnInitDialog()
{
    auto* layout = new QHBoxLayout(this);
    m_pGrid = new ColourSchemeGridCategoryCtrl(this);
    m_pGrid->setObjectName(QString::number(IDC_GRID));
    m_pGrid->setMinimumWidth(190);
    // The category has to exist before AddCell runs, which puts every scheme into it.
    m_nCategory = m_pGrid->AddCategory(QStringLiteral("Document"));
    connect(m_pGrid, &ColourSchemeGridCategoryCtrl::schemeSelected, this, &DocumentColourSchemeManager::OnSelectCell);
    layout->addWidget(m_pGrid, 1);

    auto* right = new QVBoxLayout;
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Scheme Name:"), this), 0, 0);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    grid->addWidget(m_pName, 0, 1);
    for (int i = 0; i < kButtonCount; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(kButtonLabels[i]), this), i + 1, 0);
        auto* button = new VUIColourButton(this);
        button->setObjectName(QString::number(IDC_FIRST_COLOUR + UINT(i)));
        button->SetFlat(true);
        // Before a scheme is selected, the on-page colour shows none and the other buttons show
        // white; a new scheme made then takes these values.
        if (SlotOfButton(i) == ColourScheme::PageBackground)
            button->SetColourNone();
        else
            button->SetColour(0xFFFFFF);
        // The index is captured by value, as the loop variable is gone when the click comes.
        connect(button, &QAbstractButton::clicked, this, [this, i] { PickButtonColour(i); });
        m_buttons[std::size_t(i)] = button;
        grid->addWidget(button, i + 1, 1);
    }
    right->addLayout(grid);
    auto* background = new QPushButton(QStringLiteral("Background Properties..."), this);
    background->setObjectName(QString::number(IDC_BACKGROUND_PROPERTIES));
    connect(background, &QPushButton::clicked, this, &DocumentColourSchemeManager::OnBackgroundProperties);
    right->addWidget(background);

    auto* copyRow = new QHBoxLayout;
    m_pApplicationSchemes = new SchemeCombo(this);
    m_pApplicationSchemes->setObjectName(QString::number(IDC_APPLICATION_SCHEMES));
    AppColourSchemeTable& table = GetAppColourSchemeTable();
    // Null entries are skipped, so a combo index may differ from the table index; OnCopyToDocument
    // asks the combo for the scheme, not the table.
    for (int i = 0; i < table.GetCount(); ++i)
        if (ColourScheme* scheme = table.GetAt(i))
            m_pApplicationSchemes->AddScheme(scheme);
    if (m_pApplicationSchemes->count() > 0)
        m_pApplicationSchemes->setCurrentIndex(0);
    copyRow->addWidget(m_pApplicationSchemes, 1);
    auto* copy = new QPushButton(QStringLiteral("Copy to Document"), this);
    copy->setObjectName(QString::number(IDC_COPY_TO_DOCUMENT));
    connect(copy, &QPushButton::clicked, this, &DocumentColourSchemeManager::OnCopyToDocument);
    copyRow->addWidget(copy);
    right->addLayout(copyRow);

    auto* buttons = new QHBoxLayout;
    const struct
    {
        UINT id;
        const char* text;
        std::function<void()> handler;
    } rows[] = {
        {IDC_DELETE, "Delete", [this] { OnDelete(); }},
        {IDC_UPDATE, "Update/New", [this] { OnUpdateOrNew(); }},
        {IDC_RENAME, "Rename", [this] { OnRename(); }},
        {IDC_MOVE_DOWN, "Move Down", [this] { OnMove(1); }},
        {IDC_MOVE_UP, "Move Up", [this] { OnMove(-1); }},
        {IDOK, "Close", [this] { OnOK(); }},
        {IDCANCEL, "Cancel", [this] { OnCancel(); }},
    };
    for (const auto& row : rows) {
        auto* button = new QPushButton(QString::fromLatin1(row.text), this);
        button->setObjectName(QString::number(row.id));
        // With this off, a QDialog doesn't pick one of these buttons as the default for the Enter
        // key.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, row.handler);
        buttons->addWidget(button);
    }
    right->addLayout(buttons);
    layout->addLayout(right);

    // Null entries get no cell, so they are gone from the document's list after OnOK.
    if (m_pDocument)
        for (const Kernel::CPtr<ColourScheme>& scheme : m_pDocument->GetSchemes())
            if (scheme)
                AddCell(scheme.get());
    return TRUE;
}

ColourSchemeCell* DocumentColourSchemeManager::AddCell(ColourScheme* scheme)
{
    return m_pGrid->AddScheme(m_nCategory, scheme);
}

void DocumentColourSchemeManager::SelectAndShow(const ColourSchemeCell* cell)
{
    // The controls are filled by a direct call, whether or not the grid signals the change. A null
    // cell clears the selection, and the controls then keep their values.
    m_pGrid->SelectSchemeCell(cell);
    OnSelectCell();
}

ColourScheme* DocumentColourSchemeManager::GetSelectedScheme() const
{
    // The grid is null until OnInitDialog has made it.
    return m_pGrid ? m_pGrid->GetSelectedScheme() : nullptr;
}

void DocumentColourSchemeManager::OnSelectCell()
{
    ColourScheme* scheme = GetSelectedScheme();
    // With no scheme selected the controls keep what they show, which can still be stored under a
    // name.
    if (!scheme)
        return;
    // The first pass gives each button a colour, white for an empty slot. The no-colour state is
    // set in a second pass, once the background's flags are known; a later SetColour could undo
    // it.
    for (int i = 0; i < kButtonCount; ++i) {
        const VorelGDI::CColour* colour = scheme->GetColour(SlotOfButton(i));
        m_buttons[std::size_t(i)]->SetColour(colour ? colour->GetRGB() : 0xFFFFFF);
    }
    // Replaces the background being edited, so changes from the background editor last only until
    // the next selection unless they are stored first.
    scheme->ExportPageBackground(*m_pBackground);
    for (int i = 0; i < kButtonCount; ++i) {
        const UINT slot = SlotOfButton(i);
        if ((slot == ColourScheme::Background && !m_pBackground->GetUseColour()) ||
            (slot == ColourScheme::PageBackground && !m_pBackground->GetUsePageColour()))
            m_buttons[std::size_t(i)]->SetColourNone();
    }
    m_pName->setText(scheme->GetName().ToQString());
}

void DocumentColourSchemeManager::OnBackgroundProperties()
{
    WebBackgroundEditor editor(m_pDocument, this);
    editor.SetBackground(m_pBackground.get());
    // The editor is local, so its background is cloned; a cancel keeps the present one.
    if (editor.DoModal() == IDOK)
        m_pBackground.reset(editor.GetBackground().Clone());
}

void DocumentColourSchemeManager::PickButtonColour(int button)
{
    if (!m_pDocument)
        return;
    VUIColourButton* colourButton = m_buttons[std::size_t(button)];
    const UINT slot = SlotOfButton(button);
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 0, MayShowNoColour(slot) ? 1 : 0, 0);
    std::unique_ptr<VorelGDI::CColour> initial;
    // A null start colour tells the flyout that the button shows no colour.
    if (!colourButton->IsColourNone())
        initial = std::make_unique<VorelGDI::CRGBColour>(colourButton->GetColour());
    flyout.Init(IDC_FIRST_COLOUR + UINT(button), CRect(0, 0, 136, 136), this, initial.get());
    // The flyout opens at the button's lower edge, 34 pixels left of its right edge: a button 100
    // wide and 24 high gives the point (66, 24), then mapped to the screen.
    const QPoint at = colourButton->mapToGlobal(QPoint(colourButton->width() - 34, colourButton->height()));
    // A flyout closed without a choice leaves the button alone, which differs from a choice of no
    // colour, where GetChosenColour is null.
    if (!flyout.TrackFlyout(at.x(), at.y(), this))
        return;
    if (const VorelGDI::CColour* chosen = flyout.GetChosenColour())
        colourButton->SetColour(chosen->GetRGB());
    else
        colourButton->SetColourNone();
}

void DocumentColourSchemeManager::SetSlotsFromButtons(ColourScheme& scheme) const
{
    // The button's value is stored also when it shows no colour: the
    // transparency flags say that.
    for (int i = 0; i < kButtonCount; ++i) {
        const VorelGDI::CRGBColour colour(m_buttons[std::size_t(i)]->GetColour());
        scheme.SetColour(SlotOfButton(i), &colour);
    }
}

void DocumentColourSchemeManager::OnUpdateOrNew()
{
    const CString name(m_pName->text());
    if (name.IsEmpty())
        return;
    // The buttons decide the two use flags, over what the background editor set. This has to come
    // before ApplyPageBackground, which hands the flags to the scheme in both branches below.
    for (int i = 0; i < kButtonCount; ++i) {
        const UINT slot = SlotOfButton(i);
        if (slot == ColourScheme::Background)
            m_pBackground->SetUseColour(!m_buttons[std::size_t(i)]->IsColourNone());
        else if (slot == ColourScheme::PageBackground)
            m_pBackground->SetUsePageColour(!m_buttons[std::size_t(i)]->IsColourNone());
    }
    // The typed name picks the scheme to update, not the selection: with one scheme selected and
    // the name of another typed, the other is changed.
    if (ColourSchemeCell* cell = FindSchemeCell(*m_pGrid, name)) {
        ColourScheme* scheme = cell->GetScheme();
        scheme->ApplyPageBackground(*m_pBackground);
        // Runs after ApplyPageBackground, so the button's value stands for any slot both of them
        // write.
        SetSlotsFromButtons(*scheme);
        cell->Invalidate();
        return;
    }
    // The pointer keeps the new scheme alive until its cell holds it.
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme());
    scheme->ApplyPageBackground(*m_pBackground);
    scheme->SetName(name);
    SetSlotsFromButtons(*scheme);
    SelectAndShow(AddCell(scheme.get()));
}

void DocumentColourSchemeManager::OnRename()
{
    ColourScheme* scheme = GetSelectedScheme();
    const CString name(m_pName->text());
    if (!scheme || name.IsEmpty())
        return;
    // Acts on the selected scheme, unlike OnUpdateOrNew, which goes by the name.
    scheme->SetName(name);
    // A selected scheme was found through its cell, so the cell can't be null here.
    m_pGrid->GetSelectedSchemeCell()->Invalidate();
}

void DocumentColourSchemeManager::OnDelete()
{
    int section = -1;
    int index = -1;
    // Removing the cell releases its hold on the scheme.
    if (m_pGrid->GetSelectedSchemeCell() && m_pGrid->GetSelectedCell(section, index))
        m_pGrid->RemoveCell(section, index);
}

void DocumentColourSchemeManager::OnMove(int step)
{
    int section = -1;
    int index = -1;
    // The first test limits the move to scheme cells; a step of 1 moves down and -1 up.
    if (m_pGrid->GetSelectedSchemeCell() && m_pGrid->GetSelectedCell(section, index))
        m_pGrid->MoveCell(section, index, step);
}

void DocumentColourSchemeManager::OnCopyToDocument()
{
    const int index = m_pApplicationSchemes->currentIndex();
    const ColourScheme* scheme = index >= 0 ? m_pApplicationSchemes->GetScheme(index) : nullptr;
    if (!scheme)
        return;
    // The document gets a clone, so later edits here don't change the application's scheme.
    Kernel::CPtr<ColourScheme> copy(scheme->Clone());
    SelectAndShow(AddCell(copy.get()));
}

void DocumentColourSchemeManager::OnOK()
{
    if (m_pDocument) {
        std::vector<Kernel::CPtr<ColourScheme>>& schemes = m_pDocument->GetSchemes();
        // The cells keep their schemes alive while the list is emptied and filled again in grid
        // order.
        schemes.clear();
        for (int i = 0; i < m_pGrid->GetCellCount(m_nCategory); ++i)
            if (const auto* cell = dynamic_cast<ColourSchemeCell*>(m_pGrid->GetCell(m_nCategory, i));
                cell && cell->GetScheme())
                schemes.emplace_back(cell->GetScheme());
    }
    // Without a document there is nothing to write, and the dialog still ends with IDOK.
    EndDialog(IDOK);
}
