// Any bytes as a property list, the form of layouts, sheets and levels.
#include "engine/io/PropertyList.h"
#include "FuzzFolders.h"

using namespace torvixer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)PropertyList::parse(bytesOf(data, size));
    return 0;
}
