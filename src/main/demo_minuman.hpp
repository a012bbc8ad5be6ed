#pragma once
// The drink minigame's demos: "demo/minuman" (one stall order of Es Teh), "demo/minuman_bebas"
// (free play) and "demo/minuman_tutor" (the practice coffee with the step-by-step lesson).
namespace padaro {

void register_minuman_demo();

}  // namespace padaro
