/*
 * Offers a row of preset lists of one kind as thumbnail buttons, with "None" in slot 0.
 * ReadParaAtts finds the slot matching a paragraph, Exchange keeps that selection in step with the
 * radio buttons, and WriteParaAtts applies the chosen preset. A list of this kind that matches no
 * slot is held in m_pending, and the next click on a preset offers to store it there. The
 * thumbnails are created on first activation and redrawn whenever their preset changes.
 */
#include "dialogs/text/TextStyleBulletPresets.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

#include "dialogs/text/StoryPreviewButton.h"
#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/DornelDoc.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/ui/services/DialogText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIBitmapRadioManager.h"

using namespace Story;

namespace {

constexpr const char* kCaptions[ListPresetSet::kSlots] = {"None", "Preset 1", "Preset 2",
                                                          "Preset 3", "Preset 4", "Preset 5"};
constexpr int kButtonWidth = 92;  // pixels
constexpr int kButtonHeight = 64; // pixels

// Gives null when the delta has no list entry or the entry is not a CListAtts, so callers need one
// check for both.
const CListAtts* ListsOfDelta(const CParaAttsDelta& delta)
{
    CAttValue value;
    return delta.Get(CAttKey(ParaAtt::List), value) ? dynamic_cast<const CListAtts*>(value.GetAtt()) : nullptr;
}

const CListAtt* FirstLevelOfDelta(const CParaAttsDelta& delta)
{
    const CListAtts* lists = ListsOfDelta(delta);
    return lists ? lists->GetAt(0) : nullptr;
}

// Leaves value untouched when the delta lacks the attribute, so a caller can put its fallback
// there beforehand, as ScaledPreset does.
bool IntOf(const CParaAttsDelta& delta, ParaInt::Type type, int& value)
{
    CAttValue found;
    if (!delta.Get(CAttKey(type), found))
        return false;
    value = found.GetInt();
    return true;
}

// Rounds to the nearest whole unit, also for negative indents: 0.4 of -18000 is -7200.
int Scaled(double factor, int value)
{
    return int(std::lround(factor * value));
}

// The text holds "%d" as a placeholder; it is replaced as plain text, not by a printf call.
QString WithNumber(UINT stringId, int number)
{
    return DialogText(stringId).replace(QStringLiteral("%d"), QString::number(number));
}

} // namespace

TextStyleBulletPresets::TextStyleBulletPresets(TextStylesOptionsManagerPage* host, int kind)
    : BulletOptionsPage(host, IDD), m_presets(kind)
{
}

TextStyleBulletPresets::~TextStyleBulletPresets()
{
    // The thumbnails' stories leave the document's root with the buttons.
    delete m_pThumbnails;
}

// Null before OnInitDialog has made the radio manager, which lets RefreshThumbnail be called at
// any time.
StoryPreviewButton* TextStyleBulletPresets::GetButton(int slot) const
{
    return m_pRadios ? qobject_cast<StoryPreviewButton*>(m_pRadios->GetButton(slot)) : nullptr;
}

BOOL TextStyleBulletPresets::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pThumbnails = new QWidget(this);
    new QGridLayout(m_pThumbnails);
    layout->addWidget(m_pThumbnails);
    m_pRadios = std::make_unique<VUIBitmapRadioManager>();

    auto* row = new QHBoxLayout;
    m_pReset = new QPushButton(QStringLiteral("Reset"), this);
    m_pReset->setObjectName(QString::number(IDC_RESET));
    row->addWidget(m_pReset);
    // The level of a list is not edited here.
    auto* levelLabel = new QLabel(QStringLiteral("Level:"), this);
    levelLabel->setObjectName(QString::number(IDC_LEVEL_LABEL));
    auto* level = new QLineEdit(this);
    level->setObjectName(QString::number(IDC_LEVEL));
    auto* levelSpin = new QSpinBox(this);
    levelSpin->setObjectName(QString::number(IDC_LEVEL_SPIN));
    for (QWidget* hidden : {static_cast<QWidget*>(levelLabel), static_cast<QWidget*>(level),
                            static_cast<QWidget*>(levelSpin)}) {
        hidden->hide();
        row->addWidget(hidden);
    }
    m_pRestart = new QCheckBox(QStringLiteral("Restart numbering"), this);
    m_pRestart->setObjectName(QString::number(IDC_RESTART));
    row->addWidget(m_pRestart);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(1);

    m_pRadios->SetOnSelect([this](int index) { OnPresetClicked(index); });
    connect(m_pReset, &QPushButton::clicked, this, [this] { OnReset(); });
    connect(m_pRestart, &QCheckBox::clicked, this, [this] { Exchange(true); });
    return TRUE;
}

