#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "support/Object.h"
#include "ui/screen/PanelRemark.h"

namespace veyra {

class ActivePanel;

/// The panel registry. Screens never construct each other: they store what a panel needs under its name and ask their
/// world for that name. It also keeps the back history, which all worlds share.
class PanelDispatcher {
public:
    using Factory = std::function<Ref<ActivePanel>()>;

    static void registerPanel(std::string_view name, Factory factory);

    /// A panel that declares a type `Parameters` is constructed with the entry of `parameterName`, by default its own
    /// name. With nothing stored there it gets a default-constructed one.
    template <class Panel>
    static void registerPanel(std::string_view name, std::string_view parameterName = {}) {
        registerPanel(name, [entry = std::string(parameterName.empty() ? name : parameterName)] {
            if constexpr (requires { typename Panel::Parameters; }) {
                return make<Panel>(getPanelParameters<typename Panel::Parameters>(entry));
            } else {
                return make<Panel>();
            }
        });
    }

    static std::vector<std::string> registeredPanels();
    /// A new panel of that name; an empty one if nothing is registered under it.
    static Ref<ActivePanel> getPanelByString(std::string_view name);

    /// The entry stays until it is replaced or the player logs in again. It must be of the very type that is read.
    static void setPanelParameters(std::string_view name, std::any parameters);

    template <class Parameters>
    static Parameters getPanelParameters(std::string_view name) {
        const auto* stored = std::any_cast<Parameters>(findParameters(name, typeid(Parameters)));
        return stored ? *stored : Parameters{};
    }

    /// Whether the entry holds that type, for a panel that can be given one of two.
    template <class Parameters>
    static bool holdsPanelParameters(std::string_view name) {
        return heldType(name) == typeid(Parameters);
    }

    /// Forgets the parameters, and nothing else.
    static void release();

    /// One-shot flags with which a screen tells a bar or panel of the next world to animate differently.
    static void setWorldChangeNotifyByName(std::string_view name, bool flag = true);
    static bool askWorldNotifyByName(std::string_view name);
    /// Answers the flag and clears it.
    static bool takeWorldNotify(std::string_view name);

    /// Each panel has a stack of the names that it was opened from. An empty name, or one without `reference`, is
    /// not recorded.
    static void setBackPanel(std::string_view name, std::string_view previousName, bool reference = true);
    /// Pops that stack; empty if there is nothing on it.
    static std::string getBackPanel(std::string_view name);
    /// With true, forgets the whole history.
    static void setClear(bool clear);
    /// Empties the panel's stack if this is its first use since the history was forgotten.
    static void checkClear(std::string_view name);

private:
    static const std::any* findParameters(std::string_view name, const std::type_info& type);
    /// The type of what the entry holds; that of nothing when it holds nothing.
    static const std::type_info& heldType(std::string_view name);
};

}
