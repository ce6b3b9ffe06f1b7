// The document tree in the archive form: drawables, plain nodes and
// spreads (selector even, asked for as a Tree), or a spread array (odd).

#include "FuzzSupport.h"

#include <memory>

#include "model/SpreadArray.h"
#include "model/Tree.h"
#include "platform/mfc/CArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    if (input.selector % 2 == 0) {
        std::unique_ptr<Tree> tree;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes,
                                  [&](CArchive& ar) { tree.reset(static_cast<Tree*>(ar.ReadObject(RUNTIME_CLASS(Tree)))); });
            }) && tree) {
            // The document reader relinks what it read.
            tree->RelinkChildren();
            Fuzz::StoreArchive(tree.get());
            Fuzz::StoreProperties(*tree);
        }
    } else {
        std::unique_ptr<SpreadArray> spreads;
        if (Fuzz::Accepted([&] {
                Fuzz::ReadArchive(input.bytes, [&](CArchive& ar) {
                    spreads.reset(static_cast<SpreadArray*>(ar.ReadObject(RUNTIME_CLASS(SpreadArray))));
                });
            }) && spreads) {
            Fuzz::StoreArchive(spreads.get());
        }
    }
    return 0;
}
