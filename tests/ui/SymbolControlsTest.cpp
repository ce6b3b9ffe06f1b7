/*
 * Checks the sets of characters a font can show, the font list, the history of used symbols and
 * the two grid controls that display them. A CharRangeSet turns positions into characters and back
 * for the picker, while the history control works on the global SymbolHistoryList, which is kept
 * in the registry. SymbolHistoryTest redirects that registry to temporary files and empties the
 * global list around each test. SymbolPickerTest adds a picker and a Recorder that notes what the
 * controls report.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <vector>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/fonts/VCFontMap.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"
#include "support/TempDir.h"
#include "ui/CharRangeSet.h"
#include "ui/FontList.h"
#include "ui/SymbolHistoryCtrl.h"
#include "ui/SymbolHistoryList.h"
#include "ui/SymbolPickerCtrl.h"

namespace {

CharRangeSet Ranges(std::initializer_list<std::pair<char16_t, char16_t>> ranges)
{
    CharRangeSet set;
    for (const auto& [first, last] : ranges)
        set.AddRange(first, last);
    return set;
}

std::vector<std::pair<int, int>> RangesOf(const CharRangeSet& set)
{
    std::vector<std::pair<int, int>> out;
    for (const CharRangeSet::Range& range : set.GetRanges())
        out.push_back({range.first, range.last});
    return out;
}

// Places and characters over three ranges with gaps between them.
TEST(CharRangeSetTest, PlacesAndCharactersWalkTheRanges)
{
    // The count is 3 + 2 + 1 = 6: the range at 0xFFFF contributes nothing.
    const CharRangeSet set = Ranges({{0x41, 0x43}, {0x61, 0x62}, {0x2000, 0x2000}, {0xFFFF, 0xFFFF}});
    EXPECT_EQ(set.GetCount(), 6);
    struct Case
    {
        char16_t character;
        int index;
    };
    // A place is the number of set characters before it, so 0x61 is 3. The missing 0x50 also gets
    // 3, so GetIndex alone does not tell whether a character is in the set; later tests compare
    // GetChar(GetIndex(c)) with c for that.
    const Case cases[] = {
        {0x41, 0}, {0x43, 2}, {0x61, 3}, {0x62, 4}, {0x2000, 5},
        // Missing characters take the next one's place; past the end, the last.
        {0x20, 0}, {0x50, 3}, {0x100, 5}, {0x3000, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set.GetIndex(c.character), c.index) << std::hex << int(c.character);
    const char16_t chars[] = {0x41, 0x42, 0x43, 0x61, 0x62, 0x2000};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(set.GetChar(i), chars[i]);
    // Positions outside 0 to 5 give character 0, whereas GetIndex settles on a neighbouring place.
    EXPECT_EQ(set.GetChar(6), 0);
    EXPECT_EQ(set.GetChar(-1), 0);
}

TEST(CharRangeSetTest, SubsetsCountTheirOwnCharactersAndTheFirstRowWins)
{
    const CharRangeSet set = Ranges({{0x20, 0x7E}, {0xA0, 0xFF}, {0x3130, 0x31BF}});
    // -1 stands for the whole set, here 95 + 96 + 144 = 335 characters, and a row number past the
    // table counts as empty. A row counts only characters the set has, so row 2 gives 0.
    EXPECT_EQ(set.GetSubsetCount(-1), set.GetCount());
    EXPECT_EQ(set.GetSubsetCount(0), 0x7E - 0x20 + 1);
    EXPECT_EQ(set.GetSubsetCount(1), 0xFF - 0xA0 + 1);
    EXPECT_EQ(set.GetSubsetCount(2), 0);
    EXPECT_EQ(set.GetSubsetCount(CharRangeSet::kSubsetCount), 0);
    EXPECT_EQ(CharRangeSet::FindSubset(u'A'), 0);
    EXPECT_EQ(CharRangeSet::FindSubset(0x7F), -1);
    // Both characters lie in the set's one range from 0x3130 to 0x31BF but belong to different
    // rows, so a range of the set may span several subsets.
    const int extended = CharRangeSet::FindSubset(0x31A0);
    const int jamo = CharRangeSet::FindSubset(0x3135);
    EXPECT_EQ(QString::fromUtf16(CharRangeSet::GetSubset(extended).name), QStringLiteral("Extended Bopomofo"));
    EXPECT_EQ(QString::fromUtf16(CharRangeSet::GetSubset(jamo).name), QStringLiteral("Hangul Compatibility Jamo"));
    // The table is not sorted: Extended Bopomofo is listed first.
    EXPECT_LT(extended, jamo);
    EXPECT_EQ(QString::fromUtf16(CharRangeSet::GetSubset(CharRangeSet::kSubsetCount - 1).name),
              QStringLiteral("Specials"));
}

// Normalise removes whatever lies below 0x20, from 0x7F to 0x9F, or above 0xFFFD. A range may be
// trimmed, split in two as 0x00 to 0xFF is, or vanish as 0x80 to 0x9F does.
TEST(CharRangeSetTest, NormalisingKeepsOnlyShowableCharacters)
{
    struct Case
    {
        std::vector<std::pair<char16_t, char16_t>> in;
        std::vector<std::pair<int, int>> out;
    };
    const std::vector<Case> cases = {
        {{{0x00, 0x41}}, {{0x20, 0x41}}},
        {{{0x00, 0xFF}}, {{0x20, 0x7E}, {0xA0, 0xFF}}},
        {{{0x50, 0x85}}, {{0x50, 0x7E}}},
        {{{0x85, 0xB0}}, {{0xA0, 0xB0}}},
        {{{0x80, 0x9F}}, {}},
        {{{0x00, 0x1F}}, {}},
        {{{0xF000, 0xFFFE}}, {{0xF000, 0xFFFD}}},
    };
    for (const Case& c : cases) {
        CharRangeSet set;
        for (const auto& [first, last] : c.in)
            set.AddRange(first, last);
        set.Normalise();
        EXPECT_EQ(RangesOf(set), c.out) << std::hex << int(c.in.front().first) << "-" << int(c.in.front().second);
    }
}

// A font whose own characters cannot be read lists its code page's.
TEST(CharRangeSetTest, TheCodePageFallbackHasNoControlCharacters)
{
    const CharRangeSet set = CharRangeSet::FromCharSet(0);
    // The round trip is needed because GetIndex returns a neighbour's place for a missing
    // character. A control character must come back as something else.
    for (char16_t control = 0; control < 0x20; ++control)
        EXPECT_EQ(set.GetChar(set.GetIndex(control)) == control, false) << int(control);
    for (char16_t control = 0x7F; control <= 0x9F; ++control)
        EXPECT_NE(set.GetChar(set.GetIndex(control)), control) << int(control);
    for (char16_t kept : {char16_t(u'A'), char16_t(0xE9), char16_t(0x20AC), char16_t(0x2122)})
        EXPECT_EQ(set.GetChar(set.GetIndex(kept)), kept) << std::hex << int(kept);
}

TEST(CharRangeSetTest, AnInstalledFontListsWhatItDraws)
{
    const CharRangeSet set = CharRangeSet::FromFont(FontListItem::FromFaceName(CString(u"DejaVu Sans")));
    EXPECT_GT(set.GetCount(), 2000);
    EXPECT_EQ(set.GetChar(set.GetIndex(u'A')), u'A');
    EXPECT_EQ(set.GetChar(set.GetIndex(0x263A)), 0x263A);
    // The space comes first, so a set read from a font holds nothing below 0x20 either.
    EXPECT_EQ(set.GetChar(0), 0x20);
    EXPECT_NE(set.GetChar(set.GetIndex(0x85)), 0x85);
}

TEST(FontListTest, EmbeddedFontsAndFaceNames)
{
    FontList list;
    VCFontMap empty;
    // The result tells whether the list changed. An empty map or null leaves an empty list as it
    // was, giving false; once an item is present the same empty map removes it, giving true.
    EXPECT_FALSE(list.SetEmbeddedFonts(&empty));
    EXPECT_FALSE(list.SetEmbeddedFonts(nullptr));
    list.Add(FontListItem::FromFaceName(CString(u"DejaVu Sans")));
    EXPECT_TRUE(list.SetEmbeddedFonts(&empty));
    EXPECT_TRUE(list.IsEmpty());

    const FontListItem cut = FontListItem::FromFaceName(CString(u"A face name of forty characters in all.."));
    EXPECT_EQ(cut.GetFaceName().GetLength(), FontListItem::kMaxFaceName);
    const FontListItem known = FontListItem::FromFaceName(CString(u"DejaVu Sans"));
    EXPECT_GT(known.GetMetrics().tmHeight, 0);
    EXPECT_GT(known.GetMetrics().tmMaxCharWidth, 0);

    FontList installed;
    installed.Enumerate();
    ASSERT_NE(installed.FindItemByFaceName(CString(u"DejaVu Sans")), nullptr);
    // Lookup is case sensitive, so callers need the exact spelling of the family.
    EXPECT_EQ(installed.FindItemByFaceName(CString(u"dejavu sans")), nullptr);
    const int count = installed.GetCount();
    installed.Enumerate();
    EXPECT_EQ(installed.GetCount(), count) << "a family is listed once";
}

// ---- The history ----

class SymbolHistoryTest : public ::testing::Test
{
protected:
    // The registry files and the global list are shared by the whole process. Temporary files keep
    // a test away from the user's own settings, and emptying the list keeps out symbols left by an
    // earlier test.
    SymbolHistoryTest()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
        SymbolHistoryList::Global().RemoveAll();
    }
    // m_dir is destroyed only after this body, so the registry is back on its default files before
    // the temporary directory goes.
    ~SymbolHistoryTest() override
    {
        SymbolHistoryList::Global().RemoveAll();
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    static FontListItem Face(const char16_t* name) { return FontListItem::FromFaceName(CString(name)); }

    TempDir m_dir;
};

// An entry is a pair of font and character. Adding Sans A, Serif A, Sans B and Sans A again gives
// Sans A, Sans B, Serif A: the repeat moves to the front, and the other font's A stays a separate
// entry.
TEST_F(SymbolHistoryTest, AKnownSymbolMovesToTheFrontAndThe65thDropsTheOldest)
{
    SymbolHistoryList list;
    list.Add(Face(u"DejaVu Sans"), u'A');
    list.Add(Face(u"DejaVu Serif"), u'A');
    list.Add(Face(u"DejaVu Sans"), u'B');
    list.Add(Face(u"DejaVu Sans"), u'A');
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(0).m_character, u'A');
    EXPECT_EQ(list.GetAt(0).m_font.GetFaceName(), CString(u"DejaVu Sans"));
    EXPECT_EQ(list.GetAt(1).m_character, u'B');
    EXPECT_EQ(list.GetAt(2).m_font.GetFaceName(), CString(u"DejaVu Serif"));

    SymbolHistoryList full;
    // Adds one more distinct character than fits. The first, 0x100, falls off, which leaves 0x101
    // in the last place and the newest in front.
    for (int i = 0; i < SymbolHistoryList::kMaxItems + 1; ++i)
        full.Add(Face(u"DejaVu Sans"), char16_t(0x100 + i));
    ASSERT_EQ(full.GetCount(), SymbolHistoryList::kMaxItems);
    EXPECT_EQ(full.GetAt(0).m_character, char16_t(0x100 + SymbolHistoryList::kMaxItems));
    EXPECT_EQ(full.GetAt(SymbolHistoryList::kMaxItems - 1).m_character, char16_t(0x101));
}

TEST_F(SymbolHistoryTest, TheRegistryKeepsTheListAndTheOlderFormStillReads)
{
    SymbolHistoryList list;
    list.Add(Face(u"DejaVu Serif"), 0x263A);
    list.Add(Face(u"DejaVu Sans"), u'Q');
    VCRegistry* registry = VCAppRegistry::User();
    ASSERT_TRUE(list.Save(*registry));
    SymbolHistoryList read;
    ASSERT_TRUE(read.Load(*registry));
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetAt(0).m_character, u'Q');
    EXPECT_EQ(read.GetAt(1).m_character, 0x263A);
    EXPECT_EQ(read.GetAt(1).m_font.GetFaceName(), CString(u"DejaVu Serif"));
    EXPECT_GT(read.GetAt(1).m_font.GetMetrics().tmHeight, 0) << "the font is rebuilt from its face name";

    // The older archive form: schema, count, and per item schema, character
    // and the font's face.
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        list.Serialize(out);
        out.Close();
    }
    SymbolHistoryList older;
    ASSERT_TRUE(older.Read(file.GetBuffer()));
    ASSERT_EQ(older.GetCount(), 2);
    EXPECT_EQ(older.GetAt(1).m_font.GetFaceName(), CString(u"DejaVu Serif"));
}

TEST_F(SymbolHistoryTest, AnUnreadableValueLeavesTheListEmpty)
{
    SymbolHistoryList list;
    list.Add(Face(u"DejaVu Sans"), u'A');
    const QByteArray good = list.Write();
    // Covers an unknown form, a value cut in the middle, a packed size far beyond the data, and
    // the tag with nothing after it. The explicit 8 is the length of the tag and size together.
    const std::vector<QByteArray> bad = {
        QByteArray("garbage"),
        good.left(good.size() / 2),
        // The packed form claiming four gigabytes.
        QByteArray("TFOZ\xff\xff\xff\xff", 8) + QByteArray(16, 'x'),
        QByteArray("TFOZ"),
    };
    for (const QByteArray& bytes : bad) {
        SymbolHistoryList read;
        // Starts with an entry, so the emptiness checked below proves that a failed Read also
        // clears old items.
        read.Add(Face(u"DejaVu Sans"), u'Z');
        EXPECT_FALSE(read.Read(bytes)) << bytes.toHex().toStdString();
        EXPECT_TRUE(read.IsEmpty());
    }
    SymbolHistoryList missing;
    EXPECT_FALSE(missing.Load(*VCAppRegistry::User()));
    EXPECT_TRUE(missing.IsEmpty());
}

// ---- The controls ----

class Recorder : public SymbolCtrlParent
{
public:
    // Keeps the notices in order of arrival, so a test can look at the last one or clear them
    // before an action.
    void OnSymbolNotify(SymbolCtrlBase*, int code, char16_t character, const FontListItem*) override
    {
        m_codes.push_back({code, character});
    }
    void OnSymbolCtrlFocus(SymbolCtrlBase* control) override { m_pActive = control; }
    bool IsActiveSymbolCtrl(const SymbolCtrlBase* control) const override { return control == m_pActive; }

    std::vector<std::pair<int, char16_t>> m_codes;
    SymbolCtrlBase* m_pActive = nullptr;
};

// Deriving from the history fixture puts the temporary registry in place before the picker exists
// and restores it after the picker is gone. m_recorder is declared ahead of m_picker because the
// picker is constructed with its address.
class SymbolPickerTest : public SymbolHistoryTest
{
protected:
    SymbolPickerTest() : m_font(Face(u"DejaVu Sans")), m_picker(nullptr, &m_recorder)
    {
        // Latin letters with a gap, then 200 more characters.
        m_set = Ranges({{0x41, 0x5A}, {0x61, 0x7A}, {0x100, 0x1C7}});
        // The set has 26 + 26 + 200 = 252 characters. At ten across that is 26 rows against 4 in
        // view, so the picker starts out needing its scroll bar.
        m_picker.SetCellSize(32, 32);
        m_picker.resize(10 * 32 + 1, 4 * 32 + 1);
        m_picker.Initialise();
        m_picker.SetFont(&m_font, &m_set);
    }

    FontListItem m_font;
    CharRangeSet m_set;
    Recorder m_recorder;
    SymbolPickerCtrl m_picker;
};

TEST_F(SymbolPickerTest, TheScrollBarShowsOnlyWhileRowsDoNotFit)
{
    m_picker.show();
    ASSERT_TRUE(m_picker.GetScrollBar()->isVisible());
    EXPECT_LT(m_picker.GetColumns(), 10) << "the bar takes its width from the grid";
    EXPECT_EQ(m_picker.GetVisibleRows(), 4);
    // Twenty columns hold the 252 characters in 13 rows, fewer than the 20 that fit, so the bar
    // goes and its width returns to the grid.
    m_picker.resize(20 * 32 + 1, 20 * 32 + 1);
    EXPECT_EQ(m_picker.GetColumns(), 20);
    EXPECT_FALSE(m_picker.GetScrollBar()->isVisible());
    EXPECT_FALSE(m_picker.GetScrollBar()->isEnabled());
}

TEST_F(SymbolPickerTest, KeysMoveTheSelectionAndSpaceInserts)
{
    m_picker.show();
    m_picker.SetCurSel(0);
    const int columns = m_picker.GetColumns();
    const int count = m_set.GetCount();
    struct Case
    {
        Qt::Key key;
        int expected;
    };
    // The keys run as one sequence, each from where the last left off. The selection stops at the
    // edges: Left and Up stay at 0, and Down stays at the last character. Page Down moves by the 4
    // visible rows.
    const Case cases[] = {
        {Qt::Key_Right, 1},
        {Qt::Key_Left, 0},
        {Qt::Key_Left, 0},
        {Qt::Key_Down, columns},
        {Qt::Key_Up, 0},
        {Qt::Key_Up, 0},
        {Qt::Key_PageDown, 4 * columns},
        {Qt::Key_PageUp, 0},
        {Qt::Key_End, count - 1},
        {Qt::Key_Down, count - 1},
        {Qt::Key_Home, 0},
    };
    for (const Case& c : cases) {
        QTest::keyClick(&m_picker, c.key);
        EXPECT_EQ(m_picker.GetCurSel(), c.expected) << QTest::toString(c.key);
        const int row = m_picker.GetCurSel() / columns;
        EXPECT_GE(row, m_picker.GetFirstVisibleRow());
        EXPECT_LT(row, m_picker.GetFirstVisibleRow() + m_picker.GetVisibleRows()) << "the selection is in view";
    }
    // Drops the notices from the moves, so the only one left is from the space key. Home left the
    // selection at 0, which is A.
    m_recorder.m_codes.clear();
    QTest::keyClick(&m_picker, Qt::Key_Space);
    ASSERT_EQ(m_recorder.m_codes.size(), 1u);
    EXPECT_EQ(m_recorder.m_codes[0], std::make_pair(int(SymbolCtrlParent::kInsertSymbol), char16_t(u'A')));
}

TEST_F(SymbolPickerTest, TypingSelectsTheCharacterOrTheNextTheFontHas)
{
    m_picker.show();
    QTest::keyClick(&m_picker, 'q');
    EXPECT_EQ(m_picker.GetSelectedChar(), u'q');
    // "[" lies in the gap between the capitals and the small letters.
    QTest::keyClicks(&m_picker, QStringLiteral("["));
    EXPECT_EQ(m_picker.GetSelectedChar(), u'a');
    ASSERT_FALSE(m_recorder.m_codes.empty());
    EXPECT_EQ(m_recorder.m_codes.back(), std::make_pair(int(SymbolCtrlParent::kSelectionChanged), char16_t(u'a')));
}

TEST_F(SymbolPickerTest, ClicksHitCellsAndDoubleClicksInsert)
{
    m_picker.show();
    const int columns = m_picker.GetColumns();
    // Cells are 32 wide and high, so (69, 37) is column 2 of row 1, which makes position columns +
    // 2.
    QTest::mouseClick(&m_picker, Qt::LeftButton, {}, QPoint(32 * 2 + 5, 32 + 5));
    EXPECT_EQ(m_picker.GetCurSel(), columns + 2);
    EXPECT_EQ(m_picker.HitTest(columns * 32 + 2, 5), -1) << "right of the grid";
    m_recorder.m_codes.clear();
    QTest::mouseDClick(&m_picker, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(m_recorder.m_codes.empty());
    EXPECT_EQ(m_recorder.m_codes.back(), std::make_pair(int(SymbolCtrlParent::kInsertSymbol), char16_t(u'A')));
    // A new font keeps the character selected before.
    m_picker.SelectChar(u'z', false);
    // In this set z moves from position 26 + 25 = 51 to 0x7A - 0x20 = 90, so the selection is
    // carried over by character and not by position.
    const CharRangeSet other = Ranges({{0x20, 0x7E}});
    m_picker.SetFont(&m_font, &other);
    EXPECT_EQ(m_picker.GetSelectedChar(), u'z');
}

TEST_F(SymbolPickerTest, TheHistorySelectsOnlyItsItemsAndSavesWhenItGoes)
{
    // The newest comes first, so after both calls Y is cell 0 and X is cell 1.
    SymbolHistoryList::Global().Add(m_font, u'X');
    SymbolHistoryList::Global().Add(m_font, u'Y');
    {
        // The block ends the control's life before the list is loaded again, since its destruction
        // is what saves the history.
        SymbolHistoryCtrl history(nullptr, &m_recorder, &m_picker);
        history.SetCellSize(32, 32);
        history.resize(m_picker.width(), 32);
        history.show();
        EXPECT_EQ(history.GetVisibleCells(), m_picker.GetGridRect().width() / 32);
        QTest::mouseClick(&history, Qt::LeftButton, {}, QPoint(32 * 2 + 4, 4));
        EXPECT_EQ(history.GetCurSel(), -1) << "the empty cell after the last item";
        QTest::mouseClick(&history, Qt::LeftButton, {}, QPoint(32 + 4, 4));
        EXPECT_EQ(history.GetCurSel(), 1);
        QTest::keyClick(&history, Qt::Key_Right);
        EXPECT_EQ(history.GetCurSel(), 1);
        QTest::keyClick(&history, Qt::Key_Home);
        EXPECT_EQ(history.GetCurSel(), 0);
        char16_t character = 0;
        const FontListItem* font = nullptr;
        ASSERT_TRUE(history.GetSelectedSymbol(character, font));
        EXPECT_EQ(character, u'Y');
        history.AddSymbol(m_font, u'W');
    }
    SymbolHistoryList saved;
    ASSERT_TRUE(saved.Load(*VCAppRegistry::User()));
    ASSERT_EQ(saved.GetCount(), 3);
    EXPECT_EQ(saved.GetAt(0).m_character, u'W');
}

} // namespace
