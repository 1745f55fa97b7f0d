/*
 * Loads or creates the user's identity and makes those of rivals from random UIDs, a list of names
 * and random pictures. Reserved UIDs are kept in the prefs, but the free names start out complete
 * at each launch. A loaded board therefore has to pass its names to RemoveUseName before new
 * rivals are made, or a name could appear twice. Changes to the user's name or picture go into the
 * shared object, then into the prefs, and then out as an event.
 */
#include "game/rank/player_manager.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "common/saturating.h"
#include "engine/core/engine.h"
#include "game/battle/battle_manager.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/asset_manager.h"

namespace sumweave {
namespace {

namespace Const {
constexpr char PlayerData[] = "PlayerData";
constexpr char UsedUIDList[] = "UsedUIDList";
constexpr int MinUID = 100'000;
constexpr int MaxUID = 999'999;  // exclusive
}  // namespace Const

constexpr char kPlainName[] = "Player";
// An opponent is within this many levels of the user, and never above a user who is still a beginner.
constexpr int kOpponentLevelSpread = 2;
constexpr int kLastBeginnerLevel = 10;

std::string GetDefaultName(int uid) { return fmt::format("{}{}", kPlainName, uid); }

// A separator inside a name would split its record in the wrong place when it is read back. The
// zero ends the character set, which find_first_of takes as a C string.
bool IsStorableName(std::string_view name) {
  constexpr char kSeparators[] = {SplitUtil::Level2, SplitUtil::Level3, SplitUtil::Level4, SplitUtil::Level5,
                                  '\0'};
  return !name.empty() && name.find_first_of(kSeparators) == std::string_view::npos;
}

}  // namespace

void PlayerManager::OnInit() {
  const std::string usedText = PlayerPrefsUtil::GetString(Const::UsedUIDList);
  // Text that is not a list of numbers counts as an empty list.
  m_UsedUIDList = SplitUtil::SplitInts(usedText, SplitChar::Level2).value_or(std::vector<int>());
  m_AllNameList = SplitUtil::SplitNameAsset(AssetBundleManager::Instance().LoadNameAsset().value_or(""));
  m_RemainNameList = m_AllNameList;
  InitMaster();
}

void PlayerManager::InitMaster() {
  m_MasterPlayer = Player::GetPlayer(PlayerPrefsUtil::GetString(Const::PlayerData));
  if (!m_MasterPlayer) {
    // There is no user yet during this call, which is why isTaken tests the pointer first.
    const int uid = CreateUID(true);
    m_MasterPlayer = std::make_shared<Player>(uid, GetDefaultName(uid), RandomAvatarID());
    SavePlayerData();
  }
  // The flag is not stored, so it is set at each launch; the boards find the user's row by it.
  m_MasterPlayer->SetIsMaster();
  // A damaged name would make every board unreadable that it is written into.
  if (!IsStorableName(m_MasterPlayer->Name)) m_MasterPlayer->ChangeName(GetDefaultName(m_MasterPlayer->UID));
  // Picture 0 stays allowed here, though RandomAvatarID does not draw it.
  m_MasterPlayer->ChangeAvatarID(
      std::clamp(m_MasterPlayer->AvatarID, 0, AssetManager::Instance().GetAvatarMaxID()));
}

void PlayerManager::ChangeName(const std::string& name) {
  if (!IsStorableName(name)) return;
  m_MasterPlayer->ChangeName(name);
  SavePlayerData();
  EventManager::Instance().TriggerEvent(EventName::ChangeName, name);
}

void PlayerManager::ChangeAvatar(int avatarID) {
  m_MasterPlayer->ChangeAvatarID(avatarID);
  SavePlayerData();
  EventManager::Instance().TriggerEvent(EventName::ChangeAvatar, avatarID);
}

BattlePair PlayerManager::GetBattlePlayer() {
  // The battle season must be loaded by now, as the pointer is not checked.
  const int level = BattleManager::Instance().NowSeasonData()->Level();
  // Nothing is reserved for a passing opponent, so it need not be recycled.
  auto enemy = CreateEnemy(false);
  const int maxLead = level <= kLastBeginnerLevel ? 0 : kOpponentLevelSpread;
  // The upper end of Range is exclusive. At level 8 the offset is -2 to 0, giving 6 to 8; at level
  // 20 it is -2 to 2, giving 18 to 22. At level 1 the result can be -1, which the next line lifts
  // to 1.
  const int enemyLevel = SaturatingAdd(level, Rng().Range(-kOpponentLevelSpread, maxLead + 1));
  return {{m_MasterPlayer, level}, {std::move(enemy), std::max(enemyLevel, 1)}};
}

std::shared_ptr<Player> PlayerManager::CreateEnemy(bool isUse) {
  const int uid = CreateUID(isUse);
  std::string name = GetRandomName(isUse);
  return std::make_shared<Player>(uid, std::move(name), RandomAvatarID());
}

int PlayerManager::CreateUID(bool isUse) {
  // The user's own is normally in the list, but the list may have been lost.
  const auto isTaken = [this](int uid) {
    return std::ranges::count(m_UsedUIDList, uid) > 0 || (m_MasterPlayer && m_MasterPlayer->UID == uid);
  };
  int uid = 0;
  // Draws again until a UID is free; there are 899,999 to choose from.
  do {
    uid = Rng().Range(Const::MinUID, Const::MaxUID);
  } while (isTaken(uid));

  if (isUse) {
    m_UsedUIDList.push_back(uid);
    // Saved at once, so that a relaunch does not hand the same UID out again.
    SaveUsedList();
  }
  return uid;
}

std::string PlayerManager::GetRandomName(bool isUse) {
  // Take uses the name up, whereas Pick below leaves the list as it is. With no names at all, the
  // rival is plainly called "Player".
  if (isUse && !m_RemainNameList.empty()) return Rng().Take(m_RemainNameList);
  return m_AllNameList.empty() ? kPlainName : Rng().Pick(m_AllNameList);
}

// With a highest picture of 30, Range gives 0 to 29 and the result is 1 to 30.
int PlayerManager::RandomAvatarID() { return Rng().Range(0, AssetManager::Instance().GetAvatarMaxID()) + 1; }

void PlayerManager::RecyclePlayer(const Player& player) {
  RecycleUID(player.UID);
  RecycleName(player.Name);
}

void PlayerManager::RecycleUID(int uid) {
  if (std::erase(m_UsedUIDList, uid) > 0) SaveUsedList();
}

void PlayerManager::RecycleName(const std::string& name) {
  // A name listed twice could go to two rivals at the same time.
  if (std::ranges::count(m_RemainNameList, name) == 0) m_RemainNameList.push_back(name);
}

void PlayerManager::RemoveUseName(std::span<const std::string> nameList) {
  // The views point into `nameList`, which outlives this call.
  const std::set<std::string_view> used(nameList.begin(), nameList.end());
  std::erase_if(m_RemainNameList, [&](const std::string& name) { return used.contains(name); });
}

void PlayerManager::SavePlayerData() const {
  PlayerPrefsUtil::SetString(Const::PlayerData, m_MasterPlayer->ToString());
}

void PlayerManager::SaveUsedList() const { PlayerPrefsUtil::SetIntList(Const::UsedUIDList, m_UsedUIDList); }

}  // namespace sumweave
