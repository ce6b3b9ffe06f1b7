// Merges that need the program's picture filters or its wait window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QProgressBar>
#include <QTimer>

#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeInSituCmd.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/pictures/PictureObject.h"
#include "platform/gdi/DocResource.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

// Declared by hand and not through a header, so a change of name or parameters at the definition
// shows up only when linking. The cancel test calls it before its merge, which needs the wait
// window.
void RegisterMergeUiClasses();

namespace {

// A repeating area down an extended first page, over the file's records.
MergeArea* PlaceArea(DornelDoc& doc, const QString& source)
{
    auto* area = new MergeArea(&doc);
    doc.GetSpread(0)->GetNextLayer()->AddObject(area, true);
    // The area is 300000 wide and 100000 high, so the 40000 square pictures the tests add fit
    // inside it.
    area->FitToRect(CRect(36000, 36000, 336000, 136000), true);
    area->SetProvider(new CVDB_MM_Provider(CString(source)));
    // The tests look for copies in the first spread's layer only, so the records have to stay on
    // that page and not run on to others.
    area->GetLayoutManager().SetExtendPage(true);
    return area;
}

} // namespace

// Each record's copy of a picture bound to a data field shows the record's
// picture file and is bound no more; a record that names no file keeps
// the placeholder and its binding.
TEST(MergeInSituOffscreenTest, EachRecordShowsItsPicture)
{
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    TempDir dir;
    // The default locale is process-wide; fixing it to C keeps the run independent of the
    // machine's regional settings.
    QLocale::setDefault(QLocale::c());
    const QString red = dir.File(QStringLiteral("red.png"));
    const QString blue = dir.File(QStringLiteral("blue.png"));
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(red));
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(blue));
    const QString source = dir.File(QStringLiteral("photos.vdb"));
    // One heading and three records: two paths and an empty value. Passing both paths in one arg
    // call replaces the markers in a single pass, so a percent sign in a path is not taken for a
    // marker.
    WriteAll(source, QStringLiteral("\"photo\"\r\n\"%1\"\r\n\"%2\"\r\n\"\"\r\n").arg(red, blue).toUtf8());

    {
        // The inner block destroys the document before the filter manager is withdrawn below.
        DocumentFixture fixture;
        DornelDoc& doc = fixture.GetDocument();
        Spread* spread = doc.GetSpread(0);
        MergeArea* area = PlaceArea(doc, source);
        auto* picture = new PictureObject;
        picture->SetLabel(CString(u"photo"));
        picture->SetSize(CSize(40000, 40000));
        picture->SetTransform(V2DLtGeneral(V2DLtTranslate(10000, 10000)));
        picture->SetIsFrameObject(true);
        picture->SetIsMergeField(true);
        picture->SetMergeField(CString(u"photo"));
        area->AddObject(picture, true);
        doc.SetModifiedFlag(false);

        Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&doc, nullptr))->Do();

        std::vector<std::string> shown;
        // The walk takes the layer's direct children in order, so the result also checks that the
        // copies follow the record order. Copies are found by the template picture's label, which
        // they keep.
        for (Tree* child = spread->GetNextLayer()->GetFirstChild(); child; child = child->GetNextSibling()) {
            auto* object = dynamic_cast<DrawObject*>(child);
            if (!object || object->GetLabel() != CString(u"photo"))
                continue;
            auto* kind = dynamic_cast<PictureObject*>(object);
            ASSERT_NE(kind, nullptr);
            const VorelGDI::DocResource* resource = kind->GetResource();
            // Only the file name is compared, since the temporary folder's path is not known
            // beforehand. Without a resource the text tells a picture that is still bound from one
            // that lost its binding.
            shown.push_back(resource ? QFileInfo(resource->GetFileName().ToQString()).fileName().toStdString()
                                     : std::string(object->IsMergeField() ? "(bound)" : "(none)"));
            if (resource) {
                EXPECT_FALSE(object->IsMergeField());
            }
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"red.png", "blue.png", "(bound)"}));
    }
    // The services hold the address of a local, so it is cleared before the manager goes out of
    // scope and later tests do not meet a dangling pointer.
    ModelServices::SetFilterManager(nullptr);
}

// Cancel in the wait window keeps the records merged so far: the record
// being merged is finished, the loop stops, the area still goes.
TEST(MergeInSituOffscreenTest, CancelKeepsTheRecordsMergedSoFar)
{
    RegisterMergeUiClasses();
    TempDir dir;
    QLocale::setDefault(QLocale::c());
    const QString source = dir.File(QStringLiteral("names.vdb"));
    WriteAll(source, "\"name\"\r\n\"Ann\"\r\n\"Bob\"\r\n\"Cy\"\r\n");
    DocumentFixture fixture;
    DornelDoc& doc = fixture.GetDocument();
    Spread* spread = doc.GetSpread(0);
    MergeArea* area = PlaceArea(doc, source);
    // This picture is bound to no field; its label only lets the copies be counted, one for each
    // merged record.
    auto* box = new PictureObject;
    box->SetLabel(CString(u"box"));
    box->SetSize(CSize(40000, 40000));
    area->AddObject(box, true);
    doc.SetModifiedFlag(false);

    // The user cancels as soon as the window shows its first record.
    bool cancelled = false;
    // A zero-interval timer fires whenever this thread processes events, so the lambda runs inside
    // Do, while the wait window is up. The window is known by being a visible dialog with a
    // progress bar.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window);
                dialog && dialog->isVisible() && dialog->findChild<QProgressBar*>()) {
                dialog->reject();
                cancelled = true;
            }
    });
    watcher.start(0);
    Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&doc, nullptr))->Do();
    watcher.stop();

    // Without this check a merge that never showed its window would be reported only as a wrong
    // count.
    ASSERT_TRUE(cancelled);
    int boxes = 0;
    for (Tree* child = spread->GetNextLayer()->GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child); object && object->GetLabel() == CString(u"box"))
            ++boxes;
    // Three records would give three boxes. One means that the first record was finished and the
    // other two were not begun. The template box sat in the area, not directly in the layer, so it
    // would not be counted here.
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(FindMergeArea(spread), nullptr);
}
