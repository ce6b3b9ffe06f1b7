#pragma once

// The value handler of a picture held by counted reference, for the rows of
// attribute tables (a fill's picture, a preset's preview, a resource's
// frame).

#include <QImage>

#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

namespace VorelGDI::BitmapRows {

// The picture as an object child of the key and an object in the archive
// (null for none). A child holding no picture refuses the read; a missing
// one reads as none. Copies share the picture; equal pictures compare equal.
template <typename B> struct SharedPicture
{
    using Value = Kernel::CPtr<B>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            if (auto* stored = dynamic_cast<CLtBitmap*>(value.get()))
                Props::WriteObject(node, key, stored);
            return true;
        }
        bool found = false;
        // The reader hands over only objects of the asked class.
        Kernel::CPtr<CLtBitmap> read(
            dynamic_cast<CLtBitmap*>(Props::ReadObject(node, key, RUNTIME_CLASS(CLtBitmap), found)));
        if (found && !read)
            return false;
        value = Value(std::move(read));
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(dynamic_cast<const CLtBitmap*>(value.get()));
            return;
        }
        Kernel::CPtr<CLtBitmap> read;
        ar >> read;
        value = Value(std::move(read));
    }
    bool Equal(const Value& a, const Value& b) const { return a == b || (a && b && *a == *b); }
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(qRgba(10 + seed, 20, 30, 255));
        return Value(new CLtBitmap(image));
    }
};

} // namespace VorelGDI::BitmapRows
