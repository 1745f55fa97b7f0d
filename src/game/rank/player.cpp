/*
 * Converts an identity to and from one line of text, with UID, name and picture in that order.
 */
#include "game/rank/player.h"

#include "common/split_util.h"

namespace sumweave {

std::shared_ptr<Player> Player::GetPlayer(std::string_view selfString) {
  const auto parts = SplitUtil::SplitViews(selfString, SplitUtil::Level2);
  // Too few fields or a number that does not parse gives null; further fields are ignored.
  if (parts.size() < 3) return nullptr;
  const auto uid = ParseInt(parts[0]);
  const auto avatarID = ParseInt(parts[2]);
  if (!uid || !avatarID) return nullptr;
  return std::make_shared<Player>(*uid, std::string(parts[1]), *avatarID);
}

std::string Player::ToString() const { return SplitUtil::JoinFields(SplitChar::Level2, UID, Name, AvatarID); }

}  // namespace sumweave
