#include "model/GlobalId.h"

namespace veyra {

GlobalId::GlobalId(std::string_view text) : id(text.substr(0, text.find('_'))) {
    if (id.size() == text.size()) return;
    text.remove_prefix(id.size() + 1);
    index = text.substr(0, text.find('_'));
}

std::string GlobalId::ifIndexed(std::string_view text) {
    return std::string(text.find('_') == std::string_view::npos ? "" : text);
}

}
