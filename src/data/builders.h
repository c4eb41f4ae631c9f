// Builders of the fixed lists, shared between the data sources of this directory only.
#pragma once

#include "data/lists.h"
#include "text/text.h"

namespace kw::data::detail {

// Skills (skills.cpp).
Lines CurrentSkillNames(bool dierctionalSpelling);  // S50
Lines SkillsRunList();                              // ListBox_SkillsRun
Lines DpadRunList();                                // LBZOTA20
Lines InstantRunList();                             // LBoxZ18combos and lbRStickSkills
Lines OneWayRunList();                              // LBOneWay
Lines CombineMenu();                                // LBoxCombine
Lines Edition16RunList();                           // ListBox3
Lines Edition17RunList();                           // ListBoxCombos
Lines Edition17Names();                             // S31
Lines Edition17MarkNames();                         // LMDTextListBox4
Lines Edition16Names();                             // S21
Lines Edition16OneDirNames();                       // D6
Lines Edition16AddNames();                          // A5
Lines Edition16MarkNames();                         // LMDTextListBox2

// Celebrations (celebrations.cpp).
Lines CelebrationItems();        // CEL81
Lines AddCelebrationTemplate();  // smemoAddCelebration
Lines CelebrateTemplate();       // smemoCelebrate

// Mod templates and help texts (templates.cpp).
Lines FullPowerTemplate();      // memoFullPower
Lines ChipShotTemplate();       // memoChipShoot
Lines StepOverBoostTemplate();  // lboxStepOverBoost
Lines ZoneFunctionTemplate();   // ZoneFunction
Lines PenaltyTemplate();        // lboxPenalty
Lines FreeKickTemplate();       // lboxFreeKick
Lines UltimateFinishingHelp();  // SyMemoRead
Lines DynamicFinishingHelp();   // SyntaxMemo2

}  // namespace kw::data::detail
