#pragma once
// Demo scenes (`padaro --demo NAME`): one screen that shows every drawing primitive and control,
// so that a single screenshot tells whether they draw right.
namespace padaro {

void register_demo_scenes();

}  // namespace padaro
