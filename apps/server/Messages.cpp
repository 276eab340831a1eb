/*
 * Decodes request targets into segments and builds the JSON replies, whose "result" member tells
 * success from failure.
 */
#include "server/Messages.h"

#include <charconv>

#include "core/data/StringUtil.h"

namespace torvixer::server {
namespace {

char byteOfEscape(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    // from_chars stops at the first character that is no hex digit, so "%4" at the end and "%zz"
    // are both refused.
    if (end - digits.data() != 2) throw Refusal{kBadRequest};
    return static_cast<char>(byte);
}

Reply jsonReply(int status, JSONObject members) {
    return {status, "application/json", StringUtil::narrow(JSONValue(std::move(members)).Stringify())};
}

}  // namespace

Path splitPath(std::string_view target) {
    // The leading "/" opens the first segment, so path.back() below is valid. "/a%2Fb/c?x=1" gives
    // "a/b" and "c"; "/" gives one empty segment.
    if (!target.starts_with('/')) throw Refusal{kBadRequest};
    Path path;
    for (size_t i = 0; i < target.size() && target[i] != '?'; ++i) {
        if (target[i] == '/') {
            path.emplace_back();
        } else if (target[i] == '%') {
            path.back() += byteOfEscape(target.substr(i + 1, 2));
            i += 2;
        } else {
            path.back() += target[i];
        }
    }
    return path;
}

Reply successReply(JSONObject members) {
    members[L"result"] = makeJSON(true);
    return jsonReply(kOk, std::move(members));
}

Reply errorReply(const Refusal& refusal) {
    return jsonReply(refusal.status, {{L"result", makeJSON(false)},
                                      {L"error", makeJSON(JSONArray{makeJSON(refusal.errorId)})}});
}

}  // namespace torvixer::server
