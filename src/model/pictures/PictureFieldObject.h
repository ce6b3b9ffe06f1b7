#pragma once

#include <memory>

#include "model/pictures/PictureObject.h"

// The data-merge picture field: a picture frame whose picture comes from a
// field of the current merge record. It stays in the document and holds an
// inner picture that each new record replaces; it draws that picture's
// resource fitted into its own box by the fit flags and "FrameAlignment",
// or, without one, the placeholder with its "{MM:" label.
class PictureFieldObject : public PictureObject
{
    DECLARE_SERIAL(PictureFieldObject)

public:
    // An empty picture frame as the inner picture.
    PictureFieldObject();
    // The inner picture is a plain copy of the source's picture part: the
    // resource comes with the next record.
    PictureFieldObject(const PictureFieldObject& other);
    PictureFieldObject& operator=(const PictureFieldObject&) = delete;
    ~PictureFieldObject() override;

    // Never null.
    PictureObject* GetInnerPicture() const { return m_pInner.get(); }

    // Where the content of that natural size goes in the rectangle: at its
    // own size, stretched, or scaled uniformly to fit inside ("min") or to
    // fill ("max"), then placed by the alignment (0 to 8 row by row from
    // the top-left; another value puts it at the origin).
    static CRect FitContent(const CSize& natural, const CRect& rect, bool stretch, bool fitMin, bool fitMax,
                            int alignment);

    void Serialize(CArchive& ar) override;
    bool IsClosedShape(bool allowThreeD) const override;
    // The inner picture follows the record's picture; the field itself
    // stays in its place and is answered.
    DrawObject* ApplyMergeRecord(bool notify) override;
    // A copy is a picture field too, with an inner picture without resource.
    DrawObject* Clone() const override;
    void RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void CopyField(const PictureFieldObject& source);

    std::unique_ptr<PictureObject> m_pInner;
};
