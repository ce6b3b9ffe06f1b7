/*
 * Holds a complete set of character attributes for a style, next to a list of components that each
 * stand for one id the style may define. The constructors fill m_Flat from given attributes, a
 * style sheet's defaults or another object, and the components come from kRows. Which ids are
 * defined is known to the style alone, so HasAnyDefined and AddToTree ask it through Defines. The
 * same table decides which components get a row in the editor tree.
 */
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_TextComponent_GlyphAtts.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(ObStyleAtt_Text_GlyphAtts, ObStyleAtt_Text, VERSIONABLE_SCHEMA | 10)

const AttributeTable<ObStyleAtt_Text_GlyphAtts>& ObStyleAtt_Text_GlyphAtts::GetAttributeTable()
{
    using Self = ObStyleAtt_Text_GlyphAtts;
    // Built once, on the first call, and chained to the base class's table; the flat set is the
    // one row added here.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleAtt_Text_GlyphAtts), &ObStyleAtt_Text::GetAttributeTable(),
        Attr::Field<Self>(&Self::m_Flat, kFlatKey, TextFlatRow<Story::CGlyphAttsFlat, Self>{},
                          Story::CGlyphAttsFlat(), Attr::Stored));
    return table;
}

Story::CGlyphAttsFlat ObStyleAtt_Text_GlyphAtts::OtherFlat(int seed)
{
    Story::CGlyphAttsFlat flat;
    // Seed 0 gives a size of 5000 and seed 1 one of 6000; nothing else is changed from the default
    // set.
    flat.Set(Story::GlyphInt::Size, 1000 * (5 + seed));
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
constexpr Row kRows[] = {{102, false, true}, {127, false, false}, {107, false, true}, {108, false, true},
                         {109, false, true}, {110, false, true},  {111, false, true}, {128, false, true},
                         {112, true, true},  {114, true, true},   {113, true, true},  {115, true, false},
                         {116, true, false}, {117, true, false},  {118, true, false}, {119, true, false},
                         {120, true, false}, {121, true, false},  {122, true, true},  {123, true, true},
                         {124, true, true},  {125, true, true}};
} // namespace

ObStyleAtt_Text_GlyphAtts::ObStyleAtt_Text_GlyphAtts() : ObStyleAttTextFlat(ObStyleKind::GlyphAtts, nullptr)
{
    // A virtual call made in a constructor runs this class's own version, even when the object is
    // the base part of a derived one.
    BuildComponents();
}

ObStyleAtt_Text_GlyphAtts::ObStyleAtt_Text_GlyphAtts(int kindId, const Story::CGlyphAtts* atts)
    : ObStyleAttTextFlat(kindId, atts)
{
    BuildComponents();
}

ObStyleAtt_Text_GlyphAtts::ObStyleAtt_Text_GlyphAtts(const Story::CStory* story, int kindId)
    : ObStyleAttTextFlat(kindId, nullptr)
{
    const Story::CRoot* root = story ? story->GetRoot() : nullptr;
    const Story::CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    // Without a story, root or sheet, or when the default styles resolve to nothing, the flat set
    // stays as the base constructor made it from null.
    if (sheet) {
        if (const Kernel::CPtr<const Story::CGlyphAtts> defaults = sheet->ResolveGlyphAtts(sheet->GetDefaultParaStyleName(), sheet->GetDefaultCharStyleName()))
            m_Flat = Story::CGlyphAttsFlat(*defaults);
    }
    BuildComponents();
}

ObStyleAtt_Text_GlyphAtts::ObStyleAtt_Text_GlyphAtts(const ObStyleAtt_Text_GlyphAtts& other)
    : ObStyleAttTextFlat(other)
{
    Assign(other);
}

void ObStyleAtt_Text_GlyphAtts::BuildComponents()
{
    // Keeps a repeated call from adding the components a second time.
    if (!m_Components.empty())
        return;
    for (const Row& row : kRows)
        m_Components.push_back(std::make_unique<ObStyleAtt_TextComponent_GlyphAtts>(this, row.id, row.advanced));
}

bool ObStyleAtt_Text_GlyphAtts::HasAnyDefined(const ObStyle& style) const
{
    // Scans the whole range instead of kRows, so an id without a component, such as 103, counts as
    // well.
    for (int id = 102; id <= 128; ++id)
        if (style.Defines(id))
            return true;
    return false;
}

void ObStyleAtt_Text_GlyphAtts::AddToTree(ObStyleEditTree& tree, const ObStyle& style, void* parent)
{
    ObStyleEditTree::Item advanced = AddTreeItem(tree, CString(u"Advanced"), parent, false, nullptr);
    if (!parent || !advanced)
        return;
    bool anyChecked = false;
    bool advancedChecked = false;
    for (const Row& row : kRows) {
        ObStyleAtt_TextComponent* component = FindComponent(row.id);
        // Ids 127 and 115 to 121 have components but no row: a style defining just 115 shows
        // nothing checked here, though HasAnyDefined is true for it.
        if (!row.listed || !component)
            continue;
        const bool checked = style.Defines(row.id);
        tree.AddItem(component->GetLabel(), component->IsAdvanced() ? advanced : parent, checked, component);
        anyChecked = anyChecked || checked;
        advancedChecked = advancedChecked || (checked && component->IsAdvanced());
    }
    // A style defining 108 alone checks the parent and leaves Advanced unchecked; one defining 112
    // checks both. With no listed id defined, neither item is touched.
    if (anyChecked) {
        tree.SetItemChecked(parent, true);
        tree.SetItemChecked(advanced, advancedChecked);
    }
}

