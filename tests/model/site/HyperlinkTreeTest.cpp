/*
 * Sends a small list of navigation entries through the property tree and its XML text and checks
 * that nothing is lost. One helper builds the list, a second writes it and reads it into a fresh
 * first entry, and the test compares the two lists, once for each writing mode.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/site/HyperlinkTree.h"
#include "support/RoundTrip.h"

namespace {

// Two top-level entries, the first with a child; the entries' own settings
// differ from their defaults on some entries only.
std::unique_ptr<HyperlinkTree> MakeList()
{
    auto first = std::make_unique<HyperlinkTree>();
    first->GetHyperlink().SetURL(CString(u"https://example.org/a"));
    first->SetTitle(CString(u"One"));
    first->SetSeparatorAfter(true);
    first->SetDescription(CString(u"The first page"));
    auto* child = new HyperlinkTree;
    child->SetTitle(CString(u"One.1"));
    child->SetSeparatorBefore(true);
    first->AppendChild(child);
    auto* second = new HyperlinkTree;
    second->SetTitle(CString(u"Two"));
    second->SetDescription(CString(u"Below"));
    first->AppendSibling(second);
    return first;
}

// The list through the property tree and its XML text, read into a new
// first entry.
std::unique_ptr<HyperlinkTree> ThroughProperties(HyperlinkTree& list, bool writesAll)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    EXPECT_TRUE(list.GetProperties(write.GetRoot()));
    // Reading gets a session of its own, so what the new entry receives can only have come through
    // the XML text.
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    auto back = std::make_unique<HyperlinkTree>();
    // EXPECT is used here because the fatal ASSERT macros cannot stand in a function that returns
    // a value.
    EXPECT_TRUE(back->SetProperties(read.GetRoot()));
    return back;
}

TEST(HyperlinkTreeProperties, EveryEntryKeepsItsLinkSettingsAndPlace)
{
    auto list = MakeList();
    for (bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        auto back = ThroughProperties(*list, writesAll);
        EXPECT_TRUE(back->IsEqualList(list.get()));
        auto* child = static_cast<HyperlinkTree*>(back->GetFirstChild());
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->GetSeparatorBefore());
        // The child was given only the separator before it, so the one after must come back as
        // false.
        EXPECT_FALSE(child->GetSeparatorAfter());
        auto* second = back->GetNextItem();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->GetDescription(), CString(u"Below"));
        EXPECT_EQ(second->GetNextItem(), nullptr);
    }
}

} // namespace
