#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// A framed box with a title: a body drawn as two mirrored halves about the middle of the screen, optional chains over
/// it, and for the hollow kinds a back and a front frame around what it holds. What it holds goes in with addContent().
class ActiveBox : public QMSprite {
public:
    /// Kinds 0 to 4 are the general box, 1 to 4 of them hollow; 5 is the raid list's, 6 and 7 the mine's large and
    /// small box. Any other kind has no body.
    explicit ActiveBox(std::string title, bool hasChain = false, int type = 0)
        : title_(std::move(title)), hasChain_(hasChain), type_(type) {}

    template <class T>
    Ref<T> addContent(Ref<T> content) {
        return content_->addChild(std::move(content));
    }
    /// Takes it out without releasing it.
    void removeContent(const Ref<DisplayObject>& content);

protected:
    void init() override;

private:
    /// Both halves of a picture, meeting in the middle of the screen.
    void addMirrored(std::string_view picture, double y, bool touchable = true);

    std::string title_;
    bool hasChain_;
    int type_;
    Ref<QMSprite> content_;
};

}
