// Every generate command end to end, one table row each: the click dispatched to its handler, the
// whole script written, handed to a platform that only keeps the text (or left in its script
// view), announced and minimised. Beside each command, the floors it is measured against: the
// same text handed to that platform once, a plain copy of the bytes, and QClipboard::setText of
// the same text on the application's platform (offscreen, or xcb when QT_QPA_PLATFORM says so).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench_app.h"
#include "bench_platforms.h"
#include "blocks/writer.h"
#include "program/session.h"

namespace {

using kw::bench::QuietPlatform;

struct GenerateCase {
    std::string name;     // the benchmark's name
    std::string control;  // the generate control that is clicked
    std::string view;     // the script view the script is written into; "" the clipboard
    // Sets the choices after start-up; none leaves the tab as start-up leaves it.
    std::function<void(kw::Model&)> choose = {};
};

// Every option, skill and extra button of the right-stick tab switched on.
void RightStickEverythingOn(kw::Model& m) {
    for (const char* led : {"led_AddCelebrations",
                            "led_AddCel1",
                            "led_AddCel2",
                            "led_AddCel3",
                            "led_AddCel4",
                            "led_DrivenShot",
                            "led_TwoScripts",
                            "led_VMSpeed",
                            "ledFullPower",
                            "ledChipShoot",
                            "ledBridge",
                            "ledDefense",
                            "ledSprintFaster",
                            "ledOpenUpMOD",
                            "led_TimedFinish",
                            "led_TimedFinesse",
                            "led_FinessePowRestr",
                            "led_AddFK",
                            "led_FKColor",
                            "led_Penalty",
                            "led_PenaltyColor",
                            "led_UltimateFinishing",
                            "led_DynamicFinishing",
                            "ledGroundPass",
                            "ledTroughPass",
                            "ledLobPass",
                            "led_LeftStickSens",
                            "ledDisableModifier",
                            "led_RSSkillsColor",
                            "led_DisableRSBtn",
                            "ledDisableSkillBtn"})
        m.setLedValue(led, true);
    m.at("ChBox_AddPowerShot").checked = true;
    m.at("ChckBoxAddInstantSkills").checked = true;
    const std::pair<const char*, int> skills[] = {
        {"RS_Skill1", 3},  {"RS_Skill2", 23}, {"RS_Skill3", 36}, {"RS_Skill4", 46},
        {"RS_Skill5", 32}, {"RS_Skill6", 38}, {"Skill_1_L", 16}, {"Skill_1_R", 21},
        {"Skill_2", 24},   {"Skill_3", 31},   {"Skill_4", 6}};
    for (const auto& [combo, id] : skills) m.at(combo).itemIndex = id;
}

// The Elite tab in one of its modes: the three banks in use, a skill on every paddle of every
// row of the paddle table, and the additional buttons on.
std::function<void(kw::Model&)> Elite(std::int32_t mode) {
    return [mode](kw::Model& m) {
        m.at("LMDImg_Modifiers").listIndex = mode;
        for (int n = 1; n <= 3; ++n) m.at("XBOXElite_" + std::to_string(n)).itemIndex = n + 3;
        int id = 0;
        for (auto& row : m.tables().paddleSkills)
            for (std::size_t column = 1; column < row.size(); ++column) row[column] = ++id * 3;
        m.setLedValue("led_AditionalBtns", true);
        // The only-paddles script also carries the right-stick skills.
        m.at("ChkBoxCombine").checked = true;
        m.at("RS_Skill1").itemIndex = 4;
        m.at("RS_Skill2").itemIndex = 30;
        m.at("RS_Skill5").itemIndex = 12;
    };
}

void SwitchOn(kw::Model& m, std::initializer_list<const char*> leds) {
    for (const char* led : leds) m.setLedValue(led, true);
}

// The shot-power script with the low driven finesse shot and the finesse power restriction.
void ShotPowerEverythingOn(kw::Model& m) {
    SwitchOn(m, {"led_DrivenShot", "cyAdvLed9", "led_FinessePowRestr"});
}

// The penalties script as the first of two scripts, with its LED colours.
void PenaltiesEverythingOn(kw::Model& m) { SwitchOn(m, {"led_TwoScripts", "led_PenaltyColor"}); }

// The free-kicks script with every mod it can add.
void FreeKicksEverythingOn(kw::Model& m) {
    SwitchOn(
        m, {"led_Penalty", "led_PenaltyColor", "led_FKColor", "led_TimedFinish", "led_TimedFinesse",
            "ledUseCustomBtn", "led_DrivenShot", "cyAdvLed9", "led_TwoScripts"});
}

// Both timed finishes' scripts with the timed finish and the timed finesse finish.
void TimedFinishingEverythingOn(kw::Model& m) {
    SwitchOn(m, {"led_TimedFinish", "led_PingTF", "led_TimedFinesse", "led_TFF"});
}

// The D-pad tab with a skill in every slot, the one-way and the additional skill, the slot
// colours and the double-tap start.
void DpadSkills(kw::Model& m) {
    const int ids[] = {9, 4, 12, 23, 36, 3, 22};
    for (int k = 0; k <= 6; ++k) m.at("cbbSkills" + std::to_string(k)).itemIndex = ids[k];
    for (const char* led :
         {"led_OneWaySkills", "led_AddSkills", "led_Color_Z18", "led_DoubleTap", "OW_Skill_DblTap"})
        m.setLedValue(led, true);
    for (int k = 0; k <= 4; ++k) {
        m.tables().slotColorCommands[k] = m.item("ListBox2", k);
        m.tables().slotColorNames[k] = "Blue";
    }
}

// The instant tab with a skill in every slot.
void InstantSkills(kw::Model& m) {
    const std::pair<const char*, int> skills[] = {
        {"Skill_1_L", 15}, {"Skill_1_R", 3}, {"Skill_2", 46}, {"Skill_3", 24}, {"Skill_4", 16}};
    for (const auto& [combo, id] : skills) m.at(combo).itemIndex = id;
}

// The one-way tab with four skills, skills 3 and 4 combined with second skills.
void OneWaySkills(kw::Model& m) {
    const int ids[] = {4, 12, 5, 22};
    for (int n = 1; n <= 4; ++n) m.at("OW_Skill" + std::to_string(n)).itemIndex = ids[n - 1];
    m.setLedValue("DoublTap3", true);
    m.setLedValue("ledCombine3", true);
    m.setLedValue("ledCombine4", true);
    m.at("ComboSkill3").itemIndex = 14;
    m.at("ComboSkill4").itemIndex = 7;
}

const std::vector<GenerateCase>& Cases() {
    static const std::vector<GenerateCase> cases = {
        {"RightStick", "btn_RightStick", ""},
        {"RightStickEverythingOn", "btn_RightStick", "", RightStickEverythingOn},
        {"Dpad", "btn2", "", DpadSkills},
        {"Instant", "cySkinButton2", "", InstantSkills},
        {"OneWay", "btnOneWayGenerate", "", OneWaySkills},
        {"Celebrations", "led_Celebrations", ""},
        {"EliteModifiers", "cyAdvSpeedButton1", "", Elite(27)},
        {"EliteSwitchButtons", "cyAdvSpeedButton1", "", Elite(29)},
        {"EliteOnlyPaddles", "cyAdvSpeedButton1", "", Elite(28)},
        {"ShotPower", "cySkinButton1", "", ShotPowerEverythingOn},
        {"PenaltiesOnly", "cySkinButton3", "", PenaltiesEverythingOn},
        {"FreeKicksOnly", "cySkinButton4", "", FreeKicksEverythingOn},
        {"TimedFinishingPicture", "btnTimedFinishing", "", TimedFinishingEverythingOn},
        {"TimedFinishingButton", "cySkinButton5", "", TimedFinishingEverythingOn},
        {"Edition17", "img_Generate", "SyntaxMemo17"},
        {"Edition16", "LMDSpBtn_Z16_Generate", "SyntaxMemo13"},
    };
    return cases;
}

// The program after start-up with the row's choices, on a platform that only keeps the text.
struct Program {
    explicit Program(const GenerateCase& row) : row(row) {
        session.startUp();
        if (row.choose) row.choose(session.model());
    }
    // The command's script: what reached the clipboard, or what its view holds.
    std::string script() {
        session.click(button);
        return row.view.empty() ? platform.clipboard
                                : kw::text::JoinCrLf(session.model().at(row.view).items);
    }
    const GenerateCase& row;
    QuietPlatform platform;
    kw::Session session{platform};
    kw::Control& button = session.model().at(row.control);
};

void Command(benchmark::State& state, const GenerateCase& row) {
    Program p(row);
    const std::size_t bytes = p.script().size();
    for (auto _ : state) {
        p.session.click(p.button);
        benchmark::DoNotOptimize(p.platform.clipboard.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
    state.counters["script_bytes"] = static_cast<double>(bytes);
}

// The same text handed to the platform that only keeps it, once per iteration.
void KeepText(benchmark::State& state, const GenerateCase& row) {
    Program p(row);
    const std::string text = p.script();
    for (auto _ : state) {
        p.platform.setClipboardText(text);
        benchmark::DoNotOptimize(p.platform.clipboard.data());
    }
}

void CopyBytes(benchmark::State& state, const GenerateCase& row) {
    Program p(row);
    kw::bench::CopyTextLoop(state, p.script());
}

// The same text put on the real clipboard of the application's platform, which the row's label
// names: run once with QT_QPA_PLATFORM=offscreen (the default) and once with xcb under an X
// server for both floors.
void QClipboardSetText(benchmark::State& state, const GenerateCase& row) {
    kw::bench::Application();
    Program p(row);
    const std::string text = p.script();
    QClipboard* clipboard = QApplication::clipboard();
    for (auto _ : state) {
        clipboard->setText(QString::fromStdString(text));
        benchmark::ClobberMemory();
    }
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

const bool kRegistered = [] {
    for (const GenerateCase& row : Cases()) {
        benchmark::RegisterBenchmark(("Command/" + row.name).c_str(), Command, row);
        benchmark::RegisterBenchmark(("KeepText/" + row.name).c_str(), KeepText, row);
        benchmark::RegisterBenchmark(("CopyBytes/" + row.name).c_str(), CopyBytes, row);
        benchmark::RegisterBenchmark(("QClipboardSetText/" + row.name).c_str(), QClipboardSetText,
                                     row);
    }
    return true;
}();

}  // namespace
