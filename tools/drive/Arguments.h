#pragma once

#include <string>
#include <string_view>

namespace torvixer {

/// The words of one script line, taken from the left. Whatever is missing or malformed throws
/// Driver::Failure.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return rest_.empty(); }
    std::string word();
    /// All that is left, spaces included.
    std::string rest();
    double number();
    /// A whole number that is not negative.
    int count();
    /// The place of the next word among `choices`.
    int choice(std::initializer_list<std::string_view> choices);

private:
    std::string_view rest_;
};

}  // namespace torvixer
