#pragma once
// The village contests' launcher (`padaro --demo kerupuk`, `karung`, `cerdas_cermat`, `layangan`) and Jamal's
// penalty shoot-out (`bola`): opens one game over a plain field with the shared generator seeded,
// and logs the dictionary it returns when it closes. Screenshots and the benches start here.
namespace padaro {

void register_kontes_demo();

}  // namespace padaro
