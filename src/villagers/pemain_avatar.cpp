/*
 * Picks the sprite set by the player's gender, takes the first "idle_down" frame and lays its head
 * crop over a coloured circle. The path lookup and the badge share the same frame choice, so both
 * refer to the same picture.
 */
#include "villagers/pemain_avatar.hpp"

#include "core/player_profile.hpp"
#include "engine/sprite_frames.hpp"
#include "widgets/lencana_bulat.hpp"
#include "widgets/potongan_gambar.hpp"

namespace padaro {

namespace {

// The head: a square of 0.6 of the frame's width, just below its top.
constexpr PotonganGambar::Potongan POTONGAN_KEPALA{0.2f, 0.04f, 0.6f};

}  // namespace

std::string PemainAvatar::path_frames() {
  const std::string folder = PlayerProfile::gender == PlayerProfile::Gender::COWOK ? "karakter_cowo" : "karakter_cewe";
  return "assets/characters/" + folder + "/" + folder + "_frames";
}

namespace {

// The result points into the set, so the caller must hold its shared_ptr for as long as it uses
// the frame. A missing set, animation or frame gives null.
const eng::SpriteFrame* frame_kepala(const std::shared_ptr<const eng::SpriteFrames>& set) {
  const eng::SpriteAnimation* idle = set ? set->animation("idle_down") : nullptr;
  return idle && !idle->frames.empty() ? &idle->frames.front() : nullptr;
}

}  // namespace

std::string PemainAvatar::path_gambar() {
  const std::shared_ptr<const eng::SpriteFrames> set = eng::SpriteFrames::load(path_frames());
  const eng::SpriteFrame* frame = frame_kepala(set);
  return frame ? frame->texture_path : std::string();
}

std::unique_ptr<LencanaBulat> PemainAvatar::buat(int ukuran) {
  auto lencana = std::make_unique<LencanaBulat>(ukuran, eng::Color::html(WARNA));
  const std::shared_ptr<const eng::SpriteFrames> set = eng::SpriteFrames::load(path_frames());
  const eng::SpriteFrame* kepala_dari = frame_kepala(set);
  if (!kepala_dari) return lencana;
  const eng::SpriteFrame& frame = *kepala_dari;
  // Clips the square head picture to the badge.
  lencana->set_potong_anak(true);
  // A frame without a region passes an empty rectangle in its place.
  auto* kepala =
      lencana->make_child<PotonganGambar>(frame.texture_path, POTONGAN_KEPALA, frame.region.value_or(eng::Rect2{}));
  kepala->set_anchors_and_offsets_preset(eng::LayoutPreset::FULL_RECT);
  return lencana;
}

}  // namespace padaro
