/*
 * Holds a complete set of paragraph attributes for a style, together with one component per id in
 * kRows. The constructors take the values from given attributes, from a style sheet's default
 * paragraph style or from another object, and build the components in the order of the table.
 * HasAnyDefined and AddToTree walk that table and ask the style about each id. In the editor tree
 * the advanced components are sorted by id range into named groups, while the others sit directly
 * under the parent.
 */
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_TextComponent_ParaAtts.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(ObStyleAtt_Text_ParaAtts, ObStyleAtt_Text, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_Text_ParaAtts>& ObStyleAtt_Text_ParaAtts::GetAttributeTable()
{
    using Self = ObStyleAtt_Text_ParaAtts;
    // Created on the first call and shared by later ones; it adds the flat set to the rows of the
    // base class's table.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleAtt_Text_ParaAtts), &ObStyleAtt_Text::GetAttributeTable(),
        Attr::Field<Self>(&Self::m_Flat, kFlatKey, TextFlatRow<Story::CParaAttsFlat, Self>{},
                          Story::CParaAttsFlat(), Attr::Stored));
    return table;
}

Story::CParaAttsFlat ObStyleAtt_Text_ParaAtts::OtherFlat(int seed)
{
    Story::CParaAttsFlat flat;
    // Seed 0 gives a space before of 5000, seed 2 one of 7000.
    flat.Set(Story::ParaInt::SpaceBefore, 1000 * (5 + seed));
    return flat;
}

namespace {

struct Row
{
    int id;
    bool advanced;
    bool listed;
};
// id, advanced, listed in the editor's tree.
constexpr Row kRows[] = {{202, false, true}, {203, true, true}, {204, true, true}, {205, true, true},
                         {276, true, true},  {277, true, true}, {278, true, true}, {251, true, true},
                         {252, true, true},  {253, true, true}, {226, true, true}, {227, true, true},
                         {228, true, true},  {301, true, true}, {302, true, true}};

// The group under "Paragraph" an advanced component goes in.
const char16_t* GroupOf(int id)
{
    // Id 202 lies in this range too, but its row is not advanced, so it goes under the parent and
    // no group is asked for.
    if (id >= 202 && id <= 205)
        return u"Alignment";
    if (id >= 226 && id <= 228)
        return u"Bullets & Numbering";
    if (id >= 251 && id <= 253)
        return u"DropCap";
    if (id >= 276 && id <= 278)
        return u"Spacing";
    if (id >= 301 && id <= 302)
        return u"Misc";
    // An id outside the ranges has no group; AddToTree then puts an advanced component directly
    // under Paragraph. A new advanced id in kRows needs a range here to land in a group.
    return nullptr;
}
} // namespace

ObStyleAtt_Text_ParaAtts::ObStyleAtt_Text_ParaAtts() : ObStyleAttTextFlat(ObStyleKind::ParaAtts, nullptr)
{
    BuildComponents();
}

ObStyleAtt_Text_ParaAtts::ObStyleAtt_Text_ParaAtts(int kindId, const Story::CParaAtts* atts)
    : ObStyleAttTextFlat(kindId, atts)
{
    BuildComponents();
}

ObStyleAtt_Text_ParaAtts::ObStyleAtt_Text_ParaAtts(const Story::CStory* story, int kindId)
    : ObStyleAttTextFlat(kindId, nullptr)
{
    const Story::CRoot* root = story ? story->GetRoot() : nullptr;
    const Story::CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    if (sheet) {
        // The values are copied into m_Flat, as the resolved attributes are held just for this
        // statement. A null result leaves the flat set as the base constructor made it.
        if (const Kernel::CPtr<const Story::CParaAtts> defaults = sheet->ResolveParaAtts(sheet->GetDefaultParaStyleName()))
            m_Flat = Story::CParaAttsFlat(*defaults);
    }
    BuildComponents();
}

ObStyleAtt_Text_ParaAtts::ObStyleAtt_Text_ParaAtts(const ObStyleAtt_Text_ParaAtts& other)
    : ObStyleAttTextFlat(other)
{
    Assign(other);
}

void ObStyleAtt_Text_ParaAtts::BuildComponents()
{
    // The components are made once; a later call finds the list filled and leaves it as it is.
    if (!m_Components.empty())
        return;
    for (const Row& row : kRows)
        m_Components.push_back(std::make_unique<ObStyleAtt_TextComponent_ParaAtts>(this, row.id, row.advanced));
}

bool ObStyleAtt_Text_ParaAtts::HasAnyDefined(const ObStyle& style) const
{
    // Looks at the ids of the table only, so an id lying between two ranges, such as 229, does not
    // count.
    for (const Row& row : kRows)
        if (style.Defines(row.id))
            return true;
    return false;
}

void ObStyleAtt_Text_ParaAtts::AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent)
{
    ObStyleEditTree::Item advanced = AddTreeItem(tree, CString(u"Advanced"), parent, false, nullptr);
    // Paragraph is nested in Advanced, so it is null when Advanced could not be added, and the one
    // test below covers both.
    ObStyleEditTree::Item paragraph =
        advanced ? AddTreeItem(tree, CString(u"Paragraph"), advanced, false, nullptr) : nullptr;
    if (!parent || !paragraph)
        return;
    // The groups must exist before the rows, which find them by name, so these names have to match
    // those of GroupOf letter for letter. This list also sets the order of the groups: Spacing
    // comes after DropCap here, though its ids come first in kRows.
    for (const char16_t* group : {u"Alignment", u"Bullets & Numbering", u"DropCap", u"Spacing", u"Misc"})
        AddTreeItem(tree, CString(group), paragraph, false, nullptr);
    for (const Row& row : kRows) {
        ObStyleAtt_TextComponent* component = FindComponent(row.id);
        if (!component)
            continue;
        const bool checked = style.Defines(row.id);
        ObStyleEditTree::Item under = parent;
        if (component->IsAdvanced()) {
            const char16_t* group = GroupOf(row.id);
            // Id 227, for example, is looked up as "Bullets & Numbering" below Paragraph.
            under = group ? tree.FindChild(paragraph, CString(group)) : paragraph;
        }
        // A group that is not found gives null, and the row then falls back to Paragraph instead
        // of being lost.
        tree.AddItem(component->GetLabel(), under ? under : paragraph, checked, component);
    }
}

