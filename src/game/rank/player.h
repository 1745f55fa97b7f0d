#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sumweave {

// The identity of the user or of a rival, shared by every row that shows it.
struct Player {
  Player(int uid, std::string name, int avatarID) : UID(uid), Name(std::move(name)), AvatarID(avatarID) {}
  // The identity that `ToString` wrote, or null.
  static std::shared_ptr<Player> GetPlayer(std::string_view selfString);
  std::string ToString() const;

  void SetIsMaster() { IsMaster = true; }
  void ChangeName(std::string name) { Name = std::move(name); }
  void ChangeAvatarID(int avatarID) { AvatarID = avatarID; }

  int UID;
  std::string Name;  // not empty, and free of the separators ",", ";", "|" and "#"
  int AvatarID;
  bool IsMaster = false;  // the user's own identity; not stored
};

}  // namespace sumweave
