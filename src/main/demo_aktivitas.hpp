#pragma once
// The activity launcher (`padaro --demo aktivitas/mancing`, `aktivitas/serangga`, `aktivitas/iqro`,
// `aktivitas/hiragana`, the chores `aktivitas/rumput` and `aktivitas/sapu`, the labour jobs
// `aktivitas/kuli_0` to `kuli_2`): opens an outing, a lesson or a job without a map over a plain field, with a bamboo rod and five worms in the bag and the shared generator
// seeded, and shows what it brought home. Screenshots and the benches start here.
namespace padaro {

void register_aktivitas_demo();

}  // namespace padaro
