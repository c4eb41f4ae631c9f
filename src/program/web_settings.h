// The web addresses the window opens (eight video tutorials, the forum thread, the donation page)
// and the update server's address, user id and password: text settings in two sections of their
// own in the settings file, read by the settings load and written back by the save. One table
// that both walk.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kw {

enum class WebSetting : std::size_t {
    Tutorial1,  // instant skills
    Tutorial2,  // right stick
    Tutorial3,  // one-way skills
    Tutorial4,  // penalties
    Tutorial5,  // free kicks
    Tutorial6,  // defence, open up, bridge skill
    Tutorial7,  // celebrations
    Tutorial8,  // button layout and settings
    Forum,
    Donation,
    UpdateServer,
    UpdateUserId,
    UpdatePassword,
};
inline constexpr std::size_t kWebSettingCount = 13;

struct WebSettingKey {
    WebSetting id;
    const char* section;
    const char* key;
    const char* fallback;  // the value when the key is missing
};

// In write order: [Links] then [Update].
const std::array<WebSettingKey, kWebSettingCount>& WebSettingKeys();

// The current values, starting from the defaults.
class WebSettings {
public:
    WebSettings();
    const std::string& get(WebSetting id) const { return values_[static_cast<std::size_t>(id)]; }
    void set(WebSetting id, std::string value) {
        values_[static_cast<std::size_t>(id)] = std::move(value);
    }

    // Reads every key through `lookup(section, key)`, which returns nullptr for a missing key;
    // a missing key takes its default.
    template <typename Lookup>
    void load(Lookup&& lookup) {
        for (const WebSettingKey& k : WebSettingKeys()) {
            const char* raw = lookup(k.section, k.key);
            set(k.id, raw ? raw : k.fallback);
        }
    }
    // Hands every key with its current value to `store(section, key, value)`, in write order.
    template <typename Store>
    void save(Store&& store) const {
        for (const WebSettingKey& k : WebSettingKeys()) store(k.section, k.key, get(k.id).c_str());
    }

private:
    std::array<std::string, kWebSettingCount> values_;
};

// True for an address the browser may be handed: "http://" or "https://" followed by a host, in
// UTF-8, with no blanks (the space separators beyond ASCII too) and no character that a box would
// not show as itself (utf8::IsHidden: controls, bidirectional overrides, ...). Other schemes
// (file:, javascript:, a program's own scheme) would make the desktop open or run something other
// than a web page.
bool IsWebAddress(std::string_view url);

}  // namespace kw
