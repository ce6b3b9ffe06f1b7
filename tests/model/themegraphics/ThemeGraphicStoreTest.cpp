// The document's store: merging by id, renaming on a name clash, use
// counts, purging, the parameter chain through the levels, and the stored
// forms of definitions and objects.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ThemeGraphicTestDocument.h"
#include "model/commands/TreeConnection.h"
#include "model/settings/ObjectPosition.h"
#include "model/shapes/GroupObject.h"
#include "platform/kernel/DocumentLimits.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "model/themegraphics/ThemeGraphicRuleGeometry.h"
#include "model/themegraphics/ThemeGraphicObjectRollover.h"
#include "model/themegraphics/ThemeGraphicObjectRolloverAuto.h"
#include "model/themegraphics/ThemeGraphicRuleHide.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicRuleIf.h"
#include "model/themegraphics/ThemeGraphicRuleScale.h"
#include "model/themegraphics/ThemeGraphicVisitor.h"
#include "platform/common/VCCmd.h"
#include "platform/common/files/VCFF.h"
#include "support/RoundTrip.h"

namespace {

using namespace ThemeGraphicLookup;

// A definition with a fresh id, as a document brings one.
ThemeGraphic* NewDefinition(const CString& name)
{
    // The definition is used after `part` is deleted, so it must hold its own copy of what the
    // selection lists. The selection does not delete its objects, and the caller receives a plain
    // pointer that a store or a smart pointer has to take over.
    Selection parts;
    DrawObject* part = MakePart(u"Face", RECT{0, 0, 100, 40});
    parts.AddObject(part);
    auto* definition = new ThemeGraphic(parts, name, ThemeGraphicInsertNormal);
    delete part;
    return definition;
}

// Writes the definition to an archive and reads it back, which gives a second object with the same
// id. A second NewDefinition call would give a different id, so it could not stand in for a copy.
std::unique_ptr<ThemeGraphic> CopyOf(ThemeGraphic& definition)
{
    return ArchiveObjectRoundTrip<ThemeGraphic>(definition);
}

std::vector<ThemeGraphic*> AllGraphics(IDornelDoc& document)
{
    std::vector<ThemeGraphic*> graphics;
    FindAllGraphics(graphics, &document);
    return graphics;
}

// Register takes the address of the caller's pointer because it may redirect it. When the id is
// already stored, the pointer comes back aimed at the stored definition and the newcomer is set
// aside.
TEST(ThemeGraphicStore, CopiesOfOneGraphicLeaveOneDefinition)
{
    ThemeGraphicTestDocument document;
    ThemeGraphic* first = NewDefinition(u"Button");
    std::unique_ptr<ThemeGraphic> second = CopyOf(*first);
    ASSERT_TRUE(second->GetID() == first->GetID());
    ASSERT_TRUE(document.Store().Register(&first, u"Buttons", true, false));
    // Ownership is given up before the call, since the store holds the merged copy as pending and
    // deletes it in its purge. A unique_ptr still holding it would delete it a second time.
    ThemeGraphic* loaded = second.release();
    // Remembers the copy's address, because Register overwrites `loaded`. The later comparison
    // with `first` then shows that two separate objects were really involved.
    ThemeGraphic* const copy = loaded;
    ASSERT_TRUE(document.Store().Register(&loaded, u"Buttons", true, false));
    EXPECT_EQ(loaded, first);
    EXPECT_EQ(AllGraphics(document), std::vector<ThemeGraphic*>{first});
    // Kept pending, as its reader may still point at it, until the purge.
    EXPECT_EQ(document.Store().GetPendingCount(), 1u);
    EXPECT_NE(copy, first);
    // From here on `copy` must not be dereferenced.
    document.Store().PurgePending();
    EXPECT_EQ(document.Store().GetPendingCount(), 0u);
}

TEST(ThemeGraphicStore, ANewGraphicWithATakenNameIsRenamedCopyOneThenCopyTwo)
{
    ThemeGraphicTestDocument document;
    ThemeGraphicMgr& store = document.Store();
    ThemeGraphic* original = NewDefinition(u"Button");
    store.RegisterRenaming(&original, u"Buttons");
    ThemeGraphic* second = NewDefinition(u"Button");
    // A different id under a name the set already holds makes Register return false. The
    // definition stays usable, and the same pointer goes on to RegisterRenaming, which finds a
    // free name instead of refusing.
    EXPECT_FALSE(store.Register(&second, u"Buttons", true, false));
    store.RegisterRenaming(&second, u"Buttons");
    EXPECT_EQ(second->GetName(), CString(u"Button (Copy 1)"));
    ThemeGraphic* third = NewDefinition(u"Button");
    // Asks for plain "Button" again. That name and "Button (Copy 1)" are both taken in the set by
    // now, so the number goes on to 2.
    store.RegisterRenaming(&third, u"Buttons");
    EXPECT_EQ(third->GetName(), CString(u"Button (Copy 2)"));
    // Another set may hold the name.
    ThemeGraphic* elsewhere = NewDefinition(u"Button");
    store.RegisterRenaming(&elsewhere, u"Other");
    EXPECT_EQ(elsewhere->GetName(), CString(u"Button"));
    EXPECT_EQ(ThemeGraphicMgr::FindGraphic(&document, u"Buttons", u"Button (Copy 2)"), third);
    // Four definitions were registered, so at least four hints are due. The lower bound leaves
    // room for further hints, for instance for the sets that were created on the way.
    EXPECT_GE(document.StoreHints(), 4);
}

TEST(ThemeGraphicStore, NamesMatchCaseSensitively)
{
    ThemeGraphicTestDocument document;
    ThemeGraphicMgr& store = document.Store();
    // The second argument decides what happens when the set is missing: true creates it, false
    // returns null. Asking twice with true gives back the same set rather than a duplicate.
    ThemeGraphicSet* upper = store.FindSet(u"Buttons", true);
    EXPECT_EQ(store.FindSet(u"Buttons", true), upper);
    // This lookup has to come before the creating one below, which would make a set named
    // "buttons" exist.
    EXPECT_EQ(store.FindSet(u"buttons", false), nullptr);
    ThemeGraphicSet* lower = store.FindSet(u"buttons", true);
    EXPECT_NE(lower, upper);
    ThemeGraphic* definition = NewDefinition(u"Home");
    store.RegisterRenaming(&definition, u"Buttons");
    EXPECT_EQ(ThemeGraphicMgr::FindGraphic(&document, u"Buttons", u"home"), nullptr);
    // The lowercase set exists but received nothing. An empty result shows that the definition
    // went to the set with the exact name and not to its near namesake.
    std::vector<ThemeGraphic*> inLower;
    FindGraphicsInSet(inLower, &document, u"buttons");
    EXPECT_TRUE(inLower.empty());
}

// A command that changes nothing, to give the stack an undo step.
class NothingCmd : public VCCmd
{
    void BaseDo(CObject*) override {}
    void Undo() override {}
    void Redo() override {}
};

// A step in the undo stack may bring back an object that uses a definition with no uses now, so
// the recount keeps such definitions while the stack holds anything. With empty stacks it removes
// the definition and also the set that this leaves empty.
TEST(ThemeGraphicStore, RecountPurgesUnusedDefinitionsOnlyWithEmptyUndoAndRedo)
{
    for (const bool withUndo : {false, true}) {
        SCOPED_TRACE(withUndo);
        ThemeGraphicTestDocument document;
        ThemeGraphic* used = NewDefinition(u"Used");
        ThemeGraphic* unused = NewDefinition(u"Unused");
        document.Store().RegisterRenaming(&used, u"Kept");
        document.Store().RegisterRenaming(&unused, u"Emptied");
        // Only `used` gets an object on the page. No use is reported by hand here, so the count of
        // 1 checked below comes from the recount walking the document.
        document.GetPageLayer()->AppendChild(new ThemeGraphicObject(used, true));
        if (withUndo) {
            // The step must be closed before the recount so that it counts as an undo step. The
            // assertion on UndoSize guards against passing this half of the test with an empty
            // stack.
            document.GetCmdStack()->Open(u"step");
            document.GetCmdStack()->AddDo(&document, Kernel::CPtr<VCCmd>(new NothingCmd));
            document.GetCmdStack()->Close();
            ASSERT_EQ(document.GetCmdStack()->UndoSize(), 1);
        }
        document.Store().RecountUses();
        EXPECT_EQ(used->GetUseCount(), 1);
        std::vector<ThemeGraphicSet*> sets;
        FindAllSets(sets, &document);
        // The use count of `unused` is read in this branch alone. In the other one the definition
        // has been purged and the pointer must not be followed.
        if (withUndo) {
            EXPECT_EQ(AllGraphics(document).size(), 2u);
            EXPECT_EQ(unused->GetUseCount(), 0);
            EXPECT_EQ(sets.size(), 2u);
        } else {
            EXPECT_EQ(AllGraphics(document), std::vector<ThemeGraphic*>{used});
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(sets[0]->GetName(), CString(u"Kept"));
        }
    }
}

// Follows one definition through delete and undo. When its last use ends it leaves the store, but
// the deleted object holds on to it, so that undo can put the very same definition back.
TEST(ThemeGraphicStore, TheLastUserKeepsItsReleasedDefinitionAndBringsItBack)
{
    ThemeGraphicTestDocument document;
    ThemeGraphic* definition = NewDefinition(u"Button");
    document.Store().RegisterRenaming(&definition, u"Buttons");
    auto* object = new ThemeGraphicObject(definition, true);
    document.GetPageLayer()->AppendChild(object);
    // The test plays the part of a command here, so it reports the object's arrival itself. The
    // use count follows these notifications, and each removal has to be matched by a return.
    object->NotifyReturnedToDocument();
    EXPECT_EQ(definition->GetUseCount(), 1);

    // Deleted (as a delete command leaves it, out of the page).
    object->NotifyRemovedFromDocument();
    // Disconnect returns a record of the object's place in the tree. It must be kept until the
    // undo below, because Reconnect uses it to put the object back.
    std::unique_ptr<TreeConnection> removal(object->Disconnect());
    EXPECT_EQ(definition->GetUseCount(), 0);
    EXPECT_TRUE(AllGraphics(document).empty());
    EXPECT_TRUE(object->HoldsReleasedThemeGraphic());

    // Undone: the definition is back in its set with one use.
    removal->Reconnect();
    // Called after Reconnect, so the object is in the page again when it hands its definition back
    // to the store.
    object->NotifyReturnedToDocument();
    // Compares pointers, so a rebuilt definition with equal contents would not pass.
    EXPECT_EQ(AllGraphics(document), std::vector<ThemeGraphic*>{definition});
    EXPECT_EQ(definition->GetSet()->GetName(), CString(u"Buttons"));
    EXPECT_EQ(definition->GetUseCount(), 1);
    EXPECT_FALSE(object->HoldsReleasedThemeGraphic());
}

// Each level holds the name or not; the nearest holding level wins, an
// empty text too.
TEST(ThemeGraphicPrecedence, TheNearestLevelHoldingTheNameWins)
{
    // A null text means that the level does not hold the name at all, while an empty text is a
    // value that ends the search. A null `expected` stands for a lookup that fails.
    struct Case
    {
        const char* name;
        const char16_t* object;
        const char16_t* definition;
        const char16_t* set;
        const char16_t* store;
        const char16_t* expected;
    };
    for (const Case& c : {
             Case{"object", u"o", u"d", u"s", u"w", u"o"},
             Case{"definition", nullptr, u"d", u"s", u"w", u"d"},
             Case{"set", nullptr, nullptr, u"s", u"w", u"s"},
             Case{"store", nullptr, nullptr, nullptr, u"w", u"w"},
             Case{"an empty text at the object", u"", u"d", u"s", u"w", u""},
             Case{"an empty text at the set", nullptr, nullptr, u"", u"w", u""},
             Case{"nowhere", nullptr, nullptr, nullptr, nullptr, nullptr},
         }) {
        // Traced for "set": object and definition hold nothing, so the search passes both and
        // stops at u"s" without reaching the store's u"w". The lookup without following then
        // returns false, as the object's own level is empty.
        SCOPED_TRACE(c.name);
        ThemeGraphicTestDocument document;
        ThemeGraphic* definition = NewDefinition(u"Button");
        document.Store().RegisterRenaming(&definition, u"Buttons");
        ThemeGraphicObject object(definition, false);
        const CString key = u"Caption";
        if (c.object)
            object.GetOwnParams().GetTextMap()[key] = c.object;
        if (c.definition)
            definition->GetOwnParams().GetTextMap()[key] = c.definition;
        // GetSet can be used here because the definition was registered above; the set is the one
        // that RegisterRenaming put it in.
        if (c.set)
            definition->GetSet()->GetParams().GetTextMap()[key] = c.set;
        if (c.store)
            document.Store().GetParams().GetTextMap()[key] = c.store;
        // Starts with a text no level holds. In the "nowhere" case it must survive, which shows
        // that a failed lookup leaves the caller's variable alone.
        CString found = u"untouched";
        EXPECT_EQ(object.GetParams().LookupText(key, found, true), c.expected != nullptr);
        EXPECT_EQ(found, CString(c.expected ? c.expected : u"untouched"));
        // Without following, only the object's own.
        EXPECT_EQ(object.GetParams().LookupText(key, found, false), c.object != nullptr);
    }
}

// A definition as each schema's writer stored it.
QByteArray DefinitionOfSchema(int schema, ThemeGraphic& source, const std::vector<LONG>& insertTypes)
{
    // The order of the fields is the stored format and must not change. Schema 0 lacks the name,
    // schemas 0 and 1 end with two flags, schema 2 has neither flags nor insert type, schema 3 has
    // a counted list of types, and schema 4 has a single type.
    return ArchiveBytes([&](CArchive& ar) {
        int stored = schema;
        VCFF::SerializeSchema(ar, stored);
        // The qualified call writes the base part alone. A plain virtual call would run the
        // definition's own Serialize and write a whole definition of the current schema into the
        // middle of this one.
        source.DrawObject::Serialize(ar);
        const ThemeGraphicID id = source.GetID();
        for (BYTE byte : id.GetBytes())
            ar << byte;
        const_cast<ThemeGraphicRuleList&>(source.GetRules()).Serialize(ar);
        source.GetOwnParams().Serialize(ar);
        if (schema >= 1)
            ar << source.GetName();
        if (schema <= 1)
            ar << true << false;
        if (schema == 3) {
            // The count comes first so that the reader knows how many entries follow. An empty
            // list is still written, as a single zero.
            ar << LONG(insertTypes.size());
            for (LONG type : insertTypes)
                ar << type;
        }
        if (schema >= 4)
            ar << LONG(ThemeGraphicInsertHorizontalDivider);
    });
}

// Reads a definition in each stored layout and checks what the reader fills in for fields a layout
// lacks: an empty name for schema 0, and the normal insert type for schemas 0 to 2 and for an
// empty list in schema 3.
TEST(ThemeGraphicForms, EverySchemaOfADefinitionReads)
{
    std::unique_ptr<ThemeGraphic> source(NewDefinition(u"Arrow"));
    source->GetOwnParams().GetTextMap()[u"Text"] = u"Go";
    struct Case
    {
        int schema;
        std::vector<LONG> list;
        const char16_t* name;
        int insertType;
    };
    for (const Case& c : {Case{0, {}, u"", ThemeGraphicInsertNormal}, Case{1, {}, u"Arrow", ThemeGraphicInsertNormal},
                          Case{2, {}, u"Arrow", ThemeGraphicInsertNormal},
                          Case{3, {5, 2}, u"Arrow", ThemeGraphicInsertVertical},
                          Case{3, {}, u"Arrow", ThemeGraphicInsertNormal},
                          Case{4, {}, u"Arrow", ThemeGraphicInsertHorizontalDivider}}) {
        SCOPED_TRACE(c.schema);
        ThemeGraphic read;
        EXPECT_EQ(ArchiveLoad(DefinitionOfSchema(c.schema, *source, c.list), [&](CArchive& ar) { read.Serialize(ar); }),
                  0);
        EXPECT_EQ(read.GetName(), CString(c.name));
        // A list has to become one insert type on reading. The list {5, 2} of schema 3 ends up as
        // ThemeGraphicInsertVertical.
        EXPECT_EQ(read.GetInsertType(), c.insertType);
        EXPECT_TRUE(read.GetID() == source->GetID());
        EXPECT_TRUE(read.GetOwnParams() == source->GetOwnParams());
        // Use counts are not part of the stored form, so a definition that was just read starts at
        // zero until a document counts its users.
        EXPECT_EQ(read.GetUseCount(), 0);
        EXPECT_NE(read.GetFirstChild(), nullptr);
    }
}

TEST(ThemeGraphicForms, TheIdAndInsertTypeComeThroughTheProperties)
{
    std::unique_ptr<ThemeGraphic> source(NewDefinition(u"Arrow"));
    const std::unique_ptr<ThemeGraphic> read = PropertyRoundTrip<ThemeGraphic>(*source, false);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->GetID() == source->GetID());
    EXPECT_EQ(read->GetName(), CString(u"Arrow"));

