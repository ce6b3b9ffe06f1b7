/*
 * Declares a search over a document's theme graphics, used in three steps: set the filters, run
 * the walk, read the lists. Filters combine, so an element must satisfy each one that applies to
 * it. Results pile up over several walks because nothing here empties the lists.
 * ThemeGraphicLookup offers the common searches as single calls.
 */
#pragma once

#include <vector>

#include "model/themegraphics/UniqueID.h"
#include "model/visitors/Visitor.h"
#include "platform/mfc/CString.h"

class DrawObject;
class IDornelDoc;
class ThemeGraphic;
class ThemeGraphicSet;
class ThemeGraphicUser;

// Finds definitions, sets and users by id, set name and graphic name (each
// filter off when null or empty; names match exactly). A document walk
// reaches the store too; generated drawings are not entered.
class ThemeGraphicVisitor : public Visitor
{
public:
    // Bits for SetKindMask, to be joined with or: Definitions and Sets together give 0x05, which
    // leaves out Objects because 0x05 & 0x02 is 0.
    enum Kind
    {
        Definitions = 0x01,
        Objects = 0x02,
        Sets = 0x04,
        NavBars = 0x08,
        CustomNavBars = 0x10,
        Rollovers = 0x20,
        AutoRollovers = 0x40
    };

    ThemeGraphicVisitor();

    // The filters are read during the walk, so they must be set before it starts.
    void SetID(const ThemeGraphicID& id) { m_id = id; }
    void SetSetName(const CString& name) { m_strSetName = name; }
    void SetGraphicName(const CString& name) { m_strGraphicName = name; }
    void SetKindMask(int mask) { m_nKindMask = mask; }

    // Navigation bars are missing here and appear in GetUsers only.
    const std::vector<DrawObject*>& GetObjects() const { return m_objects; }
    const std::vector<ThemeGraphic*>& GetDefinitions() const { return m_definitions; }
    const std::vector<ThemeGraphicSet*>& GetSets() const { return m_sets; }
    const std::vector<ThemeGraphicUser*>& GetUsers() const { return m_users; }

    int VisitThemeGraphicMgr(ThemeGraphicMgr* store) override;
    int VisitThemeGraphic(ThemeGraphic* definition) override;
    int VisitThemeGraphicSet(ThemeGraphicSet* set) override;
    int VisitThemeGraphicObject(ThemeGraphicObject* object) override;
    int VisitThemeGraphicObjectRollover(ThemeGraphicObjectRollover* object) override;
    int VisitThemeGraphicObjectRolloverAuto(ThemeGraphicObjectRolloverAuto* object) override;
    int VisitThemeGraphicNavBarObject(ThemeGraphicNavBarObject* bar) override;

private:
    bool Matches(ThemeGraphic* definition) const;
    int VisitUser(ThemeGraphicUser* user, DrawObject* object, int bit);

    ThemeGraphicID m_id;
    CString m_strSetName;
    CString m_strGraphicName;
    // All bits set, so every kind is collected until SetKindMask narrows it.
    int m_nKindMask = -1;
    std::vector<DrawObject*> m_objects;
    std::vector<ThemeGraphic*> m_definitions;
    std::vector<ThemeGraphicSet*> m_sets;
    std::vector<ThemeGraphicUser*> m_users;
};

// Look-ups by a fresh walk each.
namespace ThemeGraphicLookup {
// These functions append to the vector and leave what it already holds.
void FindUsersOfID(std::vector<ThemeGraphicUser*>& users, IDornelDoc* document, const ThemeGraphicID& id);
void FindGraphicsInSet(std::vector<ThemeGraphic*>& graphics, IDornelDoc* document, const CString& setName);
void FindAllGraphics(std::vector<ThemeGraphic*>& graphics, IDornelDoc* document);
void FindAllSets(std::vector<ThemeGraphicSet*>& sets, IDornelDoc* document);
} // namespace ThemeGraphicLookup
