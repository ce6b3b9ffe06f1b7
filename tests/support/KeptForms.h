#pragma once

// The stored forms of one object compared with the files kept in
// tests/data/stored/kept: both property forms and the archive form are
// written byte for byte as kept, and each kept file reads back into an
// object of the same class that writes the same bytes again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QByteArray>
#include <QFile>

#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CObject.h"
#include "support/KeptFiles.h"
#include "support/RoundTrip.h"

inline QByteArray Kept(const std::string& name)
{
    QFile file(KeptStoredPath(name.c_str()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray PropertyXml(IPropHandler& object, const char* className, bool writesAll)
{
    VCClassPropertySession session(nullptr, writesAll, false);
    session.GetRoot()->AddChild(u"Object")->PutObject(className, &object);
    return VCPropertyXml::Write(*session.GetRoot());
}

// The object a kept property text holds, or null.
inline std::unique_ptr<CObject> ReadXml(const QByteArray& xml)
{
    VCClassPropertySession session(nullptr, false, false);
    VCPropertyXml::Read(xml, *session.GetRoot());
    IClassProperty* child = session.GetRoot()->FindChild(u"Object");
    IPropHandler* handler = nullptr;
    if (!child || !child->TakeObject(handler, RUNTIME_CLASS(CObject)))
        return nullptr;
    return std::unique_ptr<CObject>(dynamic_cast<CObject*>(handler));
}

// Both property forms and the archive form as kept; then each kept file
// read back and written again.
template <typename Stored> void ExpectKeptForms(const char* name, Stored& object)
{
    const std::string base = std::string("kept/") + name;
    const char* className = object.GetRuntimeClass()->m_lpszClassName;
    for (const bool all : {false, true}) {
        const std::string file = base + (all ? "-all.xml" : ".xml");
        SCOPED_TRACE(file);
        ExpectSameAsKept(file.c_str(), PropertyXml(object, className, all));
        if (RegeneratingKeptFiles())
            continue;
        std::unique_ptr<CObject> read = ReadXml(Kept(file));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetRuntimeClass(), object.GetRuntimeClass());
        auto* handler = dynamic_cast<IPropHandler*>(read.get());
        ASSERT_TRUE(handler);
        EXPECT_EQ(PropertyXml(*handler, className, all), Kept(file));
    }
    const std::string file = base + ".arc";
    SCOPED_TRACE(file);
    ExpectSameAsKept(file.c_str(), ArchiveBytes([&](CArchive& ar) { ar.WriteObject(&object); }));
    if (RegeneratingKeptFiles())
        return;
    CObject* read = nullptr;
    EXPECT_EQ(ArchiveLoad(Kept(file), [&](CArchive& ar) { read = ar.ReadObject(RUNTIME_CLASS(CObject)); }), 0);
    std::unique_ptr<CObject> kept(read);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetRuntimeClass(), object.GetRuntimeClass());
    EXPECT_EQ(ArchiveBytes([&](CArchive& ar) { ar.WriteObject(kept.get()); }), Kept(file));
}
