/*
 * Opens descriptor 0 as standard input, with no recoding around it.
 */
#include "Descriptors.h"
#include "StandardInput.h"

namespace kkuuk {

std::unique_ptr<ByteSource> OpenStandardInput() {
    return std::make_unique<DescriptorSource>(0, Translatable("cannot read standard input: %s"));
}

}  // namespace kkuuk
