#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Geometry.h"

namespace torvixer::content {

/// A value in a TOML source, or the absence of one. It knows where it stands, so asking for the wrong
/// kind throws "file:line: key: what is wrong". Copies are cheap and keep the document alive.
class Source {
public:
    static Source load(const std::string& path);

    /// The value under `key`, present or not.
    Source operator[](std::string_view key) const;
    Source at(std::size_t index) const;
    explicit operator bool() const { return present; }
    bool isText() const;
    bool isNumber() const;
    bool isList() const;
    bool isTable() const;

    std::string text() const;
    double number() const;
    int integer() const;
    bool flag() const;
    /// [x, y]
    Point point() const;
    /// "#rrggbb" or "#rrggbbaa"
    ColorF color() const;

    std::string text(std::string_view fallback) const { return present ? text() : std::string(fallback); }
    double number(double fallback) const { return present ? number() : fallback; }
    int integer(int fallback) const { return present ? integer() : fallback; }
    bool flag(bool fallback) const { return present ? flag() : fallback; }
    Point point(Point fallback) const { return present ? point() : fallback; }
    ColorF color(ColorF fallback) const { return present ? color() : fallback; }

    /// A list's values; none when absent.
    std::vector<Source> items() const;
    std::vector<double> numbers() const;
    std::vector<std::string> texts() const;
    /// A table's keys and values in the order of the file; none when absent.
    std::vector<std::pair<std::string, Source>> entries() const;

    /// Fails on any other key, which would be a slip of the pen.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(std::string_view message) const;

private:
    struct Place;
    Source(std::shared_ptr<const Place> where, bool isPresent)
        : place(std::move(where)), present(isPresent) {}
    template <typename Value>
    Value valueAs(std::string_view kind) const;

    std::shared_ptr<const Place> place;
    bool present;
};

}  // namespace torvixer::content
