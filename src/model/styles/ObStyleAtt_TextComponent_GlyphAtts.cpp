/*
 * Gives each character property of a style its label, its display text and its way into a text
 * delta, chosen by the component's id. The values live in the owning ObStyleAtt_Text_GlyphAtts, so
 * display, apply and edit all begin by casting the parent to that class and do nothing useful
 * without it. A new id needs a case in the label, value and apply switches alike, as each falls
 * back to an empty result. Editing goes through a function installed once for the whole class with
 * SetEditor.
 */
#include "model/styles/ObStyleAtt_TextComponent_GlyphAtts.h"

#include <QString>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Fill.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/text/attributes/ColourAtt.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

IMPLEMENT_SERIAL(ObStyleAtt_TextComponent_GlyphAtts, ObStyleAtt_TextComponent, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_TextComponent_GlyphAtts>&
ObStyleAtt_TextComponent_GlyphAtts::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_TextComponent_GlyphAtts> table(
        RUNTIME_CLASS(ObStyleAtt_TextComponent_GlyphAtts), &ObStyleAtt_TextComponent::GetAttributeTable());
    return table;
}

namespace {

// The options page of character attributes.
constexpr UINT kFontPage = 20147;
// The dialog the components are edited in.
ObStyleAtt_TextComponent_GlyphAtts::Editor g_editor = nullptr;

constexpr int kSchema = 1;
// Matches no case in the switches below, so a component stays without label, value or effect until
// a read or a copy sets its id.
constexpr int kEmptyId = 101;
// Weights from this one up are bold.
constexpr int kBoldWeight = 600;

namespace GI = Story::GlyphInt;
namespace GB = Story::GlyphBool;
namespace GS = Story::GlyphString;
namespace GA = Story::GlyphAtt;

CString TrueFalse(bool value)
{
    return CString(value ? u"True" : u"False");
}

// Thousandths of a point shown to one decimal: 12000 gives "12.0 pt". The narrowing to float can
// decide which way a value close to a rounding tie goes.
CString Points(double thousandths)
{
    return CString(QString::asprintf("%.1f pt", static_cast<double>(static_cast<float>(thousandths / 1000.0))));
}

// Carries one key's value over as it stands, whatever its type, and marks nothing else in the
// delta.
void Copy(Story::CGlyphAttsDelta& delta, const Story::CGlyphAttsFlat& flat, Story::CAttKey key)
{
    delta.Set(key, flat.Get(key));
}
// The fill of the text fill (102) or highlight (127) component; null when
// the attribute holds no colour.
const VorelGDI::CFill* ColourFill(const Story::CGlyphAttsFlat& flat, int componentId)
{
    // The cast gives null both for an empty attribute and for one of another class, so the caller
    // gets a null fill in either case.
    const auto* colour = dynamic_cast<const ColourAtt*>(flat.Get(componentId == 102 ? GA::Colour : GA::Highlight));
    return colour ? colour->GetFill() : nullptr;
}

} // namespace

ObStyleAtt_TextComponent_GlyphAtts::ObStyleAtt_TextComponent_GlyphAtts()
    : ObStyleAtt_TextComponent(nullptr, kEmptyId, true)
{
}

// The ids follow no display order. An id without a case gives an empty label.
CString ObStyleAtt_TextComponent_GlyphAtts::GetLabel() const
{
    switch (m_nKindId) {
    case 102: return CString(u"Text Fill");
    case 127: return CString(u"Text Highlight");
    case 107: return CString(u"Font Face");
    case 126: return CString(u"Style");
    case 108: return CString(u"Height");
    case 109: return CString(u"Bold");
    case 110: return CString(u"Italic");
    case 111: return CString(u"Underline");
    case 128: return CString(u"Position");
    case 112: return CString(u"StrikeOut");
    case 114: return CString(u"Change Case");
    case 113: return CString(u"Outline");
    case 122: return CString(u"Letter Space");
    case 123: return CString(u"Advance");
    case 124: return CString(u"Min Kerning Height");
    case 125: return CString(u"Shear X");
    default: return CString();
    }
}

CRect ObStyleAtt_TextComponent_GlyphAtts::GetValueRect(QPainter& dc, const CRect& rect) const
{
    const auto* owner = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(m_pParent);
    // A temporary fill attribute of the same id is made just to borrow its drawing, so the swatch
    // looks the same as for other fills. The fill passed in may be null.
    if (owner && (m_nKindId == 102 || m_nKindId == 127))
        ObStyleAtt_Fill(ColourFill(owner->GetFlat(), m_nKindId), m_nKindId).DrawFillValue(dc, rect);
    return rect;
}

