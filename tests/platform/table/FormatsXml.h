/*
 * Carries a table's format list to XML bytes and back, each way through a fresh property session
 * whose root holds the properties in between.
 */
#pragma once

// A format list through its stored XML form and back.

#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyXml.h"
#include "platform/table/TableFormats.h"

namespace TableTest {

inline QByteArray WriteXml(Table::TableFormats& formats, bool writesAll)
{
    VCClassPropertySession write(nullptr, writesAll, false);
    EXPECT_TRUE(formats.GetProperties(write.GetRoot()));
    return VCPropertyXml::Write(*write.GetRoot());
}

// The result is that of SetProperties alone, which runs after the XML has filled the root.
inline bool ReadXml(Table::TableFormats& formats, const QByteArray& xml)
{
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    return formats.SetProperties(read.GetRoot());
}

} // namespace TableTest
