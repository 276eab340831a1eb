/*
 * Reads files beneath one folder and wraps them as replies, for single files and for language
 * packs. Both go through read(), which checks each segment of the path and then where the whole
 * path really leads. Whatever it turns down looks the same as a missing file. prizeCodes() goes
 * around it, since its list lies beside the folder.
 */
#include "server/ContentTree.h"

#include <libxml/parser.h>

#include <filesystem>

#include "core/data/StringUtil.h"
#include "core/text/TXLanguageManager.h"
#include "core/text/XMLUtil2.h"
#include "engine/io/Files.h"
#include "engine/io/Notation.h"
#include "engine/io/ZipReader.h"

namespace torvixer::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFallbackLanguage = "en";

// A slash inside a segment would add a level unseen, and a NUL would cut the name short in system
// calls.
bool isPlainName(std::string_view segment) {
    return !segment.empty() && segment != ".." && segment.find('/') == segment.npos &&
           segment.find('\0') == segment.npos;
}

/// Empty for a pack that cannot be read.
std::string updatedStampOf(Bytes pack) {
    const auto archive = ZipReader::fromBytes(std::move(pack));
    const auto xml = archive ? archive->read(TXLanguageManager::kTextsEntry) : std::nullopt;
    if (!xml) return {};
    const XMLUtil2::Document document = XMLUtil2::parse(asText(*xml));
    const xmlNode* root = xmlDocGetRootElement(document.get());
    std::string stamp;
    if (root) XMLUtil2::takeAttribute(*root, "updated", stamp);
    return stamp;
}

}  // namespace

ContentTree::ContentTree(const std::string& folder) : root(fs::weakly_canonical(fs::absolute(folder))) {
    // With the slash left on, parent_path() in prizeCodes() would give the tree itself and not the
    // folder around it.
    if (root.ends_with('/')) root.pop_back();
    // Its first use must not be on several request threads at once.
    xmlInitParser();
}

Reply ContentTree::file(const Path& path) const {
    const std::optional<Bytes> bytes = read(path);
    if (!bytes) throw Refusal{kNotFound};
    return {.body = std::string(asText(*bytes))};
}

Reply ContentTree::languagePack(const std::string& language, const std::string& suffix,
                                const std::string& installedStamp) const {
    const std::string fallback = kFallbackLanguage;
    // For "de" with the suffix "-x" the order is de-x, de, en-x, en. The first pack that can be
    // read decides, even if it is too old to send.
    for (const std::string& name : {language + suffix, language, fallback + suffix, fallback}) {
        const std::optional<Bytes> pack = read({"languages", name + ".zip"});
        if (!pack) continue;
        // Stamps are compared as text, so they must sort in order of time. A pack without a stamp
        // gives an empty one, which is never newer.
        if (updatedStampOf(*pack) <= installedStamp) return {.status = kNoContent};
        return {.body = std::string(asText(*pack))};
    }
    throw Refusal{kNotFound};
}

std::set<std::string> ContentTree::prizeCodes() const {
    // A missing file means no codes, not an error.
    const Bytes text = Files::read(fs::path(root).parent_path() / "codes.txt").value_or(Bytes());
    std::set<std::string> codes;
    for (const std::string_view line : split(asText(text), "\n")) {
        // The line "abc def # old" gives ABC and DEF; without a "#", find returns npos and the
        // whole line is kept.
        for (const std::string_view code : split(line.substr(0, line.find('#')), " \t\r")) {
            codes.insert(StringUtil::toUpperCase(std::string(code)));
        }
    }
    return codes;
}

std::optional<Bytes> ContentTree::read(const Path& path) const {
    fs::path name = root;
    for (const std::string& segment : path) {
        if (!isPlainName(segment)) return std::nullopt;
        name /= segment;
    }
    std::error_code error;
    // With an error code, a missing file gives nullopt where the other overload would throw.
    const std::string resolved = fs::canonical(name, error);
    // The added slash matters: without it, "/srv/tree-old/a" would pass as part of "/srv/tree".
    if (error || !resolved.starts_with(root + '/')) return std::nullopt;
    return Files::read(resolved);
}

}  // namespace torvixer::server
