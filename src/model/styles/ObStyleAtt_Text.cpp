/*
 * Keeps the ordered list of components behind a text attribute, and copies, compares and stores
 * it. Derived kinds fill the list through BuildComponents and hold the text values themselves. A
 * component finds those values through its parent pointer, so both ways of reading a list, archive
 * and property exchange, relink it with AdoptComponents.
 */
#include "model/styles/ObStyleAtt_Text.h"

#include "model/PropertyFunctions.h"
#include "model/styles/ObStyleComponentList.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ObStyleAtt_Text, ObStyleAtt, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 2;
constexpr int kEmptyKind = 100;
constexpr int kTextFillId = 102;
constexpr int kTextHighlightId = 127;
} // namespace

ObStyleAtt_Text::ObStyleAtt_Text() : ObStyleAtt(kEmptyKind)
{
}

// Takes the kind id alone. The components are uniquely owned and point back at their owner, so a
// copy has to build its own, as CopyValuesFrom does on an empty list.
ObStyleAtt_Text::ObStyleAtt_Text(const ObStyleAtt_Text& other) : ObStyleAtt(other.m_nKindId)
{
}

ObStyleAtt_Text::~ObStyleAtt_Text() = default;

ObStyleAtt_TextComponent* ObStyleAtt_Text::GetComponent(int index) const
{
    return ObStyleComponentList::At(m_Components, index);
}

ObStyleAtt_TextComponent* ObStyleAtt_Text::FindComponent(int id) const
{
    for (const auto& component : m_Components)
        if (component->GetKindId() == id)
            return component.get();
    return nullptr;
}

void ObStyleAtt_Text::CopyValuesFrom(const ObStyleAtt_Text& other)
{
    if (&other == this)
        return;
    m_nKindId = other.m_nKindId;
    if (m_Components.empty())
        BuildComponents();
    // A list that is still shorter, as in this base where BuildComponents adds nothing, takes no
    // component values; the kind id has already been copied by then.
    if (m_Components.size() < other.m_Components.size())
        return;
    for (const auto& theirs : other.m_Components)
        if (ObStyleAtt_TextComponent* ours = FindComponent(theirs->GetKindId()))
            ours->CopyFrom(*theirs);
}

void ObStyleAtt_Text::BuildComponents()
{
}

bool ObStyleAtt_Text::HasAnyDefined(const ObStyle&) const
{
    return false;
}

bool ObStyleAtt_Text::IsEqual(const ObStyleAtt* other) const
{
    if (!ObStyleAtt::IsEqual(other))
        return false;
    if (other == this)
        return true;
    // The cast also turns a null into a mismatch, and the equal counts let the loop below index
    // both lists. Components are paired by position, not by id.
    const auto* text = dynamic_cast<const ObStyleAtt_Text*>(other);
    if (!text || text->m_Components.size() != m_Components.size())
        return false;
    for (std::size_t i = 0; i < m_Components.size(); ++i)
        if (!m_Components[i]->IsEqual(text->m_Components[i].get()))
            return false;
    return true;
}

void ObStyleAtt_Text::AdoptComponents()
{
    for (const auto& component : m_Components)
        component->SetParent(this);
}

const AttributeTable<ObStyleAtt_Text>& ObStyleAtt_Text::GetAttributeTable()
{
    using Self = ObStyleAtt_Text;
    // The property form's list is written by hand: the kinds build their
    // components, and a read list is relinked to its owner.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ObStyleAtt_Text), &ObStyleAtt::GetAttributeTable(),
        Attr::Step<Self>(u"Components", 1,
                         [](CArchive& ar, Self& text, int schema) { text.SerializeComponents(ar, schema); }));
    return table;
}

void ObStyleAtt_Text::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 1, kSchema);
    ObStyleAtt::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

void ObStyleAtt_Text::SerializeComponents(CArchive& ar, int schema)
{
    ObStyleComponentList::Serialize(ar, m_Components, RUNTIME_CLASS(ObStyleAtt_TextComponent));
    if (ar.IsStoring())
        return;
    if (schema == 1) {
        // Comparing i + 1 with the size avoids size - 1, which would wrap round on an empty list.
        // With ids 102, 107 the list becomes 102, 127, 107.
        for (std::size_t i = 0; i + 1 < m_Components.size(); ++i) {
            if (m_Components[i]->GetKindId() != kTextFillId)
                continue;
            // A highlight of the same family as the fill beside it.
            std::unique_ptr<ObStyleAtt> made(m_Components[i]->Clone());
            auto* highlight = dynamic_cast<ObStyleAtt_TextComponent*>(made.get());
            if (!highlight)
                break;
            (void)made.release();
            // The clone still has the fill's id and flag; this gives it id 127 and makes it not
            // advanced, while its class stays that of the fill.
            highlight->CopyFrom(ObStyleAtt_TextComponent(nullptr, kTextHighlightId, false));
            m_Components.insert(m_Components.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                std::unique_ptr<ObStyleAtt_TextComponent>(highlight));
            // The insertion shifts the later elements, and one highlight is enough, so the search
            // ends here.
            break;
        }
    }
    // Comes after the upgrade so that an inserted highlight gets its parent too.
    AdoptComponents();
}

bool ObStyleAtt_Text::ExchangeProperties(PropertyExchange& ex)
{
    const bool ok = ObStyleAtt::ExchangeProperties(ex);
    // The list is exchanged before ok is tested, so a failure in the base does not skip it.
    return ObStyleComponentList::Exchange(ex, m_Components, [this] { AdoptComponents(); }) && ok;
}