    VCClassPropertySession session(nullptr, false, false);
    // The property form stores the insert type as a word, not as a number. A known word is mapped
    // to its type, and an unknown one falls back to the normal type instead of failing the read.
    session.GetRoot()->SetValue(u"InsertType", CVariant(CString(u"HorizontalDivider")));
    ThemeGraphic named;
    named.SetProperties(session.GetRoot());
    EXPECT_EQ(named.GetInsertType(), int(ThemeGraphicInsertHorizontalDivider));
    VCClassPropertySession unknown(nullptr, false, false);
    unknown.GetRoot()->SetValue(u"InsertType", CVariant(CString(u"Sideways")));
    ThemeGraphic other;
    other.SetProperties(unknown.GetRoot());
    EXPECT_EQ(other.GetInsertType(), int(ThemeGraphicInsertNormal));
    // The session held no id, and reading does not invent one: the id stays null.
    EXPECT_TRUE(other.GetID().IsNull());
}

// The rules compare boxes of a definition's parts by adding and halving
// their edges: a stored drawing whose parts reach past the readers' bound,
// by their own outline, their placement or the scale of it, is refused in
// both forms; one at the bound is read.
TEST(ThemeGraphicForms, ADrawingPastTheCoordinateBoundIsRefusedInBothForms)
{
    // Taken from the shared limit rather than written out, so the cases one unit past the bound
    // stay correct if the limit is changed.
    const int bound = int(Kernel::MaxOf(Kernel::DocumentLimit::ThemeGraphicCoordinates));
    struct Case
    {
        const char* what;
        RECT outline;
        V2DLtGeneral placement;
        bool grouped;
        bool read;
    };
    const V2DLtGeneral none;
    // The bound itself is inclusive. In the scaled case the x edges 0 and 7500 are multiplied by
    // 60000 and moved by -225000000, which places them at -225000000 and 225000000. The placed box
    // alone would not show the problem, so the scale has to be judged separately.
    for (const Case& c : {
             Case{"an ordinary part", {0, 0, 7500, 3000}, none, false, true},
             Case{"a part reaching the bound", {-bound, -bound, bound, bound}, none, false, true},
             Case{"a part past the bound", {0, 0, bound + 1, 3000}, none, false, false},
             Case{"a part before the bound", {-bound - 1, 0, 7500, 3000}, none, false, false},
             Case{"a part moved past it", {0, 0, 7500, 3000}, V2DLtGeneral(1, 0, 0, 1, 0, bound), false, false},
             Case{"a part stretched far past it", {0, 0, 7500, 3000}, V2DLtGeneral(1, 0, 0, 1e9, 750, 750), false,
                  false},
             // Placed within, but its scale alone carries it past.
             Case{"a part scaled past it", {0, 0, 7500, 3000}, V2DLtGeneral(60000, 0, 0, 1, -225000000, 0), false,
                  false},
             Case{"a grouped part moved past it", {0, 0, 7500, 3000}, V2DLtGeneral(1, 0, 0, 1, bound, 0), true,
                  false},
         }) {
        SCOPED_TRACE(c.what);
        ThemeGraphic definition;
        DrawObject* part = MakePart(u"Face", c.outline);
        part->SetTransform(c.placement);
        // Puts the part one level deeper, so a check that looked at the definition's direct
        // children alone would miss it.
        if (c.grouped) {
            auto* group = new GroupObject;
            group->AppendChild(part);
            definition.AppendChild(group);
        } else {
            definition.AppendChild(part);
        }
        // Writing happens outside the try block: an oversized drawing can be written without
        // complaint, and the refusal belongs to the reader.
        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&definition); });
        // Keeps this value if nothing is thrown, so it doubles as the sign of a successful read.
        int cause = CArchiveException::none;
        std::unique_ptr<ThemeGraphic> fromArchive;
        try {
            fromArchive = ArchiveReadObject<ThemeGraphic>(bytes);
        } catch (const CArchiveException& refusal) {
            cause = refusal.m_cause;
            CString reason;
            // The text is checked as well as the cause, so that an archive refused for some
            // unrelated reason does not pass as a refusal for size.
            refusal.GetErrorMessage(reason);
            EXPECT_TRUE(reason.ToQString().contains(QStringLiteral("over a limit"))) << reason.ToQString().toStdString();
        }
        EXPECT_EQ(cause == CArchiveException::none, c.read);
        EXPECT_EQ(fromArchive != nullptr, c.read);
        // The property form reports a refusal by giving back null, where the archive form throws.
        EXPECT_EQ(PropertyRoundTrip<ThemeGraphic>(definition, false) != nullptr, c.read);
    }
}

