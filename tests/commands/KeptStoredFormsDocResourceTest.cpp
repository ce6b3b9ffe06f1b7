// The kept stored forms of a document resource: embedded with its bytes,
// and linked, whose bytes read from its file are not stored.

#include <gtest/gtest.h>

#include "platform/gdi/DocResource.h"
#include "platform/kernel/RefRawData.h"
#include "support/KeptForms.h"

TEST(KeptStoredForms, DocResource)
{
    VorelGDI::DocResource none;
    ExpectKeptForms("doc-resource-default", none);
    VorelGDI::DocResource embedded;
    embedded.SetFileName(CString(u"/pictures/harbour.png"));
    embedded.SetResourceData(Kernel::CPtr<Kernel::RefRawData>(new Kernel::RefRawData(QByteArray("\x89PNG\r\n\x00\x01", 8))),
                             CString(u"png"));
    embedded.SetTimeStamp(1234567890123);
    embedded.SetImportFilter(CString(u"png"));
    ExpectKeptForms("doc-resource-embedded", embedded);
    VorelGDI::DocResource linked;
    linked.SetFileName(CString(u"/pictures/dune.gif"));
    linked.SetEmbedding(false);
    linked.SetResourceData(Kernel::CPtr<Kernel::RefRawData>(new Kernel::RefRawData(QByteArray("GIF89a"))));
    linked.SetTimeStamp(-5);
    ExpectKeptForms("doc-resource-linked", linked);
}
