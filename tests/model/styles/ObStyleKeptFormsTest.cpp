// The stored forms of a style sheet holding every attribute kind, kept in
// tests/data/stored/kept as written before the styles' state moved into
// attribute tables: written byte for byte as kept, and each kept file read
// back writes the same bytes again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QFile>

#include "model/NeighbourTestSupport.h"
#include "model/shapes/DecorationObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleAtt_Border.h"
#include "model/styles/ObStyleAtt_BrushFill.h"
#include "model/styles/ObStyleAtt_BrushTransparency.h"
#include "model/styles/ObStyleAtt_Decoration.h"
#include "model/styles/ObStyleAtt_FilterEffect.h"
#include "model/styles/ObStyleAtt_LineFill.h"
#include "model/styles/ObStyleAtt_LineStyle.h"
#include "model/styles/ObStyleAtt_LineTransparency.h"
#include "model/styles/ObStyleAtt_Text_GlyphAtts.h"
#include "model/styles/ObStyleAtt_Text_ParaAtts.h"
#include "model/styles/ObStyleAtt_ThreeD.h"
#include "model/styles/ObStyleAtt_Warp.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "model/Border.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CDocument.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CParaAttsFlat.h"
#include "platform/threed/Parameters.h"
#include "support/KeptFiles.h"
#include "support/RoundTrip.h"

using namespace NeighbourTest;

