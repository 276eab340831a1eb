/*
 * Keeps settings as text in a map and mirrors it in one file in the writable folder. Getters and
 * setters go through a single Store, whose mutex covers the map and its file. Each access first
 * checks whether the writable folder has changed, and if so loads the file there. A changed value
 * rewrites the whole file. Set the writable folder first, since values set before are dropped when
 * the path changes.
 */
#include "engine/io/Settings.h"

#include <fmt/core.h>

#include <charconv>
#include <map>
#include <mutex>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Notation.h"

namespace torvixer::Settings {
namespace {

constexpr std::string_view kFileName = "settings.txt";
constexpr std::size_t kMaxFileBytes = 1 << 20;

using Values = std::map<std::string, std::string>;

// These bytes would break the line format: a line feed ends a setting, = ends its key and % starts
// an escape. Bytes beyond ASCII stay as they are.
bool needsEscape(unsigned char byte) {
    return byte < ' ' || byte == '%' || byte == '=';
}

// "a=b" becomes "a%3Db".
std::string escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        escaped += needsEscape(byte) ? fmt::format("%{:02X}", byte) : std::string(1, static_cast<char>(byte));
    }
    return escaped;
}

std::optional<std::string> unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        auto byte = static_cast<unsigned char>(escaped[i]);
        if (byte == '%' && i + 2 < escaped.size()) {
            const char* digits = escaped.data() + i + 1;
            // Both digits must be used up, so "%4G" is refused. A % with fewer than two characters
            // behind it falls through to the next branch and is refused there.
            if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
            i += 2;
        } else if (needsEscape(byte)) {
            return std::nullopt;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

/// One line of "key=value" for each setting. A file with anything else in it holds no settings. Lines may end
/// in CR LF, as a file edited elsewhere may, and the last may have no line end.
Values parse(std::string_view file) {
    Values values;
    for (std::string_view line : split(file, "\n")) {
        // A carriage return within a value is written as %0D, so a bare one at the end belongs to
        // the line.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        // The first = is the divider; a further one makes unescape refuse the value, and so the
        // file.
        const std::size_t mark = line.find('=');
        if (mark == std::string_view::npos) return {};
        const auto key = unescape(line.substr(0, mark));
        const auto value = unescape(line.substr(mark + 1));
        if (!key || !value) return {};
        values[*key] = *value;
    }
    return values;
}

class Store {
public:
    std::optional<std::string> get(const std::string& key) {
        const std::scoped_lock lock(mutex);
        followWritableFolder();
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }

    void set(const std::string& key, const std::string& value) {
        const std::scoped_lock lock(mutex);
        followWritableFolder();
        const auto [entry, isNew] = values.try_emplace(key, value);
        // An unchanged value costs no write, unless the last write failed; then it is tried again.
        if (!isNew && entry->second == value && isSaved) return;
        entry->second = value;
        save();
    }

private:
    void followWritableFolder() {
        const std::string current = Files::writablePath(kFileName);
        // `path` starts empty, so the first access loads the file.
        if (current == path) return;
        path = current;
        values = parse(asText(Files::read(path, kMaxFileBytes).value_or(Bytes())));
    }

    void save() {
        std::string file;
        for (const auto& [key, value] : values) file += fmt::format("{}={}\n", escape(key), escape(value));
        // On failure the values stay in the map, so getters still see them.
        isSaved = Files::write(path, file);
        if (!isSaved) Log::write("Settings", "cannot write " + path);
    }

    std::mutex mutex;
    std::string path;
    Values values;
    bool isSaved = true;
};

Store& store() {
    static Store instance;
    return instance;
}

}  // namespace

bool getBool(const std::string& key, bool fallback) {
    // A stored number other than 0 is true.
    return getInt(key, fallback) != 0;
}

int getInt(const std::string& key, int fallback) {
    const auto text = store().get(key);
    // The fallback serves a missing key; stored text that is no number gives 0.
    return text ? parseInt(*text) : fallback;
}

std::string getString(const std::string& key, const std::string& fallback) {
    return store().get(key).value_or(fallback);
}

void setBool(const std::string& key, bool value) {
    setInt(key, value);
}

void setInt(const std::string& key, int value) {
    store().set(key, std::to_string(value));
}

void setString(const std::string& key, const std::string& value) {
    store().set(key, value);
}

}  // namespace torvixer::Settings
