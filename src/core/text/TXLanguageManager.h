#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace torvixer {

/// Every text that a screen shows, by dotted key, from the language pack in the writable folder. A worker
/// refreshes the pack from the web service. Safe on any thread: a reader sees a pack whole or not at all.
class TXLanguageManager {
public:
    static constexpr const char* kPackFile = "lang.zip";
    static constexpr const char* kTextsEntry = "language.xml";

    /// First use installs and loads the pack, and starts a refresh.
    static TXLanguageManager* sharedManager();

    /// "# MISSING #" for an unknown key.
    std::string getText(const std::string& key) const;

    /// The pack's language.
    std::string getStoredLanguageCode() const;
    /// The pack's country as the web service knows it; "0" when it has none.
    std::string getCountryId() const;
    /// The device's language and country.
    std::string getLanguageCode() const;
    std::string getCountryCode() const;
    /// The stamp for a refresh request. "0", which asks for a full pack, unless the pack suits the device.
    std::string getLastUpdated() const;

    /// Starts a refresh and returns, unless one is running.
    void updateLanguage();

    /// Adds the texts of one "language.xml" to the table and takes its competition and identity. A document
    /// that cannot be read changes nothing and gives false.
    bool parse(std::string_view xml);

private:
    struct Identity {
        std::string packLanguageId;
        std::string packCountryId;
        std::string packCountryCode;
        std::string packUpdated;
    };

    TXLanguageManager() { init(); }

    void init();
    void installPackagedPack();
    bool parseInstalledPack();
    void refresh(int contentScale);
    Identity currentIdentity() const;

    mutable std::mutex mutex;
    std::unordered_map<std::string, std::string> texts;
    Identity identity;
    std::atomic<bool> refreshing = false;
};

}  // namespace torvixer
