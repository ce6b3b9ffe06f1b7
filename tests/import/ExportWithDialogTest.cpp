/*
 * Drives the export command from the save dialog to the written file without showing any window.
 * TypedName takes the place of the dialog's runner and answers with a fixed name, ShownMessages
 * records the message boxes, and the registry files are scoped to the test. Each test sets up the
 * answer before it calls ExportWithDialog, then looks at what the dialog was offered, which file
 * exists and which messages came up.
 */
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "ShownMessages.h"
#include "TestPictures.h"
#include "import/DNFilterManager.h"
#include "model/DrawObject.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/VCFileDialog.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/mfc/DialogResults.h"
#include "support/ScopedRegistryFiles.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"

namespace {

// The save dialog answered with the typed name (empty for Cancel).
class TypedName : public VCFileDialog::IRunner
{
public:
    // The runner is shared by all file dialogs, so the previous one is kept and put back by the
    // destructor. Instances must therefore end in the reverse order of their creation, which
    // locals do; a copy would restore the runner a second time.
    explicit TypedName(QString typed) : m_typed(std::move(typed)) { m_pBefore = VCFileDialog::SetRunner(this); }
    ~TypedName() override { VCFileDialog::SetRunner(m_pBefore); }
    TypedName(const TypedName&) = delete;
    TypedName& operator=(const TypedName&) = delete;
    int Run(VCFileDialog& dialog) override
    {
        // The dialog is copied before the results are set, so the record shows what the export
        // code proposed and not the typed name.
        asked.push_back(dialog);
        if (m_typed.isEmpty())
            return IDCANCEL;
        dialog.SetResults({CString(m_typed)});
        return IDOK;
    }
    std::vector<VCFileDialog> asked;

private:
    QString m_typed;
    VCFileDialog::IRunner* m_pBefore = nullptr;
};

// Members are destroyed in reverse order, so the registry files, declared first, stay in place
// until the document, the filters and the folder are gone.
class ExportWithDialogTest : public ::testing::Test
{
protected:
    // The result of Find is dereferenced unchecked, so the fixture's document must hold an object
    // under A.
    DrawObject& Box() { return *m_fixture.Find(u"A"); }
    QString In(const char* name) const { return m_dir.File(QString::fromLatin1(name)); }

    ScopedRegistryFiles m_registry;
    DocumentFixture m_fixture;
    DNFilterManager m_filters;
    TempDir m_dir;
    ShownMessages m_messages;
};

TEST_F(ExportWithDialogTest, WritesTheObjectUnderTheFiltersOwnExtension)
{
    // The stored folder is what the dialog should start in; after a successful export it is
    // replaced by the folder of the written file, as the end of the test checks.
    ScopedRegistryFiles::User().Set(u"Directories", u"Pictures (Save)", CString(u"/where/it/was"));
    // Typed in capitals on purpose: the file must come out with the filter's own lower-case
    // extension.
    TypedName typed(In("box.PNG"));
    EXPECT_TRUE(m_filters.ExportWithDialog(&m_fixture.GetDocument(), &Box(), CString(u"proposed.png")));

    ASSERT_EQ(typed.asked.size(), 1u);
    const VCFileDialog& dialog = typed.asked.front();
    EXPECT_FALSE(dialog.IsOpenDialog());
    EXPECT_EQ(dialog.GetTitle(), CString(u"Export as Picture"));
    EXPECT_EQ(dialog.GetFlags(), DWORD(2054));
    EXPECT_EQ(dialog.GetFileName(), CString(u"proposed.png"));
    EXPECT_EQ(dialog.GetDefaultExtension(), CString(u"png"));
    EXPECT_EQ(dialog.GetInitialDir(), CString(u"/where/it/was"));

    const QImage written(In("box.png"));
    ASSERT_FALSE(written.isNull());
    const CRect box = Box().GetWorldBBox();
    // Document units become pixels at 96 to the inch, so a box 72000 units wide gives 96 pixels.
    EXPECT_EQ(written.width(), qRound(box.Width() * 96 / 72000.0));
    EXPECT_FALSE(QFile::exists(In("box.PNG")));
    EXPECT_EQ(ScopedRegistryFiles::User().GetString(u"Directories", u"Pictures (Save)"), CString(m_dir.Path()));
    EXPECT_TRUE(m_messages.shown.empty());
}

TEST_F(ExportWithDialogTest, ABitmapPictureIsWrittenAsItsOwnBitmap)
{
    const QImage source = TestPictures::Quadrants(40, 30, false);
    WriteAll(In("source.png"), TestPictures::Encode(source, "png"));
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource(nullptr));
    ASSERT_TRUE(resource->Create(CString(In("source.png")), true, nullptr));
    std::unique_ptr<DrawObject> picture(DrawObject::CreatePictureObjectForResource(resource.get()));
    ASSERT_TRUE(picture);
    // Ten inches square, which at 96 pixels per inch would be 960 by 960. The written file must
    // have the bitmap's own 40 by 30 instead, so the object's size on the page plays no part.
    picture->FitToRect(CRect(0, 0, 720000, 720000), false);
    // The typed extension picks the format, even though the proposed name ends in .png.
    TypedName typed(In("copy.bmp"));
    ASSERT_TRUE(m_filters.ExportWithDialog(&m_fixture.GetDocument(), picture.get(), CString(u"picture.png")));
    const QImage written(In("copy.bmp"));
    ASSERT_EQ(written.size(), source.size());
    // Both are brought to the same format first, since QImage also compares formats.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), source.convertToFormat(QImage::Format_RGB32));
}

