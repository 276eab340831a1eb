#pragma once

#include <string>

/// Typed values kept between runs in one file of the writable folder. A change is written at once; a key
/// that was never set, like every key of a damaged file, gives its fallback. Any thread may call these.
namespace torvixer::Settings {

bool getBool(const std::string& key, bool fallback = false);
int getInt(const std::string& key, int fallback = 0);
std::string getString(const std::string& key, const std::string& fallback = {});

void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);
void setString(const std::string& key, const std::string& value);

}  // namespace torvixer::Settings
