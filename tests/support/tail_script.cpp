/*
 * Builds the script material for the blocks tests: Emit, Tail and MinimalScript each run emitters
 * through a script::Writer into a fresh Control and return its items. MinimalScript writes by hand
 * the defines and variables that come before the tail in a full script, then a main block holding
 * the finishing and pass-limit sections, then the tail. Which declarations and sections appear
 * depends on the model's LED switches read through ledValue. BlocksModel supplies the model over
 * the layout controls these emitters read.
 */
#include "support/tail_script.h"

#include <string_view>

#include "blocks/finishing.h"
#include "blocks/mods_combos.h"
#include "blocks/writer.h"
#include "data/layout.h"

namespace kw::test {

std::vector<std::string> Emit(const std::function<void(script::Writer&)>& emit) {
    // A new Control on each call, so no lines from an earlier emitter remain; what the writer
    // writes is read back from buffer.items.
    Control buffer;
    script::Writer out(buffer);
    emit(out);
    return buffer.items;
}

namespace {

// The 49 skill-id defines of the skill list, in id order.
constexpr std::string_view kSkillDefines[] = {
    "FAKE_SHOT_SKILL",
    "HEEL_TO_HEEL_FLICK_SKILL",
    "HEEL_FLICK_TURN_SKILL",
    "RAINBOW_SKILL",
    "DRAG_BACK_SOMBRERO_SKILL",
    "FAKE_PASS_SKILL",
    "DRAG_BACK_UNIVERSAL_SKILL",
    "STEP_OVER_FEINT_SKILL",
    "DRAG_TO_DRAG_SKILL",
    "HOCUS_POCUS_SKILL",
    "TRIPLE_ELASTICO_SKILL",
    "ELASTICO_SKILL",
    "REVERSE_ELASTICO_SKILL",
    "HESKEL_TURN_SKILL",
    "LA_CROQUETA_SKILL",
    "TAVENTO_CHOP_SKILL",
    "ROULETTE_SKILL",
    "FLAIR_ROULETTE_SKILL",
    "BALL_ROLL_SKILL",
    "KOLVIK_DUNROW_SPIN_SKILL",
    "MARUNDE_FLICK_SKILL",
    "TORNADO_SKILL",
    "THREE_TOUCH_ROULETTE_SKILL",
    "ALTERNATIVE_ELASTICO_CHOP_SKILL",
    "BALL_ROLL_CHOP_SKILL",
    "FEINT_AND_EXIT_SKILL",
    "FEINT_L_EXIT_R_SKILL",
    "LATERAL_HEEL_TO_HEEL_SKILL",
    "WAKA_WAKA_SKILL",
    "BODY_FEINT_SKILL",
    "DRAG_TO_HEEL",
    "BALL_ROLL_FAKE_TURN",
    "FEINT_FORWARD_AND_TURN",
    "TURN_BACK_SKILL",
    "ADVANCED_CROQUETA_SKILL",
    "CANCELED_THREE_TOUCH_ROULETTE_SKILL",
    "REVERSE_STEP_OVER_SKILL",
    "FAKE_DRAG_BACK_SKILL",
    "RAINBOW_TO_SCORPION_KICK_SKILL",
    "STEP_OVER_BOOST_SKILL",
    "CANCEL_SHOOT_SKILL",
    "DIRECTIONAL_NUTMEG_SKILL",
    "CANCELED_KOLVIK_SPIN_SKILL",
    "CANCELED_KOLVIK_SPIN_WITH_DIRECTION",
    "BALL_ROLL_TO_SCOOP_TURN_SKILL",
    "DRIBBLING_SKILL",
    "FOUR_TOUCH_TURN_SKILLS",
    "SKILLED_BRIDGE_SKILL",
    "SCOOP_TURN_FAKE_SKILL",
};

}  // namespace

std::unique_ptr<Model> BlocksModel() { return std::make_unique<Model>(data::LayoutControls()); }

std::vector<std::string> Tail(const Model& model) {
    Control buffer;
    script::Writer out(buffer);
    blocks::EmitModsAndSkillCombos(model, out);
    return buffer.items;
}

std::vector<std::string> MinimalScript(const Model& model) {
    Control buffer;
    script::Writer out(buffer);
    // What EmitButtonLayoutAndSkillList writes: the button, stick, skill and direction defines.
    out.lines({
        "define time_to_dblclick     = 300; // Time to Double click",
        "define PaceCtrol     = XB1_LT; // Pace Control",
        "define FinesseShot   = XB1_RB; // Finesse Shot",
        "define PlayerRun     = XB1_LB; // Player Run",
        "define ShotBtn       = XB1_B; // Shot Btn",
        "define SprintBtn     = XB1_RT; // Sprint Btn",
        "define PassBtn       = XB1_A; // Pass Btn",
        "define MODIFIER      = XB1_LS;",
        "define CrossBtn      = XB1_X; // Cross Btn",
        "define ThroughBall   = XB1_Y; // Through Ball Btn",
        "define MOVE_X        = PS4_LX;",
        "define MOVE_Y        = PS4_LY;",
        "define SKILL_STICK_X = PS4_RX;",
        "define SKILL_STICK_Y = PS4_RY;",
    });
    // The id is incremented before use, so FAKE_SHOT_SKILL gets 1 and SCOOP_TURN_FAKE_SKILL 49,
    // written with no blank after "=", as "define FAKE_SHOT_SKILL =1;".
    int id = 0;
    for (std::string_view name : kSkillDefines)
        out.line("define " + std::string(name) + " =" + std::to_string(++id) + ";");
    out.lines({
        "define UP         = 0;",
        "define UP_RIGHT   = 1;",
        "define RIGHT      = 2;",
        "define DOWN_RIGHT = 3;",
        "define DOWN       = 4;",
        "define DOWN_LEFT  = 5;",
        "define LEFT       = 6;",
        "define UP_LEFT    = 7;",
        "int dTemp, dStart, dMid, dEnd;",
    });
    // The generators' own declarations.
    if (model.ledValue("led_AddCelebrations")) {
        // The celebration defines and variables are written only when led_AddCelebrations is on.
        out.lines({"define D_UP      = 1;", "define D_R       = 2;", "define D_D       = 3;",
                   "define D_L       = 4;", "int btn_press;", "int CelebrBTN   = XB1_LB;"});
    }
    out.lines({"int ACTIVE;", "int SKILL ;", "int LX, LY;", "int right_on ;", "int w_rstick  = 50;",
               "int OnOffMods = TRUE;", "int Sombrero;", "int hold_btn = 200;"});
    // Finesse is declared only when led_DrivenShot is on; cyAdvLed9 chooses TRUE or FALSE as its
    // starting value.
    if (model.ledValue("led_DrivenShot"))
        out.line(model.ledValue("cyAdvLed9") ? "int Finesse  = TRUE;" : "int Finesse  = FALSE;");
    // main opens here and closes at the "} // end of main block" line. The two finishing sections
    // go inside only under their switches, while EmitPassLimitsMain is called every time.
    out.line("main {");
    if (model.ledValue("led_UltimateFinishing")) blocks::EmitUltimateFinishingMain(model, out);
    if (model.ledValue("led_DynamicFinishing")) blocks::EmitDynamicFinishingMain(model, out);
    blocks::EmitPassLimitsMain(model, out);
    out.line("} // end of main block");
    // The tail follows the closed main block, so its combos and functions stand at the top of the
    // script.
    blocks::EmitModsAndSkillCombos(model, out);
    return buffer.items;
}

}  // namespace kw::test
