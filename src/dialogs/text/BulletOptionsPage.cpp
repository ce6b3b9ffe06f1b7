/*
 * Supplies what the list sub-pages share: access to a paragraph's list attribute, controls for
 * lengths, marker sizes and marker colours, and a sample of the list. The marker helpers carry
 * values between the controls and a glyph delta, in which a missing entry means an indeterminate
 * size or no colour. UpdatePreview collects the dialog's paragraph attributes, passes them through
 * WriteParaAtts and then sets level and indents on each sample paragraph. It does nothing until
 * MakePreviewArea has made the preview.
 */
#include "dialogs/text/BulletOptionsPage.h"

#include <QFrame>
#include <QLineEdit>

#include <algorithm>
#include <climits>

#include "dialogs/text/TextStyleOptionsManager.h"
#include "document/DornelDoc.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/mfc/CRect.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"
#include "ui/DNFontSizeToolbarCombo.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "ui/previews/StoryPreviewPara.h"

#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsFlat.h"

using namespace Story;

namespace {

constexpr int kFlyoutSide = 136; // pixels
// Sizes are in document units, 1000 to the point, so the limits are 1 and 2,000 points and the
// sample text has 10 points.
constexpr int kMinimumSize = 1000;
constexpr int kMaximumSize = 2000000;
constexpr int kSampleSize = 10000;
constexpr int kSampleParagraphs = 3;
constexpr UINT IDS_SAMPLE_FONT = 1237;

VCUnit Units(double value)
{
    return VCUnit(value, VCUnit::DocumentUnits);
}

} // namespace

// The base is built from the host's document and dialog, so host must not be null.
BulletOptionsPage::BulletOptionsPage(TextStylesOptionsManagerPage* host, UINT templateId)
    : TextStylesOptionsManagerPage(host->GetDocument(), templateId, host->GetDialog()), m_pHost(host)
{
}

BulletOptionsPage::~BulletOptionsPage() = default;

const CListAtts* BulletOptionsPage::ListsOf(const CParaAttsFlat& atts)
{
    // The result is null both for an absent attribute and for one of another class, so callers
    // have a single case to test.
    return dynamic_cast<const CListAtts*>(atts.Get(ParaAtt::List));
}

const CListAtt* BulletOptionsPage::FirstLevelOf(const CParaAttsFlat& atts)
{
    const CListAtts* lists = ListsOf(atts);
    return lists ? lists->GetAt(0) : nullptr;
}

void BulletOptionsPage::WriteNoList(CParaAttsFlat& atts)
{
    const CListAtts* lists = ListsOf(atts);
    // No list is written as a default-made CListAtts in the attribute's place, not by removing the
    // attribute.
    if (lists && !lists->IsNone())
        atts.Set(ParaAtt::List, Kernel::CPtr<const CAtt>(new CListAtts));
}

StoryPreviewPara* BulletOptionsPage::MakePreviewArea()
{
    m_pPreview = MakeParaPreview(IDC_PREVIEW, true);
    // A rebuilt sample gets its levels and indents again through the same path as an edit.
    connect(m_pPreview, &StoryPreviewPara::sampleRebuilt, this, [this] { UpdatePreview(); });
    return m_pPreview;
}

void BulletOptionsPage::UpdatePreview()
{
    if (!m_pPreview)
        return;
    // The sample's font and size are applied only at this first set-up; later calls go straight to
    // the paragraph attributes.
    if (!m_pPreview->IsInitialised()) {
        InitPreview(m_pPreview);
        CGlyphAttsDelta sample;
        sample.Add(GlyphString::FontName, LoadResString(IDS_SAMPLE_FONT));
        sample.Add(GlyphInt::CharSet, 1);
        sample.Add(GlyphInt::Size, kSampleSize);
        m_pPreview->ApplyGlyphDeltaToAll(sample);
    }
    UpdateParaPreview(m_pPreview);
    CParaAttsFlat atts;
    GetDialog()->FillParaFlat(atts);
    WriteParaAtts(atts);
    // Levels count from 0 here; a multi-level list shows its next levels.
    const CListAtts* lists = ListsOf(atts);
    // A negative level counts as the first one, 0.
    const int base = std::max(0, atts.Get(ParaInt::ListLevel));
    const bool multiLevel = lists && lists->IsMultiLevel();
    for (int i = 1; i <= kSampleParagraphs; ++i) {
        // With base 2 a multi-level list shows levels 2, 3 and 4, any other list shows 2 three
        // times. The cap keeps the index within the list's levels, so near the deepest level the
        // last one repeats.
        const int level = std::min(multiLevel ? base + i - 1 : base, CListAtt::kMaxLevels - 1);
        CParaAttsDelta delta;
        delta.Add(ParaInt::ListLevel, level);
        // Without a list the indents are still written, as 0, which overrides any the sample
        // paragraph already has.
        const CListAtt* list = lists ? lists->GetAt(level) : nullptr;
        delta.Add(ParaInt::FirstIndent, list ? list->GetFirstIndent() : 0);
        delta.Add(ParaInt::LeftIndent, list ? list->GetLeftIndent() : 0);
        m_pPreview->ApplyParaDelta(delta, i, i);
    }
    m_pPreview->UpdatePreview();
}