TEST(ThemeGraphicIdentity, AGeneratedIdNeverStartsWithFourFFBytes)
{
    // A sample of 1000 ids, not a proof. Null has to be ruled out too, because a definition that
    // was read without an id has a null one.
    for (int i = 0; i < 1000; ++i) {
        ThemeGraphicID id;
        id.Generate();
        const auto& b = id.GetBytes();
        EXPECT_FALSE(b[0] == 0xFF && b[1] == 0xFF && b[2] == 0xFF && b[3] == 0xFF);
        EXPECT_FALSE(id.IsNull());
    }
}

TEST(ThemeGraphicObjectForms, AStoredObjectHoldsNoGeneratedDrawingAndRegistersOnReading)
{
    ThemeGraphicTestDocument document;
    ThemeGraphic* definition = NewDefinition(u"Button");
    document.Store().RegisterRenaming(&definition, u"Buttons");
    ThemeGraphicObject object(definition, true);
    object.GetOwnParams().GetTextMap()[u"Text"] = u"Mine";
    object.SetStretchSize(u"Width", 30, 0);
    // Generates the drawing before storing, and the assertion confirms it is there. Without it,
    // finding no children after reading would prove nothing.
    object.Regenerate();
    ASSERT_NE(object.GetFirstChild(), nullptr);

    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&object); }, &document);
    // Storing must leave the live object as it was: its drawing is left out of the archive, not
    // deleted from the object.
    EXPECT_NE(object.GetFirstChild(), nullptr);
    std::unique_ptr<ThemeGraphicObject> read;
    // The document is passed to the reader so that the definition stored with the object can be
    // registered in that document's store and merged by its id.
    ArchiveLoad(bytes, [&](CArchive& ar) {
        read.reset(static_cast<ThemeGraphicObject*>(ar.ReadObject(RUNTIME_CLASS(ThemeGraphicObject))));
    }, &document);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetFirstChild(), nullptr);
    EXPECT_FALSE(read->IsUpToDate());
    // The copy in the archive was merged into the stored definition.
    EXPECT_EQ(read->GetThemeGraphic(), definition);
    // The merged copy can go now that reading is over. The checks that follow also show that the
    // object works without it.
    document.Store().PurgePending();
    EXPECT_EQ(read->GetOwnParams().GetTextMap().GetEntries(), object.GetOwnParams().GetTextMap().GetEntries());
    CSize width;
    EXPECT_TRUE(read->GetStretchSize(u"Width", width));
    EXPECT_EQ(width, CSize(30, 0));
    // The object came back out of date and without children, so its drawing is built anew from the
    // definition and the parameters and sizes that were read.
    read->Regenerate();
    EXPECT_NE(read->GetFirstChild(), nullptr);

    // The property form holds no generated drawing either.
    VCClassPropertySession session(nullptr, false, false);
    // `object` still has its generated children at this point. If they were written, their curves
    // would raise the count below above one.
    session.GetRoot()->PutObject("ThemeGraphicObject", &object);
    const QString xml = VCPropertyXml::Write(*session.GetRoot());
    EXPECT_EQ(xml.count(QStringLiteral("PolyCurveObject")), 1) << xml.toStdString(); // the definition's part only
}

