#pragma once

// Round trips through the two stored forms, shared by the form tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/common/VCClassProperty.h"
#include "platform/common/VCClassPropertySession.h"
#include "platform/common/VCPropertyXml.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CMemFile.h"

// Writes with the writer, then reads the same bytes with the reader; the
// whole stream must be read.
inline void ArchiveRoundTrip(const std::function<void(CArchive&)>& write,
                             const std::function<void(CArchive&)>& read)
{
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        write(out);
        out.Close();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    read(in);
    EXPECT_EQ(in.GetRemaining(), 0u);
}

// The object through the archive's object form, read back as the class.
template <typename T> std::unique_ptr<T> ArchiveObjectRoundTrip(const CObject& object)
{
    T* read = nullptr;
    ArchiveRoundTrip([&](CArchive& ar) { ar.WriteObject(&object); }, [&](CArchive& ar) { ar >> read; });
    return std::unique_ptr<T>(read);
}

// Through a property tree and its XML text, as stored in packages; null
// when the reader refuses the object.
template <typename T> std::unique_ptr<T> PropertyRoundTrip(IPropHandler& object, bool writesAll)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    write.GetRoot()->PutObject(object.GetRuntimeClassName(), &object);
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(T)))
        return nullptr;
    return std::unique_ptr<T>(dynamic_cast<T*>(handler));
}
