#pragma once
// The minigame launcher (`padaro --demo minigame/KEY`): opens the help minigame KEY without
// options over an empty screen, with both random generators seeded with a fixed number so a
// scripted run plays the same board every time, then logs and shows
// "MinigameDemo: KEY selesai, N bintang".
namespace padaro {

void register_minigame_demo();

}  // namespace padaro
