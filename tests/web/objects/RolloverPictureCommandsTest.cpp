// The resource list's commands on a rollover's pictures: one picture of the
// selected rollover button or pop-up rollover exchanged as one step, and
// nothing changed for another object or a picture number it does not have.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <functional>

#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverEditCmd.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverEditCmd.h"
#include "web/objects/RolloverObject.h"

namespace {

// Every picture has the same size and pixels, so the file name is the only thing that tells one
// from another in this test.
Kernel::CPtr<VorelGDI::DocResource> Picture(const char16_t* name)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Create(bytes.constData(), static_cast<int>(bytes.size()), nullptr);
    resource->SetFileName(CString(name));
    return Kernel::CPtr<VorelGDI::DocResource>(resource.get());
}

// The file name of a picture, "-" for none.
std::string NameOf(const VorelGDI::DocResource* resource)
{
    // The dash lets a row of the table state "no picture" as plain text and compare it like a
    // name.
    return resource ? resource->GetFileName().ToQString().toStdString() : "-";
}

// Adds the object to the first page and returns the same pointer, so the caller can cast it back
// to the type it created. All objects get the same rectangle; the overlap does no harm, as the
// test selects by pointer and not by position.
DrawObject* Place(DornelDoc& document, DrawObject* object)
{
    object->FitToRect(CRect(0, 0, 30000, 30000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(object, true);
    return object;
}

} // namespace

TEST(RolloverPictureCommands, OnePictureIsExchangedAsOneStepThatUndoes)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* button = static_cast<RolloverObject*>(Place(document, new RolloverObject));
    // Only the over picture is set. The down state stays empty for the row that fills in a missing
    // picture.
    button->SetStateImage(RolloverObject::Over, Picture(u"over.png").get());
    auto* popup = static_cast<PopupRolloverObject*>(Place(document, new PopupRolloverObject));
    popup->SetImage(Picture(u"trigger.png").get());
    popup->GetPopupDrawObject().SetImage(Picture(u"shown.png").get());
    // These four read the current picture at each call, so one reading serves before the command,
    // after it and after Undo and Redo. They hold references to locals of the test and must not
    // outlive it.
    const std::function<std::string()> over = [&] { return NameOf(button->GetStateResource(RolloverObject::Over)); };
    const std::function<std::string()> down = [&] { return NameOf(button->GetStateResource(RolloverObject::Down)); };
    const std::function<std::string()> own = [&] { return NameOf(popup->GetPopupResource()); };
    const std::function<std::string()> shown = [&] { return NameOf(popup->GetPopupDrawObject().GetPopupResource()); };
    struct Row
    {
        const char* what;
        DrawObject* selected;
        // Makes the row's command only when the row runs, around the new picture it is given.
        std::function<Kernel::CPtr<SelectionCmd>(Kernel::CPtr<VorelGDI::DocResource>)> make;
        // Points to the reading that the row checks. For a refused command this is a picture that
        // a mistaken edit could have changed.
        const std::function<std::string()>* picture;
        // Equal texts in before and after mean that the command has to leave the picture alone.
        const char* before;
        const char* after;
        const char* description;
    };
    // The refused rows cover both ways to miss: a number just past the end, which is 4 for a
    // button with states 0 to 3 and 2 for a pop-up with pictures 0 and 1, and a command meant for
    // the other type of object.
    const Row rows[] = {
        {"a button's over picture", button,
         [](auto picture) { return Kernel::CPtr<SelectionCmd>(new RolloverEditCmd(RolloverObject::Over, picture)); },
         &over, "over.png", "new.png", "Edit Rollover"},
        {"a button's missing down picture", button,
         [](auto picture) { return Kernel::CPtr<SelectionCmd>(new RolloverEditCmd(RolloverObject::Down, picture)); },
         &down, "-", "new.png", "Edit Rollover"},
        {"a state the button does not have", button,
         [](auto picture) { return Kernel::CPtr<SelectionCmd>(new RolloverEditCmd(4, picture)); }, &over,
         "over.png", "over.png", "Edit Rollover"},
        {"the button command on a pop-up rollover", popup,
         [](auto picture) { return Kernel::CPtr<SelectionCmd>(new RolloverEditCmd(RolloverObject::Normal, picture)); },
         &own, "trigger.png", "trigger.png", "Edit Rollover"},
        {"a pop-up rollover's own picture", popup,
         [](auto picture) { return Kernel::CPtr<SelectionCmd>(new PopupRolloverEditCmd(0, picture)); }, &own,
         "trigger.png", "new.png", "Edit Popup Rollover"},
        {"the picture it pops up", popup,
         [](auto picture) { return Kernel::CPtr<SelectionCmd>(new PopupRolloverEditCmd(1, picture)); }, &shown,
         "shown.png", "new.png", "Edit Popup Rollover"},
        {"a picture number it does not have", popup,
         [](auto picture) { return Kernel::CPtr<SelectionCmd>(new PopupRolloverEditCmd(2, picture)); }, &own,
         "trigger.png", "trigger.png", "Edit Popup Rollover"},
        {"the pop-up command on a button", button,
         [](auto picture) { return Kernel::CPtr<SelectionCmd>(new PopupRolloverEditCmd(0, picture)); }, &over,
         "over.png", "over.png", "Edit Popup Rollover"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Confirms that the row before has put everything back, since all rows share the one
        // button and the one pop-up.
        ASSERT_EQ((*row.picture)(), row.before);
        Selection selection(&document, row.selected);
        row.make(Picture(u"new.png"))->Execute(&selection, true);
        EXPECT_EQ((*row.picture)(), row.after);
        // A command that changes nothing is still recorded: the refused rows expect its
        // description here and a successful Undo below.
        EXPECT_EQ(document.GetCmdStack()->GetUndoDescription(0, 100).ToQString().toStdString(), row.description);
        ASSERT_TRUE(document.GetCmdStack()->Undo());
        EXPECT_EQ((*row.picture)(), row.before);
        // Redo has to bring the new picture back by name, so the command must hold on to it while
        // the step is undone.
        ASSERT_TRUE(document.GetCmdStack()->Redo());
        EXPECT_EQ((*row.picture)(), row.after);
        // Leaves the document as the row found it. Without this the next row on the same picture
        // would start from "new.png".
        ASSERT_TRUE(document.GetCmdStack()->Undo());
    }
}