// A stretch rule moves edges by the stretch size an object keeps: a stored
// size past the readers' bound is refused in both forms, one at it read.
TEST(ThemeGraphicObjectForms, AStretchSizePastTheCoordinateBoundIsRefusedInBothForms)
{
    const int bound = int(Kernel::MaxOf(Kernel::DocumentLimit::ThemeGraphicCoordinates));
    struct Case
    {
        CSize size;
        bool read;
    };
    // Both axes and both signs are tried, at the bound and one unit past it. The last case is the
    // largest 32-bit int, where a check that first added something to the size would overflow.
    for (const Case& c : {Case{{30, 0}, true}, Case{{bound, -bound}, true}, Case{{bound + 1, 0}, false},
                          Case{{0, -bound - 1}, false}, Case{{0, 2147483647}, false}}) {
        SCOPED_TRACE(testing::Message() << c.size.cx << " x " << c.size.cy);
        ThemeGraphicTestDocument document;
        ThemeGraphic* definition = NewDefinition(u"Button");
        document.Store().RegisterRenaming(&definition, u"Buttons");
        ThemeGraphicObject object(definition, false);
        // The setter accepts a size past the bound; the limit is applied when a stored object is
        // read.
        object.SetStretchSize(u"Width", c.size.cx, c.size.cy);

        const QByteArray bytes = ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&object); }, &document);
        std::unique_ptr<ThemeGraphicObject> fromArchive;
        const int cause = ArchiveCause([&] { fromArchive = ArchiveReadObject<ThemeGraphicObject>(bytes, &document); });
        EXPECT_EQ(cause == CArchiveException::none, c.read);
        EXPECT_EQ(fromArchive != nullptr, c.read);
        EXPECT_EQ(PropertyRoundTrip<ThemeGraphicObject>(object, false, &document) != nullptr, c.read);
        // Reading into this document can leave merged copies of the definition pending, so they
        // are dropped once both forms have been read.
        document.Store().PurgePending();
    }
}

