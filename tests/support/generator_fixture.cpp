#include "support/generator_fixture.h"

#include <algorithm>

namespace kw::test {

Lines From(const Lines& script, std::string_view first, std::size_t count, std::size_t before) {
    const auto at = std::find(script.begin(), script.end(), first);
    if (at == script.end() || static_cast<std::size_t>(at - script.begin()) < before ||
        static_cast<std::size_t>(script.end() - at) + before < count)
        return {"<not found: " + std::string(first) + ">"};
    const auto begin = at - static_cast<std::ptrdiff_t>(before);
    return Lines(begin, begin + static_cast<std::ptrdiff_t>(count));
}

Lines Between(const Lines& script, std::string_view first, std::string_view last) {
    const auto begin = std::find(script.begin(), script.end(), first);
    if (begin == script.end()) return {"<not found: " + std::string(first) + ">"};
    const auto end = std::find(begin, script.end(), last);
    if (end == script.end()) return {"<not found: " + std::string(last) + ">"};
    return Lines(begin, end + 1);
}

bool Has(const Lines& script, std::string_view line) {
    return std::find(script.begin(), script.end(), line) != script.end();
}

bool HasLineStartingWith(const Lines& script, std::string_view start) {
    return std::any_of(script.begin(), script.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

bool HasCombo(const Lines& script, std::string_view name) {
    return std::any_of(script.begin(), script.end(), [&](const std::string& l) {
        if (l.rfind("combo ", 0) != 0) return false;
        const std::string_view rest = std::string_view(l).substr(6);
        return rest.rfind(name, 0) == 0 &&
               (rest.size() == name.size() || rest[name.size()] == ' ' || rest[name.size()] == '{');
    });
}

}  // namespace kw::test
