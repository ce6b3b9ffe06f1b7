#pragma once

// What the seed families share: the output folder, writing a seed, the two
// stored forms of an object, and the trees and stories several families
// store.

#include <QByteArray>
#include <QDir>

#include <functional>
#include <memory>
#include <string>

#include "platform/kernel/CPtr.h"

class CArchive;
class CDocument;
class CObject;
class DrawObject;
class IDocument;
class IPropHandler;
class VCClassProperty;
class VCPropertyForkStore;
namespace Story {
class CRoot;
}

using Kernel::CPtr;

// The folder the seeds go below, and whether any seed was not made.
extern QDir g_out;
extern bool g_failed;

// Seeds, refused seeds and a writer that failed.
void Seed(const char* target, const char* name, const QByteArray& bytes, int selector = -1);
void RefusedSeed(const char* target, const std::string& name, const QByteArray& bytes, int selector = -1);
void Failed(const char* what);

// The archive and property forms, a picture file and a package.
QByteArray Archive(const std::function<void(CArchive&)>& write, CDocument* document = nullptr);
QByteArray ArchiveObject(const CObject* object);
QByteArray Properties(const std::function<void(VCClassProperty&)>& write, IDocument* document = nullptr);
QByteArray PropertiesObject(IPropHandler& object);
QByteArray FilledPicture(Qt::GlobalColor colour, const char* format);
QByteArray Package(const std::function<void(VCPropertyForkStore&)>& fill);

// Drawable trees.
std::unique_ptr<DrawObject> DocumentTree();
std::unique_ptr<DrawObject> ShapeTree();
std::unique_ptr<DrawObject> ConnectorTree();
std::unique_ptr<DrawObject> HotSpotTree();
std::unique_ptr<DrawObject> LogoTree();
std::unique_ptr<DrawObject> GroupTree();

// Story roots.
void FillRoot(Story::CRoot& root);
void FillEffectsRoot(Story::CRoot& root);
void FillFieldsRoot(Story::CRoot& root);
void FillAnchorsRoot(Story::CRoot& root);
