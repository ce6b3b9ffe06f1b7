#pragma once

// The kept forms of a kind of document resource: as made, embedded and
// linked (support/KeptForms.h).

#include <string>

#include <QByteArray>

#include "platform/kernel/RefRawData.h"
#include "platform/mfc/CString.h"
#include "support/KeptForms.h"

// The file an embedded and a linked resource of the kind stand for.
struct KeptResourceFile
{
    const char16_t* name;
    QByteArray bytes;
    // Where the linked copy lies, and its time.
    const char16_t* folder;
    qint64 time;
    // What the held bytes are, and the filter that reads them (none for empty).
    const char16_t* extension = u"";
    const char16_t* filter = u"";
};

// The embedded and the linked resource come as the caller made them (with
// the kind's own values); this gives them the file.
template <typename Kind>
void ExpectResourceKept(const std::string& name, Kind& embedded, Kind& linked, const KeptResourceFile& file)
{
    SCOPED_TRACE(name);
    Kind plain;
    ExpectKeptForms((name + "-default").c_str(), plain);
    embedded.SetFileName(CString(file.name));
    embedded.SetEmbedding(true);
    embedded.SetResourceData(new Kernel::RefRawData(file.bytes), CString(file.extension));
    embedded.SetImportFilter(CString(file.filter));
    ExpectKeptForms((name + "-embedded").c_str(), embedded);
    linked.SetFileName(CString(file.folder) + CString(file.name));
    linked.SetEmbedding(false);
    linked.SetTimeStamp(file.time);
    ExpectKeptForms((name + "-linked").c_str(), linked);
}
