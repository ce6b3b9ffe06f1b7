// A scheme applied to a site recolours every object that takes its colours
// from the scheme: the page looks exactly as if it had been drawn with the
// plain colours the new scheme resolves to.
#include "text/TextToolTestSupport.h"

#include <gtest/gtest.h>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/SchemeCmd.h"
#include "document/DornelDoc.h"
#include "model/ColourScheme.h"
#include "model/shapes/GroupObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/ColourAtt.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/CFillConical.h"
#include "platform/gdi/CFillEllipse.h"
#include "platform/gdi/CFillLinear.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CRGBColour.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CRange.h"
#include "settings/SchemeColour.h"

namespace {

// Makes the colour of a scheme entry, with a tint: a reference to the
// document's scheme, or the plain colour a scheme gives it.
using ColourOf = std::function<std::unique_ptr<VorelGDI::CColour>(int index, short tint)>;

QuickShape* AddShape(Layer& layer, int shapeType, int x, int y, int width, int height)
{
    auto* shape = new QuickShape;
    shape->SetShapeType(shapeType);
    shape->SetSize(CSize(width, height));
    shape->SetTransform(V2DLtGeneral(V2DLtTranslate(x, y)));
    layer.AppendChild(shape);
    return shape;
}

VorelGDI::ColourIntPairs Stops(const ColourOf& colour, int first, int second, short tint = 0)
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, *colour(first, 0));
    pairs.Add(5000, *colour(second, tint));
    pairs.Add(10000, *colour(first, -30));
    return pairs;
}

// A table whose cell fills and borders are scheme colours: the head row in
// one entry, the body in a tint of another, every border in a third.
TableObject* AddTable(DornelDoc& document, Layer& layer, const ColourOf& colour)
{
    auto* table = new TableObject;
    layer.AppendChild(table);
    table->SetSize(CSize(180000, 60000));
    table->InitTable(&document, 3, 3, false);
    CTableProxy& cells = *table->GetTable();
    const VorelGDI::CFillSolid border(*colour(1, 0));
    const VorelGDI::CLineStyleSolid thin(1500);
    cells.SetBorder(cells.GetCellRange(), Table::BorderApply::All, &border, &thin);
    const VorelGDI::CFillSolid head(*colour(3, 0));
    cells.SetFill(Table::CRange(0, 0, 3, 1), &head, nullptr, true);
    const VorelGDI::CFillSolid body(*colour(4, 50));
    cells.SetFill(Table::CRange(0, 1, 3, 3), &body, nullptr, true);
    table->Recompose();
    table->SetTransform(V2DLtGeneral(V2DLtTranslate(20000, 180000)));
    return table;
}

// One object of each kind the page draws in scheme colours: a solid fill
// and line, the three gradient kinds with scheme stops, tints, a group and
// a table's cells and borders.
std::vector<DrawObject*> BuildPage(DornelDoc& document, Layer& layer, const ColourOf& colour)
{
    QuickShape* box = AddShape(layer, 0, 20000, 20000, 90000, 60000);
    box->SetBrushFill(std::make_unique<VorelGDI::CFillSolid>(*colour(0, 0)).get());
    box->SetPenFill(std::make_unique<VorelGDI::CFillSolid>(*colour(1, 0)).get());
    box->SetLineStyle(std::make_unique<VorelGDI::CLineStyleSolid>(4000).get());

    QuickShape* linear = AddShape(layer, 0, 130000, 20000, 90000, 60000);
    linear->SetBrushFill(std::make_unique<VorelGDI::CFillLinear>(Stops(colour, 2, 3)).get());

    QuickShape* ellipse = AddShape(layer, 1, 20000, 100000, 90000, 60000);
    auto elliptical = std::make_unique<VorelGDI::CFillEllipse>();
    elliptical->SetColourIntPairs(Stops(colour, 4, 0, 40));
    ellipse->SetBrushFill(elliptical.get());

    QuickShape* cone = AddShape(layer, 0, 130000, 100000, 90000, 60000);
    auto conical = std::make_unique<VorelGDI::CFillConical>();
    conical->SetColourIntPairs(Stops(colour, 1, 2));
    cone->SetBrushFill(conical.get());

    auto* group = new GroupObject;
    layer.AppendChild(group);
    QuickShape* inner = AddShape(layer, 0, 240000, 20000, 60000, 140000);
    inner->SetBrushFill(std::make_unique<VorelGDI::CFillSolid>(*colour(3, 60)).get());
    inner->SetPenFill(std::make_unique<VorelGDI::CFillSolid>(*colour(4, -50)).get());
    inner->SetLineStyle(std::make_unique<VorelGDI::CLineStyleSolid>(2000).get());
    inner->Unlink();
    group->AppendChild(inner);
    TableObject* table = AddTable(document, layer, colour);
    return {box, linear, ellipse, cone, group, table};
}

