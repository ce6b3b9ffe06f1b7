/*
 * Runs the command that edits a list of resources through add, remove and replace, and checks the
 * list after each Do, Undo and Redo. The list is turned into one line of text, so that order,
 * duplicates and published names are compared together. Each row of a table prepares the command
 * on a fresh list before it is carried out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/EditFileResourceListCmd.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/webinfo/WebOutputFile.h"

namespace {

Kernel::CPtr<VorelGDI::DocResource> Resource(const char16_t* name)
{
    Kernel::CPtr<VorelGDI::DocResource> resource(new FileResource);
    resource->SetFileName(CString(name));
    return resource;
}

// Writes each entry as its file name, then "=" and the published name if there is one, then a
// space. The trailing space is part of the expected texts.
std::string Listed(const ResourceOutputPairList& list)
{
    std::string out;
    for (int i = 0; i < list.GetSize(); ++i) {
        const ResourceOutputPair* entry = list.GetAt(i);
        out += entry->GetResource()->GetFileName().ToUtf8().toStdString();
        if (!entry->GetOutputFile().GetName().IsEmpty())
            out += "=" + entry->GetOutputFile().GetName().ToUtf8().toStdString();
        out += " ";
    }
    return out;
}

// Any list of resources, not only the site's: each change is undone to the
// list as it was (order and published names too), redone, and undone
// again; a removal of what the list does not hold is nothing throughout.
TEST(EditFileResourceListCmdTest, EachChangeOfAListUndoesAndRedoesExactly)
{
    const Kernel::CPtr<VorelGDI::DocResource> a = Resource(u"a.css");
    const Kernel::CPtr<VorelGDI::DocResource> b = Resource(u"b.js");
    const Kernel::CPtr<VorelGDI::DocResource> d = Resource(u"d.png");
    WebOutputFile named;
    named.SetName(CString(u"style.css"));
    WebOutputFile picture;
    picture.SetName(CString(u"pic.png"));
    struct Row
    {
        const char* name;
        // Only prepares the command; the loop below calls Do afterwards.
        std::function<void(EditFileResourceListCmd&, ResourceOutputPairList&)> set;
        const char* done;
    };
    // Each row starts from "a.css=style.css b.js a.css ". Replacing index 1 turns b.js into d.png,
    // while index 3 is one past the last of three entries and must leave the list alone.
    const Row rows[] = {
        {"added with its output", [&](auto& cmd, auto& list) { cmd.SetAdd(&list, d, picture); },
         "a.css=style.css b.js a.css d.png=pic.png "},
        {"the first of a twice-listed resource removed", [&](auto& cmd, auto& list) { cmd.SetRemove(&list, a); },
         "b.js a.css "},
        {"the middle removed", [&](auto& cmd, auto& list) { cmd.SetRemove(&list, b); }, "a.css=style.css a.css "},
        {"replaced", [&](auto& cmd, auto& list) { cmd.SetReplace(&list, 1, d); }, "a.css=style.css d.png a.css "},
        {"a resource not listed removed", [&](auto& cmd, auto& list) { cmd.SetRemove(&list, d); },
         "a.css=style.css b.js a.css "},
        {"an index past the end replaced", [&](auto& cmd, auto& list) { cmd.SetReplace(&list, 3, d); },
         "a.css=style.css b.js a.css "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResourceOutputPairList list;
        // The same resource is listed first and last, but just the first entry has a published
        // name. After a removal, the text therefore tells which of the two went.
        list.Add(new ResourceOutputPair(a, &named));
        list.Add(new ResourceOutputPair(b, nullptr));
        list.Add(new ResourceOutputPair(a, nullptr));
        const std::string before = Listed(list);
        EditFileResourceListCmd command;
        row.set(command, list);
        command.Do();
        EXPECT_EQ(Listed(list), row.done);
        command.Undo();
        EXPECT_EQ(Listed(list), before);
        command.Redo();
        EXPECT_EQ(Listed(list), row.done);
        // A second Undo after the Redo shows that redoing leaves the command able to restore the
        // list once more.
        command.Undo();
        EXPECT_EQ(Listed(list), before);
        list.Clear(true);
    }
}

} // namespace
