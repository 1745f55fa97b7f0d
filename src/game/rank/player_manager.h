#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/singleton.h"
#include "game/battle/battle_player.h"
#include "game/rank/player.h"

namespace sumweave {

struct BattlePair {
  BattlePlayer masterPlayer;
  BattlePlayer enemyPlayer;
};

// Keeps the user's identity and makes those of the rivals. With `isUse`, what is handed out is not handed out
// again until it has been recycled.
class PlayerManager : public MonoSingleton<PlayerManager> {
 public:
  // The user. Every row of the user shares this object, so a change shows on all boards at once.
  std::shared_ptr<const Player> MasterPlayer() const { return m_MasterPlayer; }
  // A name that the stored texts could not hold is ignored.
  void ChangeName(const std::string& name);
  void ChangeAvatar(int avatarID);

  // The user and an opponent of about the same battle level.
  BattlePair GetBattlePlayer();

  std::shared_ptr<Player> CreateEnemy(bool isUse);
  int CreateUID(bool isUse);
  // Names repeat once the free ones have run out.
  std::string GetRandomName(bool isUse);
  // Never picture 0, which only the user can choose.
  static int RandomAvatarID();

  void RecyclePlayer(const Player& player);
  void RecycleUID(int uid);
  void RecycleName(const std::string& name);
  // Takes the names of a loaded board out of the free ones.
  void RemoveUseName(std::span<const std::string> nameList);

  void SavePlayerData() const;
  void SaveUsedList() const;

 private:
  void OnInit() override;
  void InitMaster();

  std::shared_ptr<Player> m_MasterPlayer;
  std::vector<int> m_UsedUIDList;
  std::vector<std::string> m_AllNameList;
  std::vector<std::string> m_RemainNameList;
};

}  // namespace sumweave
