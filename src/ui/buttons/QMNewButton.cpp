/*
 * Clears the border option before the common button is built, so no frame appears even if the
 * caller names one.
 */
#include "ui/buttons/QMNewButton.h"

namespace veyra {
namespace {

ButtonOptions withoutFrame(ButtonOptions options) {
    options.border = {};
    return options;
}

}

QMNewButton::QMNewButton(std::vector<std::string> imgArr, Callback<> callBack, ButtonOptions options)
    : QMButton(std::move(imgArr), std::move(callBack), withoutFrame(options)) {}

}
