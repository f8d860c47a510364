#pragma once

#include "protocol/Command.h"

namespace veyra {

/// Every command that the client sends. The comments name the fields of its parameter object.
namespace command {

// Accounts and payments.
inline constexpr Command CreateSession{0, 0};
inline constexpr Command VerifyChannelToken{0, 5};  // tokenKey, uin, platType
inline constexpr Command CreateOrder{0, 6};
inline constexpr Command VerifyReceipt{0, 88};  // amt, receipt

// Game data, summoners, missions and the guide.
inline constexpr Command LoadGameData{1, 0};
inline constexpr Command SelectSummoner{1, 1};        // sid, tag
inline constexpr Command UpgradeSummonerSkill{1, 2};  // sid, skillIdx, addLv
inline constexpr Command ClaimMission{1, 4};          // taId
inline constexpr Command RecruitSummoner{1, 5};       // sid
inline constexpr Command AcceptMissions{1, 6};        // mids
inline constexpr Command ClaimTimedAward{1, 7};       // taId
inline constexpr Command SaveOptionalGuide{1, 97};    // sid
inline constexpr Command SaveGuideStep{1, 98};        // sid
inline constexpr Command RefreshState{1, 99};

// Heroes.
inline constexpr Command SeatHero{2, 0};             // sid, hidx, hid
inline constexpr Command LevelUpHero{2, 1};          // hid, consume
inline constexpr Command EvolveHero{2, 2};           // hid
inline constexpr Command RaiseHeroRarity{2, 4};      // hid, consume
inline constexpr Command SaveFormation{2, 5};        // form, formTag
inline constexpr Command DrawCards{2, 7};            // type
inline constexpr Command UseAttributeBook{2, 9};     // hid, bids
inline constexpr Command TrainHero{2, 10};           // hid, ct
inline constexpr Command ActivateEvolveSlot{2, 11};  // idx, hid

// The campaign and the dungeons.
inline constexpr Command StartPveFight{3, 0};  // pid, helper
inline constexpr Command EndPveFight{3, 1};    // win
inline constexpr Command SweepStage{3, 2};     // pid, ct
inline constexpr Command UnlockChapter{3, 3};  // propId
inline constexpr Command ResetStage{3, 4};     // parentId, pid

// The arena.
inline constexpr Command StartArenaFight{3, 9};
inline constexpr Command ChangeArenaRival{3, 11};
inline constexpr Command MatchArenaRival{3, 12};
inline constexpr Command EndArenaFight{3, 13};    // win
inline constexpr Command FetchArenaList{3, 14};   // tag: "video", "rank" or "rep"
inline constexpr Command UnlockHeroPool{3, 15};   // jdsId
inline constexpr Command ChooseHeroPool{3, 16};   // jdsId
inline constexpr Command UnlockHonor{3, 17};      // mid
inline constexpr Command StartHonorFight{3, 18};  // mid
inline constexpr Command EndHonorFight{3, 19};    // win
inline constexpr Command StartTestFight{3, 20};   // pid
inline constexpr Command FetchVideo{3, 21};       // key

// Mining.
inline constexpr Command ListMines{3, 30};
inline constexpr Command SearchMine{3, 31};      // oreId
inline constexpr Command StartMineFight{3, 32};  // pid, oreId, hero, sid
inline constexpr Command EndMineFight{3, 33};    // win, defState, hero, sid
inline constexpr Command DefendMine{3, 34};      // oreId, sid, form
inline constexpr Command GiveUpMine{3, 36};      // oreId

// Equipment.
inline constexpr Command WearEquipment{4, 0};        // hid, equip, index
inline constexpr Command StrengthenEquipment{4, 1};  // eid, ct
inline constexpr Command EnchantEquipment{4, 2};     // eid
inline constexpr Command OpenEquipmentSeal{4, 3};    // eid
inline constexpr Command WearAllEquipment{4, 4};     // hid, equips

// Shops.
inline constexpr Command BuyGoods{5, 0};  // cid
inline constexpr Command ListStoreOffers{5, 2};
inline constexpr Command BuyStoreOffer{5, 3};  // idx
inline constexpr Command RefreshStore{5, 4};

// Runes.
inline constexpr Command InlayRune{6, 0};  // fid
inline constexpr Command ResetRunes{6, 1};

// The bag and exclusive equipment.
inline constexpr Command ComposeFragments{7, 0};        // id, ct
inline constexpr Command SellItems{7, 1};               // sell
inline constexpr Command OpenGroove{7, 2};              // idx, remark
inline constexpr Command InlayGem{7, 3};                // idx, remark
inline constexpr Command SaveFormationEquipment{7, 4};  // weponTag, weponForm
inline constexpr Command InlayUniversalGem{7, 6};       // idx

// Activities.
inline constexpr Command ClaimMealStamina{8, 0};
inline constexpr Command CheckIn{8, 1};
inline constexpr Command ClaimLevelReward{8, 2};  // itemId
inline constexpr Command ClaimLoginAward{8, 3};   // itemId
inline constexpr Command ClaimMonthCard{8, 4};    // type

// The player's role.
inline constexpr Command CheckRole{9, 0};
inline constexpr Command CreateRole{9, 1};  // name
inline constexpr Command BuyStamina{9, 2};
inline constexpr Command BuyTrainPoints{9, 3};  // cid
inline constexpr Command BuyChallenges{9, 4};
inline constexpr Command ReadMail{9, 5};   // sid
inline constexpr Command ClaimMail{9, 6};  // sid
inline constexpr Command FetchNewMail{9, 7};
inline constexpr Command ChooseCamp{9, 8};  // camp
inline constexpr Command BuyGold{9, 9};     // ct

}  // namespace command
}  // namespace veyra
