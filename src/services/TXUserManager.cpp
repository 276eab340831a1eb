/*
 * Loads the player's record into memory, gives locked access to its members and writes it back
 * whole. The constructor calls `initJSON`, which decides whether the stored file can be used.
 * `troubleInPlace` and `unreadable` carry a bad result on to `flush`, which then first tries to
 * move the file away, or does not write at all. The lock is recursive because these methods call
 * one another while they hold it.
 */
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
    // On failure `errno` is left for `moveAside`, which takes EEXIST as a used name and anything
    // else as a reason to stop.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Some file systems cannot be asked that; a hard link refuses a taken name all the same, and keeps the
    // old file under the new name once a save has replaced the old one.
    if (errno != EINVAL || ::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

/// Keeps a record that cannot be used for whoever wants to rescue it; later ones are numbered from 2. Nothing
/// that already has one of these names is replaced, whatever it is. `trouble` completes "The player record".
bool moveAside(const std::string& path, std::string_view trouble) {
    // The first try is "_user.json.damaged". If that is taken, `copy` is still 2, so
    // "_user.json.damaged.2" follows, then 3 and so on.
    std::string target = path + ".damaged";
    for (int copy = 2;; ++copy) {
        if (renameUnlessTaken(path, target)) {
            Log::write("record", fmt::format("The player record {} and was moved to {}", trouble, target));
            return true;
        }
        // Reads the `errno` of the failed attempt, so no call that may change it can go in
        // between.
        if (errno != EEXIST) break;
        target = fmt::format("{}.damaged.{}", path, copy);
    }
    Log::write("record", fmt::format("The player record {} and cannot be moved aside yet, so nothing is "
                                     "saved over it",
                                     trouble));
    return false;
}

std::string cannotRead(const std::string& path, const std::string& reason) {
    return fmt::format("cannot read the player record {}: {}", path, reason);
}

constexpr const char* kDamaged = "is damaged";

}  // namespace

// The first call constructs the manager and so reads the file; threads that arrive meanwhile wait
// until it is loaded.
TXUserManager* TXUserManager::sharedManager() {
    static TXUserManager manager;
    return &manager;
}

TXUserManager::TXUserManager() {
    initJSON();
}

// Reads the file itself and does not create the manager, so it can be asked before the record is
// loaded. A file that is too large gives an empty answer, since `initJSON` deals with that case
// and goes on.
std::string TXUserManager::whyTheRecordCannotBeRead() {
    const std::string path = Files::writablePath(kRecordFile);
    const Files::Reading stored = Files::readReporting(path, kMaxRecordBytes);
    return stored.outcome == Files::Reading::Outcome::Unreadable ? cannotRead(path, stored.reason) : "";
}

void TXUserManager::initJSON() {
    using enum Files::Reading::Outcome;
    const std::string path = Files::writablePath(kRecordFile);
    const Files::Reading stored = Files::readReporting(path, kMaxRecordBytes);
    if (stored.outcome == Unreadable) {
        // The record in memory stays empty, and this flag keeps `flush` from writing that empty
        // record over the file.
        unreadable = true;
        Log::write("record", cannotRead(path, stored.reason) + "; this run saves no progress");
    }
    if (stored.outcome == TooLarge) setAside(fmt::format("is larger than {} KiB", kMaxRecordBytes >> 10));
    // A file without any bytes counts as a new record, not as a damaged one, and is left where it
    // is.
    if (stored.outcome != Read || stored.bytes.empty()) return;

    const JSONValuePtr parsed = JSONText::Parse(asText(stored.bytes));
    if (!parsed || !parsed->IsObject()) {
        setAside(kDamaged);
        return;
    }
    record = parsed->AsObject();
    updateRacesWon();
}

void TXUserManager::setAside(const std::string& trouble) {
    // `flush` passes `troubleInPlace` itself as `trouble`; the conditional builds a new string
    // first, so the text survives being assigned back to its source.
    troubleInPlace = moveAside(Files::writablePath(kRecordFile), trouble) ? "" : trouble;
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
    if (unreadable) return;
    const std::string path = Files::writablePath(kRecordFile);
    // Tries again to free the name before the write, which would otherwise replace the file that
    // is to be kept.
    if (!troubleInPlace.empty()) setAside(troubleInPlace);
    const std::string json = StringUtil::narrow(JSONValue(record).Stringify());
    // While the trouble lasts, `||` stops before the write and the record stays marked. Otherwise
    // the mark is removed only when the write succeeds.
    needsFlush = !troubleInPlace.empty() || !Files::write(path, json, Files::Durability::Synced);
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

// Returns the object by value: adding or replacing a member in it leaves the record alone until
// `set` stores the object again.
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
    // Held across the read and the write; otherwise two threads could start from the same number
    // and one amount would be lost. The sum is made as double: 2147483000 plus 1000 is 2147484000,
    // which `toInt` limits to 2147483647.
    const auto guard = lock();
    set(key, makeJSON(NumberUtil::toInt(static_cast<double>(number(key)) + amount)));
}

}  // namespace torvixer
