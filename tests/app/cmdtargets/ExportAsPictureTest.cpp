/*
 * Exports pages and selections as pictures through the real command, with a scripted user in place
 * of the file dialog, and reads the results back. A User object installs itself as the dialog
 * runner, the command opens its dialog, and the runner records it, applies the choices and returns
 * OK or Cancel. The tests then look at the files, the stored attributes, the filter manager's
 * flags and the message boxes. A User must therefore be alive while the command runs, and the
 * fixture's filter manager must be registered first.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/cmdtargets/KeptSetting.h"
#include "dialogs/PictureExportDlg.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/MetafileDisplayList.h"
#include "platform/gdi/metafiles/MetafileReaders.h"
#include "platform/gdi/metafiles/SMetaFile.h"
#include "platform/mfc/DialogResults.h"
#include "support/TempDir.h"

namespace {

using namespace CmdTargetSite;

constexpr UINT kExportAsPicture = 34341;
constexpr UINT kExportFailed = 51700;
// The fixture's pages are 8.5 by 11 inches: at 96 dpi, 816 by 1056 pixels.
constexpr int kPageWidthPixels = 816;
constexpr int kPageHeightPixels = 1056;
const char16_t* const kSelectedKey = u"Picture Export Selected Objects";
const char16_t* const kOptionsKey = u"Picture Export Filter Options";
const char16_t* const kTypeKey = u"Picture Export Type";
const char16_t* const kLocationKey = u"Picture Export Location";

// Plays the user at the export dialog: the path typed (none is Cancel),
// the filter and the two boxes as clicked.
class User : public VCFileDialog::IRunner
{
public:
    // Installing returns the runner that was there before, and the destructor puts it back. Users
    // must therefore be destroyed in reverse order of creation, which the block scopes in the
    // tests ensure.
    User() : m_pPrevious(VCFileDialog::SetRunner(this)) {}
    ~User() override { VCFileDialog::SetRunner(m_pPrevious); }

    CString path;
    // An unset optional leaves the dialog's own proposal alone, so a test can tell a default from
    // a click.
    std::optional<int> filter;
    std::optional<bool> selectedOnly;
    std::optional<bool> showOptions;
    // The dialog as it opened.
    std::optional<VCFileDialog> asked;

    int Run(VCFileDialog& dialog) override
    {
        // Copied before any choice is applied, so it shows the dialog as it was proposed. The copy
        // also outlives the dialog, which is gone once the command returns.
        asked = dialog;
        // Cancel leaves before the filter and the boxes are touched.
        if (path.IsEmpty())
            return IDCANCEL;
        // Casting to a reference throws if some other file dialog turns up, so a wrong dialog
        // fails the test at once.
        auto& exporting = dynamic_cast<PictureExportDlg&>(dialog);
        if (filter)
            exporting.SetSelectedFilter(*filter);
        // A disabled box cannot be clicked.
        const auto& boxes = exporting.GetExtraCheckBoxes();
        // Box 0 is the selection choice. A box without a predicate counts as enabled; otherwise
        // the predicate is asked with the path and the filter, which is why the filter is set
        // first.
        if (selectedOnly && (!boxes[0].enabled || boxes[0].enabled(path, exporting.GetSelectedFilterIndex())))
            exporting.SetSelectedOnly(*selectedOnly);
        if (showOptions)
            exporting.SetShowOptions(*showOptions);
        exporting.SetResults({path});
        return IDOK;
    }

private:
    VCFileDialog::IRunner* m_pPrevious;
};

class ExportAsPictureTest : public CmdTargetTest
{
protected:
    // The global pointer refers to a member, so the destructor clears it in its body, before the
    // members are destroyed. The constructor body likewise runs after m_filters has been built.
    ExportAsPictureTest() { ModelServices::SetFilterManager(&m_filters); }
    ~ExportAsPictureTest() override { ModelServices::SetFilterManager(nullptr); }

    // The picture read back by the program's own decoder; its size.
    QSize PictureSize(const QString& path) const
    {
        // A file that cannot be decoded gives the invalid default QSize, which equals no expected
        // size, so callers need no separate check for failure.
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = m_filters.LoadBitmap(CString(path));
        return bitmap ? QSize(bitmap->GetWidth(), bitmap->GetHeight()) : QSize();
    }
    // Returns whether the command ran, not whether a file was written: the tests with an unknown
    // extension or a blocked path also expect true.
    bool Export(const QString& path)
    {
        User user;
        user.path = CString(path);
        return c.Run(kExportAsPicture);
    }

    // The settings the dialog stores are held here for the length of a test, because the
    // attributes are shared by the whole application.
    KeptSetting m_selected{kSelectedKey};
    KeptSetting m_options{kOptionsKey};
    KeptSetting m_type{kTypeKey};
    KeptSetting m_location{kLocationKey};
    DNFilterManager m_filters;
    TempDir m_dir;
    Commands c;
};

} // namespace

// Every format the dialog offers writes the current page at 96 dpi, which
// the program reads back at the page's size in pixels.
TEST_F(ExportAsPictureTest, EveryOfferedFormatWritesThePageAtItsPixelSize)
{
    QStringList offered;
    // Takes the first extension of each filter; value(0) gives an empty string instead of failing
    // if a filter lists none.
    for (const VorelGDI::ImportFilter& filter : m_filters.GetExportFilters())
        offered << filter.GetExtensions().value(0);
    for (const char* expected : {"png", "jpg", "gif", "bmp", "wmf", "emf", "rez"})
        EXPECT_TRUE(offered.contains(QLatin1String(expected))) << expected;

    ASSERT_TRUE(c.Update(kExportAsPicture).enabled);
    for (const QString& extension : offered) {
        SCOPED_TRACE(extension.toStdString());
        const QString path = m_dir.File(QStringLiteral("page.") + extension);
        ASSERT_TRUE(Export(path));
        // The metafiles are read by the program's metafile readers, at the
        // page's size in inches.
        if (m_filters.ExportFilterFromExtension(CString(extension))->IsProgramFilter()) {
            // Program filters write metafiles, which have no pixel size to compare, so these are
            // parsed and measured by their bounds.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            VorelGDI::MetafileDisplayList list;
            QString error;
            if (extension == QLatin1String("rez")) {
                VorelGDI::SMetaFile own;
                ASSERT_TRUE(own.Read(bytes, error)) << error.toStdString();
                // The bounds are in document units, 72000 to the inch: 8.5 × 72000 = 612000 and 11
                // × 72000 = 792000.
                EXPECT_EQ(own.GetBounds().Width(), 612000);
                EXPECT_EQ(own.GetBounds().Height(), 792000);
                continue;
            }
            ASSERT_TRUE(extension == QLatin1String("emf") ? VorelGDI::ReadEmf(bytes, list, error)
                                                          : VorelGDI::ReadWmf(bytes, list, error))
                << error.toStdString();
            // Dividing by the file's own units per inch makes WMF and EMF comparable whatever
            // scale they use. The tolerance of 0.01 inch allows for rounding to whole units.
            EXPECT_NEAR(list.bounds.width() / list.unitsPerInch, 8.5, 0.01);
            EXPECT_NEAR(list.bounds.height() / list.unitsPerInch, 11.0, 0.01);
            continue;
        }
        EXPECT_EQ(PictureSize(path), QSize(kPageWidthPixels, kPageHeightPixels));
        Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = m_filters.LoadBitmap(CString(path));
        // GIF has no field for dots per inch, so there is no resolution to read back.
        if (bitmap && extension != QLatin1String("gif"))
            EXPECT_EQ(bitmap->GetXResolution(), 96);
    }
    EXPECT_TRUE(m_boxes.GetShownIds().empty());
    // The dialog lists exactly those formats, titled, and keeps the folder.
    User user;
    // The exports above have already stored their folder, so this dialog must open in it although
    // nothing here sets a starting place.
    user.path = CString(m_dir.File(QStringLiteral("again.png")));
    ASSERT_TRUE(c.Run(kExportAsPicture));
    ASSERT_TRUE(user.asked);
    EXPECT_EQ(user.asked->GetTitle(), CString(u"Export as Picture"));
    EXPECT_EQ(int(user.asked->GetFilters().size()), int(offered.size()));
    EXPECT_EQ(QDir(user.asked->GetInitialDir().ToQString()), QDir(m_dir.Path()));
}

// With objects selected the dialog proposes them; ticked, only they are
// written, over their own bounds; unticked, the page.
TEST_F(ExportAsPictureTest, TheSelectionIsWrittenAloneWhenChosen)
{
    c.Select({u"A"});
    const QString selection = m_dir.File(QStringLiteral("a.png"));
    {
        User user;
        user.path = CString(selection);
        ASSERT_TRUE(c.Run(kExportAsPicture));
        ASSERT_TRUE(user.asked);
        // Nobody has clicked the box: the tick comes from the selection alone.
        EXPECT_TRUE(user.asked->IsExtraChecked(0));
    }
    // A is one inch by half an inch, its outline round it.
    const QSize size = PictureSize(selection);
    // At 96 dpi A is 96 by 48 pixels. The outline adds the same amount to both sides, so the
    // difference stays 48 whatever its width, while the width itself may grow by less than 32.
    EXPECT_GE(size.width(), 96);
    EXPECT_LT(size.width(), 128);
    EXPECT_EQ(size.width() - size.height(), 48);
    EXPECT_TRUE(m_filters.GetExportSelectedOnly());

    const QString page = m_dir.File(QStringLiteral("page.png"));
    {
        User user;
        user.path = CString(page);
        // A is still selected, so it is the unticked box that brings back the whole page.
        user.selectedOnly = false;
        user.showOptions = false;
        ASSERT_TRUE(c.Run(kExportAsPicture));
    }
    EXPECT_EQ(PictureSize(page), QSize(kPageWidthPixels, kPageHeightPixels));
    // Starts as true, the opposite of what is expected, so that the false has to come from the
    // store.
    bool stored = true;
    GetAppAttributes()->Get(CString(kSelectedKey), stored);
    EXPECT_FALSE(stored);
    GetAppAttributes()->Get(CString(kOptionsKey), stored);
    EXPECT_FALSE(stored);
    EXPECT_FALSE(m_filters.GetExportSelectedOnly());
    EXPECT_FALSE(m_filters.GetSaveOptionsPrompt());
}

// The file gets the filter's own extension in lower case; a name without
// one takes the chosen filter's.
TEST_F(ExportAsPictureTest, TheFileTakesTheFiltersLowerCaseExtension)
{
    struct Case
    {
        const char* typed;
        const char* written;
    };
    // The filter is looked up by name because its position in the list is not fixed here; -1 means
    // not found and stops the test before it is used.
    int pngFilter = -1;
    for (size_t i = 0; i < m_filters.GetExportFilters().size(); ++i)
        if (m_filters.GetExportFilters()[i].GetName() == CString(u"png"))
            pngFilter = int(i);
    ASSERT_GE(pngFilter, 0);
    // The PNG filter is chosen in every row, yet photo.JPEG becomes photo.jpg and two..GIF becomes
    // two.gif: a known typed extension wins over the chosen filter. It is replaced by that
    // filter's own spelling, and the extra dot goes too. Only "plain", with no extension, falls
    // back to the chosen filter.
    for (const Case& row : {Case{"Shot.PNG", "Shot.png"}, Case{"photo.JPEG", "photo.jpg"},
                            Case{"two..GIF", "two.gif"}, Case{"plain", "plain.png"}}) {
        SCOPED_TRACE(row.typed);
        User user;
        user.path = CString(m_dir.File(QString::fromLatin1(row.typed)));
        user.filter = pngFilter;
        ASSERT_TRUE(c.Run(kExportAsPicture));
        EXPECT_TRUE(QFileInfo::exists(m_dir.File(QString::fromLatin1(row.written))));
        if (QString::fromLatin1(row.typed) != QString::fromLatin1(row.written))
            EXPECT_FALSE(QFileInfo::exists(m_dir.File(QString::fromLatin1(row.typed))));
        EXPECT_EQ(PictureSize(m_dir.File(QString::fromLatin1(row.written))),
                  QSize(kPageWidthPixels, kPageHeightPixels));
    }
    // An extension no filter writes writes nothing.
    ASSERT_TRUE(Export(m_dir.File(QStringLiteral("notes.txt"))));
    EXPECT_FALSE(QFileInfo::exists(m_dir.File(QStringLiteral("notes.txt"))));
}

// Cancel writes nothing and changes no setting and no flag.
TEST_F(ExportAsPictureTest, CancelWritesAndStoresNothing)
{
    // Both flags get known values first, so that the checks at the end can tell that they were
    // left alone.
    m_filters.SetExportSelectedOnly(false);
    m_filters.SetSaveOptionsPrompt(true);
    const char16_t* const keys[] = {kSelectedKey, kOptionsKey, kTypeKey, kLocationKey};
    // A missing key is recorded as nullopt, so storing a value under a key that had none also
    // counts as a change.
    const auto read = [&] {
        std::vector<std::optional<CVariant>> values;
        for (const char16_t* key : keys) {
            CVariant value;
            values.push_back(GetAppAttributes()->Get(CString(key), value) ? std::optional(value) : std::nullopt);
        }
        return values;
    };
    const auto before = read();
    {
        User user;
        user.showOptions = false;
        ASSERT_TRUE(c.Run(kExportAsPicture));
        // Proves that the dialog was shown; without this, a command that did nothing would pass as
        // well.
        ASSERT_TRUE(user.asked);
    }
    EXPECT_TRUE(QDir(m_dir.Path()).isEmpty());
    EXPECT_TRUE(read() == before);
    EXPECT_FALSE(m_filters.GetExportSelectedOnly());
    EXPECT_TRUE(m_filters.GetSaveOptionsPrompt());
    EXPECT_TRUE(m_boxes.GetShownIds().empty());
}

// A file that cannot be written says so; what stood there is left alone.
TEST_F(ExportAsPictureTest, AFileThatCannotBeWrittenShowsTheErrorAndWritesNothing)
{
    // A folder with the file's name stands in the way, so the write must fail, and the folder must
    // still be there afterwards.
    const QString blocked = m_dir.File(QStringLiteral("taken.png"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    ASSERT_TRUE(Export(blocked));
    ASSERT_FALSE(m_boxes.GetShownIds().empty());
    EXPECT_EQ(m_boxes.GetShownIds().back(), kExportFailed);
    EXPECT_TRUE(QFileInfo(blocked).isDir());

    // The parent folder "gone" does not exist, and the export must report this instead of creating
    // it.
    const QString missing = m_dir.File(QStringLiteral("gone/page.png"));
    ASSERT_TRUE(Export(missing));
    EXPECT_EQ(m_boxes.GetShownIds().back(), kExportFailed);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// "Selected object(s)" can be used only with a selection on one spread;
// otherwise it shows unticked and OK stores it off.
TEST_F(ExportAsPictureTest, TheSelectionChoiceNeedsObjectsOnOneSpread)
{
    // The stored choice is on while the selection is empty, so the unticked box must come from the
    // missing selection and not from the setting.
    GetAppAttributes()->Set(CString(kSelectedKey), true);
    c.View().ClearSelection(false);
    {
        PictureExportDlg dialog(&c.View(), CString(), CString(), OFN_OVERWRITEPROMPT, true);
        EXPECT_FALSE(dialog.IsSelectable());
        const auto& box = dialog.GetExtraCheckBoxes()[0];
        EXPECT_EQ(box.text, CString(u"Selected object(s)"));
        ASSERT_TRUE(box.enabled);
        EXPECT_FALSE(box.enabled(CString(), 0));
        EXPECT_FALSE(dialog.GetSelectedOnly());
        // The dialog is already built, but the runner is needed only from DoModal on, so
        // installing it here is early enough.
        User user;
        user.path = CString(m_dir.File(QStringLiteral("x.png")));
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    bool stored = true;
    GetAppAttributes()->Get(CString(kSelectedKey), stored);
    EXPECT_FALSE(stored);

    // A and B lie on the same spread, so more than one object is no obstacle.
    c.Select({u"A", u"B"});
    PictureExportDlg one(&c.View(), CString(), CString(), OFN_OVERWRITEPROMPT, true);
    EXPECT_TRUE(one.IsSelectable());
}

// The first filter listing the default extension is chosen first; an
// extension no filter lists chooses the first; without one, the last used.
TEST_F(ExportAsPictureTest, TheDefaultExtensionChoosesItsFilter)
{
    // Descriptions and patterns alternate, parted by bars, and a double bar ends the list. The
    // result counts from 1, so PNG, the third pair, gives 3 in either case of letters. "webp"
    // matches nothing and gives 1, and so does "pn", because an extension must match whole.
    const CString filters(u"BMP files|*.bmp;*.dib|JPEG files|*.jpg;*.jpeg|PNG files|*.png||");
    struct Case
    {
        const char16_t* extension;
        int filter;
    };
    for (const Case& row : {Case{u"png", 3}, Case{u"PNG", 3}, Case{u"jpeg", 2}, Case{u"dib", 1},
                            Case{u"webp", 1}, Case{u"pn", 1}})
        EXPECT_EQ(PictureExportDlg::FilterOfExtension(filters, CString(row.extension)), row.filter)
            << CString(row.extension).ToQString().toStdString();
    // The empty pattern after "PNG files" ends the list there, so the JPEG pair is not reached and
    // the answer is 1, not 2.
    EXPECT_EQ(PictureExportDlg::FilterOfExtension(CString(u"PNG files||JPEG files|*.jpg||"), CString(u"jpg")), 1);

    // The stored type counts from 1 and the dialog's index from 0, so 2 selects index 1.
    GetAppAttributes()->Set(CString(kTypeKey), 2);
    PictureExportDlg last(&c.View(), CString(), CString(), OFN_OVERWRITEPROMPT, true);
    EXPECT_EQ(last.GetSelectedFilterIndex(), 1);
    PictureExportDlg gif(&c.View(), CString(u"gif"), CString(), OFN_OVERWRITEPROMPT, true);
    // Checked with ASSERT because the index is used as a subscript on the next line.
    ASSERT_LT(gif.GetSelectedFilterIndex(), int(gif.GetFilters().size()));
    EXPECT_TRUE(gif.GetFilters()[size_t(gif.GetSelectedFilterIndex())].patterns.ToQString().contains(
        QStringLiteral("*.gif")));
}