// The space a rollover takes must not change with the mouse, so its bounds cover what every state
// draws, including parts that are hidden at the moment.
TEST(ThemeGraphicRollover, ReservesTheUnionOfItsStates)
{
    ThemeGraphicTestDocument document;
    Selection parts;
    std::unique_ptr<DrawObject> face(MakePart(u"Face", RECT{0, 0, 100, 40}));
    std::unique_ptr<DrawObject> glow(MakePart(u"Glow", RECT{-20, -10, 120, 50}));
    parts.AddObject(face.get());
    parts.AddObject(glow.get());
    auto* definition = new ThemeGraphic(parts, u"Lit", ThemeGraphicInsertNormal);
    // The glow shows only under the mouse.
    auto* condition = new ThemeGraphicRuleIf(ThemeGraphicParam(u"$MouseState", ThemeGraphicParamText, true), u"Over");
    // In any state other than "Over" the false list hides the glow. The true list has no hiding
    // rule, so under the mouse both parts are visible.
    condition->GetFalseList().Add(new ThemeGraphicRuleHide(u"Glow"));
    condition->GetTrueList().Add(new ThemeGraphicRuleScale(u"Face", u"Face", false, false));
    ThemeGraphicRuleList rules;
    rules.Add(condition);
    definition->SetRules(rules);
    document.Store().RegisterRenaming(&definition, u"Buttons");
    // Checked first because the rest of the test needs it: with rules that ignored the mouse,
    // there would be no second state to reserve room for.
    ASSERT_TRUE(definition->GetRules().DependsOnMouseState(false));

    ThemeGraphicObjectRollover rollover(definition, false);
    document.GetPageLayer()->AppendChild(&rollover);
    rollover.Regenerate();
    // Off shows the face alone, the bounds take the Over state's glow too.
    EXPECT_EQ(ThemeGraphicObjectSearch::FindFirstObjectByName(&rollover, u"Glow", false), nullptr);
    // The face is 100 by 40 and the glow runs from -20, -10 to 120, 50, so the union is 140 by 60,
    // placed with its corner at the origin. The face alone would give 100 by 40.
    EXPECT_EQ(rollover.GetBBox(true), CRect(0, 0, 140, 60));
    // Measuring the other state must leave no extra object behind beside the rollover on the page.
    EXPECT_EQ(rollover.GetNextSibling(), nullptr);
    // The rollover is a local variable, so it has to leave the page's tree before it is destroyed;
    // otherwise the page would keep a pointer to it.
    rollover.Unlink();
}