CString ObStyleAtt_TextComponent_GlyphAtts::GetValueText() const
{
    // A null parent fails this cast as well, so a component that has not been adopted yet shows no
    // value.
    const auto* owner = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(m_pParent);
    if (!owner)
        return CString();
    const Story::CGlyphAttsFlat& flat = owner->GetFlat();
    switch (m_nKindId) {
    // The colours' cells show their names beside the swatch.
    case 102:
    case 127: return CString();
    case 107: return flat.Get(GS::FontName);
    case 126: return flat.Get(GS::CharStyleName);
    case 108: return Points(flat.Get(GI::Size));
    case 124: return Points(flat.Get(GI::KernFromSize));
    // A weight of 600 or 700 reads True, 400 reads False.
    case 109: return TrueFalse(flat.Get(GI::Weight) >= kBoldWeight);
    case 110: return TrueFalse(flat.Get(GB::Italic));
    case 113: return TrueFalse(flat.Get(GB::Outline));
    // Three values have names; any other underline is shown as Graphic.
    case 111:
        switch (flat.Get(GI::Underline)) {
        case 0: return CString(u"None");
        case 1: return CString(u"Single");
        case 7: return CString(u"Double");
        default: return CString(u"Graphic");
        }
    case 112:
        // The single line wins if both flags are set.
        if (flat.Get(GB::Strikeout))
            return CString(u"Single");
        return CString(flat.Get(GB::DoubleStrikeout) ? u"Double" : u"None");
    case 114:
        // All caps is tested first and hides small caps if both are set.
        if (flat.Get(GB::AllCaps))
            return CString(u"All Caps");
        return CString(flat.Get(GB::SmallCaps) ? u"Small Caps" : u"None");
    case 122:
        if (flat.Get(GB::SpacingIsFraction))
            return CString(QString::asprintf("%.1f pt", flat.Get(Story::GlyphFloat::LetterSpacingFraction)));
        return Points(flat.Get(GI::LetterSpacing));
    // The shift is shown with its sign turned: -2000 reads "2.0 pt".
    case 123: return Points(-flat.Get(GI::BaselineShift));
    case 125: {
        // The slant is in tenths of a degree on a full circle and is shown with the opposite sign.
        // 150 becomes 15 and reads -15.0; 3450 becomes 345, is past 180 and reads 15.0.
        const double angle = flat.Get(GI::Slant) / 10.0;
        return CString(QString::asprintf("%.1f \u00B0", angle > 180 ? 360 - angle : -angle));
    }
    case 128:
        switch (flat.Get(GI::Script)) {
        case 0: return CString(u"Normal");
        case 1: return CString(u"Subscript");
        case 2: return CString(u"Superscript");
        default: return CString();
        }
    default: return CString();
    }
}

ObStyleAtt* ObStyleAtt_TextComponent_GlyphAtts::CreateCopy() const
{
    // The id and flag go along, but with a null parent the copy has no value to show or apply
    // until an owner adopts it.
    return new ObStyleAtt_TextComponent_GlyphAtts(nullptr, m_nKindId, m_bAdvanced);
}

void ObStyleAtt_TextComponent_GlyphAtts::ApplyToDelta(Story::CGlyphAttsDelta& delta) const
{
    const auto* owner = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(m_pParent);
    if (!owner)
        return;
    // Each case copies the keys that together make up one property. Where a property spans several
    // keys, leaving one out would let the target text keep its old value for that key.
    const Story::CGlyphAttsFlat& flat = owner->GetFlat();
    switch (m_nKindId) {
    case 102: Copy(delta, flat, GA::Colour); break;
    case 127: Copy(delta, flat, GA::Highlight); break;
    case 107: Copy(delta, flat, GS::FontName); break;
    case 126: Copy(delta, flat, GS::CharStyleName); break;
    case 108: Copy(delta, flat, GI::Size); break;
    case 109: Copy(delta, flat, GI::Weight); break;
    case 111: Copy(delta, flat, GI::Underline); break;
    case 128: Copy(delta, flat, GI::Script); break;
    case 123: Copy(delta, flat, GI::BaselineShift); break;
    case 124: Copy(delta, flat, GI::KernFromSize); break;
    case 125: Copy(delta, flat, GI::Slant); break;
    case 110: Copy(delta, flat, GB::Italic); break;
    case 113: Copy(delta, flat, GB::Outline); break;
    case 112:
        // Both flags go over even when off. For a single line the delta holds Strikeout true and
        // DoubleStrikeout false, which also replaces an earlier double line.
        Copy(delta, flat, GB::Strikeout);
        Copy(delta, flat, GB::DoubleStrikeout);
        break;
    case 114:
        // The same pairing as for strikeout: the flag that is off is copied to clear the other
        // case style.
        Copy(delta, flat, GB::AllCaps);
        Copy(delta, flat, GB::SmallCaps);
        break;
    case 122:
        // Just the amount in use is copied, and the flag below tells which of the two it is.
        // Without the flag the target could go on reading the other amount.
        if (flat.Get(GB::SpacingIsFraction))
            Copy(delta, flat, Story::GlyphFloat::LetterSpacingFraction);
        else
            Copy(delta, flat, GI::LetterSpacing);
        Copy(delta, flat, GB::SpacingIsFraction);
        break;
    default: break;
    }
}

void ObStyleAtt_TextComponent_GlyphAtts::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt_TextComponent::Serialize(ar);
}

void ObStyleAtt_TextComponent_GlyphAtts::SetEditor(Editor editor)
{
    // The pointer is shared by all components of this class; passing null makes them uneditable
    // again.
    g_editor = editor;
}

bool ObStyleAtt_TextComponent_GlyphAtts::IsEditable() const
{
    return g_editor != nullptr;
}

UINT ObStyleAtt_TextComponent_GlyphAtts::GetEditPage() const
{
    return kFontPage;
}

bool ObStyleAtt_TextComponent_GlyphAtts::Edit(ObStyle& style)
{
    // The cast is not const here, because the editor writes the changes straight into the owner's
    // flat set. All three conditions are checked first, so the editor gets valid references.
    auto* owner = dynamic_cast<ObStyleAtt_Text_GlyphAtts*>(m_pParent);
    DornelDoc* document = style.GetDocument();
    if (!g_editor || !document || !owner)
        return false;
    return g_editor(*document, GetEditPage(), owner->GetFlat());
}