TEST_F(ExportWithDialogTest, WhatCannotBeWrittenShowsWhyOrNothing)
{
    // The last column lists the message ids expected for the row; an empty list means the export
    // gives up without a word.
    const struct
    {
        const char* name;
        QString typed;
        std::vector<UINT> shown;
    } rows[] = {
        {"cancelled", QString(), {}},
        {"no extension", In("plain"), {}},
        {"no filter", In("box.xyz"), {}},
        // The folder went away: the file was not written, and it says so.
        {"not written", In("gone/box.png"), {51700}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_messages.shown.clear();
        // Made inside the loop, so the earlier runner is back in place before the next row
        // installs its own.
        TypedName typed(row.typed);
        EXPECT_FALSE(m_filters.ExportWithDialog(&m_fixture.GetDocument(), &Box(), CString(u"proposed.png")));
        std::vector<UINT> shown;
        for (const auto& message : m_messages.shown)
            shown.push_back(message.id);
        EXPECT_EQ(shown, row.shown);
    }
    // None of the four attempts may leave a file behind, not even a partly written one.
    EXPECT_EQ(QDir(m_dir.Path()).entryList(QDir::Files), QStringList());
    // The messages are cleared at the start of each row, so these checks see only the last one.
    // The row that fails to write must stay last.
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].text, CString(u"Failed to Export File."));
    EXPECT_EQ(m_messages.shown[0].type, UINT(MB_OK | MB_ICONWARNING));
}

TEST_F(ExportWithDialogTest, NothingToDrawShowsTheMemoryText)
{
    // A plain DrawObject has nothing to draw, so the export stops before there is a picture to
    // write.
    DrawObject empty;
    const CString path(In("empty.png"));
    // Called directly first to pin the result code; the dialog route below then has to turn the
    // same failure into a message.
    EXPECT_EQ(m_filters.SaveToFile(&m_fixture.GetDocument(), &empty, path), DNFilterManager::ExportResult::NoPicture);
    TypedName typed(In("empty.png"));
    EXPECT_FALSE(m_filters.ExportWithDialog(&m_fixture.GetDocument(), &empty, CString(u"x.png")));
    ASSERT_EQ(m_messages.shown.size(), 1u);
    EXPECT_EQ(m_messages.shown[0].id, 2335u);
    // No warning icon here, unlike the message for a file that could not be written.
    EXPECT_EQ(m_messages.shown[0].type, UINT(MB_OK));
    EXPECT_FALSE(QFile::exists(path.ToQString()));
}

} // namespace