TEST(ThemeGraphicRollover, AnAutomaticRolloverShowsWhetherItsLinkFindsAPage)
{
    ThemeGraphicTestDocument document;
    ThemeGraphic* definition = NewDefinition(u"Next");
    document.Store().RegisterRenaming(&definition, u"Buttons");
    ThemeGraphicObjectRolloverAuto::State answer = ThemeGraphicObjectRolloverAuto::Disabled;
    // The test function is shared by the whole class, not kept per object. It captures `answer` by
    // reference, so changing the variable later changes what the object is told.
    ThemeGraphicObjectRolloverAuto::SetTargetTest([&](ThemeGraphicObjectRolloverAuto&) { return answer; });
    ThemeGraphicObjectRolloverAuto next(definition, ThemeGraphicInsertNext);
    next.Regenerate();
    CString state;
    ASSERT_TRUE(next.GetOwnParams().LookupText(u"$EnabledState", state, false));
    EXPECT_EQ(state, CString(u"Disabled"));
    EXPECT_TRUE(next.IsUpToDate());
    // A page added after it: out of date, then enabled.
    answer = ThemeGraphicObjectRolloverAuto::Enabled;
    // Nothing in the object itself has changed. It is out of date because IsUpToDate asks the
    // target test again and compares the answer with the state it was generated for.
    EXPECT_FALSE(next.IsUpToDate());
    next.EnsureUpToDate();
    next.GetOwnParams().LookupText(u"$EnabledState", state, false);
    EXPECT_EQ(state, CString(u"Enabled"));
    // Resets the shared function before `answer` goes out of scope. Left in place, it would refer
    // to a dead variable when a later test used an automatic rollover.
    ThemeGraphicObjectRolloverAuto::SetTargetTest({});
}

} // namespace

