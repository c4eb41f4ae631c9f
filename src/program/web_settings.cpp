#include "program/web_settings.h"

#include "text/utf8.h"

namespace kw {

const std::array<WebSettingKey, kWebSettingCount>& WebSettingKeys() {
    using W = WebSetting;
    static constexpr std::array<WebSettingKey, kWebSettingCount> keys = {{
        {W::Tutorial1, "Links", "Tutorial1", "https://kickwright.example/tutorials/instant-skills"},
        {W::Tutorial2, "Links", "Tutorial2", "https://kickwright.example/tutorials/right-stick"},
        {W::Tutorial3, "Links", "Tutorial3", "https://kickwright.example/tutorials/one-way-skills"},
        {W::Tutorial4, "Links", "Tutorial4", "https://kickwright.example/tutorials/penalties"},
        {W::Tutorial5, "Links", "Tutorial5", "https://kickwright.example/tutorials/free-kicks"},
        {W::Tutorial6, "Links", "Tutorial6", "https://kickwright.example/tutorials/defence"},
        {W::Tutorial7, "Links", "Tutorial7", "https://kickwright.example/tutorials/celebrations"},
        {W::Tutorial8, "Links", "Tutorial8", "https://kickwright.example/tutorials/button-layout"},
        {W::Forum, "Links", "Forum", "https://forum.kickwright.example/threads/kickwright"},
        {W::Donation, "Links", "Donation", "https://kickwright.example/donate"},
        {W::UpdateServer, "Update", "Server", ""},
        {W::UpdateUserId, "Update", "UserId", ""},
        {W::UpdatePassword, "Update", "Password", ""},
    }};
    return keys;
}

WebSettings::WebSettings() {
    for (const WebSettingKey& k : WebSettingKeys()) set(k.id, k.fallback);
}

namespace {

// The blanks beyond ASCII (the space separators): no-break, wide and narrow spaces.
bool IsBlank(char32_t code) {
    return code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x202F ||
           code == 0x205F || code == 0x3000;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.size() < scheme.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = same && c == scheme[i];
        }
        if (same) rest = url.substr(scheme.size());
    }
    if (rest.empty() || rest.front() == '/') return false;
    for (std::string_view left = url; !left.empty();) {
        const utf8::Char c = utf8::Decode(left);
        if (!c.valid || c.code <= ' ' || utf8::IsHidden(c.code) || IsBlank(c.code)) return false;
        left.remove_prefix(c.length);
    }
    return true;
}

}  // namespace kw
