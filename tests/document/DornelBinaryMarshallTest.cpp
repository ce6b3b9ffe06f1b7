#include <gtest/gtest.h>

#include "document/DornelBinaryMarshall.h"
#include "platform/common/VCCloakroom.h"
#include "platform/common/VCCompressionArchive.h"

namespace {

TEST(DornelBinaryMarshall, TheCloakroomSavesOnlyWhenUsed)
{
    struct Case
    {
        const char* name;
        bool use;
        bool success;
        const char16_t* path;
        bool remembered;
        const char* savedPath;
    };
    for (const Case& c : {
             Case{"saved and remembered", true, true, u"/sites/a.tsy", true, "/sites/a.tsy"},
             Case{"saved without a path", true, true, u"", true, ""},
             Case{"failed", true, false, u"/sites/a.tsy", false, ""},
             Case{"not used", false, true, u"/sites/a.tsy", false, ""},
         }) {
        Kernel::CPtr<VCCloakroom> cloakroom(new VCCloakroom);
        VCCompressionArchive archive;
        DornelBinaryMarshall marshall;
        EXPECT_EQ(marshall.GetCloakroomSaveMode(), 1) << c.name;
        marshall.SetCloakroomSaveMode(3);
        marshall.Prepare(cloakroom.get(), &archive, c.use);
        EXPECT_EQ(marshall.GetArchive(), &archive) << c.name;
        EXPECT_EQ(marshall.GetCloakroom(), c.use ? cloakroom.get() : nullptr) << c.name;
        EXPECT_EQ(cloakroom->IsSaving(), c.use) << c.name;
        if (c.use) {
            EXPECT_EQ(cloakroom->GetSaveMode(), 3) << c.name;
        }
        marshall.Finish(c.success, true, CString(c.path));
        EXPECT_FALSE(cloakroom->IsSaving()) << c.name;
        EXPECT_EQ(cloakroom->IsRemembered(), c.remembered) << c.name;
        EXPECT_EQ(cloakroom->GetSavedPath().ToQString().toStdString(), c.savedPath) << c.name;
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
    EXPECT_EQ(cloakroom->GetRefCount(), 1);
}

} // namespace
