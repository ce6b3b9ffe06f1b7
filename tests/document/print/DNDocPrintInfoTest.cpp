/*
 * Feeds stored print records to DNDocPrintInfo, some built by hand and some written by the object
 * itself, and checks what it holds after a load or a refusal. Other tests check the bounds its
 * setters apply and which values one object passes on to the next. That passing on goes through
 * the application attributes: some setters write there, and a new object reads them when it is
 * constructed. The tests therefore share this state, and the fixture puts it back after each of
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "document/print/DNDocPrintInfo.h"
#include "platform/mfc/CArchive.h"
#include "settings/AppAttributesMgr.h"
#include "support/RoundTrip.h"

namespace {

// Builds a record number by number, for old forms and refused values that SerializeRecord is not
// asked to write here.
QByteArray Longs(const std::vector<LONG>& values)
{
    return ArchiveBytes([&](CArchive& ar) {
        for (LONG v : values)
            ar << v;
    });
}

// The remembered settings the tests change go back to the defaults.
class PrintSettings : public testing::Test
{
protected:
    // The setters write through to the application attributes, so calling them on a throwaway
    // object is enough to reset what later tests will read. A newly remembered setting needs its
    // own line here.
    void TearDown() override
    {
        DNDocPrintInfo reset;
        reset.SetBleedOn(false);
        reset.SetBleed(0);
        reset.SetMargins(true, 0, 0, 0, 0);
        reset.SetNormalImage();
        reset.SetCrop(DNDocPrintInfo::CropNone);
        reset.SetGraphicTrapPercentage(0);
    }
};

} // namespace

TEST_F(PrintSettings, StoredRecordsOldAndNewAndTheirRefusals)
{
    // The page count handed to the load. A record with nothing stored takes its last page from it,
    // which gives the range 1 to 7.
    constexpr int kPages = 7;
    struct Case
    {
        const char* name;
        std::vector<LONG> stored;
        int cause;
        int from, to, copies; // what is held afterwards
    };
    // In the older record the last three numbers are first page, last page and copies. The last
    // page may be one less than the first, which means an empty range: 4 to 3 is accepted, 4 to 2
    // is refused. Pages start at 1, and copies run from 1 to kMaxCopies.
    const Case cases[] = {
        {"nothing stored: the whole document once", {0}, CArchiveException::none, 1, kPages, 1},
        {"an older record: a range and copies", {1, 1, 2, 3, 4}, CArchiveException::none, 2, 3, 4},
        {"an empty range", {1, 1, 4, 3, 1}, CArchiveException::none, 4, 3, 1},
        {"a range from page 0", {1, 1, 0, 3, 1}, CArchiveException::badIndex, 5, 6, 2},
        {"a range ending before it starts", {1, 1, 4, 2, 1}, CArchiveException::badIndex, 5, 6, 2},
        {"no copies", {1, 1, 1, 3, 0}, CArchiveException::badIndex, 5, 6, 2},
        {"too many copies", {1, 1, 1, 3, DNDocPrintInfo::kMaxCopies + 1}, CArchiveException::badIndex, 5, 6, 2},
        {"a schema not written yet", {3, 1, 1, 3, 1}, CArchiveException::badSchema, 5, 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DNDocPrintInfo info;
        // These values occur in none of the stored rows, so finding 5, 6, 2 after a refusal proves
        // that the load left the object alone.
        ASSERT_TRUE(info.Set(5, 6, 2));
        EXPECT_EQ(ArchiveLoadCause(Longs(c.stored), [&](CArchive& ar) { info.SerializeRecord(ar, kPages); }), c.cause);
        EXPECT_EQ(info.GetFromPage(), c.from);
        EXPECT_EQ(info.GetToPage(), c.to);
        EXPECT_EQ(info.GetCopies(), c.copies);
    }
    // Cut short anywhere, old form or new: refused, nothing changed.
    DNDocPrintInfo full;
    ASSERT_TRUE(full.Set(2, 3, 4));
    // Differs from the 1.0 of a reset object, so a scale taken over before the data ran out would
    // show.
    full.SetScale(0.5);
    const QByteArray fullRecord = ArchiveBytes([&](CArchive& ar) { full.SerializeRecord(ar, kPages); });
    // Each length from 0 up to one byte short of the whole is tried. Even an empty stream is
    // refused, unlike the record holding a single 0, which stands for nothing stored.
    for (const QByteArray& whole : {Longs({1, 1, 2, 3, 4}), fullRecord})
        for (qsizetype length = 0; length < whole.size(); ++length) {
            DNDocPrintInfo info;
            info.Reinit(kPages);
            // The cause is left open, since the check is about the refusal itself and the
            // untouched values after it.
            EXPECT_NE(ArchiveLoadCause(whole.left(length), [&](CArchive& ar) { info.SerializeRecord(ar, kPages); }),
                      CArchiveException::none);
            EXPECT_EQ(info.GetToPage(), kPages);
            EXPECT_EQ(info.GetScale(), 1.0);
        }
}

TEST_F(PrintSettings, TheFullRecordKeepsEveryFieldAndBringsItsRangeIntoBounds)
{
    DNDocPrintInfo info;
    ASSERT_TRUE(info.Set(2, 3, 5));
    info.SetPrintMode(DNDocPrintInfo::ModeLabels);
    info.SetGaps(100, 200);
    info.SetScale(0.75);
    info.SetPaperType(CString(u"Gloss"));
    info.SetDbaseEntries({4, 5});
    // Read into a fresh object, so the values checked below have to come from the record.
    DNDocPrintInfo read;
    ArchiveRoundTrip([&](CArchive& ar) { info.SerializeRecord(ar, 3); },
                     [&](CArchive& ar) { read.SerializeRecord(ar, 3); });
    EXPECT_EQ(read.GetFromPage(), 2);
    EXPECT_EQ(read.GetCopies(), 5);
    EXPECT_EQ(read.GetPrintOverMode(), DNDocPrintInfo::ModeLabels);
    EXPECT_EQ(read.GetGapY(), 200);
    EXPECT_EQ(read.GetScale(), 0.75);
    EXPECT_EQ(read.GetPaperType(), CString(u"Gloss"));
    // The merge records belong to the job, not to the file.
    EXPECT_EQ(read.GetDbNumEntriesToPrint(), 1);

    // A stored range the settings would refuse, in the full form: the first
    // page becomes 1, everything else stays.
    DNDocPrintInfo bad;
    QByteArray bytes = ArchiveBytes([&](CArchive& ar) { bad.SerializeRecord(ar, 3); });
    // Version, first page, ...: the first page is the third long after the
    // two schema numbers.
    const int firstPageOffset = 4 + 4 + 4;
    // Clears a single byte, which makes the whole page number 0 as long as the number fits in its
    // first, lowest byte.
    bytes[firstPageOffset] = 0;
    DNDocPrintInfo target;
    // Both pages differ from the expected ones, so the results must come from the record or its
    // correction and not from what was held before.
    ASSERT_TRUE(target.Set(4, 6, 1));
    // The older record refuses a first page of 0 with badIndex; the full form loads without an
    // exception and corrects it.
    EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { target.SerializeRecord(ar, 3); }),
              CArchiveException::none);
    EXPECT_EQ(target.GetFromPage(), 1);
    EXPECT_EQ(target.GetToPage(), bad.GetToPage());
}

// A value set out of bounds is kept as the bounded value at once, so what
// was set is what a save and load (either stored form) gives back.
TEST_F(PrintSettings, SettersBoundTheirValuesSoASaveGivesBackWhatWasSet)
{
    constexpr int kLongest = DNDocPrintInfo::kMaxLength;
    // Comparisons with this value are false, so limiting by smaller and larger alone would let it
    // through. The scale falls back to 1.0 instead.
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Row
    {
        const char* what;
        std::function<void(DNDocPrintInfo&)> set;
        // Returns double for whole-number getters too, so one table serves both kinds; an int
        // converts to double without loss.
        std::function<double(const DNDocPrintInfo&)> get;
        double expected;
    };
    // A row tests one bound. Where a setter takes several arguments, the others are within range,
    // so the result depends on the one named.
    const Row rows[] = {
        {"a scale of 0.001", [](DNDocPrintInfo& i) { i.SetScale(0.001); }, &DNDocPrintInfo::GetScale, 0.01},
        {"a scale of 1e6", [](DNDocPrintInfo& i) { i.SetScale(1e6); }, &DNDocPrintInfo::GetScale, 100.0},
        {"a scale that is no number", [&](DNDocPrintInfo& i) { i.SetScale(kNaN); }, &DNDocPrintInfo::GetScale, 1.0},
        {"a scale within bounds", [](DNDocPrintInfo& i) { i.SetScale(2.5); }, &DNDocPrintInfo::GetScale, 2.5},
        {"a negative left margin", [](DNDocPrintInfo& i) { i.SetMargins(false, -5, 0, 0, 0); },
         &DNDocPrintInfo::GetMarginLeft, 0},
        {"a bottom margin past 1000 in", [](DNDocPrintInfo& i) { i.SetMargins(false, 0, 0, 0, kLongest + 1); },
         &DNDocPrintInfo::GetMarginBottom, kLongest},
        {"a vertical gap past 1000 in", [](DNDocPrintInfo& i) { i.SetGaps(0, std::numeric_limits<int>::max()); },
         &DNDocPrintInfo::GetGapY, kLongest},
        {"a negative tile overlap", [](DNDocPrintInfo& i) { i.SetTileOverlap(-1); }, &DNDocPrintInfo::GetTileOverlap, 0},
        {"a bleed past 1000 in", [](DNDocPrintInfo& i) { i.SetBleed(kLongest + 7); }, &DNDocPrintInfo::GetBleed,
         kLongest},
        {"a negative crop mark size", [](DNDocPrintInfo& i) { i.SetCropSize(-100); }, &DNDocPrintInfo::GetCropSize, 0},
        {"a crop gap past 1000 in", [](DNDocPrintInfo& i) { i.SetCropGap(kLongest * 2); },
         &DNDocPrintInfo::GetCropGap, kLongest},
        {"no thumbnails", [](DNDocPrintInfo& i) { i.SetNumThumbnails(0); }, &DNDocPrintInfo::GetNumThumbnails, 1},
        {"a million thumbnails", [](DNDocPrintInfo& i) { i.SetNumThumbnails(1000000); },
         &DNDocPrintInfo::GetNumThumbnails, 1000},
        {"no copies per page", [](DNDocPrintInfo& i) { i.Set_MM_Copies(0); }, &DNDocPrintInfo::Get_MM_Copies, 1},
        {"pages across below one", [](DNDocPrintInfo& i) { i.Set_nUpPrint(-3, 2); }, &DNDocPrintInfo::Get_nUp_NumX, 1},
        {"pages down past the grid", [](DNDocPrintInfo& i) { i.Set_nUpPrint(2, 500); }, &DNDocPrintInfo::Get_nUp_NumY,
         100},
        {"negative blank labels", [](DNDocPrintInfo& i) { i.Set_InsertedBlanks(-1); },
         &DNDocPrintInfo::Get_InsertedBlanks, 0},
        {"too many blank labels", [](DNDocPrintInfo& i) { i.Set_InsertedBlanks(20000); },
         &DNDocPrintInfo::Get_InsertedBlanks, 10000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DNDocPrintInfo info;
        row.set(info);
        // Checked before any saving, which shows that the setter applies the bound and not the
        // load.
        EXPECT_EQ(row.get(info), row.expected) << "as set";
        DNDocPrintInfo read;
        ArchiveRoundTrip([&](CArchive& ar) { info.SerializeRecord(ar, 3); },
                         [&](CArchive& ar) { read.SerializeRecord(ar, 3); });
        // Compared with what the object holds now, not with the value passed in: a scale of 0.001
        // was already raised to 0.01 and must come back as 0.01.
        EXPECT_EQ(row.get(read), row.get(info)) << "after the print record";
        const auto package = PropertyRoundTrip<DNDocPrintInfo>(info, true);
        ASSERT_TRUE(package);
        EXPECT_EQ(row.get(*package), row.get(info)) << "after the package form";
    }
}

TEST_F(PrintSettings, ANewDocumentStartsFromTheRememberedSettings)
{
    DNDocPrintInfo job;
    job.SetBleedOn(true);
    job.SetBleed(8504); // 3 mm
    // Turns the automatic margins off and gives four distances. Only the flag reaches the next
    // object.
    job.SetMargins(false, 100, 200, 300, 400);
    job.SetStripImage();
    job.SetGraphicTrapPercentage(12.9);
    // Not remembered: the best-fit answer and the layout mode.
    job.SetBestFit(false);
    job.SetAskedBestFit(true);
    job.SetPrintMode(DNDocPrintInfo::ModeTiled);

    // Must be constructed after the setters above have run, because the constructor is what reads
    // the remembered values.
    DNDocPrintInfo next;
    EXPECT_TRUE(next.GetBleedOn());
    EXPECT_EQ(next.GetBleed(), 8504);
    EXPECT_FALSE(next.GetAutoMargin()) << "the flag is remembered";
    EXPECT_EQ(next.GetMarginLeft(), 0) << "the margins are not";
    EXPECT_EQ(next.GetOutputImage(), DNDocPrintInfo::ImageStripped);
    int stored = 0;
    // Reads the attribute directly, to pin down its key and that it holds the same number as the
    // image mode.
    ASSERT_TRUE(GetAppAttributes()->Get(CString(u"Print Image Stripping"), stored));
    EXPECT_EQ(stored, next.GetOutputImage());
    // The percentage is remembered as a whole number with the fraction cut off, not rounded: 12.9
    // comes back as 12.
    EXPECT_EQ(next.GetGraphicTrapPercentage(), 12.0);
    EXPECT_TRUE(next.GetBestFit());
    EXPECT_FALSE(next.GetAskedBestFit());
    EXPECT_EQ(next.GetPrintOverMode(), DNDocPrintInfo::ModeFull);
    // A copy reads nothing: it is the object it copies.
    job.SetBleedOn(false);
    // The setter just above turned the remembered value off, so it is turned on again here. Object
    // and attribute now disagree, and a copy that read the attribute would give true.
    GetAppAttributes()->Set(CString(u"Print Bleed ON"), true);
    EXPECT_FALSE(DNDocPrintInfo(job).GetBleedOn());
    // Reinitialising gives the base values and reads the remembered ones
    // again.
    next.SetScale(3.0);
    // Resets the scale from 3.0 to 1.0, takes the bleed from the attributes again and ends the
    // page range at the given count of 4.
    next.Reinit(4);
    EXPECT_EQ(next.GetScale(), 1.0);
    EXPECT_EQ(next.GetBleed(), 8504);
    EXPECT_EQ(next.GetToPage(), 4);
}

TEST_F(PrintSettings, LoadingForPrintingTakesThePrintValuesAndKeepsTheJob)
{
    DNDocPrintInfo stored;
    stored.SetPrintMode(DNDocPrintInfo::ModeMultiple);
    stored.SetCropSize(1234);
    // Range and copies differ from the job's 2, 5, 3, so any of them taken from the file would be
    // noticed.
    ASSERT_TRUE(stored.Set(1, 1, 9));
    DNDocPrintInfo job;
    ASSERT_TRUE(job.Set(2, 5, 3));
    job.SetDbaseEntries({7});
    // The bytes come from the ordinary Serialize, so LoadForPrinting has to read past the stored
    // range and copies without applying them.
    ArchiveRoundTrip([&](CArchive& ar) { stored.Serialize(ar); }, [&](CArchive& ar) { job.LoadForPrinting(ar); });
    EXPECT_EQ(job.GetPrintOverMode(), DNDocPrintInfo::ModeMultiple);
    EXPECT_EQ(job.GetCropSize(), 1234);
    EXPECT_EQ(job.GetFromPage(), 2);
    EXPECT_EQ(job.GetCopies(), 3);
    // The merge record chosen for the job survives the load, as its page range and copies do.
    EXPECT_EQ(job.GetDbRecordID(0), 7);
}
