#pragma once

#include <QRect>
#include <QRgb>

#include <memory>

#include "platform/kernel/ClonePtr.h"
#include <vector>

class CArchive;
class IClassProperty;
class PropertyExchange;

namespace Kernel {
class CGradient;
}

// The gradient an effect may paint instead of its flat colour. It runs
// across the object's pixel box from the left edge (t = 0) to the right
// edge (t = 1); its opacity multiplies the effect's own.
class CEffectGradient
{
public:
    CEffectGradient();
    CEffectGradient(const CEffectGradient& other);
    CEffectGradient& operator=(const CEffectGradient& other);
    ~CEffectGradient();

    // Null: the flat colour is painted.
    const Kernel::CGradient* Get() const { return m_pGradient.get(); }
    // Keeps a copy (null removes the gradient).
    void Set(const Kernel::CGradient* gradient);
    bool IsSet() const { return m_pGradient != nullptr; }

    bool operator==(const CEffectGradient& other) const;
    bool operator!=(const CEffectGradient& other) const { return !(*this == other); }

    // The colour of each column of the box (unpremultiplied, the alpha from
    // the gradient's opacity); empty without a gradient.
    std::vector<QRgb> Columns(const QRect& box) const;

    // The gradient inline (its class name, then its parts).
    void Serialize(CArchive& ar);
    // A child of the key holding the gradient object, only when there is
    // one. Reading answers false when the child holds no gradient; a missing
    // child removes the gradient when the pass fills defaults.
    bool ExchangeProperties(PropertyExchange& ex, const char16_t* key);

private:
    Kernel::ClonePtr<Kernel::CGradient> m_pGradient;
};
