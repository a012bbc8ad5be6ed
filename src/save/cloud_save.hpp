#pragma once
// CloudSave: the cloud backup of the save slots. No cloud backend is built yet, so the service
// reports itself unavailable and every cloud button stays hidden.
namespace padaro {

class CloudSave {
 public:
  static bool tersedia() { return false; }
};

}  // namespace padaro
