#pragma once

#include "engine/io/Notation.h"
#include "engine/io/PropertyList.h"

namespace torvixer {

/// Typed reads of a property list's texts. A value that is missing or is not a text reads as "" or 0.
class DictionaryUtil {
public:
    static const std::string& stringValueForKey(std::string_view key, const PropertyList& dictionary) {
        return dictionary[key].text();
    }
    static float floatValueForKey(std::string_view key, const PropertyList& dictionary) {
        return parseFloat(stringValueForKey(key, dictionary));
    }
};

}  // namespace torvixer
