#pragma once

class CArchive;
class CObject;
class Tree;
struct CRuntimeClass;

// Reads an object reference of a pair that refer to each other (a frame and
// its layout): a new object is read whole, and a reference to one already
// read, or still being read further up, resolves to it. backReference tells
// which it was.
CObject* ReadSharedObject(CArchive& ar, const CRuntimeClass* requested, bool* backReference = nullptr);

// Whether the node is a frame that the layout of its chain has read ahead
// of its place (a later frame of the chain, read with the first), which
// the layout holds until a tree takes it.
bool IsFrameReadAheadOfItsPlace(const Tree* node);
