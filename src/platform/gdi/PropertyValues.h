#pragma once

#include "platform/kernel/PropertyValues.h"

namespace VorelGDI {
class ColourIntPairs;
}

// Typed reads and writes of the property tree for the graphics values. The
// plain values' writers, readers and exchanges live in Kernel::Props (see
// there for what writers leave out and what readers refuse) and are named
// here too, so that one call style serves every value of this layer and the
// layers above:
//   Exchange(ex, key, field, default)   int, BYTE, DWORD, bool, double, CPoint
//   Exchange(ex, key, string)           a CString, empty is the default
//   Exchange(ex, key, pairs)            ColourIntPairs, below
//   ExchangeLevel(ex, base, own)        a class level over its base's
//   ExchangeObject(ex, key, stored, loaded, makeDefault)  an owned child object
//   ExchangeRequired(ex, key, field)    a value every node holds
//   ExchangeText(ex, key, field, hasContent, format, parse)  a list as text
//   ExchangeItems(ex, key, list, item)  a list as one child per element
// Each answers the reader's answer (false for a refused value, which leaves
// the field untouched), and true when writing.
namespace VorelGDI::Props {

using Kernel::Props::Exchange;
using Kernel::Props::ExchangeItems;
using Kernel::Props::ExchangeLevel;
using Kernel::Props::ExchangeObject;
using Kernel::Props::ExchangeRequired;
using Kernel::Props::ExchangeText;
using Kernel::Props::ReadBool;
using Kernel::Props::ReadByte;
using Kernel::Props::ReadDouble;
using Kernel::Props::ReadInt;
using Kernel::Props::ReadObject;
using Kernel::Props::ReadOwnedObject;
using Kernel::Props::ReadPoint;
using Kernel::Props::ReadString;
using Kernel::Props::ReadULong;
using Kernel::Props::WriteBool;
using Kernel::Props::WriteByte;
using Kernel::Props::WriteDouble;
using Kernel::Props::WriteInt;
using Kernel::Props::WriteObject;
using Kernel::Props::WritePoint;
using Kernel::Props::WriteString;
using Kernel::Props::WriteULong;

// The pairs as one child of that key per pair. Reading replaces the pairs
// with the node's (none when there are no such children) and refuses
// positions out of order or children without a colour.
bool Exchange(PropertyExchange& ex, const CString& key, ColourIntPairs& pairs);

} // namespace VorelGDI::Props