namespace {

// A move recorded, then the object regenerated (its old children deleted),
// then the move undone: the object goes back without touching the children
// it no longer has.
TEST(ThemeGraphicPositions, UndoOfAMoveAfterRegeneratingRestoresTheObjectAlone)
{
    ThemeGraphicTestDocument document;
    ThemeGraphic* definition = NewDefinition(u"Button");
    document.Store().RegisterRenaming(&definition, u"Buttons");
    auto* object = new ThemeGraphicObject(definition, false);
    document.GetPageLayer()->AppendChild(object);
    // The first generation gives the object children before the snapshot is taken. Without them
    // the second Regenerate would have nothing old to delete, and the case would not be exercised.
    object->Regenerate();
    const V2DLtGeneral before = object->GetLocalTransform();
    // Taken before the move, so it records the transform to go back to.
    std::unique_ptr<ObjectPosition> position(object->CreatePosition(1));
    object->ApplyTransform(V2DLtGeneral(V2DLtTranslate(4000, 2000)), 0);
    object->Regenerate();
    position->Restore(true);
    EXPECT_TRUE(object->GetLocalTransform() == before);
    // Going back must not mark the drawing as stale, and the children made by the second
    // generation must still be there.
    EXPECT_TRUE(object->IsUpToDate());
    ASSERT_NE(object->GetFirstChild(), nullptr);
    // The same snapshot restores again, as redo and undo do.
    position->Restore(true);
    EXPECT_TRUE(object->GetLocalTransform() == before);
}

} // namespace

namespace {

TEST(ThemeGraphicPositions, AScaledObjectRegeneratesAtItsScale)
{
    ThemeGraphicTestDocument document;
    ThemeGraphic* definition = NewDefinition(u"Button");
    document.Store().RegisterRenaming(&definition, u"Buttons");
    auto* object = new ThemeGraphicObject(definition, false);
    document.GetPageLayer()->AppendChild(object);
    object->Regenerate();
    // Doubles the width and leaves the height. The second Regenerate then has to build the drawing
    // for the scaled object instead of falling back to the definition's own size.
    object->ApplyTransform(V2DLtGeneral(V2DLtScale(2, 1)), 0);
    object->Regenerate();
    auto* face = dynamic_cast<DrawObject*>(object->GetFirstChild());
    ASSERT_TRUE(face);
    // The face is 0 to 100 wide and 0 to 40 high in the definition. With the scale of 2 by 1 its
    // placed box becomes 200 by 40; a scale that was lost would give 100, and one applied twice
    // 400.
    EXPECT_EQ(ThemeGraphicRuleGeometry::PlacedBox(*face), CRect(0, 0, 200, 40));
}

} // namespace
