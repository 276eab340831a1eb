// Any bytes as a JSON document, as a reply or a stored file would bring them. What parses must write out as
// text that parses again; numbers that are not whole may lose digits on the first writing, but not after.
// The typed reads must take whatever kind a member has.
#include "FuzzFolders.h"
#include "core/data/JSONText.h"
#include "core/data/JSONUtil.h"

using namespace torvixer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const JSONValuePtr value = JSONText::Parse(bytesOf(data, size));
    if (!value) return 0;
    const auto rewritten = [](const std::wstring& text) {
        const JSONValuePtr again = JSONText::Parse(text.c_str());
        if (!again) __builtin_trap();
        return JSONText::Stringify(again.get());
    };
    const std::wstring once = rewritten(JSONText::Stringify(value.get()));
    if (rewritten(once) != once) __builtin_trap();
    if (value->IsObject()) {
        for (const auto& [key, member] : value->AsObject()) {
            (void)JSONUtil::intValueForKey(key, value->AsObject());
            (void)JSONUtil::stringValueForKey(key, value->AsObject());
            (void)JSONUtil::boolValueForKey(key, value->AsObject());
            (void)member;
        }
    }
    return 0;
}
