#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// The short prompt, named "prompt": it blocks the screen for 0.8 s. Prompts are not queued; a newer one is drawn over
/// an older one and goes with it.
class PromptPop : public BasePopup {
public:
    static PromptPop& instance();

    /// Shows the picture of that name if there is one, else the text as it stands.
    void showPromptPop(const std::string& imgName);

    void remove() override { hide(); }
    /// Fades the prompts out and takes them away; each prompt asks for this half a second after it came.
    void goBack();

protected:
    void init() override;

private:
    void addMessageText(const std::string& message, DisplayObject& parchment);

    Ref<QMSprite> container_;
};

/// Shows the language table's text of an id as a prompt.
void showPrompt(std::string_view textId);

}
