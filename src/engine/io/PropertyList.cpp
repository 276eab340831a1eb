/*
 * Parses XML with libxml2 and copies it into a tree of values that owns its text, so nothing
 * refers to the XML document afterwards. parse checks the length, has readDocument build the
 * document, steps inside an outer plist element and hands the root dictionary to Reader. There
 * value calls items or entries, and these call value for their children. The tooDeep flag makes
 * parse discard the whole result.
 */
#include "engine/io/PropertyList.h"

#include <libxml/parser.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace torvixer {
namespace {

// Also keeps the length within the int that readDocument passes to libxml2.
constexpr std::size_t kMaxDocumentBytes = 8 << 20;
constexpr int kMaxDepth = 32;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

/// A declared entity can name a local file or expand without bound, and no property list needs one.
void refuseEntity(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
    auto* parser = static_cast<xmlParserCtxt*>(context);
    // libxml2 frees a document that is not well-formed and returns null, which parse turns into
    // nothing.
    parser->wellFormed = 0;
    xmlStopParser(parser);
}

Document readDocument(std::string_view xml) {
    static std::once_flag libraryReady;
    std::call_once(libraryReady, xmlInitParser);
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                              xmlFreeParserCtxt);
    if (!parser) return {nullptr, xmlFreeDoc};
    parser->sax->entityDecl = refuseEntity;
    // Without XML_PARSE_HUGE the parser refuses a document nested more than 256 deep before its stack or
    // ours could run out, however deep the bytes go.
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    return {xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()), "", nullptr, kOptions),
            xmlFreeDoc};
}

std::string_view nameOf(const xmlNode* element) {
    return reinterpret_cast<const char*>(element->name);
}

std::string textOf(const xmlNode* element) {
    if (nameOf(element) == "true") return "1";
    if (nameOf(element) == "false") return "0";
    std::string text;
    // The text may lie in several nodes, as around an XML comment, so they are joined. CDATA comes
    // as text nodes because of XML_PARSE_NOCDATA.
    for (const xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE) text += reinterpret_cast<const char*>(child->content);
    }
    return text;
}

}  // namespace

struct PropertyList::Reader {
    bool tooDeep = false;

    PropertyList value(xmlNode* element, int depth) {
        PropertyList result;
        // The root counts as 1 and texts count too, so a value at depth 33 sets the flag and ends
        // the descent there.
        if (depth > kMaxDepth) {
            tooDeep = true;
        } else if (nameOf(element) == "dict") {
            result.valueKind = Kind::Dictionary;
            result.entryList = entries(element, depth + 1);
        } else if (nameOf(element) == "array") {
            result.valueKind = Kind::Array;
            result.itemList = items(element, depth + 1);
        } else {
            result.valueKind = Kind::Text;
            result.content = textOf(element);
        }
        return result;
    }

    std::vector<PropertyList> items(xmlNode* array, int depth) {
        std::vector<PropertyList> result;
        // Steps from element to element, since the white space between tags forms text nodes of
        // its own.
        for (xmlNode* child = xmlFirstElementChild(array); child; child = xmlNextElementSibling(child)) {
            result.push_back(value(child, depth));
        }
        return result;
    }

    std::vector<Entry> entries(xmlNode* dictionary, int depth) {
        // The map overwrites a repeated key and yields the byte order that find's binary search
        // needs.
        std::map<std::string, PropertyList> members;
        for (xmlNode* key = xmlFirstElementChild(dictionary); key; key = xmlNextElementSibling(key)) {
            xmlNode* member = xmlNextElementSibling(key);
            // The loop visits values as well as keys; this skips the values and a key without one.
            // In key a, key b, string 1, only b gets a member.
            if (nameOf(key) != "key" || !member || nameOf(member) == "key") continue;
            members[textOf(key)] = value(member, depth);
        }
        std::vector<Entry> result;
        result.reserve(members.size());
        for (auto& [key, member] : members) result.push_back({key, std::move(member)});
        return result;
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    if (xml.empty() || xml.size() > kMaxDocumentBytes) return std::nullopt;
    // Must outlive the work on `root`, which points into it.
    const Document document = readDocument(xml);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root && nameOf(root) == "plist") root = xmlFirstElementChild(root);
    if (!root || nameOf(root) != "dict") return std::nullopt;
    Reader reader;
    PropertyList dictionary = reader.value(root, 1);
    if (reader.tooDeep) return std::nullopt;
    return dictionary;
}

std::optional<PropertyList> PropertyList::parse(const Bytes& xml) {
    return parse(asText(xml));
}

const PropertyList* PropertyList::find(std::string_view key) const {
    // Texts and arrays have no entries, so the search ends at once and gives null.
    const auto entry = std::partition_point(entryList.begin(), entryList.end(),
                                            [&](const Entry& candidate) { return candidate.key < key; });
    return entry != entryList.end() && entry->key == key ? &entry->value : nullptr;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    static const PropertyList missing;
    const PropertyList* member = find(key);
    return member ? *member : missing;
}

}  // namespace torvixer
