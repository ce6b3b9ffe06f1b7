#pragma once

#include <string>

#include <gtest/gtest.h>

class DornelDoc;
class IClassProperty;
class Tree;

// A canonical text form of a document's state, for tests that must prove a
// change was undone exactly: two dumps are equal exactly when every field
// they cover is equal. Each object is written as its class name followed by
// one "key=value" line per field, sorted by key, and then its children.
// Attribute records are written through their property form (every value,
// defaults included) and printed sorted. Objects that refer to other
// objects (connector links) name them by their place in the dump.
namespace DocumentDump {
// The object tree below and including the node.
std::string DumpTree(const Tree& root);
// The whole document: every spread kind in the document's order with its
// layers, objects and page properties, the object styles, the site tree,
// the bookmarks, the site settings, then the resource store (each
// resource's class, file name, embedded flag and data size, in list order).
// Asking for the special spreads makes them, as every walk does.
std::string DumpDocument(DornelDoc& document);
// The first stretch where two dumps differ, under the heading of the
// object it belongs to; empty when they are equal.
std::string Difference(const std::string& expected, const std::string& actual);
// For EXPECT_PRED_FORMAT2: equal dumps, or a failure that shows only where
// they differ (whole dumps are far too long to read).
::testing::AssertionResult SameDump(const char* expectedText, const char* actualText,
                                    const std::string& expected, const std::string& actual);
// Undoes the document's last step and redoes it: the document must dump as
// before the step, then as after it.
void ExpectUndoRedo(DornelDoc& document, const std::string& before, const std::string& after);
// A property node and everything below it, sorted by name, indented.
std::string DumpProperties(const IClassProperty& node, int indent = 0);
} // namespace DocumentDump
