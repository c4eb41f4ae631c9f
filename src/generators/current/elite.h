// The Elite controller tab's three scripts, one per mode: use modifiers (banks of paddle skills
// while a modifier is held), switch buttons (a bank chosen with the switch button stays active)
// and only paddles (one skill per paddle). Each marks the skills it uses in UsedSkills, clears
// the hidden script buffer and writes its whole script into it; the tab's generate command
// (cyAdvSpeedButton1Click) picks one by the mode picture, then copies and announces the script.
#pragma once

namespace kw {

class Session;

namespace current {

void GenerateEliteModifiersScript(Session& session);
void GenerateEliteSwitchScript(Session& session);
void GenerateElitePaddlesScript(Session& session);

}  // namespace current
}  // namespace kw
