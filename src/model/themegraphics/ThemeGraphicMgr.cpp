/*
 * Keeps a document's theme graphic definitions in a tree of its own: a layer holds the sets and
 * the sets hold the definitions. Searches go through ThemeGraphicVisitor, by id or by names.
 * Register lets an equal id win over the name, and loaded duplicates that callers may still point
 * at wait in m_pending until PurgePending. RecountUses compares the store with the document's
 * users and drops what is unused, but only while no undo or redo step exists.
 */
#include "model/themegraphics/ThemeGraphicMgr.h"

#include <map>

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/Layer.h"
#include "model/commands/TreeConnection.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicRows.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/themegraphics/ThemeGraphicUser.h"
#include "model/themegraphics/ThemeGraphicVisitor.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(ThemeGraphicMgr, Spread, VERSIONABLE_SCHEMA | 7)

namespace {
constexpr LONG kStoreChangedHint = 48;

ThemeGraphicParams OtherParams(int seed)
{
    ThemeGraphicParams params;
    params.GetTextMap()[u"Site text"] = u"Value " + CString(QString::number(seed));
    return params;
}

void DeleteDefinition(ThemeGraphic* definition)
{
    // Each pass takes the first child out of the list, so the loop ends when the drawing is gone.
    while (Tree* child = definition->GetFirstChild())
        child->DisconnectAndDelete();
    delete definition;
}
} // namespace

ThemeGraphicMgr::ThemeGraphicMgr() = default;
ThemeGraphicMgr::ThemeGraphicMgr(IDornelDoc* document, int number) : Spread(document, number) {}

ThemeGraphicMgr::~ThemeGraphicMgr()
{
    // Pending definitions are not in the tree, so they have to be deleted separately.
    PurgePending();
}

const AttributeTable<ThemeGraphicMgr>& ThemeGraphicMgr::GetAttributeTable()
{
    using namespace Attr;
    using Self = ThemeGraphicMgr;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ThemeGraphicMgr), nullptr,
        Field(&Self::m_params, u"Params", ThemeGraphicRows::EmbeddedPart<ThemeGraphicParams, &OtherParams>{},
              ThemeGraphicParams(), Stored));
    return table;
}

bool ThemeGraphicMgr::IsEmpty()
{
    const Tree* layer = GetFirstChild();
    // A set without definitions still counts as content, and so do parameter values without any
    // set.
    return (!layer || !layer->GetFirstChild()) && m_params.IsEmpty();
}

void ThemeGraphicMgr::NotifyViews()
{
    if (IDornelDoc* document = GetDocument())
        document->UpdateAllViews(nullptr, kStoreChangedHint, nullptr);
}

Layer* ThemeGraphicMgr::GetStoreLayer()
{
    if (auto* layer = dynamic_cast<Layer*>(GetFirstChild()))
        return layer;
    auto* layer = new Layer(0);
    Tree::AppendChild(layer);
    return layer;
}

ThemeGraphicSet* ThemeGraphicMgr::AddSet(const CString& name)
{
    auto* set = new ThemeGraphicSet(name);
    GetStoreLayer()->AppendChild(set);
    set->GetParams();
    return set;
}

ThemeGraphicSet* ThemeGraphicMgr::FindSet(const CString& name, bool create)
{
    ThemeGraphicVisitor visitor;
    visitor.SetSetName(name);
    visitor.VisitSpread(this);
    if (!visitor.GetSets().empty())
        return visitor.GetSets().front();
    return create ? AddSet(name) : nullptr;
}

ThemeGraphic* ThemeGraphicMgr::FindGraphic(IDornelDoc* document, const CString& setName, const CString& graphicName)
{
    ThemeGraphicMgr* store = document ? document->GetThemeGraphicMgr() : nullptr;
    if (!store)
        return nullptr;
    ThemeGraphicVisitor visitor;
    visitor.SetSetName(setName);
    visitor.SetGraphicName(graphicName);
    visitor.VisitSpread(store);
    return visitor.GetDefinitions().empty() ? nullptr : visitor.GetDefinitions().front();
}

