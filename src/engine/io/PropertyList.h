#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Bytes.h"

namespace torvixer {

/// One value of an XML property list: a dictionary, an array or a text. Asking a value for what it does
/// not hold gives an empty answer, so a reader can follow a path of keys without testing each step.
class PropertyList {
public:
    enum class Kind { Missing, Text, Array, Dictionary };
    struct Entry;

    /// The root dictionary of a document. Nothing when the document is damaged, too long, nested too
    /// deeply or declares entities.
    static std::optional<PropertyList> parse(std::string_view xml);
    static std::optional<PropertyList> parse(const Bytes& xml);

    Kind kind() const { return valueKind; }
    /// Numbers, dates and the like read as their text, true and false as "1" and "0".
    const std::string& text() const { return content; }
    /// An array's values.
    const std::vector<PropertyList>& items() const { return itemList; }
    /// A dictionary's members, sorted by key. Of two with one key the later is kept.
    const std::vector<Entry>& entries() const { return entryList; }

    /// A dictionary's member, or null.
    const PropertyList* find(std::string_view key) const;
    /// A dictionary's member, or a value of kind `Missing`.
    const PropertyList& operator[](std::string_view key) const;

private:
    struct Reader;

    Kind valueKind = Kind::Missing;
    std::string content;
    std::vector<PropertyList> itemList;
    std::vector<Entry> entryList;
};

struct PropertyList::Entry {
    std::string key;
    PropertyList value;
};

}  // namespace torvixer
