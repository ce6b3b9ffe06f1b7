#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_TextComponent_GlyphAtts.h"
#include "model/styles/ObStyleEditTree.h"
#include "platform/common/VCFF.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

IMPLEMENT_SERIAL(ObStyleAtt_Text_GlyphAtts, ObStyleAtt_Text, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 2;
constexpr const char16_t* kFlatKey = u"GlyphAtts";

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

ObStyleAtt_Text_GlyphAtts::ObStyleAtt_Text_GlyphAtts() : ObStyleAtt_Text(ObStyleKind::GlyphAtts)
{
    BuildComponents();
}

ObStyleAtt_Text_GlyphAtts::ObStyleAtt_Text_GlyphAtts(int kindId, const Story::CGlyphAtts* atts) : ObStyleAtt_Text(kindId)
{
    if (atts)
        m_Flat = Story::CGlyphAttsFlat(*atts);
    BuildComponents();
}

ObStyleAtt_Text_GlyphAtts::ObStyleAtt_Text_GlyphAtts(const Story::CStory* story, int kindId) : ObStyleAtt_Text(kindId)
{
    const Story::CRoot* root = story ? story->GetRoot() : nullptr;
    const Story::CStyleSheet* sheet = root ? root->GetStyleSheet() : nullptr;
    if (sheet) {
        if (const Kernel::CPtr<const Story::CGlyphAtts> defaults = sheet->ResolveGlyphAtts(sheet->GetDefaultParaStyleName(), sheet->GetDefaultCharStyleName()))
            m_Flat = Story::CGlyphAttsFlat(*defaults);
    }
    BuildComponents();
}

ObStyleAtt_Text_GlyphAtts::ObStyleAtt_Text_GlyphAtts(const ObStyleAtt_Text_GlyphAtts& other) : ObStyleAtt_Text(other)
{
    Assign(other);
}

void ObStyleAtt_Text_GlyphAtts::Assign(const ObStyleAtt_Text_GlyphAtts& other)
{
    CopyValuesFrom(other);
    m_Flat = other.m_Flat;
}

void ObStyleAtt_Text_GlyphAtts::BuildComponents()
{
    if (!m_Components.empty())
        return;
    for (const Row& row : kRows)
        m_Components.push_back(std::make_unique<ObStyleAtt_TextComponent_GlyphAtts>(this, row.id, row.advanced));
}

bool ObStyleAtt_Text_GlyphAtts::HasAnyDefined(const ObStyle& style) const
{
    for (int id = 102; id <= 128; ++id)
        if (style.Defines(id))
            return true;
    return false;
}

ObStyleAtt& ObStyleAtt_Text_GlyphAtts::CopyFrom(const ObStyleAtt& other)
{
    if (const auto* text = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(&other))
        Assign(*text);
    else
        ObStyleAtt_Text::CopyFrom(other);
    return *this;
}

void ObStyleAtt_Text_GlyphAtts::FillGlyphDelta(const ObStyle& style, Story::CGlyphAttsDelta* delta) const
{
    if (!delta)
        return;
    for (const auto& component : m_Components) {
        const auto* own = dynamic_cast<const ObStyleAtt_TextComponent_GlyphAtts*>(component.get());
        if (own && style.Defines(own->GetKindId()))
            own->ApplyToDelta(*delta);
    }
}

Story::CCmd* ObStyleAtt_Text_GlyphAtts::CreateApplyCommand(const ObStyle& style, bool build) const
{
    if (!build)
        return nullptr;
    Story::CGlyphAttsDelta delta;
    FillGlyphDelta(style, &delta);
    return new Story::CCmdApplyGlyphDelta(&delta);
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
        if (!row.listed || !component)
            continue;
        const bool checked = style.Defines(row.id);
        tree.AddItem(component->GetLabel(), component->IsAdvanced() ? advanced : parent, checked, component);
        anyChecked = anyChecked || checked;
        advancedChecked = advancedChecked || (checked && component->IsAdvanced());
    }
    if (anyChecked) {
        tree.SetItemChecked(parent, true);
        tree.SetItemChecked(advanced, advancedChecked);
    }
}

bool ObStyleAtt_Text_GlyphAtts::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt_Text::IsEqual(other))
        return false;
    const auto* text = dynamic_cast<const ObStyleAtt_Text_GlyphAtts*>(other);
    return text && text->m_Flat == m_Flat;
}

ObStyleAtt* ObStyleAtt_Text_GlyphAtts::CreateCopy() const
{
    return new ObStyleAtt_Text_GlyphAtts(*this);
}

void ObStyleAtt_Text_GlyphAtts::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, kSchema, kSchema);
    (void)schema;
    ObStyleAtt_Text::Serialize(ar);
    bool hasValue = true;
    VCFF::SerializeAsBool(ar, hasValue);
    if (hasValue)
        m_Flat.Serialize(ar);
}

bool ObStyleAtt_Text_GlyphAtts::GetProperties(IClassProperty* node)
{
    ObStyleAtt_Text::GetProperties(node);
    WriteEmbeddedProperties(node, &m_Flat, kFlatKey);
    return true;
}

bool ObStyleAtt_Text_GlyphAtts::SetProperties(IClassProperty* node)
{
    bool ok = ObStyleAtt_Text::SetProperties(node);
    if (IClassProperty* flat = node->FindChild(kFlatKey))
        ok = m_Flat.SetProperties(flat) && ok;
    return ok;
}
