#pragma once

#include <string>

namespace torvixer {

/// Race times as the screens show them, whole numbers from outside, and ids. Safe on any thread.
class NumberUtil {
public:
    /// "1:01.23", with hours in front when there are any.
    static std::string formatTimeScore(int hundredths);
    /// A difference: "-1.50", "+1:01.23", "0.00".
    static std::string formatTimeScore2(int hundredths);

    /// Unix time in whole seconds.
    static std::string generateTimeString();
    /// A random (version 4) UUID of 36 characters.
    static std::string generateUUID();

    /// Truncates toward zero and saturates; what is not a number gives 0.
    static int toInt(double value);
};

}  // namespace torvixer
