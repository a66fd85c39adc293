#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace engine {

// Places the active child elements side by side, from left to right, inside the padding and
// with spacing between them. Each child keeps its own size; the row as a whole sits where the
// child alignment says (a row of icons centred in its strip, for instance). The layout runs
// with the canvas update of every frame, after the vertical groups.
class HorizontalLayoutGroup final : public Component {
  public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class CanvasRegistry;

    void SetLayout();

    RectOffset padding_;
    float spacing_ = 0.0f;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