// Runs its body once, at the first activation. Buttons are added to the radio manager in slot
// order, so a radio index and a preset slot are the same number everywhere in this class.
void TextStyleBulletPresets::CreateButtons()
{
    if (m_bButtonsCreated)
        return;
    m_bButtonsCreated = true;
    const bool numbered = GetKind() == ListPresetSet::Numbered;
    const int paragraphs = numbered ? 3 : 2;
    const int width = numbered ? 110000 : 80000;
    // Three paragraphs for numbers give 3 * 20000 + 15000 = 75000, two for bullets give 55000.
    const int height = paragraphs * 20000 + 15000;
    DornelDoc* document = GetDocument();
    auto* grid = static_cast<QGridLayout*>(m_pThumbnails->layout());
    for (int slot = 0; slot < ListPresetSet::kSlots; ++slot) {
        auto* button = new StoryPreviewButton(m_pThumbnails);
        // The preset ids follow one another from IDC_PRESET_1, so slot 3 gets IDC_PRESET_1 + 2.
        button->setObjectName(QString::number(slot == 0 ? UINT(IDC_NONE) : UINT(IDC_PRESET_1 + slot - 1)));
        button->setFixedSize(kButtonWidth, kButtonHeight);
        button->setAccessibleName(QString::fromLatin1(kCaptions[slot]));
        button->Init(document ? document->GetStoryRoot() : nullptr);
        button->SetFlowBox(CRect(0, 0, width, height));
        button->SetText(QStringLiteral("\t\r\t"), 3, paragraphs);
        m_pRadios->AddButton(button);
        // Lets eventFilter see double clicks on the thumbnail.
        button->installEventFilter(this);
        auto* caption = new QLabel(QString::fromLatin1(kCaptions[slot]), m_pThumbnails);
        caption->setAlignment(Qt::AlignHCenter);
        // Three columns, with each caption in the grid row below its button: slot 4 goes to row 2,
        // column 1, and its caption to row 3.
        grid->addWidget(button, (slot / 3) * 2, slot % 3, Qt::AlignHCenter);
        grid->addWidget(caption, (slot / 3) * 2 + 1, slot % 3);
        // Comes after AddButton, because RefreshThumbnail finds the button through the radio
        // manager.
        RefreshThumbnail(slot);
    }
}

bool TextStyleBulletPresets::HandlesList(const CParaAttsFlat& atts) const
{
    return m_presets.IsOfKind(ListsOf(atts)) && m_presets.FindMatch(atts) >= 0;
}

void TextStyleBulletPresets::ReadParaAtts(const CParaAttsFlat& atts)
{
    m_nSelection = m_presets.FindMatch(atts);
    const CListAtt* first = FirstLevelOf(atts);
    m_bRestart = first && first->GetType() == ParaList::Number && atts.Get(ParaBool::RestartNumbering);
    // Only a paragraph matching "None" supplies these indents. They are written back when "None"
    // is chosen later, so going through a list preset and back restores them.
    if (m_nSelection == 0) {
        m_nRememberedLeft = atts.Get(ParaInt::LeftIndent);
        m_nRememberedFirst = atts.Get(ParaInt::FirstIndent);
    }
    // Cleared first, so that a list left over from an earlier paragraph is not offered for
    // storing.
    m_pending = Kernel::CPtr<const CParaAttsDelta>();
    const CListAtts* lists = ListsOf(atts);
    if (m_nSelection == -1 && lists && !lists->IsNone() && m_presets.IsOfKind(lists)) {
        // Captures the paragraph's own list as a delta shaped like a preset: a clone of the list,
        // its indents and its level. OnPresetClicked can then store it in a slot as it is.
        CParaAttsDelta own;
        own.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(lists->Clone()));
        own.Add(ParaInt::FirstIndent, atts.Get(ParaInt::FirstIndent));
        own.Add(ParaInt::LeftIndent, atts.Get(ParaInt::LeftIndent));
        own.Add(ParaInt::ListLevel, atts.Get(ParaInt::ListLevel));
        m_pending = own.GetImmutable();
    }
    if (m_nSelection > 0)
        RefreshThumbnail(m_nSelection);
    // Loaded after activation too (a change of list kind): the controls
    // follow at once.
    if (m_bButtonsCreated)
        Exchange(false);
}