// Returns true when the definition is in the store, under the caller's pointer, which may have
// been changed to the stored one. False means the name is taken in that set: nothing has changed
// and the caller still holds the definition. With forceNew an equal id is ignored, but a name
// clash still fails.
bool ThemeGraphicMgr::Register(ThemeGraphic** definition, const CString& setName, bool keepDuplicate, bool forceNew)
{
    ThemeGraphicVisitor visitor;
    visitor.SetID((*definition)->GetID());
    visitor.VisitSpread(this);
    if (!visitor.GetDefinitions().empty() && !forceNew) {
        ThemeGraphic* stored = visitor.GetDefinitions().front();
        if (stored != *definition) {
            // Callers may still point at the loaded copy.
            if (keepDuplicate)
                m_pending.insert(*definition);
            else
                DeleteDefinition(*definition);
        }
        *definition = stored;
        return true;
    }
    // The set is not created yet; a set that does not exist cannot hold a clashing name.
    ThemeGraphicSet* existing = FindSet(setName, false);
    if (existing) {
        ThemeGraphicVisitor names;
        names.SetSetName(setName);
        names.SetGraphicName((*definition)->GetName());
        names.VisitSpread(this);
        if (!names.GetDefinitions().empty())
            return false;
    }
    ThemeGraphicSet* set = existing ? existing : AddSet(setName);
    // The definition needs its parent first: the GetParams call after this finds the set through
    // it and links the values.
    set->AppendChild(*definition);
    (*definition)->GetParams();
    NotifyViews();
    return true;
}

void ThemeGraphicMgr::RegisterRenaming(ThemeGraphic** definition, const CString& setName)
{
    const CString loaded = (*definition)->GetName();
    // Each new name starts from the loaded one, so clashes turn Arrow into Arrow (Copy 1) and then
    // Arrow (Copy 2), without piling up suffixes. On an equal id the first call succeeds and
    // nothing is renamed.
    for (int n = 1; !Register(definition, setName, true, false); ++n) {
        CString name;
        name.Format(u"%s (Copy %d)", loaded, n);
        (*definition)->SetName(name);
    }
}

std::unique_ptr<TreeConnection> ThemeGraphicMgr::RemoveGraphic(ThemeGraphic* definition)
{
    std::unique_ptr<TreeConnection> record(definition->Disconnect());
    NotifyViews();
    return record;
}

void ThemeGraphicMgr::RestoreGraphic(TreeConnection& record)
{
    record.Reconnect();
    NotifyViews();
}

void ThemeGraphicMgr::DiscardUnregistered(ThemeGraphic* definition)
{
    // A definition with a parent belongs to the tree and a pending one to PurgePending; deleting
    // either here would delete it twice.
    if (definition && !definition->GetParent() && !m_pending.count(definition))
        DeleteDefinition(definition);
}

void ThemeGraphicMgr::PurgePending()
{
    for (ThemeGraphic* definition : m_pending)
        DeleteDefinition(definition);
    // The destructor purges again, so no deleted pointer may stay behind.
    m_pending.clear();
}

void ThemeGraphicMgr::RecountUses()
{
    IDornelDoc* document = GetDocument();
    const VCCmdStack* commands = document ? document->GetCmdStack() : nullptr;
    // Undo and redo steps may still bring back a user of a definition, so with either present only
    // the counts are updated.
    const bool purge = !commands || (commands->UndoSize() == 0 && commands->RedoSize() == 0);
    // One walk counts the users of every id, so the recount stays linear.
    std::map<UniqueID::Bytes, int> uses;
    if (document) {
        ThemeGraphicVisitor users;
        users.VisitDocument(document);
        // Counting by id and not by pointer credits users of a pending duplicate to the stored
        // definition.
        for (ThemeGraphicUser* user : users.GetUsers())
            ++uses[user->GetThemeGraphic()->GetID().GetBytes()];
    }
    ThemeGraphicVisitor all;
    all.VisitSpread(this);
    for (ThemeGraphic* definition : all.GetDefinitions()) {
        const auto found = uses.find(definition->GetID().GetBytes());
        const int count = found == uses.end() ? 0 : found->second;
        definition->SetUseCount(count);
        if (count == 0 && purge)
            RemoveGraphic(definition)->DeleteNode();
    }
    if (!purge)
        return;
    // This runs after the definitions are removed, so sets emptied just now go as well as those
    // that were already empty.
    for (ThemeGraphicSet* set : all.GetSets()) {
        bool holdsDefinition = false;
        for (Tree* child = set->GetFirstChild(); child && !holdsDefinition; child = child->GetNextSibling())
            holdsDefinition = dynamic_cast<ThemeGraphic*>(child) != nullptr;
        if (!holdsDefinition)
            set->DisconnectAndDelete();
    }
}

void ThemeGraphicMgr::CopyFrom(const DrawObject* other)
{
    Spread::CopyFrom(other);
    Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

void ThemeGraphicMgr::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Spread::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool ThemeGraphicMgr::ExchangeProperties(PropertyExchange& ex)
{
    const bool spread = Spread::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return spread;
}
