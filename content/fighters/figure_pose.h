// The poses in which screens can ask for a fighter.
#pragma once

namespace content {

enum class FigurePose { Stance, Intro, Strike, Special, Victory, Hurt, Defeated };

}  // namespace content
