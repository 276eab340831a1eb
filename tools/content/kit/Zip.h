#pragma once

#include <string>
#include <vector>

#include "content/kit/Files.h"

namespace torvixer::content {

/// An archive that depends only on its entries and their order: it holds no dates.
class Zip {
public:
    void add(std::string name, Bytes content) { entries.push_back({std::move(name), std::move(content)}); }
    Bytes bytes() const;

private:
    struct Entry {
        std::string name;
        Bytes content;
    };
    std::vector<Entry> entries;
};

}  // namespace torvixer::content
