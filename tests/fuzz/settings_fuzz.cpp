// libFuzzer target: any bytes as a settings file must load, apply and save without a crash, and
// the saved file must load again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/recording_platform.h"
#include "program/session.h"
#include "program/settings.h"

namespace {

// Start-up from a settings text: the load, the saved console, then the first show, each stopped
// only by the errors the program shows in its error box.
std::string StartAndSave(std::string_view text) {
    std::ostringstream out;
    kw::RecordingPlatform platform(out);
    kw::Session session(platform);
    std::int32_t console = 0;
    session.guard([&] { console = kw::LoadSettingsText(session, text); });
    if (console > 4) console = 1;
    static constexpr const char* kPicks[] = {"LMDImg_XB360", "LMDImg_XB1", "LMDImg_PS4",
                                             "LMDImg_PS3"};
    if (console >= 1) {
        const std::string picture = kPicks[console - 1];
        session.guard([&] { session.run(picture + "Click", &session.model().at(picture)); });
    }
    session.guard([&] { session.run("FormShow", nullptr); });
    return kw::SettingsFileText(session, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string saved = StartAndSave(text);
    // Every key is written, so every section stands in the saved file (in the letter case of
    // the input when it had the section already).
    const std::string lower = kw::ToLower(saved);
    for (const kw::SettingKey& k : kw::SettingKeys())
        if (lower.find("[" + kw::ToLower(k.section) + "]") == std::string::npos) std::abort();
    StartAndSave(saved);
    return 0;
}
