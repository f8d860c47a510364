/*
 * Builds a role's first state in two stages. First comes a skeleton in which the sections hold
 * empty containers or starting values. Then the Role made from it is filled through its own grant,
 * addSummoner and post, driven by the rule "newRole". Summoners and stock go in before the teams,
 * because a seat holds the global id of a hero that must already be owned.
 */
#include "sandbox/server/NewRole.h"

#include "protocol/RecordKey.h"
#include "sandbox/server/Upkeep.h"

namespace veyra::sandbox {
namespace {

Value emptyState(int roleId, const std::string& name, double now) {
    const auto none = Value::object();
    const auto list = Value::array();
    Value state;
    state.set(section::Item, {{std::string(RecordKey::Items), none}});
    state.set(section::ExcEquip, {{std::string(RecordKey::ExcEquips), none}});
    state.set(section::Role, {{"roleId", std::to_string(roleId)},
                              {"name", name},
                              {"create", now},
                              {"tStamp", {{"prt", now}, {"xlrt", now}}},
                              {"summoner", none},
                              {"propUp", none},
                              {"bbag", none},
                              {"hc_ct", none},
                              {"hc_t_ct", none}});
    state.set(section::RoleProp, {{std::string(RecordKey::Currencies), none}});
    state.set(section::Vip, none);
    state.set(section::RoleList, {{"roles", none}});
    state.set(section::Equip, {{std::string(RecordKey::Equips), none}});
    state.set(section::Hero, {{std::string(RecordKey::Heroes), none}});
    state.set(section::Form, none);
    state.set(section::Fight, {{"story", none}, {"map", none}});
    state.set(section::Arena, {{"medal", none}, {"jdsList", none}, {"jds_us", ""}});
    state.set(section::Mission, {{"tagValue", none}, {"task", none}, {"accept", list}});
    state.set(section::TvWalls, {{"jjc_report", list}});
    state.set(section::Fuwen, {{"fuwen", none}});
    state.set(section::RecruitOffer, none);
    state.set(section::Activity,
              {{"powerInfo", {{"time", 0}}},
               {"checkInInfo", {{"loginTimes", 0}, {"lastLogin", 0}, {"month", localTime(now).tm_mon + 1}}},
               {"levelAwardInfo", {{"record", none}}},
               {"loginAwardsInfo", {{"loginTimes", 0}, {"lastLogin", 0}}},
               {"monthCardEffectiveTime", Value::array({0, 0})}});
    state.set(section::Mail, {{"mails", none}});
    state.set(section::Guide, {{"weakStepList", none}});
    return state;
}

}

Role newRole(const Content& content, int roleId, const std::string& name, double now) {
    const auto& rule = content.rule("newRole");
    // Role keeps the skeleton as the state known to the client, so what is filled in below counts
    // as a change.
    Role role(content, emptyState(roleId, name, now));
    catchUp(role, now);

    // A grant of 0 leaves an explicit zero for a currency, where a stack at zero has no record at
    // all. The loop takes every number in the range, so each needs a row in the content, or grant
    // refuses with ServerFault.
    for (int id = itemId::number(itemId::Gold); id <= itemId::number(itemId::ArenaDodges); ++id) role.grant(id, 0);
    // A hero that comes again in the stock after joining with its summoner turns into fragments.
    for (const auto& summoner : rule["summoners"].items()) role.addSummoner(summoner, now);
    role.grantAll(rule["stock"]);
    for (const auto& mail : rule["mail"].items()) role.post(mail, now);

    const auto leader = rule["summoners"][0].toText();
    role.edit(section::Role, "camp") = rule["camp"];
    role.edit(section::Role, "role_us") = leader;
    role.edit(section::Role, "jjc_us") = leader;
    role.edit(section::Guide, "step") = rule["guideStep"];

    // Each summoner starts with a team of its own, so that no team is left with seats that only another's heroes fit.
    for (const auto& [summoner, heroes] : rule["formation"].members()) {
        Value seats = Value::array();
        // An empty seat stays in the list as empty text, so that the heroes after it keep their
        // positions.
        for (const auto& hero : heroes.items()) seats.push(hero.truthy() ? Value(role.heroOf(hero)) : Value(""));
        role.edit(section::Form, "form").set(summoner, seats);
    }

    Value pieces;
    for (const auto& id : rule["exclusives"].items()) {
        for (const auto& [serial, record] : role.get(section::ExcEquip, RecordKey::ExcEquips)[id.toText()].members()) {
            // The record carries its global id because grant wrote it there; the key alone is just
            // the serial.
            pieces.push(record["id"]);
        }
    }
    role.edit(section::Form, "wepon").set(leader, pieces);
    return role;
}

}
