/*
 * Does for paragraph properties what the character components do for theirs: the id picks a label,
 * a display text, the keys to copy into a delta and the options page to edit on. The values are
 * read from the flat set of the owning ObStyleAtt_Text_ParaAtts, reached through the parent
 * pointer, so a component must be adopted by such an owner before it shows, applies or edits
 * anything. The editor is one function shared by the class and has to be installed before Edit can
 * succeed.
 */
#include "model/styles/ObStyleAtt_TextComponent_ParaAtts.h"

#include <QString>

#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CParaAttsDelta.h"

IMPLEMENT_SERIAL(ObStyleAtt_TextComponent_ParaAtts, ObStyleAtt_TextComponent, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_TextComponent_ParaAtts>&
ObStyleAtt_TextComponent_ParaAtts::GetAttributeTable()
{
    static const AttributeTable<ObStyleAtt_TextComponent_ParaAtts> table(
        RUNTIME_CLASS(ObStyleAtt_TextComponent_ParaAtts), &ObStyleAtt_TextComponent::GetAttributeTable());
    return table;
}

namespace {

// The options pages of paragraph attributes.
constexpr UINT kDropCapsPage = 20142;
constexpr UINT kBulletsPage = 20141;
constexpr UINT kTabsPage = 20145;
constexpr UINT kAlignmentPage = 20340;
// The dialog the components are edited in.
ObStyleAtt_TextComponent_ParaAtts::Editor g_editor = nullptr;

constexpr int kSchema = 1;
// Outside the ids the switches know, so a component made by its run-time class is inert until it
// gets a real id.
constexpr int kEmptyId = 200;

namespace PI = Story::ParaInt;
namespace PA = Story::ParaAtt;

// One decimal from thousandths of a point: 6500 gives "6.5 pt".
CString Points(int thousandths)
{
    return CString(QString::asprintf("%.1f pt", thousandths / 1000.0));
}

void Copy(Story::CParaAttsDelta& delta, const Story::CParaAttsFlat& flat, Story::CAttKey key)
{
    delta.Set(key, flat.Get(key));
}
} // namespace

ObStyleAtt_TextComponent_ParaAtts::ObStyleAtt_TextComponent_ParaAtts()
    : ObStyleAtt_TextComponent(nullptr, kEmptyId, true)
{
}

// Labels repeat between groups: 251 and 226 are both "Type", one for drop caps and one for lists.
// Tell components apart by id, not by label.
CString ObStyleAtt_TextComponent_ParaAtts::GetLabel() const
{
    switch (m_nKindId) {
    case 202: return CString(u"Alignment");
    case 203: return CString(u"First Indent");
    case 204: return CString(u"Left Indent");
    case 205: return CString(u"Right Indent");
    case 276: return CString(u"Leading");
    case 277: return CString(u"Space Before");
    case 278: return CString(u"Space After");
    case 251: return CString(u"Type");
    case 252: return CString(u"Height");
    case 253: return CString(u"Indent");
    case 226: return CString(u"Type");
    case 227: return CString(u"Font");
    case 228: return CString(u"Auto-Restart");
    case 301: return CString(u"Tab Stops");
    case 302: return CString(u"Line Selection");
    default: return CString();
    }
}

CString ObStyleAtt_TextComponent_ParaAtts::GetValueText() const
{
    const auto* owner = dynamic_cast<const ObStyleAtt_Text_ParaAtts*>(m_pParent);
    if (!owner)
        return CString();
    const Story::CParaAttsFlat& flat = owner->GetFlat();
    // Ids 226, 227 and 302 have labels but no text here, so their value cells stay empty.
    switch (m_nKindId) {
    case 202:
        switch (flat.Get(PI::Alignment)) {
        case 0: return CString(u"Left");
        case 1: return CString(u"Center");
        case 2: return CString(u"Right");
        case 3: return CString(u"Justify");
        case 4: return CString(u"Force Justify");
        default: return CString();
        }
    case 203: return Points(flat.Get(PI::FirstIndent));
    case 204: return Points(flat.Get(PI::LeftIndent));
    case 205: return Points(flat.Get(PI::RightIndent));
    case 253: return Points(flat.Get(PI::DropCapGap));
    case 301: return Points(flat.Get(PI::TabSettings));
    case 277: return Points(flat.Get(PI::SpaceBefore));
    case 278: return Points(flat.Get(PI::SpaceAfter));
    case 251:
        switch (flat.Get(PI::DropCapMode)) {
        case 0: return CString(u"None");
        case 1: return CString(u"Dropped");
        case 2: return CString(u"Raised");
        default: return CString();
        }
    case 252: return CString(QString::asprintf("%i lines", flat.Get(PI::DropCapLines)));
    case 228: return CString(flat.Get(Story::ParaBool::RestartNumbering) ? u"True" : u"False");
    // The text names the kind of leading, not its amount; ApplyToDelta copies both.
    case 276:
        switch (flat.Get(PI::LeadingKind)) {
        case 0: return CString(u"Relative to Ideal");
        case 1: return CString(u"At Least");
        case 2: return CString(u"Absolute");
        case 3: return CString(u"Relative to Height");
        default: return CString();
        }
    default: return CString();
    }
}

ObStyleAtt* ObStyleAtt_TextComponent_ParaAtts::CreateCopy() const
{
    // Without a parent the copy shows and applies nothing until a list adopts it.
    return new ObStyleAtt_TextComponent_ParaAtts(nullptr, m_nKindId, m_bAdvanced);
}

void ObStyleAtt_TextComponent_ParaAtts::ApplyToDelta(Story::CParaAttsDelta& delta) const
{
    // Fails for a null parent too, and the delta is then left as it was.
    const auto* owner = dynamic_cast<const ObStyleAtt_Text_ParaAtts*>(m_pParent);
    if (!owner)
        return;
    const Story::CParaAttsFlat& flat = owner->GetFlat();
    switch (m_nKindId) {
    case 202: Copy(delta, flat, PI::Alignment); break;
    case 203: Copy(delta, flat, PI::FirstIndent); break;
    case 204: Copy(delta, flat, PI::LeftIndent); break;
    case 205: Copy(delta, flat, PI::RightIndent); break;
    case 277: Copy(delta, flat, PI::SpaceBefore); break;
    case 278: Copy(delta, flat, PI::SpaceAfter); break;
    case 251: Copy(delta, flat, PI::DropCapMode); break;
    case 252: Copy(delta, flat, PI::DropCapLines); break;
    case 253: Copy(delta, flat, PI::DropCapGap); break;
    case 301: Copy(delta, flat, PI::TabSettings); break;
    case 228: Copy(delta, flat, Story::ParaBool::RestartNumbering); break;
    case 276: {
        // The kind decides which key holds the amount. The relative kinds 0 and 3 use the float
        // LineSpacing, while At Least (1) and Absolute (2) use LeadingValue. The kind itself is
        // copied in each case, since the amount means nothing without it; an unknown kind goes
        // over without an amount.
        const int kind = flat.Get(PI::LeadingKind);
        Copy(delta, flat, PI::LeadingKind);
        if (kind == 0 || kind == 3)
            Copy(delta, flat, Story::ParaFloat::LineSpacing);
        else if (kind == 1 || kind == 2)
            Copy(delta, flat, PI::LeadingValue);
        break;
    }
    case 302:
        // One component stands for both rules, so they are applied together, and a rule that is
        // not set goes over as it is.
        Copy(delta, flat, PA::RuleAbove);
        Copy(delta, flat, PA::RuleBelow);
        break;
    // The list levels go over whole; their fonts come with them.
    case 226: Copy(delta, flat, PA::List); break;
    // The font component 227 ends here and adds nothing when applied alone.
    default: break;
    }
}

void ObStyleAtt_TextComponent_ParaAtts::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ObStyleAtt_TextComponent::Serialize(ar);
}

