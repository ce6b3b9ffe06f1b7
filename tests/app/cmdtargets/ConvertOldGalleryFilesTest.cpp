#include <gtest/gtest.h>

#include <QDir>

#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "document/DornelDoc.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "support/TempDir.h"

namespace {

// A site of as many spreads as labels, each with a box per number given.
void WriteSite(const QString& path, const std::vector<std::pair<const char16_t*, int>>& spreads)
{
    DornelDoc document;
    for (std::size_t i = 0; i < spreads.size(); ++i) {
        auto* spread = new Spread(&document, int(i));
        spread->InsertPage(new Page(0, 0, 612000, 792000), nullptr, -1);
        spread->SetLabel(CString(spreads[i].first));
        document.GetSpreads().Add(spread);
        for (int b = 0; b < spreads[i].second; ++b) {
            auto* box = new PolyCurveObject;
            box->SetCurve(ShapeTest::Curves({ShapeTest::Square(10000 + b * 40000, 10000, 30000)}));
            ShapeTest::SetSolidBrush(*box, 0x00FF00);
            spread->GetNextLayer()->AddObject(box, true);
        }
    }
    document.SetQuiet(true);
    ASSERT_TRUE(document.SavePackageFile(CString(path)));
}

// Each site file found under the folder, sub-folders too, becomes a gallery
// file in "Converted" of one design per spread, named by the spread's label,
// holding that spread's objects; a file that is no site is skipped.
TEST(ConvertOldGalleryFiles, EachSpreadBecomesADesign)
{
    TempDir folder;
    QDir().mkpath(folder.File(QStringLiteral("deeper")));
    WriteSite(folder.File(QStringLiteral("Buttons.tsy")), {{u"Round", 1}, {u"Square pair", 2}});
    WriteSite(folder.File(QStringLiteral("deeper/Bars.tsy")), {{u"Bar", 3}});
    QFile junk(folder.File(QStringLiteral("junk.tsy")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a site");
    junk.close();

    EXPECT_EQ(WizardModeCmdTarget::ConvertOldGalleryFiles(folder.Path()), 2);
    struct Case
    {
        const char* file;
        std::vector<std::pair<CString, std::size_t>> designs;
    };
    const Case cases[] = {
        {"Converted/Buttons.gallery", {{CString(u"Round"), 1}, {CString(u"Square pair"), 2}}},
        {"Converted/Bars.gallery", {{CString(u"Bar"), 3}}},
    };
    for (const Case& c : cases) {
        Kernel::CPtr<GalleryCategory> category =
            LoadCategoryArchive(CString(folder.File(QString::fromLatin1(c.file))), nullptr);
        ASSERT_TRUE(category) << c.file;
        std::vector<std::pair<CString, std::size_t>> designs;
        for (int i = 0; i < category->GetItemCount(); ++i) {
            designs.emplace_back(category->GetItem(i)->GetName(), category->GetItem(i)->GetObjects().size());
            EXPECT_TRUE(category->GetItem(i)->GetPreview(false)) << c.file;
        }
        EXPECT_EQ(designs, c.designs) << c.file;
    }
    // Run again, the converted files are not converted themselves.
    EXPECT_EQ(WizardModeCmdTarget::ConvertOldGalleryFiles(folder.Path()), 2);
}

} // namespace
