// Skill tables: the current-edition skills with their run lists and combine menu, and the
// edition-16 and edition-17 skill names and run statements.
#include <string>

#include "data/builders.h"

namespace kw::data {

namespace {

constexpr std::array<SkillInfo, 50> kCurrentSkills{{
    {0, "None.", "", ""},
    {1, "Fake Shot 3*", "FAKE_SHOT_SKILL", "FAKE_SHOT"},
    {2, "Heel to Heel Flick", "HEEL_TO_HEEL_FLICK_SKILL", "HEELtoHEEL"},
    {3, "Heel Flick Turn", "HEEL_FLICK_TURN_SKILL", "HEELtoHEEL"},
    {4, "Rainbow ", "RAINBOW_SKILL", "RAINBOW"},
    {5, "Drag Back Sombrero", "DRAG_BACK_SOMBRERO_SKILL", "DRAG_BACK"},
    {6, "Fake Pass", "FAKE_PASS_SKILL", "FAKE_SHOT"},
    {7, "Drag Back Universal", "DRAG_BACK_UNIVERSAL_SKILL", "DRAG_BACK"},
    {8, "Step Over Feint", "STEP_OVER_FEINT_SKILL", "STEP_OVER_FEINT"},
    {9, "Drag to Drag", "DRAG_TO_DRAG_SKILL", "DRAG_TO_DRAG"},
    {10, "Hocus Pocus", "HOCUS_POCUS_SKILL", "HOCUS_POCUS"},
    {11, "Triple Elastico", "TRIPLE_ELASTICO_SKILL", "TRIPLE_ELASTICO"},
    {12, "Elastico", "ELASTICO_SKILL", "ELASTICO"},
    {13, "Reverse Elastico", "REVERSE_ELASTICO_SKILL", "REVERSE_ELASTICO"},
    {14, "Heskel Turn", "HESKEL_TURN_SKILL", "HESKEL_TURN"},
    {15, "La Croqueta", "LA_CROQUETA_SKILL", "LA_CROQUETA"},
    {16, "Tavento Chop", "TAVENTO_CHOP_SKILL", "FAKE_SHOT"},
    {17, "Roulette", "ROULETTE_SKILL", "ROULETTE"},
    {18, "Flair Roulette", "FLAIR_ROULETTE_SKILL", "ROULETTE"},
    {19, "Ball Roll", "BALL_ROLL_SKILL", "BALL_ROLL"},
    {20, "Kolvik / Dunrow Spin", "KOLVIK_DUNROW_SPIN_SKILL", "TURN_AND_SPIN"},
    {21, "Marunde Flick", "MARUNDE_FLICK_SKILL", "TURN_AND_SPIN"},
    {22, "Tornado", "TORNADO_SKILL", "TORNADO_SPIN"},
    {23, "Tree Touch Roulette", "THREE_TOUCH_ROULETTE_SKILL", "TORNADO_SPIN"},
    {24, "Alternative Elastico Chop", "ALTERNATIVE_ELASTICO_CHOP_SKILL", "TORNADO_SPIN"},
    {25, "Ball Roll Chop", "BALL_ROLL_CHOP_SKILL", "BALL_ROLL_CHOP"},
    {26, "Feint and Exit", "FEINT_AND_EXIT_SKILL", "FEINT_EXIT"},
    {27, "Feint Left exit Right/ Opposit", "FEINT_L_EXIT_R_SKILL", "FEINT_EXIT"},
    {28, "Lateral Heel to Heel", "LATERAL_HEEL_TO_HEEL_SKILL", "LATERAL_HEELtoHEEL"},
    {29, "WAKA WAKA", "WAKA_WAKA_SKILL", "WAKA_WAKA"},
    {30, "Body Feint", "BODY_FEINT_SKILL", "BODY_FEINT"},
    {31, "Drag to Heel move", "DRAG_TO_HEEL", "TORNADO_SPIN"},
    {32, "Ball Roll Fake Turn", "BALL_ROLL_FAKE_TURN", "TURN_AND_SPIN"},
    {33, "Feint Forward & Turn", "FEINT_FORWARD_AND_TURN", "FEINT_FORWARD"},
    {34, "Turn Back", "TURN_BACK_SKILL", "TURN_BACK"},
    {35, "Advanced Croqueta", "ADVANCED_CROQUETA_SKILL", "ADVANCED_CROQUETA"},
    {36, "Canceled Three Touch Roulette", "CANCELED_THREE_TOUCH_ROULETTE_SKILL",
     "CANCELED_THREE_TOUCH_ROULETTE"},
    {37, "Reverse Step Over", "REVERSE_STEP_OVER_SKILL", "REVERSE_STEP_OVER"},
    {38, "Fake Drag Back", "FAKE_DRAG_BACK_SKILL", "FAKE_DRAG_BACK"},
    {39, "Rainbow to Scorpion Kick", "RAINBOW_TO_SCORPION_KICK_SKILL", "RAINBOW_TO_SCORPION"},
    {40, "Step Over Boost", "STEP_OVER_BOOST_SKILL", "BOOSTED_STEPOVER"},
    {41, "Cancel Shoot", "CANCEL_SHOOT_SKILL", "CANCEL_SHOOT"},
    {42, "Boosted Directional Nutmeg", "DIRECTIONAL_NUTMEG_SKILL", "NUTMEG_SKILL"},
    {43, "Canceled Kolvik Spin", "CANCELED_KOLVIK_SPIN_SKILL", "CANCELED_TURN_AND_SPIN"},
    {44, "Canceled Kolvik Spin with Direction", "CANCELED_KOLVIK_SPIN_WITH_DIRECTION",
     "CANCELED_TURN_AND_SPIN"},
    {45, "Ball Roll to Scoop Turn", "BALL_ROLL_TO_SCOOP_TURN_SKILL", "BALL_ROLL_SCOOP_TURN"},
    {46, "Dribbling Skill", "DRIBBLING_SKILL", "DRIBBLING_SKILL_cmb"},
    {47, "Four Touch Turn", "FOUR_TOUCH_TURN_SKILLS", "FOUR_TOUCH_TURN_cmb"},
    {48, "Skilled Bridge", "SKILLED_BRIDGE_SKILL", "SKILLED_BRIDGE_cmb"},
    {49, "Scoop Turn Fake", "SCOOP_TURN_FAKE_SKILL", "SCOOP_TURN_FAKE"},
}};

constexpr int kSombreroDragBack = 5;   // sets Sombrero TRUE instead of ACTIVE
constexpr int kUniversalDragBack = 7;  // sets Sombrero FALSE instead of ACTIVE
constexpr int kDribbling = 46;         // also sets start TRUE before its combo
constexpr int kBodyFeint = 30;         // the Elite list runs it without setting ACTIVE
constexpr int kCombineCount = 46;      // the combine menu offers ids 0 to 45

bool SetsSombrero(int id) { return id == kSombreroDragBack || id == kUniversalDragBack; }

// The pieces of a run statement, each followed by a blank.
std::string ActiveAssignment(const SkillInfo& s) {
    return "ACTIVE = " + std::string(s.define) + "; ";
}

std::string ExtraAssignments(const SkillInfo& s) {
    if (s.id == kSombreroDragBack) return "Sombrero = TRUE; ";
    if (s.id == kUniversalDragBack) return "Sombrero = FALSE; ";
    if (s.id == kDribbling) return "start = TRUE; ";
    return "";
}

std::string ComboCall(const SkillInfo& s) { return "combo_run(" + std::string(s.combo) + "); "; }

// The statement of a skill: ACTIVE (or Sombrero), start for the dribbling skill, then its combo.
std::string Statement(const SkillInfo& s) {
    const std::string active = SetsSombrero(s.id) ? "" : ActiveAssignment(s);
    return active + ExtraAssignments(s) + ComboCall(s);
}

// Trailing comment of a run line: the skill's define without its "_SKILL" ending.
std::string Comment(const SkillInfo& s) {
    std::string_view tag = s.define;
    constexpr std::string_view kEnding = "_SKILL";
    if (tag.size() > kEnding.size() && tag.substr(tag.size() - kEnding.size()) == kEnding) {
        tag.remove_suffix(kEnding.size());
    }
    return "//" + std::to_string(s.id) + ". " + std::string(tag);
}

template <typename LineOf>
Lines RunList(LineOf lineOf) {
    Lines lines{RunListRule()};
    for (std::size_t id = 1; id < kCurrentSkills.size(); ++id)
        lines.push_back(lineOf(kCurrentSkills[id]));
    return lines;
}

// Edition-16 and edition-17 skills: names as the edition-17 pickers show them (without the
// number prefix), star ratings for the marking lists, and the run statements. Ids 31 to 36 have
// a run statement but no picker item; their names only label the run lines.
struct OldSkill {
    std::string_view name;
    std::string_view stars;
    std::string_view statement;
};

constexpr std::array<OldSkill, 37> kOldSkills{{
    {"None", "", ""},
    {"Body Feint - Best Skill", " 2*", "if( SKill== 1) {combo_run(BestZOTAmove);}"},
    {"Step Over", " 2*", "if( SKill== 2) {combo_run(STEPOVER_DIRECTION);}"},
    {"Revers Step Over", " 2*", "if( SKill== 3) {combo_run(REVERS_STEPOVER); }"},
    {"Double Touch Exit", " 3*", "if( SKill== 4) {b_Exit=TRUE;combo_run( Double_Touch_Exit); }"},
    {"Advanced Elastico", " 5*",
     "if( SKill== 5) {dob=97; Elastico=TRUE;combo_run(TURNandSPIN_ELASTICO);}"},
    {"Elastico", " 5*", "if( SKill== 6) {dob=97; Elastico=TRUE;combo_run(TURNandSPIN_ELASTICO);}"},
    {"Turn and Spin", " 3*",
     "if( SKill== 7) {dob=97; Elastico=FALSE;combo_run(TURNandSPIN_ELASTICO);}"},
    {"Hocus Pocus", " 4*", "if( SKill== 8) {combo_run(HOCUS_POCUS); }"},
    {"Spin New", " 3*", "if( SKill== 9) {Elastico=0;dob=99;combo_run(TURNandSPIN_ELASTICO);}"},
    {"Feint L or R", " 3*", "if( SKill==10) {combo_run(FEINT_SKILL);}"},
    {"Roulette", " 3*", "if( SKill==11) {combo_run(ROULETTE);}"},
    {"Ball Roll Flick", " 3*", "if( SKill==12) {combo_run(BalRollFlick);}"},
    {"OP Skill (sidestep to heel clip)", " 4*", "if( SKill==13) {combo_run(BalRollFlick);}"},
    {"Ball Roll Rock and Roll", " 4*", "if( SKill==14) {combo_run(BALL_ROLL_ROCKandROLL);}"},
    {"Marunde Flick", " 3*",
     "if( SKill== 15){dob=97;Elastico=FALSE;combo_run(TURNandSPIN_ELASTICO);}"},
    {"Fake Shot", " 3*", " {OneDirectSkill=16 ; combo_run(FAKE_SHOT); }"},
    {"Heel Flick Turn (Z 16)", " 3*", " {OneDirectSkill = 17; combo_run(HEELtoHEEL); }"},
    {"Heel to Heel", " 3*", " {OneDirectSkill = 18;combo_run(HEELtoHEEL); }"},
    {"Rainbow", " 3*", " combo_run(RAINBOW);"},
    {"Tavento heel chop", " 4*", " {OneDirectSkill=20;combo_run( FAKE_SHOT ); }"},
    {"Fake Pass", " 1*", " {OneDirectSkill=21; combo_run(FAKE_SHOT); }"},
    {"In-Air Rainbow", " 5*", " combo_run(InAirRainbow);"},
    {"In-Air Elastico", " 5*", " combo_run(InAirElastico);"},
    {"Sombrero / Heel to Heel", " 5*", " combo_run(Sombrero);"},
    {"Juggling Ball 2*", "", " combo_run(JUGGLING);"},
    {"Juggling Ball + Chest Flick (Standing) 5*", "", " combo_run(CHEST_FLICK);"},
    {"V DRag Back", "", "{OneDirectSkill=27; combo_run(FAKE_SHOT); }"},
    {"Body Feint Universal", "", "{ w_BodyFeint_BallRoll = 150; combo_run(BodyFeint); }"},
    {"Ball Roll", "", "{w_BodyFeint_BallRoll = 200 ; combo_run(BodyFeint); }"},
    {"Ball Roll Speed Boost", "", "combo_run(BallRollSpeed);"},
    {"Heskel Turn", "", "combo_run(HESKEL_TURN);"},
    {"Tavento Marunde Turn", "", "{ Tavento_Marunde = TRUE; combo_run(TAVENTO_MARUNDE_TURN); }"},
    {"Drag Back", "", "combo_run(DRAG_BACK);"},
    {"Fake Shot Forward", "", "combo_run(FAKE_SHOT_FORWARD);"},
    {"La Croqueta", "", "combo_run(La_Croqueta);"},
    {"Lateral Heel to Heel", "", "combo_run(LateralHeeltoHeel);"},
}};

constexpr int kEdition17Count = 30;  // the edition-17 pickers offer ids 0 to 30

constexpr int kEdition16Count = 26;          // edition-16 ids 1 to 26
constexpr int kEdition16FakePass = 21;       // named "Fake Pass (Z 16)" on the edition-16 tab
constexpr int kEdition16OneDirFirst = 16;    // the one-direction list holds ids 16 to 21
constexpr int kEdition16AddFirst = 22;       // the additional list holds ids 22 to 26
constexpr int kFirstCommentedStatement = 5;  // run statements from id 5 on carry a comment
constexpr std::size_t kStatementWidth = 76;  // run statements are padded to this width

std::string_view Edition17Name(int id) { return kOldSkills[static_cast<std::size_t>(id)].name; }

std::string Edition16Name(int id) {
    return id == kEdition16FakePass ? "Fake Pass (Z 16)" : std::string(Edition17Name(id));
}

// One line of the edition-16/17 run lists: the statement padded, then from id 5 on its comment.
std::string OldRunLine(int id) {
    const std::string_view statement = kOldSkills[static_cast<std::size_t>(id)].statement;
    if (id < kFirstCommentedStatement) return text::Pad(statement, kStatementWidth);
    return text::Pad(statement, kStatementWidth) + "//" + std::to_string(id) + ". " +
           std::string(Edition17Name(id));
}

// "k.   Name" below 10 and "k. Name" from 10 on, as the edition-17 pickers show them.
std::string Edition17PickerItem(int id) {
    return std::to_string(id) + (id < 10 ? ".   " : ". ") + std::string(Edition17Name(id));
}

}  // namespace

const std::array<SkillInfo, 50>& CurrentSkills() { return kCurrentSkills; }

namespace detail {

Lines CurrentSkillNames(bool dierctionalSpelling) {
    Lines names;
    for (const SkillInfo& s : kCurrentSkills)
        names.push_back(std::to_string(s.id) + ". " + std::string(s.name));
    if (dierctionalSpelling) names[42] = "42. Boosted Dierctional Nutmeg";
    return names;
}

// Elite paddles: a blank, the statement and the "}" that closes the paddle's branch. The body
// feint is started without touching ACTIVE.
Lines SkillsRunList() {
    return RunList([](const SkillInfo& s) {
        if (s.id == kBodyFeint) return std::string(" combo_run(BODY_FEINT); }  // 30. BODY FEINT");
        return " " + Statement(s) + "} " + Comment(s);
    });
}

// D-pad: the generator tests ACTIVE itself, so only the combo call (and the Sombrero or start
// assignment) stands in braces.
Lines DpadRunList() {
    return RunList([](const SkillInfo& s) {
        return "{ " + ExtraAssignments(s) + ComboCall(s) + "} " + Comment(s);
    });
}

Lines InstantRunList() {
    return RunList([](const SkillInfo& s) { return " " + Statement(s) + " " + Comment(s); });
}

// One way: the drag backs set ACTIVE as well as Sombrero.
Lines OneWayRunList() {
    return RunList([](const SkillInfo& s) {
        if (!SetsSombrero(s.id)) return " " + Statement(s) + " " + Comment(s);
        return " " + ActiveAssignment(s) + ExtraAssignments(s) + ComboCall(s) + " // " +
               std::to_string(s.id) + " " + std::string(s.name);
    });
}

// Combine menu: line k runs skill k only when `combine` holds its define; two empty lines close
// the list.
Lines CombineMenu() {
    Lines lines{RunListRule()};
    for (int id = 1; id < kCombineCount; ++id) {
        const SkillInfo& s = kCurrentSkills[static_cast<std::size_t>(id)];
        lines.push_back(" if(combine == " + std::string(s.define) + ") { " + Statement(s) + " } " +
                        Comment(s));
    }
    lines.insert(lines.end(), 2, std::string());
    return lines;
}

Lines Edition16RunList() {
    Lines lines;
    for (int id = 1; id <= kEdition16Count; ++id) lines.push_back(OldRunLine(id));
    return lines;
}

Lines Edition17RunList() {
    Lines lines{RunListRule()};
    for (std::size_t id = 1; id < kOldSkills.size(); ++id)
        lines.push_back(OldRunLine(static_cast<int>(id)));
    return lines;
}

Lines Edition17Names() {
    Lines names;
    for (int id = 0; id <= kEdition17Count; ++id) names.push_back(Edition17PickerItem(id));
    return names;
}

// The edition-17 marking list: "k. Name" with the star rating; item 27 keeps its own spelling.
Lines Edition17MarkNames() {
    Lines names{"0. None."};
    for (int id = 1; id <= kEdition17Count; ++id) {
        const OldSkill& s = kOldSkills[static_cast<std::size_t>(id)];
        names.push_back(std::to_string(id) + ". " + std::string(s.name) + std::string(s.stars));
    }
    names[27] = "27. V Drag Back";
    return names;
}

// The ZOTA 16 skills: the edition-17 items 1 to 20, then the edition-16 fake pass.
Lines Edition16Names() {
    Lines names;
    for (int id = 1; id < kEdition16FakePass; ++id) names.push_back(Edition17PickerItem(id));
    names.push_back(std::to_string(kEdition16FakePass) + ". " + Edition16Name(kEdition16FakePass));
    return names;
}

Lines Edition16OneDirNames() {
    Lines names;
    for (int id = kEdition16OneDirFirst; id <= kEdition16FakePass; ++id) {
        names.push_back(std::to_string(id) + ". " + Edition16Name(id));
    }
    return names;
}

Lines Edition16AddNames() {
    Lines names;
    for (int id = kEdition16AddFirst; id <= kEdition16Count; ++id)
        names.push_back(std::to_string(id) + "." + Edition16Name(id));
    return names;
}

// The edition-16 marking list: "k. Name" below 10, "kk.Name" from 10 on, with star ratings.
Lines Edition16MarkNames() {
    Lines names;
    for (int id = 1; id <= kEdition16Count; ++id) {
        names.push_back(std::to_string(id) + (id < 10 ? ". " : ".") + Edition16Name(id) +
                        std::string(kOldSkills[static_cast<std::size_t>(id)].stars));
    }
    return names;
}

}  // namespace detail

}  // namespace kw::data
