#pragma once

#include <string>
#include <string_view>

/// What the shell and the game tell each other about the device. Any thread may call these.
namespace torvixer::Device {

/// Takes a locale name such as "de_AT", "pt-BR" or "fr_FR.UTF-8". One that names no language, such as
/// "C", gives English for Great Britain, which is also the start.
void setLocale(std::string_view name);
/// In lower case, such as "en".
std::string languageCode();
/// In upper case, such as "GB"; empty when the locale names no country.
std::string countryCode();

/// Whether the game wants the screen to stay on without input. The shell carries it out.
void setKeepAwake(bool keepAwake);
bool keepsAwake();

}  // namespace torvixer::Device
