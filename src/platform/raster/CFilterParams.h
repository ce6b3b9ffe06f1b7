#pragma once

#include "platform/common/VCObject.h"
#include "platform/gdi/bitmaps/IImageAdjustments.h"
#include "platform/kernel/PropertyExchangeHandler.h"

class CArchive;
class CEffectFilter;
class V2DLtGeneral;

// One set of image-adjustment parameters: a kind (GetType), its values and
// the filter that applies them. Sets that CanApplyAtDrawTime are cheap per
// pixel and are applied by the render context while a picture draws
// (IImageAdjustments); the others must be computed into a new bitmap first,
// off the user-interface thread.
//
// Filter types: 1 a composite, 4 brightness and contrast, 16 levels, 24
// red eye; the program's own sets count from 100 (100 sharpen).
//
// Stored forms: the archive object of the set's class with a version byte
// and the set's fields; the property object of its class. See
// docs/formats.md "Filter parameters".
class CFilterParams : public VCObject, public PropertyExchangeHandler, public VorelGDI::IImageAdjustments
{
    DECLARE_DYNAMIC(CFilterParams)

public:
    enum : int
    {
        TypeComposite = 1,
        TypeBrightnessContrast = 4,
        TypeThreshold = 8,
        TypeLevels = 16,
        TypeRedEye = 24,
        TypeHSL = 32,
        TypeSharpen = 100
    };

    ~CFilterParams() override = default;

    virtual int GetType() const = 0;
    virtual CFilterParams* Clone() const = 0;
    virtual bool CanApplyAtDrawTime() const { return false; }
    // Maps positions the set holds (none here) with the picture.
    virtual void Transform(const V2DLtGeneral& transform);
    // Bits per pixel of the bitmap the filter works on.
    virtual int ImageSupport() const { return 32; }
    // A new filter for these values (caller owns it).
    virtual CEffectFilter* CreateFilter() const = 0;
    // Same class and equal values.
    bool operator==(const CFilterParams& other) const;
    bool operator!=(const CFilterParams& other) const { return !(*this == other); }

    // The filter run on the pixels: sets that run at draw time override it
    // with their per-pixel form.
    void AdjustImage(QImage& image) const override;

    // A version byte, then the set's fields. Reading refuses an unknown
    // version and values out of range (CArchiveException).
    void Serialize(CArchive& ar) final;
    // The property form holds the set's fields alone.
    bool ExchangeProperties(PropertyExchange& ex) final { return ExchangeFields(ex); }

protected:
    CFilterParams() = default;
    CFilterParams(const CFilterParams&) = default;
    CFilterParams& operator=(const CFilterParams&) = default;

    virtual bool IsEqual(const CFilterParams& other) const = 0;
    virtual void SerializeFields(CArchive& ar) = 0;
    // Answers false, with the set unchanged, for values the reader refuses.
    virtual bool ExchangeFields(PropertyExchange& ex) = 0;
};

// An owned set or null; a reference back to an object read earlier is
// refused (it would have two owners).
CArchive& operator>>(CArchive& ar, CFilterParams*& params);