VUIUnitEdit* BulletOptionsPage::MakeLengthPair(UINT editId, UINT spinId, VUIUnitSpin*& spin)
{
    auto* edit = new VUIUnitEdit(this);
    edit->setObjectName(QString::number(editId));
    spin = new VUIUnitSpin(this);
    spin->setObjectName(QString::number(spinId));
    spin->SetBuddy(edit);
    DornelDoc* document = GetDocument();
    // Limits and values stay in document units; this only chooses the unit shown, points when
    // there is no document.
    const VCUnit display(1.0, document ? document->GetDefaultUnits() : int(VCUnit::Points));
    // The upper limit is INT_MAX because ReadLength takes the value into an int.
    InitUnitControl(edit, Units(0), Units(INT_MAX), Units(0), display);
    InitUnitControl(spin, Units(0), Units(INT_MAX), Units(0), display);
    return edit;
}

VUIUnitCombo* BulletOptionsPage::MakeSizeCombo(UINT id)
{
    auto* combo = new VUIUnitCombo(this);
    combo->setObjectName(QString::number(id));
    InitUnitControl(combo, Units(kMinimumSize), Units(kMaximumSize), Units(1000), VCUnit(1.0, VCUnit::Points));
    // The standard sizes come in tenths of a point and the combo takes document units: 105,
    // meaning 10.5 points, becomes 10500.
    for (int tenths : DNFontSizeToolbarCombo::StandardSizes())
        combo->AddValue(double(tenths) * 1000.0 / 10.0);
    // The combo starts out indeterminate until ShowMarkerSize gives it a value.
    SetUnitValue(combo, -1, false);
    return combo;
}

void BulletOptionsPage::ShowMarkerSize(VUIUnitCombo* combo, const CGlyphAttsDelta& marker)
{
    CAttValue value;
    const bool present = marker.Get(CAttKey(GlyphInt::Size), value);
    // Signals are held back while the value is set, so that showing a marker does not pass for an
    // edit.
    const QSignalBlocker quiet(combo);
    SetUnitValue(combo, present ? value.GetInt() : -1, present);
}

void BulletOptionsPage::ShowMarkerColour(VUIColourButton* button, const CGlyphAttsDelta& marker)
{
    CAttValue value;
    std::unique_ptr<VorelGDI::CColour> colour;
    // The colour is owned here and freed on return. An attribute that yields no colour is shown
    // like an absent one.
    if (marker.Get(CAttKey(GlyphAtt::Colour), value))
        colour.reset(GetAttRGBColour(value.GetAtt()));
    if (colour)
        button->SetColour(colour->GetRGB());
    else
        button->SetColourNone();
}

void BulletOptionsPage::ReadMarkerSize(VUIUnitCombo* combo, CGlyphAttsDelta& marker)
{
    int size = 0;
    bool determinate = false;
    GetUnitValue(combo, size, determinate);
    if (determinate)
        marker.Add(GlyphInt::Size, size);
    else
        marker.Remove(CAttKey(GlyphInt::Size));
}

bool BulletOptionsPage::PickMarkerColour(VUIColourButton* button, CGlyphAttsDelta& marker)
{
    CAttValue value;
    std::unique_ptr<VorelGDI::CColour> current;
    if (marker.Get(CAttKey(GlyphAtt::Colour), value))
        current.reset(GetAttRGBColour(value.GetAtt()));
    FillSwatchFlyout flyout(GetDocument(), 1, 1, 1, 1);
    // The flyout's id is the button's object name read as a number, so the button needs a numeric
    // name; any other text gives 0.
    flyout.Init(UINT(button->objectName().toUInt()), CRect(0, 0, kFlyoutSide, kFlyoutSide), this, current.get());
    const QPoint at = button->mapToGlobal(QPoint(0, button->height()));
    if (!flyout.TrackFlyout(at.x(), at.y(), this))
        return false;
    if (const VorelGDI::CColour* chosen = flyout.GetChosenColour())
        marker.Add(GlyphAtt::Colour, Kernel::CPtr<const CAtt>(new ColourAtt(*chosen)));
    else
        marker.Remove(CAttKey(GlyphAtt::Colour));
    ShowMarkerColour(button, marker);
    return true;
}

void BulletOptionsPage::ReadLength(VUIUnitEdit* edit, int& value)
{
    int read = value;
    bool determinate = false;
    GetUnitValue(edit, read, determinate);
    if (determinate)
        value = read;
}
