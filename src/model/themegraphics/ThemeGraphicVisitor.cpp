/*
 * Walks a document or its store and gathers the definitions, sets and users that pass the filters.
 * Each element's Visit method tests its bit in the kind mask, then the filters, and appends a bare
 * pointer to a list. The return value steers the walk: 0 goes on into the children, 1 passes them
 * by. The ThemeGraphicLookup functions wrap this as setting a filter, walking once and appending
 * the result to the caller's vector.
 */
#include "model/themegraphics/ThemeGraphicVisitor.h"

#include "model/IDornelDoc.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/themegraphics/ThemeGraphicObjectRolloverAuto.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/themegraphics/ThemeGraphicUser.h"

ThemeGraphicVisitor::ThemeGraphicVisitor() = default;

bool ThemeGraphicVisitor::Matches(ThemeGraphic* definition) const
{
    // A user without a definition fails here even when every filter is off.
    if (!definition)
        return false;
    if (!m_id.IsNull() && !(definition->GetID() == m_id))
        return false;
    if (!m_strGraphicName.IsEmpty() && definition->GetName() != m_strGraphicName)
        return false;
    if (!m_strSetName.IsEmpty()) {
        // With a set name given, a definition that lies in no set does not match.
        ThemeGraphicSet* set = definition->GetSet();
        if (!set || set->GetName() != m_strSetName)
            return false;
    }
    return true;
}

int ThemeGraphicVisitor::VisitThemeGraphicMgr(ThemeGraphicMgr* store)
{
    return VisitSpread(store);
}

int ThemeGraphicVisitor::VisitThemeGraphic(ThemeGraphic* definition)
{
    if ((m_nKindMask & Definitions) && Matches(definition))
        m_definitions.push_back(definition);
    return 1;
}

int ThemeGraphicVisitor::VisitThemeGraphicSet(ThemeGraphicSet* set)
{
    if ((m_nKindMask & Sets) && (m_strSetName.IsEmpty() || set->GetName() == m_strSetName))
        m_sets.push_back(set);
    // Returns 0 even for a set that was not collected, because the definitions are found among its
    // children; Matches checks their set name again.
    return 0;
}

int ThemeGraphicVisitor::VisitUser(ThemeGraphicUser* user, DrawObject* object, int bit)
{
    if ((m_nKindMask & bit) && Matches(user->GetThemeGraphic())) {
        // Both lists grow together, so one index names the same instance as a drawable and as a
        // user.
        m_objects.push_back(object);
        m_users.push_back(user);
    }
    return 1;
}

int ThemeGraphicVisitor::VisitThemeGraphicObject(ThemeGraphicObject* object)
{
    return VisitUser(object, object, Objects);
}

int ThemeGraphicVisitor::VisitThemeGraphicObjectRollover(ThemeGraphicObjectRollover* object)
{
    return VisitUser(object, object, Rollovers);
}

int ThemeGraphicVisitor::VisitThemeGraphicObjectRolloverAuto(ThemeGraphicObjectRolloverAuto* object)
{
    return VisitUser(object, object, AutoRollovers);
}

int ThemeGraphicVisitor::VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* bar)
{
    // The bar's class lies above the model; its chain of visited classes
    // shares one address (the accept macro checks it), so it is a drawable here.
    auto* user = dynamic_cast<ThemeGraphicUser*>(reinterpret_cast<DrawObject*>(bar));
    // A bar goes into m_users alone; once one is found, the indices of m_users and m_objects no
    // longer correspond.
    if (user && (m_nKindMask & NavBars) && Matches(user->GetThemeGraphic()))
        m_users.push_back(user);
    return 1;
}

namespace ThemeGraphicLookup {

void FindUsersOfID(std::vector<ThemeGraphicUser*>& users, IDornelDoc* document, const ThemeGraphicID& id)
{
    ThemeGraphicVisitor visitor;
    visitor.SetID(id);
    // A null id switches the filter off, so the walk would then return every user it reaches.
    visitor.VisitDocument(document);
    users.insert(users.end(), visitor.GetUsers().begin(), visitor.GetUsers().end());
}

namespace {
ThemeGraphicVisitor WalkStore(IDornelDoc* document, const CString& setName)
{
    ThemeGraphicVisitor visitor;
    visitor.SetSetName(setName);
    // Starts at the store, so the pages are not walked; with no document or store the lists stay
    // empty.
    if (ThemeGraphicMgr* store = document ? document->GetThemeGraphicMgr() : nullptr)
        visitor.VisitSpread(store);
    return visitor;
}
} // namespace

void FindGraphicsInSet(std::vector<ThemeGraphic*>& graphics, IDornelDoc* document, const CString& setName)
{
    const ThemeGraphicVisitor visitor = WalkStore(document, setName);
    graphics.insert(graphics.end(), visitor.GetDefinitions().begin(), visitor.GetDefinitions().end());
}

void FindAllGraphics(std::vector<ThemeGraphic*>& graphics, IDornelDoc* document)
{
    // An empty set name turns the set filter off.
    FindGraphicsInSet(graphics, document, CString());
}

void FindAllSets(std::vector<ThemeGraphicSet*>& sets, IDornelDoc* document)
{
    const ThemeGraphicVisitor visitor = WalkStore(document, CString());
    sets.insert(sets.end(), visitor.GetSets().begin(), visitor.GetSets().end());
}

} // namespace ThemeGraphicLookup