// Replaces the editor for all paragraph components at once; null turns editing off.
void ObStyleAtt_TextComponent_ParaAtts::SetEditor(Editor editor)
{
    g_editor = editor;
}

bool ObStyleAtt_TextComponent_ParaAtts::IsEditable() const
{
    return g_editor != nullptr;
}

UINT ObStyleAtt_TextComponent_ParaAtts::GetEditPage() const
{
    const int id = GetKindId();
    // Pages go by id range: 252 opens drop caps and 226 bullets. Tab stops have a page to
    // themselves, and what remains, such as 202 or 276, falls to the alignment page. A new id
    // outside the ranges lands there as well.
    if (id >= 250 && id <= 254)
        return kDropCapsPage;
    if (id >= 225 && id <= 229)
        return kBulletsPage;
    return id == 301 ? kTabsPage : kAlignmentPage;
}

bool ObStyleAtt_TextComponent_ParaAtts::Edit(ObStyle& style)
{
    // The editor gets the owner's own flat set, not a copy, so accepted changes reach all the
    // components of that owner. The style is needed just for its document, and without one nothing
    // is opened.
    auto* owner = dynamic_cast<ObStyleAtt_Text_ParaAtts*>(m_pParent);
    DornelDoc* document = style.GetDocument();
    if (!g_editor || !document || !owner)
        return false;
    return g_editor(*document, GetEditPage(), owner->GetFlat());
}
