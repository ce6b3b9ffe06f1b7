/*
 * Builds a small page for each row of a table, walks its layers with the hit test visitor and
 * compares the objects found with an expected string of names. HitPage ties objects to names:
 * adding records the pair, Named turns a name into the object to be taken whole, and NamesOf turns
 * the visitor's hits back into text. Since that text keeps the order of the hits, a row checks the
 * stacking order as well as the choice of objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/HotSpot.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TestShape.h"
#include "web/export/visitors/HTMLExportHitTestVisitor.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/HTMLFragmentObject.h"
#include "web/objects/JavaAppletObject.h"

namespace {

// Document units to one pixel. The helpers below take pixels and multiply by this, so the rows can
// be read in pixels throughout.
constexpr int kPx = 750;

// Places an object by fitting it to a rectangle and returns the same pointer, so that creating,
// placing and adding fit in one expression.
template <typename T> T* At(T* object, int left, int top, int width, int height)
{
    object->FitToRect(CRect(left * kPx, top * kPx, (left + width) * kPx, (top + height) * kPx), false);
    return object;
}

// The shape itself starts at the origin and is moved into place by its transform. Box(150, 150,
// 100, 100) is 75000 units square, shifted by 112500 both ways, and so covers pixels 150 to 250.
TestShape* Box(int left, int top, int width, int height)
{
    auto* box = new TestShape(VCRect(0, 0, width * kPx, height * kPx));
    box->SetTransform(V2DLtTranslate(left * kPx, top * kPx));
    return box;
}

// One page with a printing layer; objects are named by a letter in the
// order they were added.
class HitPage
{
public:
    HitPage() : m_pInfo(new LayerInfo)
    {
        m_pSpread = new Spread(&m_document, 0);
        m_pSpread->GetNextLayer()->SetInfo(m_pInfo.get());
        // The page measures 612000 by 792000 units, so a box at pixel 500 is still on the page
        // although outside the tested rectangle.
        m_pSpread->InsertPage(new Page(0, 0, 816 * kPx, 1056 * kPx), nullptr, -1);
        m_document.GetSpreads().Add(m_pSpread);
    }

    // Without a layer given, the object goes to the spread's own layer, the one the constructor
    // supplied with layer info.
    DrawObject* Add(const std::string& name, DrawObject* object, Layer* layer = nullptr)
    {
        (layer ? layer : m_pSpread->GetNextLayer())->AddObject(object, true);
        m_names.emplace_back(object, name);
        return object;
    }
    // Members are put into the group and named one by one; the group itself then goes through Add.
    // All of them can therefore be looked up by name, and hits on a member and on its group can be
    // told apart.
    GroupObject* Group(const std::string& name, std::vector<std::pair<std::string, DrawObject*>> members)
    {
        auto* group = new GroupObject;
        for (auto& [member, object] : members) {
            group->AppendChild(object);
            m_names.emplace_back(object, member);
        }
        Add(name, group);
        return group;
    }
    // Changes the new layer's own info, not the one held in m_pInfo, so objects on the spread's
    // first layer stay printable.
    Layer* NonPrintingLayer()
    {
        auto* layer = new Layer(0);
        layer->GetInfo()->SetPrintable(false);
        m_pSpread->AppendChild(layer);
        return layer;
    }
    // Gives the first object recorded under the name, or null if there is none, so names within a
    // row should differ.
    DrawObject* Named(const std::string& name) const
    {
        for (const auto& [object, own] : m_names)
            if (own == name)
                return object;
        return nullptr;
    }
    // Follows the order of the hits, not the order of adding, with single spaces between names. An
    // object that was never recorded adds nothing.
    std::string NamesOf(const std::vector<DrawObject*>& hits) const
    {
        std::string names;
        for (DrawObject* hit : hits)
            for (const auto& [object, own] : m_names)
                if (object == hit)
                    names += (names.empty() ? "" : " ") + own;
        return names;
    }
    Spread* GetSpread() const { return m_pSpread; }

private:
    DornelDoc m_document;
    Kernel::CPtr<LayerInfo> m_pInfo;
    Spread* m_pSpread = nullptr;
    std::vector<std::pair<DrawObject*, std::string>> m_names;
};

} // namespace

// What the export counts as lying within a rectangle, bottom first.
TEST(HTMLExportHitTestVisitorTest, WhatCountsAsLyingWithinTheRectangle)
{
    struct Row
    {
        const char* what;
        // Fills the page made for this row; the objects do not exist before it runs.
        std::function<void(HitPage&)> build;
        int flags;
        bool groupsWhole;
        // Name of the object to be taken whole, or null for none. It is a name because the table
        // is set up before the objects are.
        const char* whole;
        const char* hits;
    };
    // Pixels 0 to 200 both ways, 150000 units a side.
    const CRect rect(0, 0, 200 * kPx, 200 * kPx);
    // In the first two group rows g2 starts at pixel 300, outside the rectangle. Opened up, the
    // group yields g1 alone; taken whole, it counts although just one member reaches in.
    const Row rows[] = {
        {"boxes meeting the rectangle, one apart",
         [](HitPage& p) {
             // Box a covers pixels 10 to 60 and lies fully inside, b starts at 500 and misses, and
             // c runs from 150 to 250, so overlapping is enough.
             p.Add("a", Box(10, 10, 50, 50));
             p.Add("b", Box(500, 500, 50, 50));
             p.Add("c", Box(150, 150, 100, 100));
         },
         0, false, nullptr, "a c"},
        {"a line without height meets what it runs through",
         [](HitPage& p) { p.Add("a", Box(0, 100, 300, 0)); }, 0, false, nullptr, "a"},
        {"hot spots count only when asked for",
         [](HitPage& p) {
             p.Add("a", Box(10, 10, 50, 50));
             p.Add("s", At(new HotSpot, 20, 20, 10, 10));
         },
         0, false, nullptr, "a"},
        {"hot spots counted",
         [](HitPage& p) {
             p.Add("a", Box(10, 10, 50, 50));
             p.Add("s", At(new HotSpot, 20, 20, 10, 10));
         },
         HTMLExportHitTestVisitor::CountHotSpots, false, nullptr, "a s"},
        {"applets, marquees and fragments are markup, never drawn",
         [](HitPage& p) {
             // All four share one rectangle and the hot spot flag is set, so nothing but the kind
             // of object decides.
             p.Add("j", At(new JavaAppletObject, 10, 10, 50, 50));
             p.Add("m", At(new AnimatedMarqueeObject, 10, 10, 50, 50));
             p.Add("f", At(new HTMLFragmentObject, 10, 10, 50, 50));
             p.Add("a", Box(10, 10, 50, 50));
         },
         HTMLExportHitTestVisitor::CountHotSpots, false, nullptr, "a"},
        {"a non-printing layer is never published",
         [](HitPage& p) {
             // Both boxes have the same place and size, which leaves the layer as the sole
             // difference.
             p.Add("a", Box(10, 10, 50, 50));
             p.Add("h", Box(10, 10, 50, 50), p.NonPrintingLayer());
         },
         0, false, nullptr, "a"},
        {"members of a group count, the group does not",
         [](HitPage& p) { p.Group("g", {{"g1", Box(10, 10, 20, 20)}, {"g2", Box(300, 300, 20, 20)}}); }, 0, false,
         nullptr, "g1"},
        {"groups taken whole",
         [](HitPage& p) { p.Group("g", {{"g1", Box(10, 10, 20, 20)}, {"g2", Box(300, 300, 20, 20)}}); }, 0, true,
         nullptr, "g"},
        {"the object taken whole is a group",
         [](HitPage& p) { p.Group("g", {{"g1", Box(10, 10, 20, 20)}}); }, 0, false, "g", "g"},
        {"a group published as one graphic counts as itself",
         [](HitPage& p) {
             // Both members lie inside the rectangle, yet the group is expected in their place.
             GroupObject* group = p.Group("g", {{"g1", Box(10, 10, 20, 20)}, {"g2", Box(30, 30, 20, 20)}});
             group->GetWebExportInfo(true)->SetTreeOutputType(WebExportInfo::TreeSingleGraphic);
         },
         0, false, nullptr, "g"},
        {"... unless it holds the object taken whole",
         [](HitPage& p) {
             // Same group as in the row before, but with g2 taken whole the group is opened, and
             // its sibling g1 counts too.
             GroupObject* group = p.Group("g", {{"g1", Box(10, 10, 20, 20)}, {"g2", Box(30, 30, 20, 20)}});
             group->GetWebExportInfo(true)->SetTreeOutputType(WebExportInfo::TreeSingleGraphic);
         },
         0, false, "g2", "g1 g2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HitPage page;
        row.build(page);
        HTMLExportHitTestVisitor visitor(nullptr, rect, row.flags, row.groupsWhole);
        // Has to follow build, which creates the named object, and come before the walk that uses
        // it.
        if (row.whole)
            visitor.SetWholeObject(page.Named(row.whole));
        visitor.WalkSpreadLayers(page.GetSpread());
        EXPECT_EQ(page.NamesOf(visitor.GetHits()), row.hits);
    }
}