void TextStyleBulletPresets::WriteParaAtts(CParaAttsFlat& atts)
{
    // No preset chosen: the paragraph keeps its own list and indents.
    if (m_nSelection < 0)
        return;
    const Kernel::CPtr<const CParaAttsDelta> preset = m_presets.GetPreset(m_nSelection);
    // Slot 0 is always "no list".
    if (m_nSelection == 0)
        WriteNoList(atts);
    else
        atts.Apply(*preset);
    // The paragraph's indents follow the first level of the preset's list. For "None", or a preset
    // without a list, there is no such level and the remembered indents are used.
    const CListAtt* level = m_nSelection >= 1 ? FirstLevelOfDelta(*preset) : nullptr;
    if (level && level->GetType() != ParaList::None) {
        atts.Set(ParaInt::LeftIndent, level->GetLeftIndent());
        atts.Set(ParaInt::FirstIndent, level->GetFirstIndent());
    } else {
        atts.Set(ParaInt::LeftIndent, m_nRememberedLeft);
        atts.Set(ParaInt::FirstIndent, m_nRememberedFirst);
    }
    atts.Set(ParaBool::RestartNumbering, m_bRestart);
    atts.Set(ParaInt::ListLevel, 0);
}

BOOL TextStyleBulletPresets::OnSetActive()
{
    // The buttons have to exist before Exchange(false) can select one of them.
    CreateButtons();
    Exchange(false);
    return TRUE;
}

// Builds a reduced copy of a preset for its thumbnail; the stored preset stays unchanged.
// Distances in the list and in the paragraph shrink by the same factor, so they keep their
// proportions: a left indent of 36000 becomes 28800 for bullets and 14400 for numbers.
Kernel::CPtr<const CParaAttsDelta> TextStyleBulletPresets::ScaledPreset(int slot) const
{
    const double factor = GetKind() == ListPresetSet::Bullet ? 0.8 : 0.4;
    const Kernel::CPtr<const CParaAttsDelta> preset = m_presets.GetPreset(slot);
    CParaAttsDelta scaled(*preset);
    if (const CListAtts* lists = ListsOfDelta(*preset)) {
        auto* copy = new CListAtts(*lists);
        for (int i = 0; i < lists->GetLevelCount(); ++i) {
            const CListAtt* level = lists->GetAt(i);
            if (!level || level->GetType() == ParaList::None)
                continue;
            CListAtt sized(*level);
            sized.SetLeftIndent(Scaled(factor, level->GetLeftIndent()));
            sized.SetFirstIndent(Scaled(factor, level->GetFirstIndent()));
            sized.SetTabPosition(Scaled(factor, level->GetTabPosition()));
            sized.SetNumberGap(Scaled(factor, level->GetNumberGap()));
            copy->SetAt(i, &sized);
        }
        scaled.Add(ParaAtt::List, Kernel::CPtr<const CAtt>(copy));
    }
    // A preset that sets no indents is drawn with the remembered ones, as WriteParaAtts would use
    // them for "None".
    int left = m_nRememberedLeft, first = m_nRememberedFirst;
    IntOf(*preset, ParaInt::LeftIndent, left);
    IntOf(*preset, ParaInt::FirstIndent, first);
    scaled.Add(ParaInt::LeftIndent, Scaled(factor, left));
    scaled.Add(ParaInt::FirstIndent, Scaled(factor, first));
    return scaled.GetImmutable();
}

