// The parameter commands at each level and the refresh of a document,
// on a real site document.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "model/IModelUIServices.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicMgr.h"
#include "model/themegraphics/ThemeGraphicObject.h"
#include "model/themegraphics/ThemeGraphicObjectRolloverAuto.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/Spread.h"
#include "model/themegraphics/ThemeGraphicObjectSearch.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/themegraphics/ThemeGraphicVisitor.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "support/ThemeGraphicDrawings.h"
#include "support/document/DocumentFixture.h"
#include "themegraphics/RefreshThemeGraphics.h"
#include "themegraphics/ThemeGraphicConvertToDrawObjectsCmd.h"
#include "themegraphics/ReplaceThemeGraphicParamsCmd.h"
#include "themegraphics/ReplaceThemeGraphicSetParamsCmd.h"
#include "themegraphics/ReplaceThemeGraphicUserParamsCmd.h"

namespace {

// Places theme graphic objects in one layer of a fixture document and tracks how often they
// regenerate.
class ThemeGraphicSite : public ::testing::Test
{
protected:
    ThemeGraphicSite()
    {
        m_doc.SetQuiet(true);
        // The layer is found as the parent of the object named A; objects placed by the tests join
        // it there.
        m_layer = dynamic_cast<Layer*>(m_fixture.Find(u"A")->GetParent());
    }

    // The object joins the layer before it is told that it is in the document. The refresh test
    // relies on an object placed this way being up to date.
    ThemeGraphicObject* Place(ThemeGraphic* definition)
    {
        auto* object = new ThemeGraphicObject(definition, true);
        m_layer->AppendChild(object);
        object->NotifyReturnedToDocument();
        return object;
    }
    // How often each object regenerated since the last call.
    std::vector<int> Regenerated(const std::vector<ThemeGraphicObject*>& objects)
    {
        std::vector<int> counts;
        for (ThemeGraphicObject* object : objects) {
            // An object not met before starts from 0 in m_seen, so its first count covers its
            // whole life; later calls give the difference. A call whose result is dropped
            // therefore sets a new baseline.
            counts.push_back(object->GetRegenerationCount() - m_seen[object]);
            m_seen[object] = object->GetRegenerationCount();
        }
        return counts;
    }
    static CString Text(ThemeGraphicUser& user, const CString& name)
    {
        CString text;
        // Reads the value as the user sees it, whether its own or one inherited from its
        // definition or set. The text stays empty when no level holds it.
        user.GetParams().LookupText(name, text, true);
        return text;
    }

