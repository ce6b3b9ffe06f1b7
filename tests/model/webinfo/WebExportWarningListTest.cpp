/*
 * Checks the list that gathers export warnings, each with a kind, a text and an optional edit
 * action. One test covers order, counting by kind and copying of single warnings; the other covers
 * joining lists.
 */
#include <gtest/gtest.h>

#include "model/NeighbourTestSupport.h"
#include "model/webinfo/WebEditCommandFileManager.h"
#include "model/webinfo/WebExportWarningList.h"

using namespace NeighbourTest;

namespace {

TEST(WebExportWarningListTest, WarningsKeepTheirOrderAndKinds)
{
    WebExportWarningList list;
    list.Add(WebExportWarningList::kRefused, CString(u"../x.html"), new WebEditCommandFileManager(u"x.html"));
    list.Add(WebExportWarningList::kRenamed, CString(u"logo.png"));
    list.Add(WebExportWarningList::kRefused, CString(u"javascript:"), nullptr);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.CountOfKind(WebExportWarningList::kRefused), 2);
    EXPECT_EQ(Str(list.GetAt(1).GetText()), "logo.png");
    EXPECT_TRUE(list.GetAt(1).GetCommand() == nullptr);

    // Copies own a clone of the edit action.
    WebExportWarning copy = list.GetAt(0);
    ASSERT_NE(copy.GetCommand(), nullptr);
    EXPECT_NE(copy.GetCommand(), list.GetAt(0).GetCommand());
    // The cast shows that the clone keeps its concrete type and its path, not just the base part.
    const auto* file = dynamic_cast<const WebEditCommandFileManager*>(copy.GetCommand());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Str(file->GetPath()), "x.html");
    copy = list.GetAt(1);
    EXPECT_EQ(copy.GetCommand(), nullptr);
    // Self-assignment must not release the action or text before copying them.
    copy = copy;
    EXPECT_EQ(copy.GetKind(), WebExportWarningList::kRenamed);
    EXPECT_EQ(Str(copy.GetText()), "logo.png");
}

TEST(WebExportWarningListTest, ListsWrittenApartMergeInOrder)
{
    WebExportWarningList first;
    WebExportWarningList second;
    first.Add(1, CString(u"a"));
    second.Add(2, CString(u"b"));
    second.Add(3, CString(u"c"));
    first.Append(std::move(second));
    // Appending a list to itself must neither double nor empty it: the count stays at 3.
    first.Append(std::move(first));
    ASSERT_EQ(first.GetCount(), 3);
    EXPECT_TRUE(second.IsEmpty());
    std::string texts;
    for (const WebExportWarning& w : first)
        texts += Str(w.GetText());
    EXPECT_EQ(texts, "abc");
}

} // namespace
