/*
 * Checks how a marshaller ties a cloakroom and an archive to one save. Prepare starts the save on
 * the cloakroom if it is to be used, and Finish ends it and settles whether the saved path becomes
 * the cloakroom's source. The tests look at the marshaller's getters and the cloakroom's own state
 * between and after these two calls.
 */
#include <gtest/gtest.h>

#include "document/DornelBinaryMarshall.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/files/VCCompressionArchive.h"

namespace {

TEST(DornelBinaryMarshall, TheCloakroomSavesOnlyWhenUsed)
{
    // The saved package becomes the cloakroom's source only when the save
    // was used, succeeded, had a path and ran in a mode that may keep it.
    struct Case
    {
        const char* name;
        bool use;
        int mode;
        bool success;
        const char16_t* path;
        const char* sourcePath;
    };
    // Each later case differs from the first in one input, so a wrong source path points to the
    // condition that was ignored.
    for (const Case& c : {
             Case{"saved and remembered", true, VCCloakroom::kSaveLinked, true, u"/sites/a.tsy", "/sites/a.tsy"},
             Case{"saved without a path", true, VCCloakroom::kSaveLinked, true, u"", ""},
             Case{"failed", true, VCCloakroom::kSaveLinked, false, u"/sites/a.tsy", ""},
             Case{"not used", false, VCCloakroom::kSaveLinked, true, u"/sites/a.tsy", ""},
             Case{"a backup keeps the old source", true, VCCloakroom::kSaveKeepSource, true, u"/sites/a.tsy", ""},
         }) {
        Kernel::CPtr<VCCloakroom> cloakroom(new VCCloakroom);
        VCCompressionArchive archive;
        DornelBinaryMarshall marshall;
        EXPECT_EQ(marshall.GetCloakroomSaveMode(), 1) << c.name;
        marshall.SetCloakroomSaveMode(c.mode);
        marshall.Prepare(cloakroom.get(), &archive, c.use);
        EXPECT_EQ(marshall.GetArchive(), &archive) << c.name;
        EXPECT_EQ(marshall.GetCloakroom(), c.use ? cloakroom.get() : nullptr) << c.name;
        EXPECT_EQ(cloakroom->IsSaving(), c.use) << c.name;
        marshall.Finish(c.success, true, CString(c.path));
        EXPECT_FALSE(cloakroom->IsSaving()) << c.name;
        EXPECT_EQ(cloakroom->GetSourcePath().ToQString().toStdString(), c.sourcePath) << c.name;
    }
}

TEST(DornelBinaryMarshall, PreparingWithoutTheCloakroomForgetsAKeptOne)
{
    Kernel::CPtr<VCCloakroom> cloakroom(new VCCloakroom);
    DornelBinaryMarshall marshall;
    marshall.Prepare(cloakroom.get(), nullptr, true);
    marshall.Finish(true, false, CString());
    marshall.Prepare(cloakroom.get(), nullptr, false);
    EXPECT_EQ(marshall.GetCloakroom(), nullptr);
    // A count of 1 is the local pointer's own reference, so the marshaller holds none once the
    // second Prepare has run.
    EXPECT_EQ(cloakroom->GetRefCount(), 1);
}

} // namespace
