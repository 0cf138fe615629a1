#pragma once

#include <string>

#include "platform/ui/graphic.hpp"

namespace tw {

/// UI text in DejaVu Sans: UTF-8, a size in canvas units, a colour and an alignment inside the element's rectangle;
/// long lines wrap at the rectangle's width. Texts take no pointer input unless raycast_target is set.
class Text : public Graphic {
 public:
  std::string text;
  float font_size = 40;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  bool wrap = true;

  Text() {
    color = Color::Black();
    raycast_target = false;
  }
  explicit Text(std::string t) : Text() { text = std::move(t); }
  std::string_view TypeName() const override { return "Text"; }

  void DrawUi(RenderContext& context, float alpha, float screen_height) override;
};

}  // namespace tw