    DocumentFixture m_fixture;
    // Bound to the fixture's document, so m_fixture has to be declared, and thus constructed,
    // first.
    DornelDoc& m_doc = m_fixture.GetDocument();
    Layer* m_layer = nullptr;
    std::map<ThemeGraphicObject*, int> m_seen;
};

ThemeGraphicParams Caption(const CString& text)
{
    ThemeGraphicParams params;
    params.GetTextMap()[u"Caption"] = text;
    return params;
}

TEST_F(ThemeGraphicSite, EachLevelRegeneratesExactlyTheUsersItReachesAndUndoPutsTheValuesBack)
{
    // Two definitions share the set "Buttons" and the third stands in another set. An edit can
    // thus reach one object, the two users of a definition or the three users of a set, and the
    // title should stay untouched by each.
    ThemeGraphic* home = RegisterNewThemeGraphic(m_doc, u"Buttons", u"Home");
    ThemeGraphic* next = RegisterNewThemeGraphic(m_doc, u"Buttons", u"Next");
    ThemeGraphic* other = RegisterNewThemeGraphic(m_doc, u"Headings", u"Title");
    ThemeGraphicObject* home1 = Place(home);
    ThemeGraphicObject* home2 = Place(home);
    ThemeGraphicObject* next1 = Place(next);
    ThemeGraphicObject* title = Place(other);
    const std::vector<ThemeGraphicObject*> all = {home1, home2, next1, title};
    // Drops the regenerations caused by placing the objects.
    Regenerated(all);

    // Expected counts and captions are listed in the order of the vector of objects. The command
    // comes from a function so that it is made in its own turn, after the previous case has been
    // undone.
    struct Case
    {
        const char* name;
        std::function<Kernel::CPtr<ReplaceThemeGraphicParamsBaseCmd>()> make;
        std::vector<int> regenerated;
        std::vector<CString> captions;
    };
    // Traced for the definition case: the edit goes to "Home", so home1 and home2 regenerate once
    // and read "def", while next1 and title keep count 0 and an empty caption.
    const std::vector<Case> cases = {
        {"one object",
         [&] { return Kernel::CPtr<ReplaceThemeGraphicParamsBaseCmd>(new ReplaceThemeGraphicUserParamsCmd(&m_doc, Caption(u"mine"), home2)); },
         {0, 1, 0, 0}, {u"", u"mine", u"", u""}},
        {"a definition",
         [&] { return Kernel::CPtr<ReplaceThemeGraphicParamsBaseCmd>(new ReplaceThemeGraphicParamsCmd(&m_doc, Caption(u"def"), home)); },
         {1, 1, 0, 0}, {u"def", u"def", u"", u""}},
        {"a set",
         [&] { return Kernel::CPtr<ReplaceThemeGraphicParamsBaseCmd>(new ReplaceThemeGraphicSetParamsCmd(&m_doc, Caption(u"set"), home->GetSet())); },
         {1, 1, 1, 0}, {u"set", u"set", u"set", u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Redo and Undo that end the previous case also regenerate objects; their counts are
        // cleared here.
        Regenerated(all);
        Kernel::CPtr<ReplaceThemeGraphicParamsBaseCmd> command = c.make();
        command->Do();
        EXPECT_EQ(Regenerated(all), c.regenerated);
        for (std::size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(Text(*all[i], u"Caption"), c.captions[i]) << i;
        command->Undo();
        // Undo has the same reach as Do: the same users regenerate, and as often.
        EXPECT_EQ(Regenerated(all), c.regenerated);
        for (ThemeGraphicObject* object : all)
            EXPECT_EQ(Text(*object, u"Caption"), CString());
        command->Redo();
        EXPECT_EQ(Text(*all[0], u"Caption"), c.captions[0]);
        // Leaves the captions empty again, the state from which the next case starts.
        command->Undo();
    }
}

TEST_F(ThemeGraphicSite, AnObjectsOwnValueOutlastsASetEdit)
{
    ThemeGraphic* home = RegisterNewThemeGraphic(m_doc, u"Buttons", u"Home");
    ThemeGraphicObject* kept = Place(home);
    ThemeGraphicObject* plain = Place(home);
    ReplaceThemeGraphicUserParamsCmd(&m_doc, Caption(u"own"), kept).Do();
    // The set is edited after the object, so a rule that let the latest edit win would give
    // "shared" for both objects. The object's own value is found first, and its neighbour without
    // one takes the set's.
    ReplaceThemeGraphicSetParamsCmd(&m_doc, Caption(u"shared"), home->GetSet()).Do();
    EXPECT_EQ(Text(*kept, u"Caption"), CString(u"own"));
    EXPECT_EQ(Text(*plain, u"Caption"), CString(u"shared"));
}

// The main window's status bar as the refresh sees it; a hook may run
// while the text is set.
class StatusRecorder : public IModelUIServices
{
public:
    void ShowAdjustingImageStatus() override {}
    bool IsToolBusy() override { return false; }
    CString GetStatusText() override { return m_text; }
    void SetStatusText(const CString& text) override
    {
        m_text = text;
        m_set.push_back(text);
        if (m_onSet) {
            // The hook is moved to a local before it runs. Called in place, it would be started
            // again by a text set from within it.
            auto hook = std::move(m_onSet);
            hook();
        }
    }

    // Starts with a text of its own, so that a test can see whether the refresh puts it back.
    CString m_text = u"Ready";
    std::vector<CString> m_set;
    std::function<void()> m_onSet;
};

// Installs UI services for one scope and then puts the former ones back. It does not own either,
// so the installed object has to outlive it.
class ScopedUIServices
{
public:
    explicit ScopedUIServices(IModelUIServices* services) : m_old(ModelServices::GetUIServices())
    {
        ModelServices::SetUIServices(services);
    }
    ~ScopedUIServices() { ModelServices::SetUIServices(m_old); }

private:
    IModelUIServices* m_old;
};

TEST_F(ThemeGraphicSite, ARefreshRegeneratesWhatIsOutOfDateAndShowsItsTextOnceWhenNested)
{
    StatusRecorder status;
    // Declared after the recorder and so destroyed before it, which means the services never point
    // to a dead recorder.
    ScopedUIServices installed(&status);
    ThemeGraphic* home = RegisterNewThemeGraphic(m_doc, u"Buttons", u"Home");
    ThemeGraphicObject* first = Place(home);
    ThemeGraphicObject* second = Place(home);
    ASSERT_TRUE(first->IsUpToDate());

    // Everything up to date: nothing runs and the text stays.
    RefreshThemeGraphics(&m_doc);
    EXPECT_TRUE(status.m_set.empty());

    first->Invalidate();
    second->Invalidate();
    // A refresh set off while the first one runs.
    status.m_onSet = [&] { RefreshThemeGraphics(&m_doc); };
    RefreshThemeGraphics(&m_doc);
    EXPECT_TRUE(first->IsUpToDate());
    EXPECT_TRUE(second->IsUpToDate());
    // Regenerating has given the object its drawn children, not just cleared its out-of-date
    // state.
    EXPECT_NE(first->GetFirstChild(), nullptr);
    // Two entries in all: the refresh text at the start and the former text at the end. The nested
    // refresh adds neither, or "Ready" would be followed or preceded by repeats.
    EXPECT_EQ(status.m_set, (std::vector<CString>{LoadResString(5514), u"Ready"}));
    EXPECT_EQ(status.m_text, CString(u"Ready"));
}

} // namespace

namespace {

std::vector<ThemeGraphic*> AllGraphics(DornelDoc& document)
{
    std::vector<ThemeGraphic*> graphics;
    ThemeGraphicLookup::FindAllGraphics(graphics, &document);
    return graphics;
}

TEST_F(ThemeGraphicSite, MakeEditableLeavesOrdinaryObjectsInPlaceAndUndoBringsTheGraphicBack)
{
    ThemeGraphic* home = RegisterNewThemeGraphic(m_doc, u"Buttons", u"Home");
    // A second part beside the definition's "Face", which is why the conversion below gives two
    // objects.
    home->AppendChild(MakeThemeGraphicPart(u"Shine", RECT{750, 750, 1500, 1500}));
    ThemeGraphicObject* object = Place(home);
    object->ApplyTransform(V2DLtGeneral(V2DLtTranslate(15000, 7500)), 0);
    object->Regenerate();
    // The object has to be the definition's sole user, since that is what makes the definition go
    // with it on conversion.
    ASSERT_EQ(home->GetUseCount(), 1);
    const CRect before = object->GetBBox(true);

    Kernel::CPtr<ThemeGraphicConvertToDrawObjectsCmd> command(new ThemeGraphicConvertToDrawObjectsCmd);
    Selection selection(&m_doc, object);
    // The converted objects are read from the command's own selection, not from the one passed in.
    command->Do(&selection);
    // Two ordinary objects where the graphic stood; the graphic and its
    // definition, whose only user it was, are gone.
    Selection* converted = command->GetSelection();
    ASSERT_EQ(converted->GetCount(), 2);
    EXPECT_EQ(converted->GetAt(0)->GetParent(), m_layer);
    // The graphic is detached, not deleted: undo puts this same object back, so the pointer stays
    // usable.
    EXPECT_EQ(object->GetParent(), nullptr);
    EXPECT_TRUE(AllGraphics(m_doc).empty());
    EXPECT_EQ(ThemeGraphicObjectSearch::FindFirstObjectByName(m_layer, u"Face", false), converted->GetAt(0));
    // The box is in the part's own coordinates until its local transform is applied. The left edge
    // of "Shine" at 750 then moves by the graphic's 15000 to 15750.
    RECT placed = converted->GetAt(1)->GetBBox(true);
    converted->GetAt(1)->GetLocalTransform().ApplyTo(placed);
    EXPECT_EQ(CRect(placed).left, 15000 + 750);

    command->Undo();
    EXPECT_EQ(object->GetParent(), m_layer);
    // The same definition returns, not an equal new one, and its use count is again 1.
    EXPECT_EQ(AllGraphics(m_doc), std::vector<ThemeGraphic*>{home});
    EXPECT_EQ(home->GetUseCount(), 1);
    // The loose "Face" has left the layer, so undo does not leave the converted objects beside the
    // graphic.
    EXPECT_EQ(ThemeGraphicObjectSearch::FindFirstObjectByName(m_layer, u"Face", false), nullptr);
    EXPECT_NE(object->GetFirstChild(), nullptr);
    EXPECT_EQ(object->GetBBox(true), before);

    // A second round shows that undo leaves the command able to convert again, and redo able to be
    // undone.
    command->Redo();
    EXPECT_EQ(object->GetParent(), nullptr);
    EXPECT_TRUE(AllGraphics(m_doc).empty());
    command->Undo();
    EXPECT_EQ(object->GetParent(), m_layer);
}

} // namespace

namespace {

// An automatic rollover on a page of a small site of real pages.
class RolloverSite : public ::testing::Test
{
protected:
    RolloverSite()
    {
        m_doc.SetQuiet(true);
        // The document model has to be in place before spreads can be made in it. The default
        // spread and the inserted page give pages 0 and 1, which the test below relies on.
        m_doc.SetDocModel(std::make_unique<DocModelMultiple>());
        m_doc.GetDocModel()->CreateDefaultSpreads();
        m_doc.GetDocModel()->InsertPage(-1, nullptr, nullptr);
        m_definition = RegisterNewThemeGraphic(m_doc, u"Buttons", u"Arrow");
    }
    // Unlike a plain object, the rollover also has a link type, whose target depends on its page.
    // It is therefore added to that page's layer before it is told that it is in the document.
    ThemeGraphicObjectRolloverAuto* Place(int page, int linkType)
    {
        auto* rollover = new ThemeGraphicObjectRolloverAuto(m_definition, linkType);
        m_doc.GetSpread(page)->GetNextLayer()->AddObject(rollover, true);
        rollover->NotifyReturnedToDocument();
        return rollover;
    }
    static CString State(ThemeGraphicObjectRolloverAuto& rollover)
    {
        CString state;
        // The state is read from the object's own parameters, so rollovers that share one
        // definition can differ in it.
        rollover.GetOwnParams().LookupText(u"$EnabledState", state, false);
        return state;
    }

    DornelDoc m_doc;
    ThemeGraphic* m_definition = nullptr;
};

TEST_F(RolloverSite, ALinkWithoutItsPageIsDisabledUntilThePageComes)
{
    ThemeGraphicObjectRolloverAuto* next = Place(1, ThemeGraphicInsertNext);
    ThemeGraphicObjectRolloverAuto* back = Place(1, ThemeGraphicInsertBack);
    ThemeGraphicObjectRolloverAuto* home = Place(0, ThemeGraphicInsertHome);
    ThemeGraphicObjectRolloverAuto* homeBelow = Place(1, ThemeGraphicInsertHome);
    // With two pages, page 1 is the last, so Next has no target, while Back leads to page 0. Home
    // is disabled on page 0, the home page itself, and enabled on page 1.
    EXPECT_EQ(State(*next), CString(u"Disabled"));
    EXPECT_EQ(State(*back), CString(u"Enabled"));
    EXPECT_EQ(State(*home), CString(u"Disabled"));
    EXPECT_EQ(State(*homeBelow), CString(u"Enabled"));
    // Disabled is a finished state, not a sign that the button still waits to be regenerated.
    EXPECT_TRUE(next->IsUpToDate());

    // The new page gives Next a target. The insertion marks that button as out of date, and the
    // refresh then brings the new state.
    m_doc.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    EXPECT_FALSE(next->IsUpToDate());
    RefreshThemeGraphics(&m_doc);
    EXPECT_EQ(State(*next), CString(u"Enabled"));
    // Back already had its target and is up to date after the refresh as well.
    EXPECT_TRUE(back->IsUpToDate());
}

} // namespace