namespace {

class NoServices : public IDocument
{
public:
    void* QueryService(int) override { return nullptr; }
};

// A file that cannot be opened gives an empty array, so the comparison with real output fails
// instead of the test stopping here.
QByteArray Kept(const std::string& name)
{
    QFile file(KeptStoredPath(name.c_str()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A style of every kind with values unlike the defaults.
ObStylePtr EveryKind()
{
    // The id is a fixed value because it becomes part of the stored bytes; a generated one would
    // make the output differ from the kept files on each run.
    ObStylePtr style(new ObStyle);
    style->SetId(VCCryptoID(0x1111222233334444ull, 0x5555666677778888ull));
    style->SetLabel(u"Every kind");
    const CRect box(0, 0, 72000, 36000);
    VorelGDI::CFillLinear gradient;
    gradient.SetDefaultControls(box);
    style->AddAttribute(new ObStyleAtt_BrushFill(&gradient));
    VorelGDI::CTransparencyFlat half(128);
    style->AddAttribute(new ObStyleAtt_BrushTransparency(&half));
    const VorelGDI::CFillSolid red(0x0000FF);
    style->AddAttribute(new ObStyleAtt_LineFill(&red));
    VorelGDI::CTransparencyFlat quarter(64);
    style->AddAttribute(new ObStyleAtt_LineTransparency(&quarter));
    VorelGDI::CLineStyleDashed dashed(4500);
    dashed.SetStartLineEnd(3);
    dashed.SetCorner(2, 1.5);
    auto* line = new ObStyleAtt_LineStyle(&dashed);
    style->AddAttribute(line);
    // The warp is the one attribute here built from null, so the kept files also cover an
    // attribute without content.
    style->AddAttribute(new ObStyleAtt_Warp(nullptr));
    V3dApplet::Parameters parameters;
    parameters.SetLength(0, 72000);
    parameters.SetRotation(10, -45, 90);
    auto* threeD = new ObStyleAtt_ThreeD(&parameters);
    threeD->SetReferenceRect(box);
    style->AddAttribute(threeD);
    CLayerEffects effects;
    CShadowEffect shadow;
    shadow.SetAngleAndDistance(1.0, 12.0);
    effects.SetEffect(shadow);
    auto* filter = new ObStyleAtt_FilterEffect(&effects);
    filter->SetReferenceRect(box);
    style->AddAttribute(filter);
    const Border border(u"Celtic", 9000);
    style->AddAttribute(new ObStyleAtt_Border(&border));
    const DecorationObject decoration(ShapeTest::TileResource().get());
    style->AddAttribute(new ObStyleAtt_Decoration(&decoration));
    auto* glyphs = new ObStyleAtt_Text_GlyphAtts;
    glyphs->GetFlat().Set(Story::GlyphString::FontName, CString(u"Serif"));
    glyphs->GetFlat().Set(Story::GlyphInt::Size, 14000);
    style->AddAttribute(glyphs);
    auto* paras = new ObStyleAtt_Text_ParaAtts;
    paras->GetFlat().Set(Story::ParaInt::SpaceBefore, 6000);
    style->AddAttribute(paras);
    // Defined ids are stored apart from the attributes, and this list is part of the kept output:
    // changing it changes the files.
    for (int id : {1, 2, 3, 6, 50, 51, 101, 102, 200, 202})
        style->GetDefinedIds().Add(id);
    // A sheet stored for a document keeps styles that are edited or used. This one is never marked
    // as used, so without the flag it would be left out and the kept files would hold no
    // attributes at all.
    style->SetEdited(true);
    return style;
}

// A sheet of two categories, one inside the other, the inner holding the
// style of every kind and hiding one id.
std::unique_ptr<ObStyleSheet> Sheet()
{
    // Each id below is a small constant for the same reason as in EveryKind. The local category
    // pointers end with this function, and from then on the sheet holds the tree, so each category
    // must be added before the return.
    auto sheet = std::make_unique<ObStyleSheet>();
    ObStyleCategoryPtr shapes(new ObStyleCategory(u"Shapes", VCCryptoID(1, 2), true));
    shapes->SetEdited(true);
    sheet->AddCategory(shapes.get());
    ObStyleCategoryPtr round(new ObStyleCategory(u"Round", VCCryptoID(3, 4), true));
    round->SetOrder(2);
    shapes->AddCategory(round.get());
    ObStylePtr style = EveryKind();
    round->AddStyle(style.get());
    // The id belongs to no style in the sheet. Such an id is still written, which puts the hidden
    // list into the kept files.
    sheet->HideStyle(VCCryptoID(5, 6));
    return sheet;
}

// The archive is given a document because categories stored and loaded without one come back
// without their styles, which would leave out most of what is being compared.
QByteArray Archived(ObStyleSheet& sheet)
{
    CDocument document;
    return ArchiveBytes([&](CArchive& ar) { sheet.Serialize(ar); }, &document);
}

// The flag goes to the session and selects between two outputs, each with a kept file of its own.
// The services object is declared before the session because the session is given its address and
// must not outlive it.
QByteArray PropertyXml(ObStyleSheet& sheet, bool writesAll)
{
    NoServices services;
    VCClassPropertySession session(&services, writesAll, false);
    EXPECT_TRUE(sheet.GetProperties(session.GetRoot()));
    return VCPropertyXml::Write(*session.GetRoot());
}

} // namespace

TEST(ObStyleKeptForms, TheSheetOfEveryKindArchivesAsKept)
{
    std::unique_ptr<ObStyleSheet> sheet = Sheet();
    ExpectSameAsKept("kept/object-style-sheet.arc", Archived(*sheet));
    // While the kept files are being regenerated, the reading half is skipped, as there is no
    // settled file to compare with.
    if (RegeneratingKeptFiles())
        return;
    ObStyleSheet read;
    CDocument document;
    ASSERT_EQ(ArchiveLoad(Kept("kept/object-style-sheet.arc"), [&](CArchive& ar) { read.Serialize(ar); }, &document),
              0);
    // The sheet just read is written again and compared with the file, not with the first output.
    // A value lost or altered in loading shows up as a difference in bytes, without a comparison
    // for each attribute.
    EXPECT_EQ(Archived(read), Kept("kept/object-style-sheet.arc"));
}

TEST(ObStyleKeptForms, TheSheetOfEveryKindWritesItsPropertiesAsKept)
{
    for (const bool all : {false, true}) {
        const std::string file = all ? "kept/object-style-sheet-all.xml" : "kept/object-style-sheet.xml";
        SCOPED_TRACE(file);
        std::unique_ptr<ObStyleSheet> sheet = Sheet();
        ExpectSameAsKept(file.c_str(), PropertyXml(*sheet, all));
        // Moves on to the other file instead of returning, so that one regenerating run covers
        // both.
        if (RegeneratingKeptFiles())
            continue;
        NoServices services;
        // The session used for reading has the flag off for both files; it is the second writing,
        // below, that must use the same flag as the file it is compared with.
        VCClassPropertySession session(&services, false, false);
        VCPropertyXml::Read(Kept(file), *session.GetRoot());
        ObStyleSheet read;
        ASSERT_TRUE(read.SetProperties(session.GetRoot()));
        EXPECT_EQ(PropertyXml(read, all), Kept(file));
    }
}
