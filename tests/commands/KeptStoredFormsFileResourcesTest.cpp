// The kept stored forms of the resources that hold a file the program does
// not interpret: each kind embedded and linked.

#include <gtest/gtest.h>

#include <string>

#include "model/resources/FileResource.h"
#include "model/resources/JavaClassResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/resources/SoundResource.h"
#include "model/resources/VideoResource.h"
#include "model/webinfo/WebOutputFile.h"
#include "support/KeptResourceForms.h"

namespace {

template <typename Kind> void ExpectKindKept(const std::string& name, const char16_t* file)
{
    Kind embedded, linked;
    ExpectResourceKept(name, embedded, linked,
                       {file, QByteArray("RIFF\0\0\0\0kept", 12), u"media/", 1700000000123, u"bin", u"raw"});
}

} // namespace

TEST(KeptStoredForms, FileResources)
{
    ExpectKindKept<FileResource>("file-resource", u"notes.txt");
    ExpectKindKept<SoundResource>("sound-resource", u"song.wav");
    ExpectKindKept<VideoResource>("video-resource", u"clip.mp4");
    ExpectKindKept<JavaClassResource>("java-class-resource", u"Applet.class");
}

// A file published beside the site: the resource, and where it goes.
TEST(KeptStoredForms, ResourceAndItsOutputFile)
{
    ResourceOutputPair plain;
    ExpectKeptForms("resource-output-pair-default", plain);
    Kernel::CPtr<FileResource> script(new FileResource);
    script->SetFileName(CString(u"scripts/form.php"));
    script->SetEmbedding(true);
    script->SetResourceData(new Kernel::RefRawData(QByteArray("<?php echo 1;")), CString(u"php"));
    WebOutputFile output;
    output.SetName(CString(u"send.php"));
    ResourceOutputPair pair(Kernel::CPtr<VorelGDI::DocResource>(script.get()), &output);
    ExpectKeptForms("resource-output-pair", pair);
}
