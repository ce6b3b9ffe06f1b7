#pragma once

class DrawObject;
class ResourceVisitor;
class ScriptNavBarOptionTree;

// Tells the resource walk what a script navigation bar refers to: the
// files of its option tree and its two scripts.
void InstallScriptNavBarResourceReport();

// Each resource of the tree's options by kind (images, background
// pictures, resource files, both sliding-door pictures, the elements of an
// array, each alternative of a switch), then its groups in order; the
// first non-zero result stops.
int ReportOptionTreeResources(const ScriptNavBarOptionTree& tree, DrawObject* object, ResourceVisitor& visitor);
