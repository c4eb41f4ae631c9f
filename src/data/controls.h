// Every control of the main window, named by its role and grouped by tab. A constant holds the
// control's window name: the name the layout gives it, which the settings file, the scenario files
// and the event bindings use and which model lookups take. Code names a control through these
// constants only, so a misspelt control fails to compile; the layout table (layout.cpp) and the
// window's arrangement (app/sheet_layout.cpp) are built from them, the layout test checks that each
// one is a control of the layout, and the layers test that no other file under src/ holds a
// control's window name as a string.
#pragma once

#include <array>
#include <string_view>

namespace kw::controls {

using Name = std::string_view;

// --- the window: its tabs, header bar, menus and the covered switch ------------------------------
namespace window {
// The main window itself
inline constexpr Name Form = "FormZOTA";
// The page control of the tabs; its ItemIndex is the open tab
inline constexpr Name Tabs = "PageControl10";
// The header bar above the tabs
inline constexpr Name HeaderBar = "Panel6";
// Shows the hint of the control under the mouse
inline constexpr Name StatusBar = "StatusBar1";
// Tab 0: ZOTA 22, the D-pad skills
inline constexpr Name DpadSkillsTab = "ts1";
// Tab 1: the Xbox Elite controller
inline constexpr Name EliteTab = "TabSheet1";
// Tab 2: instant skills
inline constexpr Name InstantSkillsTab = "TabSheet6";
// Tab 3: right-stick skills
inline constexpr Name RightStickTab = "TabSheet8";
// Tab 4: one-way skills
inline constexpr Name OneWaySkillsTab = "TabSheet10";
// Tab 5: special mods
inline constexpr Name SpecialModsTab = "TabSheet11";
// Tab 6: penalties
inline constexpr Name PenaltiesTab = "TabSheet7";
// Tab 7: free kicks
inline constexpr Name FreeKicksTab = "TabSheet9";
// Tab 8: button layout, settings, low driven shot
inline constexpr Name ButtonLayoutTab = "TabSheet2";
// Tab 9: shot restriction, timed finish
inline constexpr Name ShotRestrictionTab = "TabSheet4";
// Tab 10: defence, open up, bridge skill
inline constexpr Name DefenceTab = "TabSheet12";
// Tab 11: celebrations
inline constexpr Name CelebrationsTab = "TabSheet5";
// Tab 12: the ZOTA 17 script
inline constexpr Name Edition17Tab = "TabSheet3";
// Tab 13: the ZOTA 16 script
inline constexpr Name Edition16Tab = "TabSheet38";
// The copy menu of the skill lists
inline constexpr Name ListCopyMenu = "PopupMenu1";
// The colour menu of the D-pad tab's skill slots
inline constexpr Name ColourMenu = "pmColors";
// The script views' auto-completion list (Ctrl+E)
inline constexpr Name ButtonNameCompletion = "AComplete_ConsEntry";
// Copy menu: the focused row
inline constexpr Name CopyItem = "Copy1";
// Copy menu: every row
inline constexpr Name CopyAllItem = "CopyAll1";
// Colour menu: blue
inline constexpr Name BlueItem = "Blue1";
// Colour menu: red
inline constexpr Name RedItem = "Red1";
// Colour menu: green
inline constexpr Name GreenItem = "Green1";
// Colour menu: pink
inline constexpr Name PinkItem = "Pink1";
// Colour menu: sky blue
inline constexpr Name SkyBlueItem = "SkyBlue1";
// Colour menu: yellow
inline constexpr Name YellowItem = "Yellow1";
// Colour menu: white
inline constexpr Name WhiteItem = "White1";
// A switch the tabs cover; its click refreshes the instant timed finish
inline constexpr Name CoveredTimedFinishSwitch = "cyAdvLed1";

// The tabs in page order.
inline constexpr std::array<Name, 14> Pages = {
    DpadSkillsTab,  EliteTab,        InstantSkillsTab, RightStickTab,   OneWaySkillsTab,
    SpecialModsTab, PenaltiesTab,    FreeKicksTab,     ButtonLayoutTab, ShotRestrictionTab,
    DefenceTab,     CelebrationsTab, Edition17Tab,     Edition16Tab};

// The colour menu's items, in colour-statement order.
inline constexpr std::array<Name, 7> ColourItems = {BlueItem,    RedItem,    GreenItem, PinkItem,
                                                    SkyBlueItem, YellowItem, WhiteItem};
}  // namespace window

// --- the header bar: console picks, links, page labels and indicator strips ----------------------
namespace header {
// The picked console's banner
inline constexpr Name ConsoleBanner = "img2";
// Picks the Xbox 360
inline constexpr Name PickXbox360 = "LMDImg_XB360";
// Picks the Xbox One
inline constexpr Name PickXboxOne = "LMDImg_XB1";
// Picks the PS4
inline constexpr Name PickPs4 = "LMDImg_PS4";
// Picks the PS3
inline constexpr Name PickPs3 = "LMDImg_PS3";
// The banner that shows the pressed header button
inline constexpr Name HelpBanner = "imgOsnova";
// Opens the forum page
inline constexpr Name ForumLink = "LMDLImage14";
// Runs the update wizard
inline constexpr Name UpdateButton = "imgUpdate";
// Opens the donation page
inline constexpr Name DonationLink = "LMDLImage15";
// "PENALTY": opens the penalties tab
inline constexpr Name PenaltyLabel = "LMDLabel38";
// "SHOT POWER": opens the shot restriction tab
inline constexpr Name ShotPowerLabel = "LMDLabel39";
// "TIMED FINISH": opens the shot restriction tab
inline constexpr Name TimedFinishLabel = "LMDLabel40";
// "TIMED FINESSE": opens the shot restriction tab
inline constexpr Name TimedFinesseLabel = "LMDLabel65";
// "LOW DRIVEN": opens the button layout tab
inline constexpr Name LowDrivenLabel = "LMDLabel58";
// Indicator strip of the penalty mod: lime on, red off
inline constexpr Name PenaltyStrip = "pan_Penalty";
// Indicator strip of the shot power restriction
inline constexpr Name ShotPowerStrip = "pan_Shot";
// Indicator strip of the timed finish
inline constexpr Name TimedFinishStrip = "pan_TimedFinish";
// Indicator strip of the timed finesse finish
inline constexpr Name TimedFinesseStrip = "panTimedFinesse";
// Indicator strip of the low driven shot
inline constexpr Name LowDrivenStrip = "pan_LowDriven";

// The console picks by console number 1 to 4.
inline constexpr std::array<Name, 4> ConsolePicks = {PickXbox360, PickXboxOne, PickPs4, PickPs3};
}  // namespace header

// --- tab 0, ZOTA 22: the D-pad skills ------------------------------------------------------------
namespace dpad {
// Skill on the SHARE/VIEW button
inline constexpr Name ShareSkill = "cbbSkills0";
// Skill on D-pad up
inline constexpr Name UpSkill = "cbbSkills1";
// Skill on D-pad right
inline constexpr Name RightSkill = "cbbSkills2";
// Skill on D-pad down
inline constexpr Name DownSkill = "cbbSkills3";
// Skill on D-pad left
inline constexpr Name LeftSkill = "cbbSkills4";
// The one-way skill
inline constexpr Name OneWaySkill = "cbbSkills5";
// The additional skill
inline constexpr Name AdditionalSkill = "cbbSkills6";
// Adds the one-way skill
inline constexpr Name AddOneWaySkill = "led_OneWaySkills";
// Adds the additional skill
inline constexpr Name AddAdditionalSkill = "led_AddSkills";
// The start buttons run the active skill on one tap
inline constexpr Name ActiveSkillOneTap = "led_OneTap";
// The start buttons run the active skill on a double tap
inline constexpr Name ActiveSkillDoubleTap = "led_DoubleTap";
// The one-way skill starts on one tap
inline constexpr Name OneWayOneTap = "OW_Skill_OneTap";
// The one-way skill starts on a double tap
inline constexpr Name OneWayDoubleTap = "OW_Skill_DblTap";
// The left start button does not reach the console
inline constexpr Name BlockLeftStartButton = "ledLeftBtn";
// The right start button does not reach the console
inline constexpr Name BlockRightStartButton = "ledRightBtn";
// "add color indication": the slots light their colours
inline constexpr Name ColourIndication = "led_Color_Z18";
// Starts the active skill to the right
inline constexpr Name RightStartButton = "Z17_CtrInput9";
// Starts the active skill to the left
inline constexpr Name LeftStartButton = "Z17_CtrInput14";
// Held with the D-pad to pick the active skill
inline constexpr Name ModifierButton = "Z17_CtrInput10";
// Starts the one-way skill
inline constexpr Name OneWayButton = "Z17_CtrInput11";
// The additional skill's first button (pressed, tapped twice or held)
inline constexpr Name AdditionalFirstButton = "Z17_CtrInput12";
// The additional skill's second button (pressed while the first is held)
inline constexpr Name AdditionalSecondButton = "Z17_CtrInput13";
// Label of the additional skill's first button
inline constexpr Name AdditionalFirstLabel = "lb_hold";
// Label of the additional skill's second button
inline constexpr Name AdditionalSecondLabel = "lb_press";
// Highlights the skills the tab uses
inline constexpr Name SkillsInUse = "lst1";
// Skill id to the statement that runs its combo
inline constexpr Name RunStatements = "LBZOTA20";
// Generates the D-pad skills script
inline constexpr Name Generate = "btn2";
// Refreshes the highlight list (under the list)
inline constexpr Name RefreshList = "btn1";

// The skill slots 0 to 6 (their Tag and colour-menu slot).
inline constexpr std::array<Name, 7> SkillSlots = {
    ShareSkill, UpSkill, RightSkill, DownSkill, LeftSkill, OneWaySkill, AdditionalSkill};

// The skills on SHARE/VIEW and the four D-pad directions: slots 0 to 4, which light colours.
inline constexpr std::array<Name, 5> ButtonSkills = {ShareSkill, UpSkill, RightSkill, DownSkill,
                                                     LeftSkill};
}  // namespace dpad

// --- tab 1: the Xbox Elite controller ------------------------------------------------------------
namespace elite {
// The mode picture: data::kEliteUseModifiers, kEliteOnlyPaddles or kEliteSwitchButtons
inline constexpr Name Mode = "LMDImg_Modifiers";
// Picks the use-modifiers mode
inline constexpr Name PickUseModifiers = "LMD_UseModifiers";
// Picks the only-paddles mode
inline constexpr Name PickOnlyPaddles = "LMD_OnlyPaddles";
// Picks the switch-buttons mode
inline constexpr Name PickSwitchButtons = "LMD_StoreBtns";
// Modifier or bank button 1; item 0 is its off entry
inline constexpr Name Bank1 = "XBOXElite_1";
// Modifier or bank button 2
inline constexpr Name Bank2 = "XBOXElite_2";
// Modifier or bank button 3
inline constexpr Name Bank3 = "XBOXElite_3";
// The switch-buttons mode's switch button
inline constexpr Name SwitchButton = "XBOXElite_4";
// Left additional double-click button
inline constexpr Name LeftAdditionalButton = "XBOXElite_5";
// Right additional double-click button
inline constexpr Name RightAdditionalButton = "XBOXElite_6";
// Skill of the left additional button
inline constexpr Name LeftAdditionalSkill = "AditionalSkillLeft";
// Skill of the right additional button
inline constexpr Name RightAdditionalSkill = "AditionalSkillRight";
// Adds the additional double-click buttons
inline constexpr Name AddAdditionalButtons = "led_AditionalBtns";
// The paddles start their skills on one press (off: a double tap)
inline constexpr Name PaddlesOnOnePress = "led_TapBtn";
// Skill of paddle PR1 in the shown bank
inline constexpr Name PaddlePR1 = "LMDSkills_1";
// Skill of paddle PR2
inline constexpr Name PaddlePR2 = "LMDSkills_2";
// Skill of paddle PL1
inline constexpr Name PaddlePL1 = "LMDSkills_3";
// Skill of paddle PL2
inline constexpr Name PaddlePL2 = "LMDSkills_4";
// Highlights the skills the paddles have
inline constexpr Name SkillsInUse = "LMDTextListBox3";
// Lamp of bank 1
inline constexpr Name Bank1Lamp = "LMD_Img_1";
// Lamp of bank 2
inline constexpr Name Bank2Lamp = "LMD_Img_2";
// Lamp of bank 3
inline constexpr Name Bank3Lamp = "LMD_Img_3";
// The panel picture of the banks
inline constexpr Name ModePanel = "LMDImg_Panel_Modifers";
// The switch button's picture
inline constexpr Name SwitchButtonPicture = "LMDImg_ModifBtn";
// The controller picture of the bank or mode
inline constexpr Name DevicePicture = "LMD_BX_Device";
// Arrow of paddle PR1's skill
inline constexpr Name PR1Direction = "LMDImg_1";
// Arrow of paddle PR2's skill
inline constexpr Name PR2Direction = "LMDImg_2";
// Arrow of paddle PL1's skill
inline constexpr Name PL1Direction = "LMDImg_3";
// Arrow of paddle PL2's skill
inline constexpr Name PL2Direction = "LMDImg_4";
// Skill id to the text that runs it from a paddle
inline constexpr Name RunTexts = "ListBox_SkillsRun";
// Generates the script of the Elite mode
inline constexpr Name Generate = "cyAdvSpeedButton1";

// The bank buttons 1 to 3.
inline constexpr std::array<Name, 3> Banks = {Bank1, Bank2, Bank3};

// The lamps of banks 1 to 3.
inline constexpr std::array<Name, 3> BankLamps = {Bank1Lamp, Bank2Lamp, Bank3Lamp};

// The paddle skill boxes PR1, PR2, PL1, PL2 (paddle table columns 1 to 4).
inline constexpr std::array<Name, 4> Paddles = {PaddlePR1, PaddlePR2, PaddlePL1, PaddlePL2};

// The paddles' arrows, in the same order.
inline constexpr std::array<Name, 4> PaddleDirections = {PR1Direction, PR2Direction, PL1Direction,
                                                         PL2Direction};
}  // namespace elite

// --- tab 2: instant skills -----------------------------------------------------------------------
namespace instant {
// Instant skill 1 to the left
inline constexpr Name Skill1Left = "Skill_1_L";
// Instant skill 1 to the right
inline constexpr Name Skill1Right = "Skill_1_R";
// Instant skill 2
inline constexpr Name Skill2 = "Skill_2";
// Instant skill 3
inline constexpr Name Skill3 = "Skill_3";
// Instant skill 4, one way
inline constexpr Name Skill4 = "Skill_4";
// Modifier held with the other buttons
inline constexpr Name ModifierButton = "Z17_CtrInput15";
// Starts skill 1 to the left
inline constexpr Name Skill1LeftButton = "Z17_CtrInput16";
// Starts skill 1 to the right
inline constexpr Name Skill1RightButton = "Z17_CtrInput17";
// Starts skill 2 to the left
inline constexpr Name Skill2LeftButton = "Z17_CtrInput18";
// Starts skill 2 to the right
inline constexpr Name Skill2RightButton = "Z17_CtrInput19";
// Starts skill 3 to the left
inline constexpr Name Skill3LeftButton = "Z17_CtrInput20";
// Starts skill 3 to the right
inline constexpr Name Skill3RightButton = "Z17_CtrInput21";
// Starts skill 4
inline constexpr Name Skill4Button = "Z17_CtrInput22";
// Highlights the skills the tab uses
inline constexpr Name SkillsInUse = "SkillsList_ZOTA18";
// Skill id to the statement that runs its combo
inline constexpr Name RunStatements = "LBoxZ18combos";
// Generates the instant skills script
inline constexpr Name Generate = "cySkinButton2";
// Opens the tab's video tutorial
inline constexpr Name Tutorial = "cySkinButton6";
// Refreshes the highlight list (under the list)
inline constexpr Name RefreshList = "LMDSpeedButton2";

// The instant skills in slot order.
inline constexpr std::array<Name, 5> Skills = {Skill1Left, Skill1Right, Skill2, Skill3, Skill4};
}  // namespace instant

// --- tab 3: right-stick skills -------------------------------------------------------------------
namespace right_stick {
// Skill on right-stick up
inline constexpr Name UpSkill = "RS_Skill1";
// Skill on right-stick right
inline constexpr Name RightSkill = "RS_Skill2";
// Skill on right-stick down
inline constexpr Name DownSkill = "RS_Skill3";
// Skill on right-stick left
inline constexpr Name LeftSkill = "RS_Skill4";
// One-way skill of the left additional button
inline constexpr Name LeftButtonSkill = "RS_Skill5";
// One-way skill of the right additional button
inline constexpr Name RightButtonSkill = "RS_Skill6";
// The left additional skill's button
inline constexpr Name LeftSkillButton = "Z17_CtrInput24";
// The right additional skill's button
inline constexpr Name RightSkillButton = "Z17_CtrInput36";
// Held to use the skills (modifier mode)
inline constexpr Name ModifierButton = "Z17_CtrInput31";
// Switches the skills on and off (on/off mode)
inline constexpr Name OnOffButton = "Z17_CtrInput25";
// Held to disable the skills
inline constexpr Name DisableButton = "Z17_CtrInput30";
// The skills work while the modifier is held
inline constexpr Name ModifierMode = "ledModifier";
// The skills are switched on and off by a double tap
inline constexpr Name OnOffMode = "ledOnOff";
// The skills always work
inline constexpr Name AlwaysOnMode = "ledAlwaysON";
// The left additional button starts its skill on one tap
inline constexpr Name LeftButtonOneTap = "ledOneTapLS";
// The left additional button starts its skill on a double tap
inline constexpr Name LeftButtonDoubleTap = "led_DoubleTapLS";
// The right additional button starts its skill on one tap
inline constexpr Name RightButtonOneTap = "led_OneTapRS";
// The right additional button starts its skill on a double tap
inline constexpr Name RightButtonDoubleTap = "led_DoubleTapRS";
// A held button disables the skills for a while
inline constexpr Name DisableWhileHeld = "ledDisableRStick";
// The modifier does not reach the console
inline constexpr Name BlockModifierButton = "ledDisableModifier";
// The on/off button does not reach the console
inline constexpr Name BlockOnOffButton = "led_DisableRSBtn";
// The additional buttons do not reach the console
inline constexpr Name BlockSkillButtons = "ledDisableSkillBtn";
// The script lights the skills' colours
inline constexpr Name ColourIndication = "led_RSSkillsColor";
// Says whether the colours are added
inline constexpr Name ColourLabel = "LMDLabel127";
// LED colour while the skills are on
inline constexpr Name OnColour = "RS_ON";
// LED colour while the skills are off
inline constexpr Name OffColour = "RS_OFF";
// Swatch of the on colour
inline constexpr Name OnSwatch = "Brixom10";
// Swatch of the off colour
inline constexpr Name OffSwatch = "Brixom11";
// The only-paddles Elite script takes the right-stick block
inline constexpr Name CombineWithPaddles = "ChkBoxCombine";
// The script takes the instant skills too
inline constexpr Name CombineWithInstantSkills = "ChckBoxAddInstantSkills";
// The console's controller picture
inline constexpr Name ControllerPicture = "LMDLImage19";
// Skill id to the text that runs it from the stick
inline constexpr Name RunTexts = "lbRStickSkills";
// Generates the right-stick script
inline constexpr Name Generate = "btn_RightStick";
// Opens the tab's video tutorial
inline constexpr Name Tutorial = "cySkinButton8";

// The skills up, right, down, left, then of the left and right additional buttons.
inline constexpr std::array<Name, 6> Skills = {UpSkill,   RightSkill,      DownSkill,
                                               LeftSkill, LeftButtonSkill, RightButtonSkill};
}  // namespace right_stick

// --- tab 4: one-way skills -----------------------------------------------------------------------
namespace one_way {
// One-way skill 1
inline constexpr Name Skill1 = "OW_Skill1";
// One-way skill 2
inline constexpr Name Skill2 = "OW_Skill2";
// One-way skill 3
inline constexpr Name Skill3 = "OW_Skill3";
// One-way skill 4
inline constexpr Name Skill4 = "OW_Skill4";
// Starts skill 1
inline constexpr Name Skill1Button = "Z17_CtrInput26";
// Starts skill 2
inline constexpr Name Skill2Button = "Z17_CtrInput27";
// Starts skill 3
inline constexpr Name Skill3Button = "Z17_CtrInput28";
// Starts skill 4
inline constexpr Name Skill4Button = "Z17_CtrInput29";
// Skill 1 starts on one tap
inline constexpr Name Skill1OneTap = "OneTap1";
// Skill 1 starts on a double tap
inline constexpr Name Skill1DoubleTap = "DoublTap1";
// Skill 2 starts on one tap
inline constexpr Name Skill2OneTap = "OneTap2";
// Skill 2 starts on a double tap
inline constexpr Name Skill2DoubleTap = "DoublTap3";
// Skill 3 starts on one tap
inline constexpr Name Skill3OneTap = "OneTap3";
// Skill 3 starts on a double tap
inline constexpr Name Skill3DoubleTap = "DoublTap2";
// Skill 4 starts on one tap
inline constexpr Name Skill4OneTap = "OneTap4";
// Skill 4 starts on a double tap
inline constexpr Name Skill4DoubleTap = "DoublTap4";
// Skill 1's button does not reach the console
inline constexpr Name BlockSkill1Button = "ledBtnDisableSkill1";
// Skill 2's button does not reach the console
inline constexpr Name BlockSkill2Button = "ledBtnDisableSkill2";
// Skill 3's button does not reach the console
inline constexpr Name BlockSkill3Button = "ledBtnDisableSkill3";
// Skill 4's button does not reach the console
inline constexpr Name BlockSkill4Button = "ledBtnDisable";
// The side skill 3 leaves to
inline constexpr Name Skill3Exit = "cmboxExitLeft";
// The side skill 4 leaves to
inline constexpr Name Skill4Exit = "cmboxExitRight";
// The side skill 1 leaves to
inline constexpr Name Skill1Exit = "cb_ExitSkill1";
// The side skill 2 leaves to
inline constexpr Name Skill2Exit = "cb_ExitSkill2";
// Skill 3 is followed by a second skill
inline constexpr Name CombineSkill3 = "ledCombine3";
// Skill 4 is followed by a second skill
inline constexpr Name CombineSkill4 = "ledCombine4";
// The skill that follows skill 3
inline constexpr Name Skill3Follow = "ComboSkill3";
// The skill that follows skill 4
inline constexpr Name Skill4Follow = "ComboSkill4";
// Highlights the skills the tab uses
inline constexpr Name SkillsInUse = "LBOneWaySkills";
// Skill id to the statement that runs it one way
inline constexpr Name RunStatements = "LBOneWay";
// The lines of the combine menu
inline constexpr Name CombineMenu = "LBoxCombine";
// Generates the one-way skills script
inline constexpr Name Generate = "btnOneWayGenerate";
// Opens the tab's video tutorial
inline constexpr Name Tutorial = "cySkinButton9";
// Refreshes the highlight list (under the list)
inline constexpr Name RefreshList = "LMDSpeedButton3";

// Skills 1 to 4.
inline constexpr std::array<Name, 4> Skills = {Skill1, Skill2, Skill3, Skill4};
}  // namespace one_way

// --- tab 5: special mods, on four pages of their own ---------------------------------------------
namespace mods {
// The tab's own page control
inline constexpr Name Pages = "LMDPageControl1";
// Page 0: full power, left-stick sensitivity, chip shot
inline constexpr Name ShotsPage = "LMDSheet1";
// Page 1: ultimate finishing
inline constexpr Name UltimateFinishingPage = "LMDSheet2";
// Page 2: pass limits
inline constexpr Name PassingPage = "LMDSheet3";
// Page 3: dynamic finishing
inline constexpr Name DynamicFinishingPage = "LMDSheet4";
// Adds the shot with full power
inline constexpr Name FullPower = "ledFullPower";
// Shoots with full power
inline constexpr Name FullPowerButton = "Z17_CtrInput32";
// The full-power strength; its change rewrites the combo's wait
inline constexpr Name FullPowerStrength = "ShotPower";
// The full-power combo template
inline constexpr Name FullPowerCombo = "memoFullPower";
// Adds the chip shot
inline constexpr Name ChipShot = "ledChipShoot";
// Shoots the chip shot
inline constexpr Name ChipShotButton = "Z17_CtrInput33";
// The chip-shot strength; its change rewrites the combo's wait
inline constexpr Name ChipShotStrength = "ChipShoot";
// The chip-shot combo template
inline constexpr Name ChipShotCombo = "memoChipShoot";
// Adds the left-stick sensitivity while dribbling
inline constexpr Name LeftStickSensitivity = "led_LeftStickSens";
// The left-stick sensitivity
inline constexpr Name LeftStickSensitivityValue = "edtLS_Sens";
// Adds sprint faster (hidden)
inline constexpr Name SprintFaster = "ledSprintFaster";
// Adds ultimate finishing
inline constexpr Name UltimateFinishing = "led_UltimateFinishing";
// Ultimate finishing: tap to shoot, hold for full power
inline constexpr Name UltimateTapOrHold = "led_UF_Default";
// Ultimate finishing: shoot with full power
inline constexpr Name UltimateFullPower = "led_UF_FullPower";
// Shot hold limit inside the box
inline constexpr Name ShotLimitInsideBox = "edtShotPowerIB";
// Finesse shot hold limit outside the box
inline constexpr Name FinesseLimitOutsideBox = "edtFShotOB";
// A button choice no script reads (hidden)
inline constexpr Name UnusedButton = "Z17_CtrInput35";
// Help text of ultimate finishing
inline constexpr Name UltimateFinishingHelp = "SyMemoRead";
// Shows or hides that help
inline constexpr Name UltimateFinishingHelpButton = "LMDSpeedButton5";
// Adds the ground pass limits
inline constexpr Name GroundPassLimits = "ledGroundPass";
// Adds the through pass limits
inline constexpr Name ThroughPassLimits = "ledTroughPass";
// Adds the lob pass limits
inline constexpr Name LobPassLimits = "ledLobPass";
// Ground pass minimum
inline constexpr Name GroundPassMinimum = "CurvyEdit6";
// Ground pass maximum
inline constexpr Name GroundPassMaximum = "CurvyEdit8";
// Through pass minimum
inline constexpr Name ThroughPassMinimum = "CurvyEdit9";
// Through pass maximum
inline constexpr Name ThroughPassMaximum = "CurvyEdit10";
// Lob pass minimum
inline constexpr Name LobPassMinimum = "CurvyEdit11";
// Lob pass maximum
inline constexpr Name LobPassMaximum = "CurvyEdit12";
// The through pass is tapped twice
inline constexpr Name ThroughPassDoubleTap = "led_DoubleTapTrough";
// Adds dynamic finishing
inline constexpr Name DynamicFinishing = "led_DynamicFinishing";
// Help text of dynamic finishing
inline constexpr Name DynamicFinishingHelp = "SyntaxMemo2";
// Shows or hides that help
inline constexpr Name DynamicFinishingHelpButton = "LMDSpeedButton6";

// The four pages in page order.
inline constexpr std::array<Name, 4> PagesInOrder = {ShotsPage, UltimateFinishingPage, PassingPage,
                                                     DynamicFinishingPage};
}  // namespace mods

// --- tab 6: penalties ----------------------------------------------------------------------------
namespace penalties {
// Adds the penalty mod to the skill scripts
inline constexpr Name PenaltyMod = "led_Penalty";
// The penalty mod lights its colours
inline constexpr Name ColourIndication = "led_PenaltyColor";
// Says whether the colours are added
inline constexpr Name ColourLabel = "LMDLabel48";
// LED colour while the penalty mod is on
inline constexpr Name OnColour = "Penalty_ON";
// LED colour while the penalty mod is off
inline constexpr Name OffColour = "Penalty_OFF";
// Swatch of the on colour
inline constexpr Name OnSwatch = "Brixom6";
// Swatch of the off colour
inline constexpr Name OffSwatch = "Brixom7";
// The console's controller picture
inline constexpr Name ControllerPicture = "img_Penalty";
// The penalty mod's function template
inline constexpr Name ModTemplate = "lboxPenalty";
// Generates the penalties script (hidden)
inline constexpr Name Generate = "cySkinButton3";
// Opens the tab's video tutorial
inline constexpr Name Tutorial = "cySkinButton10";
}  // namespace penalties

// --- tab 7: free kicks ---------------------------------------------------------------------------
namespace free_kicks {
// Adds the free-kick mod to the skill scripts
inline constexpr Name FreeKickMod = "led_AddFK";
// The free-kick mod lights its colours
inline constexpr Name ColourIndication = "led_FKColor";
// Says whether the colours are added
inline constexpr Name ColourLabel = "LMDLabel47";
// LED colour while the free-kick mod is on
inline constexpr Name OnColour = "FK_ON";
// LED colour while the free-kick mod is off
inline constexpr Name OffColour = "FK_OFF";
// Swatch of the on colour
inline constexpr Name OnSwatch = "Brixom5";
// Swatch of the off colour
inline constexpr Name OffSwatch = "Brixom8";
// Panel of the penalty-on colour, shown with the penalty colours
inline constexpr Name PenaltyOnPanel = "pnlPenaltyON";
// The penalty-on colour again (penalties::OnColour's twin)
inline constexpr Name PenaltyOnColour = "PenaltyON2";
// Swatch of the penalty-on colour
inline constexpr Name PenaltyOnSwatch = "Brixom9";
// Shot power on D-pad up
inline constexpr Name UpPower = "CurvyEdit1";
// Shot power on D-pad right
inline constexpr Name RightPower = "CurvyEdit2";
// Shot power on D-pad down
inline constexpr Name DownPower = "CurvyEdit3";
// Shot power on D-pad left
inline constexpr Name LeftPower = "CurvyEdit4";
// The console's controller picture
inline constexpr Name ControllerPicture = "FK_Img";
// The free-kick mod's function template
inline constexpr Name ModTemplate = "lboxFreeKick";
// Generates the free-kicks script (hidden)
inline constexpr Name Generate = "cySkinButton4";
// Opens the tab's video tutorial
inline constexpr Name Tutorial = "cySkinButton11";

// The shot powers up, right, down, left.
inline constexpr std::array<Name, 4> Powers = {UpPower, RightPower, DownPower, LeftPower};
}  // namespace free_kicks

// --- tab 8: button layout, settings and the low driven shot --------------------------------------
namespace button_layout {
// Player run / modifier (PlayerRun)
inline constexpr Name PlayerRun = "cb_BL_1";
// Pace control (PaceCtrol)
inline constexpr Name PaceControl = "cb_BL_2";
// Finesse shot modifier (FinesseShot)
inline constexpr Name FinesseShot = "cb_BL_3";
// Shot, volley, header (ShotBtn)
inline constexpr Name Shot = "cb_BL_4";
// Sprint (SprintBtn)
inline constexpr Name Sprint = "cb_BL_5";
// Pass (PassBtn)
inline constexpr Name Pass = "cb_BL_6";
// Cross (CrossBtn)
inline constexpr Name Cross = "cb_BL_7";
// Through ball (ThroughBall)
inline constexpr Name ThroughBall = "cb_BL_8";
// Shoots the low driven shot
inline constexpr Name LowDrivenButton = "cb_ControllerInput12";
// The button paddle PR1 is mapped to
inline constexpr Name PR1Button = "cb_ControllerInput13";
// The button paddle PR2 is mapped to
inline constexpr Name PR2Button = "cb_ControllerInput14";
// The button paddle PL1 is mapped to
inline constexpr Name PL1Button = "cb_ControllerInput15";
// The button paddle PL2 is mapped to
inline constexpr Name PL2Button = "cb_ControllerInput16";
// The mapped buttons do not reach the console
inline constexpr Name BlockMappedButtons = "led_BlockMapedBtns";
// Adds the low driven shot
inline constexpr Name LowDrivenShot = "led_DrivenShot";
// The low driven shot is a plain shot
inline constexpr Name LowDrivenPlain = "cyAdvLed10";
// The low driven shot is a finesse shot
inline constexpr Name LowDrivenFinesse = "cyAdvLed9";
// The low driven shot's hold time
inline constexpr Name LowDrivenPower = "CurvyEditLowDriven";
// "max shot power": one shot power for every shot
inline constexpr Name FixedShotPower = "LMDLongShotPower";
// That shot power
inline constexpr Name FixedShotPowerValue = "LMDEditShotPower";
// Time for a double click, in ms
inline constexpr Name DoubleClickTime = "LMDEdit1";
// Two scripts in two consecutive slots
inline constexpr Name TwoScripts = "led_TwoScripts";
// This is the first of the two scripts
inline constexpr Name FirstScript = "led_FirstScript";
// This is the second of the two scripts
inline constexpr Name SecondScript = "led_SecondScript";
// Slot switch: first button held
inline constexpr Name SlotHoldButton1 = "cb_ControllerInput17";
// Slot switch: second button held
inline constexpr Name SlotHoldButton2 = "cb_ControllerInput18";
// Slot switch: the button pressed
inline constexpr Name SlotPressButton = "cb_ControllerInput19";
// "FIRST SCRIPT was generated"
inline constexpr Name FirstScriptLabel = "lblFirstScript";
// "SECOND SCRIPT was generated"
inline constexpr Name SecondScriptLabel = "lblSecondScript";
// The skills are on the right stick (off: the sticks are swapped)
inline constexpr Name SkillsOnRightStick = "led_SkillsStick";
// The console's button layout picture
inline constexpr Name LayoutPicture = "imgButtonLayout";
// Opens the tab's video tutorial
inline constexpr Name Tutorial = "ButtonLayout";

// The buttons paddles PR1, PR2, PL1, PL2 are mapped to.
inline constexpr std::array<Name, 4> PaddleButtons = {PR1Button, PR2Button, PL1Button, PL2Button};
}  // namespace button_layout

// --- tab 9: shot restriction, timed finish and the script cycle time -----------------------------
namespace shot_restriction {
// Shot power on D-pad up
inline constexpr Name UpPower = "ShotPower_1";
// Shot power on D-pad right
inline constexpr Name RightPower = "ShotPower_2";
// Shot power on D-pad down
inline constexpr Name DownPower = "ShotPower_3";
// Shot power on D-pad left
inline constexpr Name LeftPower = "ShotPower_4";
// LED colour of the shot power on D-pad up
inline constexpr Name UpColour = "ShotColor_1";
// LED colour of the shot power on D-pad right
inline constexpr Name RightColour = "ShotColor_2";
// LED colour of the shot power on D-pad down
inline constexpr Name DownColour = "ShotColor_3";
// LED colour of the shot power on D-pad left
inline constexpr Name LeftColour = "ShotColor_4";
// Swatch of the up colour
inline constexpr Name UpSwatch = "Brixom1";
// Swatch of the right colour
inline constexpr Name RightSwatch = "Brixom2";
// Swatch of the down colour
inline constexpr Name DownSwatch = "Brixom3";
// Swatch of the left colour
inline constexpr Name LeftSwatch = "Brixom4";
// Held with the D-pad to pick a shot power
inline constexpr Name PowerModifierButton = "Z17_CtrInput7";
// Adds the shot power restriction to the skill scripts
inline constexpr Name AddShotPower = "ChBox_AddPowerShot";
// Adds the finesse shot power restriction
inline constexpr Name FinessePowerRestriction = "led_FinessePowRestr";
// The finesse shot power limit
inline constexpr Name FinessePowerLimit = "LMDFinesseShotPower";
// Adds the press-sensitive timed finish
inline constexpr Name TimedFinish = "led_TimedFinish";
// Adds the instant timed finish
inline constexpr Name InstantTimedFinish = "led_TFInstant";
// The press-sensitive timed finish can be picked
inline constexpr Name PressSensitiveAvailable = "TF_PressSensitive";
// The instant timed finish can be picked
inline constexpr Name InstantAvailable = "TF_Instant";
// Hold time of the first tap
inline constexpr Name FirstTapHold = "TimedFinishEdt";
// Pause before the second tap
inline constexpr Name SecondTapPause = "edtSecShot";
// Adds the ping to the timed finish
inline constexpr Name TimedFinishPing = "led_PingTF";
// The timed finish ping
inline constexpr Name TimedFinishPingTime = "TF_Ping";
// Adds the timed finesse finish
inline constexpr Name TimedFinesse = "led_TimedFinesse";
// Timed finesse: hold time of the first tap
inline constexpr Name FinesseFirstTapHold = "CurvyEdit5";
// Timed finesse: pause before the second tap
inline constexpr Name FinesseSecondTapPause = "CurvyEdit7";
// Adds the ping to the timed finesse finish
inline constexpr Name TimedFinessePing = "led_TFF";
// The timed finesse ping
inline constexpr Name TimedFinessePingTime = "PingEdt";
// Timed finesse started by finesse + shot
inline constexpr Name FinesseByFinesseAndShot = "led_UseDefault";
// Timed finesse started by its own button
inline constexpr Name FinesseByOwnButton = "ledUseCustomBtn";
// That button
inline constexpr Name FinesseButton = "Z17_CtrInput34";
// Adds the script cycle time line
inline constexpr Name VmSpeed = "led_VMSpeed";
// The script cycle time
inline constexpr Name VmSpeedRate = "RGrVMSpeed";
// The hidden script buffer of the copied scripts
inline constexpr Name ScriptBuffer = "SyntaxMemo1";
// Generates the shot power script
inline constexpr Name Generate = "cySkinButton1";
// Its click generates the timed finishing script
inline constexpr Name TimedFinishingPicture = "btnTimedFinishing";
// Generates the timed finishing script (hidden)
inline constexpr Name GenerateTimedFinishing = "cySkinButton5";
// A switch whose click refreshes the instant timed finish
inline constexpr Name TimedFinishRefreshSwitch = "led_AddSkill";

// The shot powers up, right, down, left.
inline constexpr std::array<Name, 4> Powers = {UpPower, RightPower, DownPower, LeftPower};

// Their LED colours.
inline constexpr std::array<Name, 4> Colours = {UpColour, RightColour, DownColour, LeftColour};

// The colours' swatches.
inline constexpr std::array<Name, 4> Swatches = {UpSwatch, RightSwatch, DownSwatch, LeftSwatch};
}  // namespace shot_restriction

// --- tab 10: defence, open up, bridge skill ------------------------------------------------------
namespace defence {
// Adds the defence mod
inline constexpr Name Defence = "ledDefense";
// Adds the teammate contain
inline constexpr Name TeammateContain = "ledTeammateCont";
// Says whether teammate contain is on; a click switches it
inline constexpr Name TeammateContainLabel = "lablCOntain";
// Adds the open-up mod
inline constexpr Name OpenUp = "ledOpenUpMOD";
// Adds the bridge skill move
inline constexpr Name Bridge = "ledBridge";
// The bridge starts on a double tap of sprint
inline constexpr Name BridgeBySprintDoubleTap = "ledBridgeSkillSprintBtn";
// The bridge starts on its own button
inline constexpr Name BridgeByOwnButton = "ledBridgeSkillBtn";
// That button
inline constexpr Name BridgeButton = "Z17_CtrInput23";
// The zone function template
inline constexpr Name ZoneFunction = "ZoneFunction";
// The step-over boost template
inline constexpr Name StepOverBoost = "lboxStepOverBoost";
// Opens the tab's video tutorial
inline constexpr Name Tutorial = "cySkinButton12";
}  // namespace defence

// --- tab 11: celebrations ------------------------------------------------------------------------
namespace celebrations {
// Held while the D-pad starts a celebration
inline constexpr Name HoldButton = "Z17_CtrInput8";
// Celebration on D-pad up
inline constexpr Name UpCelebration = "LMDCelebration1";
// Celebration on D-pad right
inline constexpr Name RightCelebration = "LMDCelebration2";
// Celebration on D-pad down
inline constexpr Name DownCelebration = "LMDCelebration3";
// Celebration on D-pad left
inline constexpr Name LeftCelebration = "LMDCelebration4";
// Adds the celebrations to the skill scripts
inline constexpr Name AddCelebrations = "led_AddCelebrations";
// The up celebration is added
inline constexpr Name UpEnabled = "led_AddCel1";
// The right celebration is added
inline constexpr Name RightEnabled = "led_AddCel2";
// The down celebration is added
inline constexpr Name DownEnabled = "led_AddCel3";
// The left celebration is added
inline constexpr Name LeftEnabled = "led_AddCel4";
// The celebrations script template
inline constexpr Name ScriptTemplate = "smemoCelebrate";
// The celebration template of the skill scripts
inline constexpr Name SkillScriptTemplate = "smemoAddCelebration";
// The 81 celebrations
inline constexpr Name AllCelebrations = "LMDTextListBox1";
// Generates the celebrations script
inline constexpr Name Generate = "led_Celebrations";
// Opens the tab's video tutorial
inline constexpr Name Tutorial = "cySkinButton13";

// The celebrations up, right, down, left (CelebrationPicks 1 to 4).
inline constexpr std::array<Name, 4> Picks = {UpCelebration, RightCelebration, DownCelebration,
                                              LeftCelebration};

// Whether each is added, in the same order.
inline constexpr std::array<Name, 4> Enabled = {UpEnabled, RightEnabled, DownEnabled, LeftEnabled};
}  // namespace celebrations

// --- tab 12: the ZOTA 17 script ------------------------------------------------------------------
namespace edition17 {
// Skill on SHARE/VIEW
inline constexpr Name ShareSkill = "Z17_skill1";
// Skill on D-pad up
inline constexpr Name UpSkill = "Z17_skill2";
// Skill on D-pad right
inline constexpr Name RightSkill = "Z17_skill3";
// Skill on D-pad down
inline constexpr Name DownSkill = "Z17_skill4";
// Skill on D-pad left
inline constexpr Name LeftSkill = "Z17_skill5";
// The skill with one direction
inline constexpr Name OneDirectionSkill = "CBOneDirSkill";
// Enables the skill with one direction
inline constexpr Name EnableOneDirection = "EnOneDirSkill";
// The additional skill
inline constexpr Name AdditionalSkill = "CBAddSkill";
// Enables the additional skill
inline constexpr Name EnableAdditional = "EnAdditSkill";
// Held with the D-pad
inline constexpr Name HoldButton = "Z17_CtrInput1";
// Executes the skill to the left
inline constexpr Name LeftButton = "Z17_CtrInput2";
// Executes the skill to the right
inline constexpr Name RightButton = "Z17_CtrInput3";
// Left and right start by one click or a double click
inline constexpr Name LeftRightClick = "RadGrLeft";
// Starts the skill with one direction
inline constexpr Name OneDirectionButton = "Z17_CtrInput4";
// That skill starts by one click or a double click
inline constexpr Name OneDirectionClick = "RadGrOneDir";
// The additional skill's first button
inline constexpr Name AdditionalFirstButton = "Z17_CtrInput5";
// The additional skill's second button, shown for some skills
inline constexpr Name AdditionalSecondButton = "Z17_CtrInput6";
// Label of the first button
inline constexpr Name AdditionalFirstLabel = "LMDLabel11";
// Label of the second button
inline constexpr Name AdditionalSecondLabel = "LMDLabel13";
// "Add Color Indication": shows the colour choices
inline constexpr Name ColourIndication = "LMDCheckBox5";
// Colour of the SHARE/VIEW skill
inline constexpr Name ShareColour = "Color_1";
// Colour of D-pad up
inline constexpr Name UpColour = "Color_2";
// Colour of D-pad right
inline constexpr Name RightColour = "Color_3";
// Colour of D-pad down
inline constexpr Name DownColour = "Color_4";
// Colour of D-pad left
inline constexpr Name LeftColour = "Color_5";
// Highlights the skills the tab uses
inline constexpr Name SkillsInUse = "LMDTextListBox4";
// The strip behind generate, copy and clear
inline constexpr Name ButtonStrip = "img_btn";
// Generates the ZOTA 17 script into its view
inline constexpr Name Generate = "img_Generate";
// Copies the view
inline constexpr Name Copy = "img_copy";
// Empties the view
inline constexpr Name Clear = "img_clear";
// The ZOTA 17 script view
inline constexpr Name ScriptView = "SyntaxMemo17";
// Skill id to the statement that runs its combo
inline constexpr Name RunStatements = "ListBoxCombos";
// Refreshes the highlight list (under the list)
inline constexpr Name RefreshList = "LMDSpeedButton1";

// The skills on SHARE/VIEW, up, right, down, left.
inline constexpr std::array<Name, 5> DpadSkills = {ShareSkill, UpSkill, RightSkill, DownSkill,
                                                   LeftSkill};

// Their colours, in the same order.
inline constexpr std::array<Name, 5> Colours = {ShareColour, UpColour, RightColour, DownColour,
                                                LeftColour};
}  // namespace edition17

// --- tab 13: the ZOTA 16 script ------------------------------------------------------------------
namespace edition16 {
// The default skill
inline constexpr Name DefaultSkill = "Z16_Skills1";
// Skill on D-pad up
inline constexpr Name UpSkill = "Z16_Skills2";
// Skill on D-pad right
inline constexpr Name RightSkill = "Z16_Skills3";
// Skill on D-pad down
inline constexpr Name DownSkill = "Z16_Skills4";
// Skill on D-pad left
inline constexpr Name LeftSkill = "Z16_Skills5";
// The skill with one direction
inline constexpr Name OneDirectionSkill = "Z16_OneDirSkills";
// Enables the skill with one direction
inline constexpr Name EnableOneDirection = "LMDCheckBoxOneDir";
// That skill starts by one click or a double click
inline constexpr Name OneDirectionClick = "RadGroup_OneDirectionZ16";
// The additional skill
inline constexpr Name AdditionalSkill = "Z16_AdditionalSkills";
// Enables the additional skill
inline constexpr Name EnableAdditional = "LMDCheckBoxAdditionalSkills";
// Held with the D-pad
inline constexpr Name HoldButton = "cb_ControllerInput1";
// Executes the skill to the left
inline constexpr Name LeftButton = "cb_ControllerInput2";
// Executes the skill to the right
inline constexpr Name RightButton = "cb_ControllerInput3";
// The left start by one click or a double click
inline constexpr Name LeftClick = "LMDRadioGroupLEFT";
// The right start by one click or a double click
inline constexpr Name RightClick = "LMDRadioGroupRight";
// Starts the skill with one direction
inline constexpr Name OneDirectionButton = "cb_ControllerInput4";
// The additional skill's first button
inline constexpr Name AdditionalFirstButton = "cb_ControllerInput5";
// The additional skill's second button, shown for some skills
inline constexpr Name AdditionalSecondButton = "cb_ControllerInput6";
// Label of the first button
inline constexpr Name AdditionalFirstLabel = "LMDLabel17";
// Label of the second button
inline constexpr Name AdditionalSecondLabel = "LMDLabel26";
// Time for a double click, in ms (also read by the Elite scripts)
inline constexpr Name DoubleClickTime = "LMDEdit28";
// "Add Color Indication to Script": shows the colour choices
inline constexpr Name ColourIndication = "LMDCheckBox8";
// Colour of the default skill
inline constexpr Name DefaultColour = "DefultColor";
// Colour of D-pad up
inline constexpr Name UpColour = "DefultColor1";
// Colour of D-pad right
inline constexpr Name RightColour = "DefultColor2";
// Colour of D-pad down
inline constexpr Name DownColour = "DefultColor3";
// Colour of D-pad left
inline constexpr Name LeftColour = "DefultColor4";
// Highlights the skills the tab uses
inline constexpr Name SkillsInUse = "LMDTextListBox2";
// Copies the view; enabled once a script was generated
inline constexpr Name Copy = "LMDSpBtn_Z16_Copy";
// Generates the ZOTA 16 script into its view
inline constexpr Name Generate = "LMDSpBtn_Z16_Generate";
// Empties the view
inline constexpr Name Clear = "LMDSpeedButton104";
// Refreshes the highlight list
inline constexpr Name RefreshList = "LMDSpeedButton14";
// The ZOTA 16 script view
inline constexpr Name ScriptView = "SyntaxMemo13";
// Skill id to the statement that runs its combo
inline constexpr Name RunStatements = "ListBox3";

// The default skill and the skills up, right, down, left.
inline constexpr std::array<Name, 5> DpadSkills = {DefaultSkill, UpSkill, RightSkill, DownSkill,
                                                   LeftSkill};

// Their colours, in the same order.
inline constexpr std::array<Name, 5> Colours = {DefaultColour, UpColour, RightColour, DownColour,
                                                LeftColour};
}  // namespace edition16

// --- the data lists the window keeps hidden (on the ZOTA 16 tab) ---------------------------------
namespace lists {
// The seven colour statements, by colour index
inline constexpr Name ColourStatements = "ListBox2";
// The Xbox One's button identifiers
inline constexpr Name XboxOneButtons = "ListBoxCONS_1";
// The Xbox 360's button identifiers
inline constexpr Name Xbox360Buttons = "ListBoxCONS_2";
// The PS4's button identifiers
inline constexpr Name Ps4Buttons = "ListBoxCONS_3";
// The PS3's button identifiers
inline constexpr Name Ps3Buttons = "ListBoxCONS_4";
// The picked console's button identifiers
inline constexpr Name CurrentConsoleButtons = "LBox_CurrentControler";

// The consoles' button lists by console number 1 to 4.
inline constexpr std::array<Name, 4> ConsoleButtons = {Xbox360Buttons, XboxOneButtons, Ps4Buttons,
                                                       Ps3Buttons};
}  // namespace lists

}  // namespace kw::controls
