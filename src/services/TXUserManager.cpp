#include "services/TXUserManager.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"
#include "core/data/NumberUtil.h"
#include "core/data/StringUtil.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace torvixer {
namespace {

constexpr const char* kRecordFile = "_user.json";

/// Fails with EEXIST when something has the new name already.
bool renameUnlessTaken(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Some file systems cannot be asked that; a hard link refuses a taken name all the same, and keeps the
    // old file under the new name once a save has replaced the old one.
    if (errno != EINVAL || ::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

/// Keeps an unreadable record for whoever wants to rescue it; later ones are numbered from 2. Nothing that
/// already has one of these names is replaced, whatever it is.
bool moveAside(const std::string& path) {
    std::string target = path + ".damaged";
    for (int copy = 2;; ++copy) {
        if (renameUnlessTaken(path, target)) {
            Log::write("record", "The player record is damaged and was moved to " + target);
            return true;
        }
        if (errno != EEXIST) break;
        target = fmt::format("{}.damaged.{}", path, copy);
    }
    Log::write("record",
               "The player record is damaged and cannot be moved aside yet, so nothing is saved over it");
    return false;
}

}  // namespace

TXUserManager* TXUserManager::sharedManager() {
    static TXUserManager manager;
    return &manager;
}

TXUserManager::TXUserManager() {
    initJSON();
}

void TXUserManager::initJSON() {
    const std::string path = Files::writablePath(kRecordFile);
    if (Files::size(path) == 0) return;

    const JSONValuePtr stored = JSONText::Parse(asText(Files::read(path).value_or(Bytes())));
    if (!stored || !stored->IsObject()) {
        damagedInPlace = !moveAside(path);
        return;
    }
    record = stored->AsObject();
    updateRacesWon();
}

void TXUserManager::setNeedsFlush() {
    const auto guard = lock();
    needsFlush = true;
}

void TXUserManager::flushIfNecessary() {
    const auto guard = lock();
    if (needsFlush) flush();
}

void TXUserManager::flush() {
    const auto guard = lock();
    const std::string path = Files::writablePath(kRecordFile);
    if (damagedInPlace) damagedInPlace = !moveAside(path);
    const std::string json = StringUtil::narrow(JSONValue(record).Stringify());
    needsFlush = damagedInPlace || !Files::write(path, json, Files::Durability::Synced);
    if (needsFlush) Log::write("record", "The player record could not be saved");
}

std::string TXUserManager::getUUID() const {
    return text("uuid");
}

void TXUserManager::setUUID(const std::string& id) {
    set("uuid", makeJSON(id));
}

std::string TXUserManager::getReceiptUUID() const {
    return text("receipt_uuid");
}

void TXUserManager::setReceiptUUID(const std::string& id) {
    set("receipt_uuid", makeJSON(id));
}

int TXUserManager::number(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::intValueForKey(StringUtil::widen(key), record);
}

bool TXUserManager::flag(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::boolValueForKey(StringUtil::widen(key), record);
}

std::string TXUserManager::text(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::stringValueForKey(StringUtil::widen(key), record);
}

JSONArray TXUserManager::array(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::arrayValueForKey(StringUtil::widen(key), record);
}

JSONObject TXUserManager::object(const std::string& key) const {
    const auto guard = lock();
    return JSONUtil::objectValueForKey(StringUtil::widen(key), record);
}

void TXUserManager::set(const std::string& key, JSONValuePtr value) {
    const auto guard = lock();
    record[StringUtil::widen(key)] = std::move(value);
    setNeedsFlush();
}

void TXUserManager::add(const std::string& key, int amount) {
    const auto guard = lock();
    set(key, makeJSON(NumberUtil::toInt(static_cast<double>(number(key)) + amount)));
}

}  // namespace torvixer
