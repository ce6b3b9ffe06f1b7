// The kept stored forms of what a picture's cached published copy records:
// its file, checksum, quality, state and source time.

#include <gtest/gtest.h>

#include "platform/gdi/bitmaps/CExportCacheData.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, ExportCache)
{
    VorelGDI::CExportCacheData none;
    ExpectKeptForms("export-cache-data-default", none);
    VorelGDI::CExportCacheData cached;
    cached.SetCachePath(CString(u"/not/stored"));
    ASSERT_TRUE(cached.SetFileName(CString(u"pic-7_a")));
    ASSERT_TRUE(cached.SetExtension(CString(u"png")));
    cached.SetChecksum(0xCAFEF00D);
    cached.SetQuality(72);
    cached.SetCurrent(true);
    cached.SetSourceTime(-1234567890123);
    cached.SetStatus(5);
    cached.SetPersistedImage(true);
    ExpectKeptForms("export-cache-data", cached);
}
