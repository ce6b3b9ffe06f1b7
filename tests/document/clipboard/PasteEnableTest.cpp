/*
 * Checks when Paste and Paste Special are offered and whether clipboard data holds a repeating
 * area. Data comes either from plain QMimeData objects filled by hand or from a real copy of
 * fixture objects, and reaches ClipboardManager through an attached COleDataObject. The answers
 * depend on the formats present and on the flags, which tell a paste onto the page or a link from
 * an ordinary one.
 */
#include <gtest/gtest.h>

#include <QMimeData>

#include <algorithm>
#include <memory>

#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/clipboard/ClipboardManager.h"
#include "model/Selection.h"
#include "model/merge/MergeArea.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"

namespace {

using Entry = ClipboardManager::PasteSpecialEntry;

class PasteEnableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
    }

    bool CanPaste(const QMimeData& mime, DWORD flags)
    {
        COleDataObject data;
        data.Attach(&mime);
        return ClipboardManager::CanPaste(&data, &m_fixture.GetDocument(), flags);
    }

    // Our own data of the objects, as the clipboard of a copy holds it.
    std::unique_ptr<QMimeData> Copied(Selection selection)
    {
        // The source is kept in m_source because the returned data may still need it when asked. A
        // further call destroys the earlier source, so finish with the earlier data first. The
        // selection must hold an object: CreateCopyData gives null for an empty one, and the
        // result is used at once.
        m_source.reset(ClipboardManager::CreateCopyData(&m_fixture.GetDocument(), selection));
        return std::unique_ptr<QMimeData>(m_source->CreateMimeData());
    }

    static bool Lists(const std::vector<Entry>& entries, CLIPFORMAT format)
    {
        return std::any_of(entries.begin(), entries.end(), [format](const Entry& e) { return e.format == format; });
    }

    DocumentFixture m_fixture;
    // Declared after the fixture, so it is destroyed first, while the document it was made from
    // still exists.
    std::unique_ptr<COleDataSource> m_source;
};

TEST_F(PasteEnableTest, PasteSpecialListsNoOleEntriesAndPageFormatsOnlyForThePage)
{
    const std::vector<Entry> text = ClipboardManager::GetPasteSpecialFormats(&m_fixture.GetDocument(), 0x14);
    const std::vector<Entry> page = ClipboardManager::GetPasteSpecialFormats(&m_fixture.GetDocument(), 0x24);
    for (const std::vector<Entry>* entries : {&text, &page}) {
        EXPECT_FALSE(Lists(*entries, ClipboardFormatIds::EmbeddedObject));
        EXPECT_FALSE(Lists(*entries, ClipboardFormatIds::LinkSource));
        EXPECT_TRUE(Lists(*entries, ClipboardFormatIds::Native));
        EXPECT_TRUE(Lists(*entries, CF_UNICODETEXT));
        EXPECT_TRUE(std::none_of(entries->begin(), entries->end(), [](const Entry& e) { return e.link; }));
    }
    EXPECT_FALSE(Lists(text, ClipboardFormatIds::Html));
    EXPECT_FALSE(Lists(text, ClipboardFormatIds::PageHint));
    EXPECT_TRUE(Lists(page, ClipboardFormatIds::Html));
    EXPECT_TRUE(Lists(page, ClipboardFormatIds::PageHint));

    // The text forms first, then our selections, then the pictures.
    ASSERT_EQ(page.size(), text.size() + 3);
    // An id of 0 goes with an entry that brings its own text; the entries checked below have an id
    // instead.
    EXPECT_EQ(page[0].descriptionId, 0u);
    EXPECT_EQ(page[0].text, CString(u"Formatted Text\nText"));
    const auto native = std::find_if(page.begin(), page.end(),
                                     [](const Entry& e) { return e.format == ClipboardFormatIds::Native; });
    EXPECT_EQ(native->descriptionId, 4686u);
    // The page-only HTML entry comes after the bitmap, so the bitmap is second to last here.
    EXPECT_EQ(page[page.size() - 2].format, CF_DIB);
    EXPECT_EQ(page.back().format, ClipboardFormatIds::Html);
    EXPECT_EQ(page.back().descriptionId, 3106u);
}

TEST_F(PasteEnableTest, PasteIsEnabledByWhatItCanTakeAndPasteLinkNever)
{
    std::unique_ptr<QMimeData> ours = Copied(m_fixture.Select({u"A"}));
    QMimeData text;
    text.setText(QStringLiteral("words"));
    QMimeData picture;
    // These four bytes are no complete image, so the answer has to come from the type on offer and
    // not from decoding it.
    picture.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QMimeData html;
    html.setHtml(QStringLiteral("<p>x</p>"));
    QMimeData unknown;
    unknown.setData(QStringLiteral("application/x-something-else"), "?");

    struct Row
    {
        const char* name;
        const QMimeData* data;
        // The rows vary two bits on top of 0x04: adding 0x01 asks for a link and must always be
        // refused, adding 0x20 means the page and lets HTML in. The unknown type gets 0x24 as
        // well, to show that the page does not accept just anything.
        DWORD flags;
        bool enabled;
    } rows[] = {
        {"our objects", ours.get(), 0x04, true},   {"our objects, link", ours.get(), 0x05, false},
        {"text", &text, 0x04, true},               {"text, link", &text, 0x05, false},
        {"picture", &picture, 0x04, true},         {"html off the page", &html, 0x04, false},
        {"html on the page", &html, 0x24, true},   {"something else", &unknown, 0x24, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CanPaste(*row.data, row.flags), row.enabled) << row.name;
}

TEST_F(PasteEnableTest, ARepeatingAreaIsFoundAmongOurObjects)
{
    std::unique_ptr<QMimeData> boxes = Copied(m_fixture.Select({u"A", u"B"}));
    COleDataObject data;
    data.Attach(boxes.get());
    // Format 0 names no format; the native data is then found and searched by itself. Ordinary
    // boxes must not count as an area.
    EXPECT_FALSE(ClipboardManager::ClipboardHasMergeArea(&data, &m_fixture.GetDocument(), 0));

    auto* area = new MergeArea(&m_fixture.GetDocument());
    area->SetSize(CSize(72000, 72000));
    m_fixture.Find(u"A")->GetParent()->AppendChild(area);
    std::unique_ptr<QMimeData> withArea = Copied(Selection(&m_fixture.GetDocument(), area));
    data.Attach(withArea.get());
    EXPECT_TRUE(ClipboardManager::ClipboardHasMergeArea(&data, &m_fixture.GetDocument(), 0));
    EXPECT_TRUE(
        ClipboardManager::ClipboardHasMergeArea(&data, &m_fixture.GetDocument(), ClipboardFormatIds::Native));
    // The same copy still holds the area, but the bitmap format cannot carry objects, so asking
    // for it must give false.
    EXPECT_FALSE(ClipboardManager::ClipboardHasMergeArea(&data, &m_fixture.GetDocument(), CF_DIB));

    QMimeData text;
    text.setText(QStringLiteral("words"));
    // Without native data there is nothing to search, which counts as no area.
    data.Attach(&text);
    EXPECT_FALSE(ClipboardManager::ClipboardHasMergeArea(&data, &m_fixture.GetDocument(), 0));
}

} // namespace
