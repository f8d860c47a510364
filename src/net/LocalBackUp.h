#pragma once

#include <string_view>

#include "support/Signal.h"
#include "support/Value.h"

namespace veyra {

/// The three local stores: of the device, of the platform and channel, and of the player's role.
enum class Backup { System, Platform, GameRole };

/// Where one record is kept.
struct BackupKey {
    Backup store;
    std::string_view name;
};

/// The records with fixed keys. Players' devices hold them, so the spellings must stay.
namespace backup {

inline constexpr BackupKey MusicMuted{Backup::System, "bgVoloumeMute"};
inline constexpr BackupKey EffectsMuted{Backup::System, "seVoloumeMute"};
inline constexpr BackupKey LocalSession{Backup::System, "LocalUserSession"};
inline constexpr BackupKey GuideComplete{Backup::System, "NEWBEE_COMPLETE"};
inline constexpr BackupKey LastServer{Backup::Platform, "server"};
inline constexpr BackupKey MissionTableVersion{Backup::Platform, "version_mission"};
inline constexpr BackupKey BattleSpeed{Backup::GameRole, "FightJugglerSpeed"};
inline constexpr BackupKey CheckedMissionVersion{Backup::GameRole, "MissionLastVersion"};
inline constexpr BackupKey AcceptableMissions{Backup::GameRole, "MissionAdapter_AcceptableTask"};
inline constexpr BackupKey ArenaVideos{Backup::GameRole, "Pvp_Video"};
inline constexpr BackupKey StoryPage{Backup::GameRole, "RaidHistoryPanel_Page"};
inline constexpr BackupKey CampaignPosition{Backup::GameRole, "pve"};
inline constexpr BackupKey ReadMail{Backup::GameRole, "eMailInfomation"};

}

/// The client's local records. Every write reaches the disk at once. A store that isn't open yet reads as null and
/// loses what is written to it.
class LocalBackUp {
public:
    /// How the debug output names the three stores.
    static constexpr std::string_view SYSTEM_BACKUP = "system";
    static constexpr std::string_view PLATFORM_BACKUP = "platform";
    static constexpr std::string_view GAMEROLE_BACKUP = "gameRole";

    /// Opens a store under the name that the platform number, the channel and, for the role's store, the role id give
    /// it. The other two are opened once a run; the role's store is opened again whenever its name changes.
    static void initData(Backup store, std::string_view roleId = {});
    /// Tells whoever caches a role's records that another role's store has taken its place.
    static Signal<>& roleStoreChanged();

    /// Null if the record was never written.
    static Value getData(BackupKey key);
    /// False if the record could not be saved. If its store is open, it then still lasts for this run. Without
    /// `flush` it is only kept for the run until a record of its store is next written with it, which takes it along.
    static bool setData(BackupKey key, const Value& value, bool flush = true);

    /// Empties a store, which stays open.
    static void clearData(Backup store);
    static void clearAllData();
};

}