// A scheme of five colours of its own, with every other entry kept.
std::unique_ptr<ColourScheme> SchemeOf(const ColourScheme& base, const CString& name, std::vector<DWORD> colours)
{
    auto scheme = std::make_unique<ColourScheme>();
    *scheme = base;
    scheme->SetName(name);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const VorelGDI::CRGBColour colour(colours[i]);
        scheme->SetColour(UINT(i), &colour);
    }
    return scheme;
}

class SchemeRecolour : public TextToolTests::TextToolTest
{
protected:
    Layer& PageLayer() { return *Document().GetSpreads().GetAt(0)->GetNextLayer(); }
    QImage Render()
    {
        Harness().Settle();
        return Harness().FreshRender();
    }
    void Build(const ColourOf& colour)
    {
        m_built = BuildPage(Document(), PageLayer(), colour);
        // The frame's text in a scheme colour too.
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAtt::Colour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(*colour(2, -20))));
        Story::CSelection range(Story()->ToLogPos(0), Story()->ToLogPos(Story()->GetText().GetLength()));
        Story::CCmdApplyGlyphDelta command(&delta);
        command.Do(&range);
        FrameAt(0)->GetFrameLayout()->FullUpdate();
    }
    void ClearPage()
    {
        for (DrawObject* object : m_built) {
            object->Unlink();
            delete object;
        }
        m_built.clear();
    }
    void TearDown() override
    {
        ClearPage();
        TextToolTest::TearDown();
    }

    std::vector<DrawObject*> m_built;
};

TEST_F(SchemeRecolour, EachSchemeDrawsThePageInItsOwnColours)
{
    DornelDoc& document = Document();
    Story()->SetText(CString(u"Scheme colours reach the text."));
    // The site starts with a scheme of its own.
    const ColourScheme blank;
    const std::unique_ptr<ColourScheme> original =
        SchemeOf(blank, u"Site", {0x203040u, 0x405060u, 0x6080A0u, 0xA0C0E0u, 0xE0E0E0u});
    document.ApplyColourScheme(*original, 7);
    ASSERT_NE(document.GetColourScheme(), nullptr);
    std::vector<std::unique_ptr<ColourScheme>> schemes;
    schemes.push_back(SchemeOf(*original, u"Sunrise", {0x0040FFu, 0x00C0FFu, 0x2080FFu, 0x80E0FFu, 0x102040u}));
    schemes.push_back(SchemeOf(*original, u"Harbour", {0x804000u, 0xC08040u, 0x404040u, 0xF0F0F0u, 0x000000u}));
    schemes.push_back(SchemeOf(*original, u"Greys", {0x808080u, 0x808080u, 0xFFFFFFu, 0x000000u, 0x7F7F7Fu}));

    const ColourOf byReference = [&document](int index, short tint) {
        auto colour = std::make_unique<SchemeColour>(index, document.GetColourScheme());
        colour->SetTint(tint);
        return std::unique_ptr<VorelGDI::CColour>(std::move(colour));
    };
    for (const auto& scheme : schemes) {
        SCOPED_TRACE(scheme->GetName().ToQString().toStdString());
        ClearPage();
        Build(byReference);
        document.GetCmdStack()->Clear();
        const QImage before = Render();

        {
            CmdTransaction transaction(&document, CString());
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new SchemeCmd(document, *scheme, 7, 0)));
        }
        const QImage recoloured = Render();
        EXPECT_NE(recoloured, before) << "the scheme changed nothing on the page";
        // The text is drawn in the new scheme's colour.
        std::unique_ptr<VorelGDI::CColour> textColour(scheme->GetColour(2)->Clone());
        textColour->SetTint(-20);
        const QColor text = textColour->ToQColor();
        int textPixels = 0;
        for (int y = 0; y < recoloured.height(); ++y)
            for (int x = 0; x < recoloured.width(); ++x)
                textPixels += QColor(recoloured.pixel(x, y)).rgb() == text.rgb() ? 1 : 0;
        EXPECT_GT(textPixels, 20) << "the text shows in the scheme's colour";
        // The table's body shows in its tint of the new scheme's entry 4.
        std::unique_ptr<VorelGDI::CColour> bodyColour(scheme->GetColour(4)->Clone());
        bodyColour->SetTint(50);
        const QRgb body = bodyColour->ToQColor().rgb();
        int bodyPixels = 0;
        for (int y = 0; y < recoloured.height(); ++y)
            for (int x = 0; x < recoloured.width(); ++x)
                bodyPixels += QColor(recoloured.pixel(x, y)).rgb() == body ? 1 : 0;
        EXPECT_GT(bodyPixels, 500) << "the table's cells show in the scheme's colour";

        // The same page built in the colours the scheme resolves to.
        ClearPage();
        const ColourOf plain = [&scheme](int index, short tint) {
            std::unique_ptr<VorelGDI::CColour> colour(scheme->GetColour(UINT(index))->Clone());
            colour->SetName(CString());
            colour->SetTint(tint);
            return colour;
        };
        Build(plain);
        const QImage expected = Render();
        EXPECT_EQ(recoloured, expected) << "a referring object kept its old colour";

        // Undo gives back the first page exactly.
        ClearPage();
        Build(byReference);
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        EXPECT_EQ(Render(), before);
    }
}

} // namespace
