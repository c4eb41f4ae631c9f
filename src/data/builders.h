// Builders of the fixed lists, shared between the data sources of this directory only.
#pragma once

#include "data/lists.h"
#include "text/text.h"

namespace kw::data::detail {

// Skills (skills.cpp).
Lines CurrentSkillNames(bool dierctionalSpelling);  // Picker::Skills and DpadSkills
Lines SkillsRunList();                              // ListBox_SkillsRun
Lines DpadRunList();                                // LBZOTA20
Lines InstantRunList();                             // LBoxZ18combos and lbRStickSkills
Lines OneWayRunList();                              // LBOneWay
Lines CombineMenu();                                // LBoxCombine
Lines Edition16RunList();                           // ListBox3
Lines Edition17RunList();                           // ListBoxCombos
Lines Edition17Names();                             // Picker::Edition17Skills
Lines Edition17MarkNames();                         // LMDTextListBox4
Lines Edition16Names();                             // Picker::Edition16Skills
Lines Edition16OneDirNames();                       // Picker::Edition16OneDirection
Lines Edition16AddNames();                          // Picker::Edition16Additional
Lines Edition16MarkNames();                         // LMDTextListBox2

// Celebrations (celebrations.cpp).
Lines CelebrationItems();        // Picker::Celebrations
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