void TextStyleBulletPresets::RefreshThumbnail(int slot)
{
    if (StoryPreviewButton* button = GetButton(slot))
        button->ApplyParaDelta(*ScaledPreset(slot));
}

void TextStyleBulletPresets::OnPresetClicked(int index)
{
    // Slot 0 is not a place to store a list, so choosing "None" asks nothing and keeps the pending
    // list for a later click.
    if (m_pending && index > 0 && m_presets.IsOfKind(ListsOfDelta(*m_pending))) {
        const int answer = MessageBoxService::ShowText(IDS_STORE_PRESET, CString(WithNumber(IDS_STORE_PRESET, index)),
                                                       MB_YESNOCANCEL | MB_ICONQUESTION, this);
        if (answer == IDCANCEL) {
            // The radio manager has already moved to the clicked button, while m_nSelection still
            // holds the old choice and serves to undo the move. The pending list stays, so the
            // next click asks again.
            m_pRadios->SetCurrentIndex(m_nSelection);
            return;
        }
        if (answer == IDYES) {
            // Stored before the thumbnail is refreshed, as that reads the slot from m_presets.
            m_presets.SetPreset(index, m_pending);
            RefreshThumbnail(index);
            m_presets.Save(index);
        }
        // Both Yes and No settle the question, so it is not asked again until another paragraph is
        // read.
        m_pending = Kernel::CPtr<const CParaAttsDelta>();
    }
    Exchange(true);
}

void TextStyleBulletPresets::OnReset()
{
    // Covers "None" (0) and no match (-1), neither of which has a default to restore.
    if (m_nSelection <= 0)
        return;
    if (MessageBoxService::ShowText(IDS_RESTORE_PRESET, CString(WithNumber(IDS_RESTORE_PRESET, m_nSelection)),
                                    MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    m_presets.RestoreDefault(m_nSelection);
    m_presets.Save(m_nSelection);
    RefreshThumbnail(m_nSelection);
    // Enables or disables Reset and the restart box anew, as the slot's content has changed.
    UpdateControls();
}

// A double click on a thumbnail chooses it and closes the dialog with OK.
bool TextStyleBulletPresets::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && m_pRadios)
        for (int i = 0; i < m_pRadios->GetCount(); ++i)
            if (watched == m_pRadios->GetButton(i)) {
                if (m_pRadios->GetCurrentIndex() != i) {
                    m_pRadios->SetCurrentIndex(i);
                    OnPresetClicked(i);
                }
                // If the question in OnPresetClicked was cancelled, the selection has gone back to
                // the old slot. The index is therefore checked again, and the dialog stays open.
                if (m_pRadios->GetCurrentIndex() == i)
                    GetDialog()->OnOK();
                return true;
            }
    return BulletOptionsPage::eventFilter(watched, event);
}

// Does nothing before OnInitDialog has made the controls. With save the radio index becomes the
// selection, otherwise the selection is shown; -1 stands for no preset in both directions.
void TextStyleBulletPresets::Exchange(bool save)
{
    if (!m_pRadios)
        return;
    if (save) {
        m_nSelection = m_pRadios->GetCurrentIndex();
        m_bRestart = m_pRestart->isChecked();
    } else {
        m_pRadios->SetCurrentIndex(m_nSelection);
        m_pRestart->setChecked(m_bRestart);
    }
    UpdateControls();
}

void TextStyleBulletPresets::UpdateControls()
{
    const bool preset = m_nSelection > 0;
    // The test of the selection comes first, so m_presets is asked only about slots from 1 up.
    m_pReset->setEnabled(preset && !m_presets.IsDefault(m_nSelection));
    const CListAtt* first = preset ? FirstLevelOfDelta(*m_presets.GetPreset(m_nSelection)) : nullptr;
    // Restarting makes sense only for a numbered preset, so with "None" or no match the box is
    // disabled. On the bullet page it is hidden altogether.
    m_pRestart->setEnabled(first && first->GetType() == ParaList::Number);
    m_pRestart->setVisible(GetKind() == ListPresetSet::Numbered);
}
