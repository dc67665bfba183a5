#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// The content of a JSON document or a property list. Asking for what is not there gives a null value or the
/// fallback, so a reader needs no checks on its way down.
class Value {
public:
    using List = std::vector<Value>;
    /// In the order of the document.
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    explicit Value(double number) : mContent(number) {}
    explicit Value(std::string text) : mContent(std::move(text)) {}
    explicit Value(List items) : mContent(std::move(items)) {}
    explicit Value(Members members) : mContent(std::move(members)) {}

    /// Both give a null value for a malformed text.
    [[nodiscard]] static Value fromJson(std::string_view text);
    [[nodiscard]] static Value fromPropertyList(std::string_view text);

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(mContent); }
    [[nodiscard]] bool isText() const { return std::holds_alternative<std::string>(mContent); }
    [[nodiscard]] bool isList() const { return std::holds_alternative<List>(mContent); }
    [[nodiscard]] bool isDictionary() const { return std::holds_alternative<Members>(mContent); }

    [[nodiscard]] float number(float fallback = 0) const;
    [[nodiscard]] int integer(int fallback = 0) const;
    [[nodiscard]] bool flag(bool fallback = false) const;
    [[nodiscard]] std::string text(std::string_view fallback = {}) const;
    [[nodiscard]] const List& items() const;
    [[nodiscard]] const Members& members() const;

    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    /// Adds or replaces a member; anything but a dictionary becomes an empty one first.
    void set(std::string_view key, Value value);

private:
    std::variant<std::monostate, double, std::string, List, Members> mContent;
};

} // namespace engine
