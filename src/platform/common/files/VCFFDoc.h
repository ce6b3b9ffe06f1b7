#pragma once

#include <QDebug>

#include "platform/common/files/VCFFDocBase.h"

class CArchive;

// A document kept in named parts rather than one archive: the storage hooks
// of the document say what goes where, so the whole-document Serialize of
// the base is a mistake to call and does nothing.
template <class Base>
class VCFFDoc : public Base, public VCFFDocBase
{
public:
    VCFFDoc() = default;
    ~VCFFDoc() override = default;

    void Serialize(CArchive&) override { qWarning("Verify failed"); }
};
