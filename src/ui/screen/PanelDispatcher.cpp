/*
 * Keeps panel factories, parameters, flags and back history in one shared registry, keyed by name.
 * getPanelByString runs the factory, which may read parameters stored before. setBackPanel and
 * getBackPanel push and pop the names to return to. setClear only marks that history as forgotten,
 * so access to a stack has to go through checkClear.
 */
#include "ui/screen/PanelDispatcher.h"

#include <algorithm>
#include <set>

#include "support/Log.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {
namespace {

struct PanelRegistry {
    StringMap<PanelDispatcher::Factory> factories;
    StringMap<std::any> parameters;
    /// The one-shot flags by panel name.
    StringMap<bool> worldEffectRecord;
    // Keyed by the panel that was opened; the last name in a stack is the first to go back to.
    StringMap<std::vector<std::string>> backStacks;
    /// The stacks used since the history was last forgotten. The others are emptied at their next use.
    std::set<std::string, std::less<>> seenStacks;

    /// The names that nothing is registered under all give the same empty panel, and share its stack.
    std::vector<std::string>& backStackOf(std::string_view name) {
        return backStacks[std::string(factories.contains(name) ? name : "")];
    }

    /// The history is forgotten lazily: a stack is emptied the first time it is used after a clear.
    std::vector<std::string>& checkClear(std::string_view name) {
        auto& stack = backStackOf(name);
        // The insertion succeeds only at the first use after setClear(true). A stack of two names
        // is emptied then, and names pushed later stay until they are popped or the next clear.
        if (seenStacks.emplace(factories.contains(name) ? name : "").second) stack.clear();
        return stack;
    }
};

PanelRegistry& registry() {
    return singleton<PanelRegistry>();
}

}

void PanelDispatcher::registerPanel(std::string_view name, Factory factory) {
    registry().factories[std::string(name)] = std::move(factory);
}

std::vector<std::string> PanelDispatcher::registeredPanels() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : registry().factories) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

Ref<ActivePanel> PanelDispatcher::getPanelByString(std::string_view name) {
    const auto* factory = findIn(registry().factories, name);
    if (!factory) logWarning("No panel is registered as \"{}\"", name);
    // An unregistered name still gives a panel, which carries the name that was asked for.
    auto panel = factory ? (*factory)() : make<ActivePanel>();
    panel->setName(std::string(name));
    return panel;
}

void PanelDispatcher::setPanelParameters(std::string_view name, std::any parameters) {
    registry().parameters[std::string(name)] = std::move(parameters);
}

const std::any* PanelDispatcher::findParameters(std::string_view name, const std::type_info& type) {
    const auto* stored = findIn(registry().parameters, name);
    // A wrong type is only logged here; any_cast then yields null and the reader gets default
    // parameters.
    if (stored && stored->has_value() && stored->type() != type) logMissing("parameters of the right type", name);
    return stored;
}

const std::type_info& PanelDispatcher::heldType(std::string_view name) {
    const auto* stored = findIn(registry().parameters, name);
    // An empty std::any also reports void, so a missing entry and an empty one look alike.
    return stored ? stored->type() : typeid(void);
}

void PanelDispatcher::release() {
    registry().parameters.clear();
}

void PanelDispatcher::setWorldChangeNotifyByName(std::string_view name, bool flag) {
    registry().worldEffectRecord[std::string(name)] = flag;
}

bool PanelDispatcher::askWorldNotifyByName(std::string_view name) {
    const bool* flag = findIn(registry().worldEffectRecord, name);
    return flag && *flag;
}

bool PanelDispatcher::takeWorldNotify(std::string_view name) {
    // Asking first keeps an unknown name from adding an entry.
    if (!askWorldNotifyByName(name)) return false;
    setWorldChangeNotifyByName(name, false);
    return true;
}

void PanelDispatcher::setBackPanel(std::string_view name, std::string_view previousName, bool reference) {
    // Runs even if nothing gets recorded, so that a forgotten stack is emptied now.
    auto& stack = registry().checkClear(name);
    if (reference && !previousName.empty()) stack.emplace_back(previousName);
}

std::string PanelDispatcher::getBackPanel(std::string_view name) {
    auto& stack = registry().checkClear(name);
    if (stack.empty()) return {};
    // Moved out first, since pop_back destroys the string.
    auto top = std::move(stack.back());
    stack.pop_back();
    return top;
}

void PanelDispatcher::setClear(bool clear) {
    if (clear) registry().seenStacks.clear();
}

void PanelDispatcher::checkClear(std::string_view name) {
    registry().checkClear(name);
}

}
