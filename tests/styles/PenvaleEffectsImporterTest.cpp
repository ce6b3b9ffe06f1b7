/*
 * Checks how preset files become object styles: an import adds one child category to the fixture's
 * target, with a style for each preset it can read and lengths multiplied by 0.001, all as one
 * step on the document's command stack. The fixture tests import files from a temporary folder,
 * then read the result through the target and the stack. The last test calls the scaling step
 * alone, on effects that log their places in a shared list, which has to be cleared before each
 * run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <set>
#include <vector>

#include "InstantEffectsFixture.h"
#include "document/DornelDoc.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/raster/CColourFillEffect.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/COuterGlowEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "styles/CConfigurableSerializableProxy.h"
#include "styles/CInstantEffect.h"
#include "styles/CInstantEffectsTable.h"
#include "styles/PenvaleEffectsImporter.h"
#include "support/TempDir.h"

using namespace InstantFixture;

namespace {

// The effects a style's filter attribute holds.
const CLayerEffects* StyleEffects(const ObStyle& style)
{
    // The cast gives null for a missing attribute and for one of another class, so a null result
    // does not tell these apart from an attribute without effects.
    const auto* attribute = dynamic_cast<const ObStyleAtt_FilterEffect*>(style.FindAttribute(400));
    return attribute ? attribute->GetLayerEffects() : nullptr;
}

class PenvaleImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pTarget = new ObStyleCategory(u"Effects", VCCryptoID::GenerateId(), true);
        // Adding the category here leaves nothing to undo, so the import's own step is the only
        // one on the stack.
        m_doc.GetObjectStyleSheet().AddCategory(m_pTarget.get());
    }
    void Import(const QString& path)
    {
        // The temporary does the whole import within this statement, so the target can be checked
        // right after it.
        PenvaleEffectsImporter(path, m_pTarget.get(), &m_doc.GetObjectStyleSheet(), &m_doc);
    }
    VCCmdStack& Stack() { return *m_doc.GetCmdStack(); }

    TempDir m_dir;
    DornelDoc m_doc;
    ObStyleCategoryPtr m_pTarget;
};

} // namespace

TEST_F(PenvaleImport, ThreePresetsBecomeOneCategoryInOneUndoStep)
{
    auto table = MakeThreePresets();
    CConfigurableSerializableProxy proxy(table.get());
    const QString package = m_dir.File("presets.pkg");
    const QString legacy = m_dir.File("presets.old");
    WritePackage(package, proxy);
    WriteLegacy(legacy, proxy);

    // Both formats hold the same table and must give the same result. Each pass ends with an undo,
    // so the second also starts from an empty target.
    for (const QString& path : {package, legacy}) {
        SCOPED_TRACE(path.toStdString());
        Import(path);
        ASSERT_EQ(m_pTarget->GetCategoryCount(), 1);
        // Held by its own pointer, because the category is still examined after undo has taken it
        // out of the target.
        ObStyleCategoryPtr category(m_pTarget->GetCategory(0));
        EXPECT_EQ(category->GetName(), CString(path));
        EXPECT_FALSE(category->GetId().IsNull());
        ASSERT_EQ(category->GetStyleCount(), 3);
        // Seeded with the category's id, so a style that shared it would fail the insert below
        // too.
        std::set<VCCryptoID> ids{category->GetId()};
        const char16_t* names[] = {u"Soft shadow", u"Long shadow", u"Glow"};
        const double distances[] = {2000, 8000, 16000};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ObStyle* style = category->GetStyle(i);
            EXPECT_EQ(style->GetLabel(), names[i]);
            EXPECT_TRUE(ids.insert(style->GetId()).second) << "ids must be new and distinct";
            const CLayerEffects* effects = StyleEffects(*style);
            ASSERT_NE(effects, nullptr);
            // Lengths come in a thousand times larger than they are used.
            const auto* shadow = static_cast<const CShadowEffect*>(effects->GetEffect(CLayerEffect::DropShadow));
            ASSERT_NE(shadow, nullptr);
            // For the first preset, 2000 gives a distance of 2, a shadow radius of 1 and a glow
            // radius of 0.5.
            EXPECT_DOUBLE_EQ(shadow->GetDistance(), distances[i] * 0.001);
            EXPECT_DOUBLE_EQ(shadow->GetRadius(), distances[i] / 2 * 0.001);
            const auto* glow = static_cast<const COuterGlowEffect*>(effects->GetEffect(CLayerEffect::OuterGlow));
            ASSERT_NE(glow, nullptr);
            EXPECT_DOUBLE_EQ(glow->GetRadius(), distances[i] / 4 * 0.001);
            EXPECT_TRUE(effects->GetEffect(CLayerEffect::ColourFill)->IsEqual(CColourFillEffect()));
            // The style defines the effects it holds, and only those.
            EXPECT_TRUE(style->Defines(401));
            EXPECT_TRUE(style->Defines(475));
            EXPECT_TRUE(style->Defines(550));
            EXPECT_FALSE(style->Defines(425));
            EXPECT_FALSE(style->Defines(825));
            // The preset itself is not changed by the import.
            EXPECT_DOUBLE_EQ(static_cast<const CShadowEffect*>(table->GetAt(i)->GetEffects()->GetEffect(0))->GetDistance(),
                             distances[i]);
        }

        // One step: undo takes away the category and its three styles.
        EXPECT_TRUE(Stack().Undo());
        EXPECT_EQ(m_pTarget->GetCategoryCount(), 0);
        EXPECT_EQ(m_doc.GetObjectStyleSheet().FindCategoryDeep(category->GetId()), nullptr);
        // Undo empties the category itself as well as detaching it, so a held pointer sees no
        // styles.
        EXPECT_EQ(category->GetStyleCount(), 0);
        // A second undo finds nothing, which proves that the category and its styles were not
        // separate steps.
        EXPECT_FALSE(Stack().Undo());
        // Redo brings all four back.
        EXPECT_TRUE(Stack().Redo());
        ASSERT_EQ(m_pTarget->GetCategoryCount(), 1);
        // Redo puts back the same object, not a rebuilt one, so pointers held across undo stay
        // valid.
        EXPECT_EQ(m_pTarget->GetCategory(0), category.get());
        EXPECT_EQ(category->GetStyleCount(), 3);
        EXPECT_TRUE(Stack().Undo());
    }
}

TEST_F(PenvaleImport, UnreadableFileAddsOnlyTheEmptyCategory)
{
    const QString path = m_dir.File("broken.fx");
    {
        // The inner scope closes the file, so its bytes are written out before the import opens
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is not a preset file at all");
    }
    for (const QString& name : {path, m_dir.File("missing.fx")}) {
        SCOPED_TRACE(name.toStdString());
        Import(name);
        ASSERT_EQ(m_pTarget->GetCategoryCount(), 1);
        EXPECT_EQ(m_pTarget->GetCategory(0)->GetStyleCount(), 0);
        // Even an empty category is an undoable step; taking it back lets the next name start from
        // zero.
        EXPECT_TRUE(Stack().Undo());
        EXPECT_EQ(m_pTarget->GetCategoryCount(), 0);
    }
}

TEST_F(PenvaleImport, ItemOfTheWrongClassIsSkipped)
{
    auto table = MakeThreePresets();
    CConfigurableSerializableProxy proxy(table.get());
    const QString path = m_dir.File("presets.pkg");
    WritePackage(path, proxy);
    // Items count from 0, so this is "Long shadow". The class named exists but is no preset, and
    // the item after it must still be read.
    RetypePackageItem(path, 1, "CShadowEffect");
    Import(path);
    ASSERT_EQ(m_pTarget->GetCategoryCount(), 1);
    ObStyleCategory* category = m_pTarget->GetCategory(0);
    ASSERT_EQ(category->GetStyleCount(), 2);
    EXPECT_EQ(category->GetStyle(0)->GetLabel(), u"Soft shadow");
    EXPECT_EQ(category->GetStyle(1)->GetLabel(), u"Glow");
}

TEST_F(PenvaleImport, PresetWithoutSomeEffectsIsImportedWithTheOthersScaled)
{
    CInstantEffectsTable table;
    auto* preset = new CInstantEffect;
    preset->SetName(u"Feather only");
    auto* effects = new CLayerEffects;
    CFeatherEffect feather;
    // Stored a thousandfold, so 5000 is expected back as 5.
    feather.SetBlur(5000);
    effects->SetEffect(feather);
    preset->SetEffects(effects);
    table.Add(preset);
    auto* bare = new CInstantEffect;
    bare->SetName(u"No effects");
    table.Add(bare);
    CConfigurableSerializableProxy proxy(&table);
    const QString path = m_dir.File("feather.pkg");
    WritePackage(path, proxy);

    Import(path);
    ASSERT_EQ(m_pTarget->GetCategoryCount(), 1);
    ObStyleCategory* category = m_pTarget->GetCategory(0);
    ASSERT_EQ(category->GetStyleCount(), 2);
    const CLayerEffects* read = StyleEffects(*category->GetStyle(0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetEffect(CLayerEffect::DropShadow), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<const CFeatherEffect*>(read->GetEffect(CLayerEffect::Feather))->GetBlur(), 5);
    const CLayerEffects* none = StyleEffects(*category->GetStyle(1));
    // A preset that was never given effects still yields an effects object, with nothing enabled
    // in it.
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->IsAnyEnabled());
}

namespace {

// An effect that stands in any place and records the order in which the
// places are scaled.
std::vector<int> g_scaled;

class RecordingEffect : public CFeatherEffect
{
public:
    explicit RecordingEffect(int slot) : m_nSlot(slot) {}
    int GetSlot() const override { return m_nSlot; }
    // Without this override a clone would be a plain feather effect, which records nothing and
    // loses its place.
    CLayerEffect* Clone() const override { return new RecordingEffect(*this); }
    void ScaleBy(const V2DLtScale& scale, CLayerEffects* owner) override
    {
        g_scaled.push_back(m_nSlot);
        EXPECT_NE(owner, nullptr);
        // The owner passed in must be the set that holds this very effect, at the place it
        // reports.
        EXPECT_EQ(owner->GetEffect(m_nSlot), this);
        // The real scaling still runs, since the test also compares blur values.
        CFeatherEffect::ScaleBy(scale, owner);
    }

private:
    int m_nSlot;
};

} // namespace

TEST(PenvaleImportScaling, PlacesAreScaledInOrderAndTheColourFillIsNot)
{
    CLayerEffects effects;
    for (int slot = 0; slot < CLayerEffect::SlotCount; ++slot) {
        RecordingEffect effect(slot);
        effect.SetBlur(1000);
        effects.SetEffect(effect);
    }
    g_scaled.clear();
    PenvaleEffectsImporter::ScaleEffects(effects);
    // The order is not numeric: 9 follows 0, and 6 comes before 5. Places 8 and 10 are absent, so
    // their blur stays 1000 while that of place 7 drops to 1.
    EXPECT_EQ(g_scaled, (std::vector<int>{0, 9, 1, 2, 3, 4, 6, 5, 7}));
    EXPECT_DOUBLE_EQ(static_cast<CFeatherEffect*>(effects.GetEffect(7))->GetBlur(), 1);
    EXPECT_DOUBLE_EQ(static_cast<CFeatherEffect*>(effects.GetEffect(8))->GetBlur(), 1000);
    EXPECT_DOUBLE_EQ(static_cast<CFeatherEffect*>(effects.GetEffect(10))->GetBlur(), 1000);

    // Missing places are passed over.
    CLayerEffects some;
    // Filled in reverse to show that the order comes from the scaling and not from insertion: 0
    // precedes 5, and 8 is left out again.
    for (const int slot : {8, 5, 0}) {
        RecordingEffect effect(slot);
        some.SetEffect(effect);
    }
    g_scaled.clear();
    PenvaleEffectsImporter::ScaleEffects(some);
    EXPECT_EQ(g_scaled, (std::vector<int>{0, 5}));
}
