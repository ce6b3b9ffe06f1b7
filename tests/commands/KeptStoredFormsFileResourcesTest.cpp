// The kept stored forms of the resources that hold a file the program does
// not interpret: each kind embedded and linked.

#include <gtest/gtest.h>

#include <string>

#include "model/resources/FileResource.h"
#include "model/resources/JavaClassResource.h"
#include "model/resources/SoundResource.h"
#include "model/resources/VideoResource.h"
#include "support/KeptForms.h"

namespace {

template <typename Kind> void ExpectKindKept(const std::string& name, const char16_t* file)
{
    SCOPED_TRACE(name);
    Kind plain;
    ExpectKeptForms((name + "-default").c_str(), plain);
    Kind embedded;
    embedded.SetFileName(CString(file));
    embedded.SetEmbedding(true);
    embedded.SetResourceData(new Kernel::RefRawData(QByteArray("RIFF\0\0\0\0kept", 12)), CString(u"bin"));
    embedded.SetImportFilter(CString(u"raw"));
    ExpectKeptForms((name + "-embedded").c_str(), embedded);
    Kind linked;
    linked.SetFileName(CString(u"media/") + CString(file));
    linked.SetEmbedding(false);
    linked.SetTimeStamp(1700000000123);
    ExpectKeptForms((name + "-linked").c_str(), linked);
}

} // namespace

TEST(KeptStoredForms, FileResources)
{
    ExpectKindKept<FileResource>("file-resource", u"notes.txt");
    ExpectKindKept<SoundResource>("sound-resource", u"song.wav");
    ExpectKindKept<VideoResource>("video-resource", u"clip.mp4");
    ExpectKindKept<JavaClassResource>("java-class-resource", u"Applet.class");
}
