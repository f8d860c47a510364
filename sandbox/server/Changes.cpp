/*
 * Turns role states into the blocks a client applies, either whole or as the difference between
 * two states. Sections are compared first as a whole, and only those that differ are broken down,
 * each in the shape its kind needs. The private section is left out of both forms.
 */
#include "sandbox/server/Changes.h"

#include "protocol/RecordKey.h"
#include "sandbox/server/Section.h"

namespace veyra::sandbox {
namespace {

std::string wireName(std::string_view section) {
    return std::string(DataEvent::kSectionPrefix) + std::string(section);
}

/// For sections of owned things, {shelf: {configuration id: {serial: record}}}. A changed record is sent whole.
Value changedRecords(const Value& before, const Value& after) {
    // Stays null until something differs, which lets the caller drop the section.
    Value change;
    for (const auto& [shelf, now] : after.members()) {
        // Shelves are walked as they stand in `after`, so an emptied shelf must remain there as an
        // empty object for its deletions to be reported.
        const auto& then = before[shelf];
        for (const auto& [id, records] : now.members()) {
            for (const auto& [serial, record] : records.members()) {
                if (record != then[id][serial]) change.edit("update").edit(shelf).edit(id).set(serial, record);
            }
        }
        for (const auto& [id, records] : then.members()) {
            for (const auto& [serial, record] : records.members()) {
                // Deletions are a flat list of global ids: serial 3 of id 40001 is sent as
                // "40001_3".
                if (!now[id].has(serial)) change.edit("delete").edit(shelf).push(id + '_' + serial);
            }
        }
    }
    return change;
}

Value changedKeys(const Value& before, const Value& after) {
    auto update = Value::object();
    for (const auto& [key, value] : after.members()) {
        // A key whose value differs in any part is sent with its whole new value.
        if (value != before[key]) update.set(key, value);
    }
    return update;
}

Value sectionChange(std::string_view name, const Value& before, const Value& after) {
    using namespace section;
    if (name == Item || name == RoleProp || name == Equip || name == ExcEquip || name == Hero) {
        return changedRecords(before, after);
    }
    // The guide goes out bare, without the "update" wrapper that the sections below use.
    if (name == Guide) return after;
    if (name == Mail) return {{"update", {{"userBox", after["mails"]}}}};
    if (name == RecruitOffer) return {{"update", after}};
    // An empty list, not an empty object, is what clears the rune board.
    if (name == Fuwen && after["fuwen"].size() == 0) return {{"update", {{"fuwen", Value::array()}}}};

    auto update = changedKeys(before, after);
    // Sent whenever the activity section changes, even if this value itself did not.
    if (name == Activity) update.set("monthCardUsed", after["monthCardUsed"]);
    return {{"update", update}};
}

}

Value fullGameData(const Value& state) {
    Value data;
    for (const auto& [name, content] : state.members()) {
        if (name != section::Private)
            data.set(wireName(name), name == section::ExcEquip ? content[RecordKey::ExcEquips] : content);
    }
    return data;
}

Value changesBetween(const Value& before, const Value& after) {
    auto changes = Value::object();
    for (const auto& [name, content] : after.members()) {
        if (name == section::Private || content == before[name]) continue;
        if (auto change = sectionChange(name, before[name], content); change.truthy())
            changes.set(wireName(name), change);
    }
    // The campaign map redraws only when this section is named.
    if (after[section::Fight]["map"] != before[section::Fight]["map"]) {
        changes.set(wireName(section::Map), {{"update", Value::object()}});
    }
    return changes;
}

}
